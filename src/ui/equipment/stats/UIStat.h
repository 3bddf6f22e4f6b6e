#pragma once

#include <string>
#include <vector>

#include "data/equipment/StatConfig.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

namespace qv {

class Image;
class Label;

/// One stat line: its icon and its value, which can count up to a new one.
class UIStat final : public Component {
public:
    /// Number formats, as the count of decimals shown.
    static constexpr int WHOLE = 0;
    static constexpr int TWO_DECIMALS = 2;
    static constexpr float COUNT_DELAY = 0.25f;
    static constexpr float COUNT_SECONDS = 0.5f;

    void Describe(Fields& fields) override;

    void Setup(const std::string& text, const std::string& icon);
    void Setup(float value, const std::string& icon, int decimals);
    /// Counts from 0. The caller starts the routine on this widget.
    Routine SetupCouroutine(float value, std::string icon);
    /// Counts on from the value last shown.
    Routine SetupCouroutine2(float target, std::string icon, int decimals);
    void SetValue(const std::string& text);
    void SetSprite(const std::string& icon);

    float CurrentValue() const { return m_CurrentIndex; }
    /// "12.50" for two decimals, rounded half away from zero.
    static std::string FixedText(float value, int decimals);

private:
    void Count(float from, float to, Ease ease, bool isCircular, int decimals);

    Ref<Image> m_ImageStat;
    Ref<Label> m_TextValue;
    Tween transitionTweener;
    float m_CurrentIndex = 0;
};

/// A list of stat lines, each with its icon.
class UIItemStats final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const std::vector<StatConfig>& stats);

private:
    std::vector<Ref<UIStat>> m_UIStats;
};

}  // namespace qv
