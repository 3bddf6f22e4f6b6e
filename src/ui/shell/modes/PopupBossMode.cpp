/*
 * Lets the player step through the bosses and starts a match against the chosen one. The choice
 * lives in two places, the `currentBoss` cursor and the profile's selected boss, and each change
 * writes both before `SetupBoss` redraws. Enabling the popup runs `Activate`, which restores the
 * cursor from the profile on top of what the shared track does.
 */
#include "ui/shell/modes/PopupBossMode.h"

#include <algorithm>

#include "data/texts/FilledText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"
#include "profile/match/MatchData.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/popups/PopupOutOfEnergy.h"

namespace qv {

REGISTER_COMPONENT(PopupBossMode);

void PopupBossMode::Describe(Fields& fields) {
    PopupEndlessTrack::Describe(fields);
    fields("m_BossList", m_BossList);
    fields("m_PreBoss", m_PreBoss);
    fields("m_NextBoss", m_NextBoss);
    fields("m_BossName", m_BossName);
}

void PopupBossMode::OnCreate() {
    m_ID = UIID::POPUP_BOSSMODE;
    Init(false);
}

void PopupBossMode::OnFirstFrame() {
    PopupEndlessTrack::OnFirstFrame();
    GUIManager::AddClickEvent(m_PreBoss, this, &PopupBossMode::PreBoss);
    GUIManager::AddClickEvent(m_NextBoss, this, &PopupBossMode::NxtBoss);
}

void PopupBossMode::OnEnable() {
    Activate();
}

// The cursor starts on the boss the player chose last, so that an arrow moves on from the one shown.
void PopupBossMode::Activate() {
    PopupEndlessTrack::Activate();
    const auto profile = ProfileManager::MyProfile();
    // A saved choice beyond the list is pulled back and stored again: with three bosses, 5 becomes
    // 2. An empty list gives 0, as `LastBoss` never goes below 0.
    currentBoss = std::clamp(profile->GetSelectedBoss(), 0, LastBoss());
    profile->SetSelectedBoss(currentBoss);
    SetupBoss();
}

std::string PopupBossMode::SeasonTime() const {
    return ProfileManager::MyProfile()->GetTimeToEndSeason();
}

// The picture follows the profile while the caption and arrows follow `currentBoss`, so the two
// must agree before this is called.
void PopupBossMode::SetupBoss() {
    const int chosen = ProfileManager::MyProfile()->GetSelectedBoss();
    for (int i = 0; i < std::ssize(m_BossList); ++i) m_BossList[i]->SetActive(i == chosen);
    // Bosses count from 0 inside and from 1 on screen.
    m_BossName->SetText(FilledText(Text::BOSS_NUMBER, currentBoss + 1));
    m_PreBoss->SetInteractable(currentBoss > 0);
    m_NextBoss->SetInteractable(currentBoss < LastBoss());
}

void PopupBossMode::NxtBoss() {
    MoveBoss(1);
}

void PopupBossMode::PreBoss() {
    MoveBoss(-1);
}

void PopupBossMode::MoveBoss(int step) {
    // Stops at both ends instead of wrapping round: a step of -1 from boss 0 stays at 0.
    currentBoss = std::clamp(currentBoss + step, 0, LastBoss());
    ProfileManager::MyProfile()->SetSelectedBoss(currentBoss);
    SetupBoss();
}

void PopupBossMode::OnPlay() {
    const Ref<GameManager> shell = GameManager::Instance();
    // Ignores a press while the shell is already changing or this popup is closing, so one match
    // is not started twice.
    if (shell->IsChanging || IsClosing) return;
    const auto profile = ProfileManager::MyProfile();
    const Ref<GUIManager> screens = GUIManager::Instance();
    if (profile->GetCurrentEnergy() < GameManager::MATCH_ENERGY) {
        if (const auto energy = screens->GetUICanvasByID<PopupOutOfEnergy>(UIID::POPUP_OUT_OF_ENERGY)) energy->Setup();
        screens->ShowUIPopup(UIID::POPUP_OUT_OF_ENERGY, false);
        return;
    }
    // The match has to be filled in before the change to battle is asked for.
    profile->GetMatchData()->InitNewBossMatch(profile->GetSelectedBoss(), GameMode::BOSS);
    shell->ChangeToBattle(GameMode::BOSS);
}

}  // namespace qv
