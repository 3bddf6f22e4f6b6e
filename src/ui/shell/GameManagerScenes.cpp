#include "core/events/EventManager.h"
#include "core/pools/SimplePool.h"
#include "core/registries/SoundManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TemplatePlanner.h"
#include "engine/scene/Time.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "meta/online/AnalysticManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/SceneNames.h"
#include "ui/shell/menu/PanelMainMenu.h"
#include "ui/shell/title/PopupLoading.h"

namespace qv {
namespace {

constexpr float TIP_SECONDS = 1;
constexpr float SETTLE_SECONDS = 0.1f;
constexpr int FIRST_BATTLE_SCENE = 4;

/// The way to the title shows no loading popup, so on arrival there is no picture to carry over: a popup made only
/// to fade out would cover the title and take its taps until it had gone.
bool ShowsTip(const std::string& scene) {
    return scene.find(SceneName::TITLE) == std::string::npos;
}

void HideLoadingIn(const std::string& scene) {
    if (ShowsTip(scene)) {
        GUIManager::Instance()->HideLoading();
    } else {
        GUIManager::Instance()->HideShownLoading();
    }
}

}  // namespace

void GameManager::ChangeScene(const std::string& name, Action onArrival) {
    if (IsChanging) return;
    OnArrivalIn(name, std::move(onArrival));
    IsChanging = true;
    Time::SetScale(1);
    IngameEntityManager::Instance()->ClearMap();
    GUIManager::Instance()->ClearAllOpenedPanelList();
    GUIManager::Instance()->ClearAllOpenedPopupList();
    m_SceneChange = StartRoutine(RunSceneChange());
}

void GameManager::OnArrivalIn(const std::string& name, Action onArrival) {
    m_NextScene = name;
    m_ChangeSceneCallback = std::move(onArrival);
}

Routine GameManager::RunSceneChange() {
    Log::Info("Start Change {}", m_NextScene);
    SoundManager::Instance()->PauseBGM();
    EventManager::TriggerEvent(Event::STOP_FIRE);
    Time::SetScale(1);

    // Asked for before the tip, and held: the frames in which the tip is read work out what the scene will build.
    const std::shared_ptr<SceneLoad> load = Engine::Get<Scenes>().LoadInBackground(m_NextScene);
    load->allowActivation = false;
    if (const Ref<PopupLoading> loading = ShowsTip(m_NextScene) ? GUIManager::Instance()->GetPopupLoading() : nullptr) {
        loading->Setup();
        GUIManager::Instance()->ShowUIPopup(loading, true);
        // Real time, here and below: a battle running on behind the popup may still stop the game's clock.
        co_await RealSeconds(TIP_SECONDS);
    }
    // A load is ready a frame after it is asked for. Waiting that frame here too keeps every later frame of the change,
    // and so the run that follows, as it was when the load was asked for only now.
    co_await Until(
        [load, asked = Time::Frame()] { return load->progress >= SceneLoad::READY && Time::Frame() > asked; });
    SimplePool::Release();
    co_await RealSeconds(SETTLE_SECONDS);
    Time::SetScale(1);
    load->allowActivation = true;
}

// Any scene that arrives ends the change, so that one loaded past the shell does not inherit its action.
void GameManager::OnLevelWasLoaded(int index) {
    m_SceneChange.Stop();
    IsChanging = m_IsLoadingHeld = false;
    if (Engine::Get<Scenes>().ActiveName() != m_NextScene) m_ChangeSceneCallback = nullptr;
    SoundManager::Instance()->PlayBGM(index >= FIRST_BATTLE_SCENE ? BGMType::INGAME : BGMType::MENU);
}

void GameManager::OnActiveSceneChanged(const std::string& name) {
    // On the way back to the title, the start-up scene has already asked for the next change.
    if (IsChanging) return;
    GUIManager::Instance()->FindMainCanvas();
    Log::Info("Finish Change Scene");
    m_CurrentSceneName = name;
    std::exchange(m_ChangeSceneCallback, nullptr)();
    Log::Info("Finish Change Scene 2");
    // The action may itself have asked for another scene.
    if (!IsChanging) HideLoadingIn(name);
}

// Held, the change blocks any other until the new scene is ready to play, and the popup covers what is built.
void GameManager::HoldLoading() {
    IsChanging = m_IsLoadingHeld = true;
    if (const Ref<PopupLoading> loading = GUIManager::Instance()->GetPopupLoading()) loading->CarryOver();
}

void GameManager::LiftLoading() {
    if (!std::exchange(m_IsLoadingHeld, false)) return;
    IsChanging = false;
    HideLoadingIn(m_CurrentSceneName);
}

void GameManager::ChangeToStartMenu() {
    ChangeScene(SceneName::TITLE, {this, [] { HideLoadingIn(SceneName::TITLE); }});
}

void GameManager::ChangeToMainMenu() {
    if (IsChanging) return;
    ChangeScene(SceneName::MENU, {this, [this] {
                                      Log::Info("Show Panel MainMenu");
                                      EnterMainMenu();
                                      SimplePool::Release();
                                  }});
    StartRoutine(PlanMenuArrival());
}

// The dashboard opens these by their ids, which the held scene's own planning cannot see in its fields; their cells
// are named in theirs.
Routine GameManager::PlanMenuArrival() {
    TemplatePlanner plans({GUIManager::GetPrefab(UIID::POPUP_DAILYGIFT), GUIManager::GetPrefab(UIID::POPUP_STARTERPACK),
                           GUIManager::GetPrefab(UIID::POPUP_SPECIAL_OFFER),
                           GUIManager::GetPrefab(UIID::POPUP_SELECT_WORLD)});
    // Not in the frame that asks for the change, which shows the loading popup; and once the menu is here, what is left
    // is planned where it is built.
    do {
        co_await NextFrame();
    } while (Engine::Get<Scenes>().ActiveName() != SceneName::MENU && plans.PlanNext());
}

void GameManager::EnterMainMenu() {
    StartRoutine(OpenMainMenu());
}

Routine GameManager::OpenMainMenu() {
    const Ref<PanelMainMenu> menu = GUIManager::Instance()->GetUICanvasByID<PanelMainMenu>(UIID::PANEL_MAINMENU);
    GUIManager::Instance()->ShowUIPanel(menu);
    if (!menu) co_return;
    HoldLoading();
    // A menu put away before it is whole makes no more pages.
    co_await Until([menu] { return !menu || menu->IsBuilt() || !menu->Self().IsActive(); });
    LiftLoading();
}

void GameManager::ChangeToBattle(GameMode mode) {
    ChangeScene(SceneOf(mode), {this, [this, mode] { EnterBattle(mode); }});
}

const char* GameManager::SceneOf(GameMode mode) {
    switch (mode) {
        case GameMode::ENDLESS: return SceneName::ENDLESS;
        case GameMode::BOSS: return SceneName::BOSS;
        case GameMode::TOWER: return SceneName::TOWER;
        default: return SceneName::CAMPAIGN;
    }
}

void GameManager::EnterBattle(GameMode mode) {
    GUIManager::Instance()->ShowUIPanel(UIID::PANEL_INGAME);
    switch (mode) {
        case GameMode::ENDLESS: return StartEndlessBattle();
        case GameMode::BOSS: return StartBossBattle();
        case GameMode::TOWER: return StartTowerBattle();
        default: return StartBattle();
    }
}

void GameManager::Restart() {
    OnArrivalIn(SceneName::CAMPAIGN, {this, [this] { EnterBattle(GameMode::CAMPAIGN); }});
    IngameEntityManager::Instance()->ClearMap();
    Engine::Get<Scenes>().Load(m_NextScene);
}

std::shared_ptr<MatchData> GameManager::PayForMatch(GameMode mode) {
    gameMode = mode;
    const std::shared_ptr<PlayerProfile> profile = ProfileManager::MyProfile();
    const std::shared_ptr<MatchData> match = profile->GetMatchData();
    if (match->IsNewMatch()) {
        // Paying saves the profile; a match saved as new would be charged again after a crash.
        match->SetIsNewMatch(false);
        profile->ConsumeEnergy(MATCH_ENERGY);
    }
    return match;
}

void GameManager::StartBattle() {
    Log::Info("Play Campaign");
    const std::shared_ptr<MatchData> match = PayForMatch(GameMode::CAMPAIGN);
    m_Diff = match->GetLevelDifficulty();
    IngameManager::Instance()->StartGame(match);
    if (ProfileManager::MyProfile()->GetCurrentEnergy() < MATCH_ENERGY) {
        AnalysticManager::Instance()->LogOutOfEnergy(match->lv);
    }
}

void GameManager::StartEndlessBattle() {
    Log::Info("Play Endless");
    ProfileManager::MyProfile()->NotifyMission(MissionTargetID::ENDLESS_PLAY_TIME, "1");
    const std::shared_ptr<MatchData> match = PayForMatch(GameMode::ENDLESS);
    m_EndlessDiff = match->edf;
    IngameManager::Instance()->StartEndlessGame(match);
}

void GameManager::StartTowerBattle() {
    Log::Info("Play Tower");
    const std::shared_ptr<MatchData> match = PayForMatch(GameMode::TOWER);
    m_TowerDiff = match->GetTowerDifficulty();
    IngameManager::Instance()->StartTowerGame(match);
}

void GameManager::StartBossBattle() {
    Log::Info("Play Boss");
    IngameManager::Instance()->StartBossMode(PayForMatch(GameMode::BOSS));
}

}  // namespace qv
