#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"

namespace qv {

class Button;
class Image;
class Label;
class RectTransform;
class ScrollView;

enum class LevelStatus { LOCKED = 0, UNLOCKED = 1, PASS = 2, SELECTING = 3 };

/// One level on a world's map: its number, its stars, and whether it can be played.
class UILevel final : public Component, public PointerHandler {
public:
    /// Taps closer together than this count as one double tap.
    static constexpr double DOUBLE_TAP_TIME = 0.4;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    /// A double tap on any node plays the level that is selected.
    void OnPointerClick(const Pointer& pointer) override;

    void Setup(int level, int stars, LevelStatus status, bool isBoss, Callback<int> onSelect);
    void UpdateLevelStatus();
    /// Shows the first `count` stars.
    void UpdateStars(int count);
    void UpdateImageNode();
    /// A tap: selects this level, or plays it when it is selected already.
    void OnSelect() { Select(true); }
    /// A choice made for the player, which never plays.
    void SelectByCode() { Select(false); }

    int m_Level = 0;
    LevelStatus m_LevelStatus = LevelStatus::LOCKED;
    bool IsBoss = false;
    /// The map's vertical scroll position, 0 to 1, at which this node is in view.
    float m_ScrollPos = 0;

private:
    void Select(bool isTap);
    Routine OfferEnterTutorial();

    Ref<Label> m_TextLevel;
    Ref<Button> m_ButtonSelectLevel;
    Ref<Image> m_ImageLevelNode, m_ImageLevelNode_Boss;
    Ref<Node> m_SelectedPointer, m_PassedMark;
    std::vector<Ref<Node>> m_Stars;
    Ref<Node> m_PanelStar;
    /// By `LevelStatus`.
    std::array<std::string, 4> m_LevelNodeSprites, m_LevelBossNodeSprites;
    Callback<int> m_OnSelectLevelCallback;
    /// Taps in a row so far, and when the last one came.
    int tap = 0;
    double m_LastTapTime = 0;
    int m_StarCount = 0;
};

/// A world's map of twenty levels, joined by paths.
class UIWorldLevel final : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(Callback<int> onSelectLevel);
    /// As the player's tap would, except that it never plays.
    void SelectLevel(int level);
    const std::vector<Ref<UILevel>>& Levels() const { return m_UILevels; }

    int m_World = 1;

private:
    std::vector<Ref<UILevel>> m_UILevels;
    std::vector<Ref<RectTransform>> m_LinePaths;
    Callback<int> onSelectLevelCallback;
};

/// Scrolls the map to the level to play next, once each time it is shown.
class LevelFocus final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { did = false; }
    void OnLateUpdate() override;

    Ref<UIWorldLevel> m_UIWorldLevel;

private:
    Ref<ScrollView> m_ScrollRect;
    bool did = false;
};

/// A row of star pictures.
class UIStar final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Shows the pictures after the first `count`: those of the stars still to earn.
    void Setup(int count);

private:
    std::vector<Ref<Image>> m_ImageStars;
};

}  // namespace qv
