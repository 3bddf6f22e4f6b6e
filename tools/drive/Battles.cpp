#include "drive/Battles.h"

#include "drive/Harness.h"
#include "engine/scene/Scenes.h"
#include "meta/online/AnalysticManager.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/SceneNames.h"

namespace qv {
namespace {

constexpr double FADE_SECONDS = 0.25;

/// What the main menu may open above the dashboard on entering, and the control that closes each.
constexpr std::pair<UIID, const char*> MENU_OPENINGS[] = {
    {UIID::POPUP_DAILYGIFT, "PopupDailyGift.m_btClose"},
    {UIID::POPUP_SPECIAL_OFFER, "PopupSpecialOffer.m_ButtonClose"},
    {UIID::POPUP_STARTERPACK, "PopupStarterPack.m_ButtonClose"},
};

bool IsOpen(UIID id) {
    const Ref<GUIManager> screens = GUIManager::Instance();
    return screens && std::ranges::any_of(screens->CurrentOpenedPopup(),
                                          [id](const Ref<UICanvas>& popup) { return popup && popup->ID() == id; });
}

void RecordMatch(const Battle& battle) {
    const std::shared_ptr<PlayerProfile> profile = ProfileManager::MyProfile();
    switch (battle.mode) {
        case GameMode::CAMPAIGN:
            profile->InitNewMatch(battle.number, profile->GetSelectedWorld(), battle.difficulty, battle.mode);
            AnalysticManager::Instance()->LogSelectCharacter(static_cast<CharacterType>(profile->sldc), battle.number);
            break;
        case GameMode::ENDLESS: profile->InitNewEndlessMatch(battle.endlessDifficulty, battle.mode); break;
        case GameMode::TOWER: profile->InitNewTowerMatch(battle.number, battle.mode, battle.difficulty); break;
        case GameMode::BOSS:
            profile->SetSelectedBoss(battle.number);
            profile->InitNewBossMatch(battle.number, battle.mode);
            break;
    }
}

}  // namespace

bool IsOnTop(UIID id) {
    const Ref<GUIManager> screens = GUIManager::Instance();
    const Ref<UICanvas> top = screens ? screens->GetCurrentPopup() : nullptr;
    return top && top->ID() == id;
}

void TakeTheWayHome(Harness& game) {
    game.WaitUntil(
        [] {
            return Engine::Get<Scenes>().ActiveName() == SceneName::MENU || IsOnTop(UIID::POPUP_RATE) ||
                   IsOnTop(UIID::POPUP_END_GAME_REWARDS);
        },
        "the way home");
    if (IsOnTop(UIID::POPUP_RATE)) game.Tap("PopupRateGame.m_ButtonClose");
    if (IsOnTop(UIID::POPUP_END_GAME_REWARDS)) game.Tap("PopupEndgameReward.m_ButtonSkip");
}

void WaitUntilSettled(Harness& game) {
    const auto isSettled = [] {
        const Ref<GameManager> shell = GameManager::Instance();
        return shell && !shell->IsChanging && shell->m_CurrentSceneName == Engine::Get<Scenes>().ActiveName();
    };
    game.WaitUntil(isSettled, "the end of the scene change");
}

void StartBattle(Harness& game, const Battle& battle) {
    WaitUntilSettled(game);
    AskForBattle(battle);
    WaitUntilSettled(game);
}

void AskForBattle(const Battle& battle) {
    if (!ProfileManager::MyProfile()->IsEnoughEnergy(GameManager::MATCH_ENERGY)) {
        throw std::runtime_error("there is not enough energy for a match");
    }
    RecordMatch(battle);
    GameManager::Instance()->ChangeToBattle(battle.mode);
}

void GoToMainMenu(Harness& game) {
    WaitUntilSettled(game);
    if (Engine::Get<Scenes>().ActiveName() == SceneName::MENU) return;
    GameManager::Instance()->ChangeToMainMenu();
    WaitUntilSettled(game);
    game.Wait(FADE_SECONDS);
}

void AnswerTheMenuOpening(Harness& game, GiftAnswer answer) {
    WaitUntilSettled(game);
    for (const auto& [id, close] : MENU_OPENINGS) {
        if (!IsOpen(id)) continue;
        if (id == UIID::POPUP_DAILYGIFT && answer == GiftAnswer::CLAIM) {
            game.Tap("PopupDailyGift.m_btClaim");
            game.WaitUntil([&game] { return !game.IsShown("PopupDailyGift.m_btClaim"); }, "the gift to be claimed");
        }
        game.Tap(close);
        game.WaitUntil([&game, id, close] { return !IsOpen(id) && !game.IsShown(close); },
                       fmt::format("{} to close", TemplateNameOf(id)));
    }
}

}  // namespace qv
