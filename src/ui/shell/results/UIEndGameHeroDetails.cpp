/*
 * Plays the experience a hero gained in a match as a bar that fills frame by frame, level by
 * level. Setup stores the hero's profile and the amount and writes the resting texts; StartShow
 * then hands the profile's before and after values to RunExperience, so Setup must come first.
 * ShowLevel serves both and reads the profile that Setup stored.
 */
#include "ui/shell/results/UIEndGameHeroDetails.h"

#include <algorithm>

#include "core/registries/SpriteManager.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {
namespace {

constexpr float LEAD_IN_SECONDS = 0.5f;
constexpr int FRAMES = 100;

}  // namespace

REGISTER_COMPONENT(UIEndGameHeroDetails);

void UIEndGameHeroDetails::Describe(Fields& fields) {
    fields("m_TextHeroName", m_TextHeroName);
    fields("m_TextStageEXP", m_TextStageEXP);
    fields("m_TextLevel", m_TextLevel);
    fields("m_UIEXPProgressPrevious", m_UIEXPProgressPrevious);
    fields("m_UIEXPProgressCurrent", m_UIEXPProgressCurrent);
    fields("m_ImageAvatar", m_ImageAvatar);
}

void UIEndGameHeroDetails::Setup(CharacterType type, int inStageEXP) {
    m_CharacterType = type;
    m_InStageEXP = inStageEXP;
    m_CharacterProfileData = ProfileManager::MyProfile()->GetCharacterProfile(type);
    m_TextHeroName->SetText(m_CharacterProfileData->GetCharacterName());
    m_TextStageEXP->SetText(fmt::format("+{}", inStageEXP));
    m_ImageAvatar->SetSprite(SpriteManager::Instance()->GetCharacterSprite(type));
    ShowLevel(m_CharacterProfileData->m_PreviousLevel);
}

void UIEndGameHeroDetails::ShowLevel(int level) {
    m_UIEXPProgressPrevious->SetTextProgress(fmt::format("{}/{}", m_CharacterProfileData->m_PreviousEXP,
                                                         GameData::Instance()->GetLevelRequireEXP(level + 1)));
    m_TextLevel->SetText(std::to_string(level));
}

void UIEndGameHeroDetails::StartShow() {
    const CharacterProfileData& hero = *m_CharacterProfileData;
    StartRoutine(
        RunExperience(hero.m_PreviousLevel, hero.lv, hero.GetPreviousEXPProgress(), hero.GetCurrentEXPProgress()));
}

Routine UIEndGameHeroDetails::RunExperience(int level, int targetLevel, float progress, float targetProgress) {
    m_UIEXPProgressPrevious->SetProgress2(progress);
    m_UIEXPProgressCurrent->SetProgress2(progress);
    ShowLevel(level);
    m_TextStageEXP->SetText("0");
    // The whole way is counted in bars, one for each level gained. From level 3 at 0.5 to level 5
    // at 0.25 it is 2 + 0.25 - 0.5 = 1.75 bars, so each frame adds 0.0175.
    const float step = (static_cast<float>(targetLevel - level) + targetProgress - progress) / FRAMES;
    co_await Seconds(LEAD_IN_SECONDS);
    // The loop below ends only when the two levels are equal, so a start above the target would
    // never finish.
    if (level > targetLevel) co_return;

    for (int shown = 0;; co_await NextFrame()) {
        // Levels before the last fill to 1. What a step would overshoot is cut off and the next
        // bar starts from 0, so level-ups can stretch the run a little past 100 frames.
        const float goal = level < targetLevel ? 1 : targetProgress;
        progress = std::min(std::max(progress + step, 0.f), goal);
        m_UIEXPProgressCurrent->SetProgress2(progress);
        shown = std::min(shown + m_InStageEXP / FRAMES, m_InStageEXP);
        m_TextStageEXP->SetText(std::to_string(shown));
        if (progress < goal) continue;
        if (level == targetLevel) break;
        progress = 0;
        ShowLevel(++level);
    }
    // Whole steps fall short of an amount that is no multiple of their number.
    m_TextStageEXP->SetText(std::to_string(m_InStageEXP));
    Log::Info("Current Target {}", targetProgress);
}

}  // namespace qv
