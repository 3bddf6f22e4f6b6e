/*
 * Fills the defeat screen from the match just lost and leads on from it, either to the menu or
 * into a replay. Setup needs the match to be alive still, since experience and progress are read
 * from it; the rewards are handed in separately. Only the way home can pass through an
 * interstitial.
 */
#include "ui/shell/results/PopupLoseLevel.h"

#include "data/GameData.h"
#include "engine/ui/Label.h"
#include "match/IngameManager.h"
#include "ui/equipment/heroes/UICharacterProfile.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/results/MatchResult.h"
#include "ui/shell/results/UIEndgameRewards.h"

namespace qv {

REGISTER_COMPONENT(PopupLoseLevel);

void PopupLoseLevel::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_UICharacterProfile", m_UICharacterProfile);
    fields("m_UIEndgameRewards", m_UIEndgameRewards);
    fields("m_TextInstageEXP", m_TextInstageEXP);
    fields("m_TextLevel", m_TextLevel);
}

void PopupLoseLevel::Expose(Operations& operations) {
    UICanvas::Expose(operations);
    // The two buttons reach these methods by name, so the strings must stay as they are; OnCreate
    // wires no clicks.
    operations("OnHome", [this] { OnHome(); });
    operations("OnReplay", [this] { OnReplay(); });
}

void PopupLoseLevel::OnCreate() {
    m_ID = UIID::POPUP_LOSE_LEVEL;
    Init(false);
}

void PopupLoseLevel::Setup() {
    MatchResult::FillHeroCard(m_UICharacterProfile);
    const Ref<IngameManager> match = IngameManager::Instance();
    m_TextInstageEXP->SetText(fmt::format("+{}", match->GetInstageEXP()));
    // Each mode counts its progress in a field of its own. Endless and tower share the word for a
    // stage but not the number, and a boss fight leaves the label as it was.
    switch (GameManager::Instance()->GetGameMode()) {
        case GameMode::CAMPAIGN: m_TextLevel->SetText(MatchResult::Numbered(Text::LEVEL, match->m_CurrentLevel)); break;
        case GameMode::ENDLESS:
            m_TextLevel->SetText(MatchResult::Numbered(Text::STAGE, match->m_CurrentEndlessStateCount));
            break;
        case GameMode::TOWER:
            m_TextLevel->SetText(MatchResult::Numbered(Text::STAGE, match->m_CurrentTowerFloor));
            break;
        case GameMode::BOSS: break;
    }
}

void PopupLoseLevel::SetupRewards(const std::vector<ItemPackage>& rewards) {
    m_UIEndgameRewards->Setup(rewards);
}

void PopupLoseLevel::OnHome() {
    const Ref<GameManager> game = GameManager::Instance();
    // The action captures the game manager alone, so it can run after the advert without touching
    // this popup.
    MatchResult::AfterInterstitial({game, [game] { game->ChangeToMainMenu(); }});
}

void PopupLoseLevel::OnReplay() {
    MatchResult::Replay();
}

}  // namespace qv
