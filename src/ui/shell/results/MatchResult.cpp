/*
 * Serves the victory and the defeat screen alike: it fills the hero's card, starts a level again
 * and puts an interstitial in front of a next step. No state is kept here; each function reads the
 * profile, match, game or advert singleton afresh. Replay settles the match record in the profile
 * first and only then asks for the scene change.
 */
#include "ui/shell/results/MatchResult.h"

#include "data/GameData.h"
#include "engine/scene/Template.h"
#include "match/IngameManager.h"
#include "match/levels/LevelConfig.h"
#include "meta/adverts/RewardAdsManager.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/heroes/UICharacterProfile.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/SceneNames.h"

namespace qv {
namespace {

/// A level that the record may name and the player may play: a tower floor or a boss index is neither.
bool IsPlayableCampaignLevel(const MatchData& match, const PlayerProfile& profile) {
    // The level after the highest one passed is still in reach: with profile.lv at 7, levels 1 to
    // 8 get through.
    if (match.gm != GameMode::CAMPAIGN || match.lv < 1 || match.lv > profile.lv + 1) return false;
    return static_cast<bool>(Template::Find(LevelConfig::CampaignName(match.w, match.lv)));
}

}  // namespace

std::string MatchResult::Numbered(int textID, int number) {
    return fmt::format("{} {}", GameData::Instance()->GetGameTextByID(textID), number);
}

void MatchResult::FillHeroCard(Ref<UICharacterProfile> card) {
    const auto profile = ProfileManager::MyProfile();
    const CharacterType hero = profile->GetSelectedCharacterType();
    const Ref<IngameManager> match = IngameManager::Instance();
    // Without a running match there is no starting level to compare with, so the card shows no
    // level-up.
    const bool isLevelUp = match && profile->GetCharacterProfile(hero)->lv > match->m_CharLevel;
    card->SetupEndGame(hero, isLevelUp);
}

void MatchResult::Replay() {
    const auto profile = ProfileManager::MyProfile();
    const auto game = GameManager::Instance();
    // A second press while the scene is already changing would reset the record and ask for the
    // change again.
    if (game->IsChanging) return;
    // The replay costs a new match's energy, and must not start without it.
    if (!profile->IsEnoughEnergy(GameManager::MATCH_ENERGY)) {
        GUIManager::Instance()->ShowUIPopup(UIID::POPUP_OUT_OF_ENERGY, false);
        return;
    }
    if (IsPlayableCampaignLevel(*profile->GetMatchData(), *profile)) {
        profile->ResetMatch();
    } else {
        profile->InitNewMatch(profile->GetSelectedLevel(), profile->GetSelectedWorld(), LevelDifficulty::NORMAL,
                              GameMode::CAMPAIGN);
    }
    // The callback holds the game manager and nothing of the popup that asked, so it does not
    // depend on the popup still being there.
    game->ChangeScene(SceneName::CAMPAIGN, {game, [game] { game->EnterBattle(GameMode::CAMPAIGN); }});
}

void MatchResult::AfterInterstitial(Action action) {
    const Ref<RewardAdsManager> adverts = RewardAdsManager::Instance();
    // The action is moved away here, so this path must return before the direct call below.
    if (adverts && adverts->IsGoodToShowInterstitial()) return adverts->ShowInterstitial(std::move(action));
    action();
}

}  // namespace qv
