#include "drive/Battles.h"

#include "drive/Harness.h"
#include "engine/scene/Scenes.h"
#include "meta/online/AnalysticManager.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/SceneNames.h"

namespace qv {
namespace {

constexpr double FADE_SECONDS = 0.25;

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

void WaitUntilSettled(Harness& game) {
    const auto isSettled = [] {
        const Ref<GameManager> shell = GameManager::Instance();
        return shell && !shell->IsChanging && shell->m_CurrentSceneName == Engine::Get<Scenes>().ActiveName();
    };
    game.WaitUntil(isSettled, "the end of the scene change");
}

void StartBattle(Harness& game, const Battle& battle) {
    WaitUntilSettled(game);
    if (!ProfileManager::MyProfile()->IsEnoughEnergy(GameManager::MATCH_ENERGY)) {
        throw std::runtime_error("there is not enough energy for a match");
    }
    RecordMatch(battle);
    GameManager::Instance()->ChangeToBattle(battle.mode);
    WaitUntilSettled(game);
}

void GoToMainMenu(Harness& game) {
    WaitUntilSettled(game);
    if (Engine::Get<Scenes>().ActiveName() == SceneName::MENU) return;
    GameManager::Instance()->ChangeToMainMenu();
    WaitUntilSettled(game);
    game.Wait(FADE_SECONDS);
}

}  // namespace qv
