/*
 * Shows stat values with icons, either at once or by counting up to them. The two routines wait
 * for COUNT_DELAY and then let Count drive the text with a tween. m_CurrentIndex carries the last
 * number from one call to the next, so that SetupCouroutine2 can continue from it. UIItemStats
 * spreads a list of stats over a fixed row of such lines.
 */
#include "ui/equipment/stats/UIStat.h"

#include <cmath>

#include <fmt/format.h>

#include "core/registries/SpriteManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace qv {

REGISTER_COMPONENT(UIStat);
REGISTER_COMPONENT(UIItemStats);

void UIStat::Describe(Fields& fields) {
    fields("m_ImageStat", m_ImageStat);
    fields("m_TextValue", m_TextValue);
}

std::string UIStat::FixedText(float value, int decimals) {
    // Rounded in double first, so that 0.125 and 2.5 go the way a player reads them.
    const double scale = std::pow(10.0, decimals);
    // With two decimals 0.125 becomes 12.5, rounds to 13 and reads "0.13". Formatting alone would
    // round the tie to even and give "0.12", and for 2.5 without decimals "2" instead of "3".
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;
    // A small negative such as -0.001 rounds to minus zero, which would read "-0.00"; it is
    // replaced by plain zero.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

void UIStat::Setup(const std::string& text, const std::string& icon) {
    // A count still running would overwrite the new text at its next step.
    transitionTweener.Kill();
    SetSprite(icon);
    SetValue(text);
}

void UIStat::Setup(float value, const std::string& icon, int decimals) {
    transitionTweener.Kill();
    SetSprite(icon);
    SetValue(FixedText(value, decimals));
    m_CurrentIndex = value;
}

Routine UIStat::SetupCouroutine(float value, std::string icon) {
    transitionTweener.Kill();
    SetValue("0");
    SetSprite(icon);
    co_await Seconds(COUNT_DELAY);
    m_CurrentIndex = value;
    Count(0, value, Ease::IN_EXPO, false, TWO_DECIMALS);
}

Routine UIStat::SetupCouroutine2(float target, std::string icon, int decimals) {
    transitionTweener.Kill();
    // Read before the wait, while the old number stays on screen. The target is stored as soon as
    // the count starts, so a later call goes on from it even if this count is cut short.
    const float start = m_CurrentIndex;
    SetSprite(icon);
    co_await Seconds(COUNT_DELAY);
    m_CurrentIndex = target;
    Count(start, target, Ease::LINEAR, true, decimals);
}

void UIStat::Count(float from, float to, Ease ease, bool isCircular, int decimals) {
    transitionTweener = Tween::Run(this, "value", COUNT_SECONDS, [this, from, to, isCircular, decimals](float t) {
                            // A circular ease-in: slow to leave, quick to arrive.
                            const float eased = isCircular ? 1 - std::sqrt(std::max(0.0f, 1 - t * t)) : t;
                            // From 100 to 200 at t = 0.6, the circular curve gives 1 - sqrt(0.64)
                            // = 0.2, so the text reads "120.00" with two decimals.
                            SetValue(FixedText(from + (to - from) * eased, decimals));
                        }).SetEase(ease);
}

void UIStat::SetValue(const std::string& text) {
    m_TextValue->SetText(text);
}

void UIStat::SetSprite(const std::string& icon) {
    if (m_ImageStat) m_ImageStat->SetSprite(icon);
}

void UIItemStats::Describe(Fields& fields) {
    fields("m_UIStats", m_UIStats);
}

void UIItemStats::Setup(const std::vector<StatConfig>& stats) {
    for (int i = 0; i < std::ssize(m_UIStats); ++i) {
        // With four lines and two stats, the last two lines are hidden. Stats beyond the last line
        // are not drawn.
        const bool isShown = i < std::ssize(stats);
        m_UIStats[i]->Self().SetActive(isShown);
        if (isShown) {
            m_UIStats[i]->Setup(stats[i].value, SpriteManager::Instance()->GetStatIconSprite(stats[i].statType),
                                UIStat::TWO_DECIMALS);
        }
    }
}

}  // namespace qv
