#pragma once

#include <array>
#include <vector>

#include "core/kinds/CharacterType.h"
#include "data/modes/GameMode.h"
#include "engine/scene/Tween.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Image;
class Label;
class LevelFocus;
class RectTransform;
class UICharacterProfile;
class UISelectHero;
class UIWorldLevel;

/// Starts a campaign match: the map of the selected world, the difficulty, the hero and Play.
class PopupSelectLevel final : public UICanvas {
public:
    static constexpr const char* FIRST_PASS_KEY = "isFirstPass";

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnStartOpen() override;
    void OnDisable() override;

    /// Builds the map of the selected world, or refreshes it.
    void Setup();
    void OnSelectLevel(int level);
    void UpdateButtonSelectMode(int level);
    void OnSelectMode(int difficulty);
    bool IsUnlockMode(int level, LevelDifficulty difficulty) const;
    void OnSelectNormal();
    void OnSelectHard();
    void OnSelectCrazy();
    void ShowRequireModePopup(LevelDifficulty difficulty);
    void OnSelect(CharacterType hero);
    void SetUpChars();
    /// Folds the hero panel out or in.
    void ShowSelection();
    void OnSelectWorld();
    void OnClickStarReward();
    void OnPlay();
    void OnClose() override;
    void OnHome();
    void ActiveBtn(Ref<Button> button);
    void LockBtn(Ref<Button> button);

    int CurrentLevel() const { return m_CurrentLevel; }
    Ref<UIWorldLevel> WorldMap() const { return m_UIWorldLevel; }

private:
    Routine OfferSelectTutorial();
    /// The level clamped to the map that is built.
    int OnTheMap(int level) const;
    void FoldHeroPanel(bool isShown, bool isAnimated);

    int m_WorldID = 0;
    std::vector<Ref<Node>> m_WorldMap;
    Ref<Node> m_WorldParent;
    Ref<Label> m_WorldTitle;
    Ref<UIWorldLevel> m_UIWorldLevel;
    Ref<LevelFocus> m_LevelFocus;
    Ref<Button> m_ButtonPlay;
    int m_CurrentLevel = 1;
    float duration = 0.25f;
    Ref<UICharacterProfile> m_CharProfile;
    Ref<RectTransform> m_PanelSelectHero;
    Ref<Node> m_PanelHero;
    Ref<Button> m_ButtonShowHide;
    Ref<Node> m_GOArrow;
    Ref<Node> m_Pointer;
    Ref<Button> m_ButtonLarz, m_ButtonHank, m_ButtonFen, m_ButtonAda;
    bool IsShowingSelection = false;
    std::vector<Ref<UISelectHero>> m_ListChars;
    Ref<Button> m_BtnSelectWorld;
    std::array<Ref<Button>, 3> m_BtnMode;
    Ref<Button> m_BtnStarReward;
    /// The picture of the world on its button.
    Ref<Image> m_ImageWorld;
    Tween m_Fold;
};

}  // namespace qv
