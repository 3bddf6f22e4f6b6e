/*
 * Turns a tap or an unfinished match into a scene change with a bar and a fade. OnFirstFrame reads
 * the profile and decides whether the continue panel shows; OnStart and OnContinue pick a battle
 * mode or none and pass it to Leave, which fixes the scene and starts LoadScreen. Leave sets IsTap
 * and none of these methods clears it, so the screen departs only once. IsInPreviousMatch bars
 * OnStart until the old match is cancelled.
 */
#include "ui/shell/title/PanelStartMenu.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/SceneNames.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {
namespace {

constexpr float PAUSE_BEFORE_LOAD = 0.1f;
constexpr int BAR_STEPS = 51;
constexpr int PERCENT_PER_STEP = 2;
constexpr int FADE_STEPS = 21;
constexpr float ALPHA_PER_STEP = 0.05f;

}  // namespace

REGISTER_COMPONENT(PanelStartMenu);

void PanelStartMenu::Describe(Fields& fields) {
    fields("m_ImageFade", m_ImageFade);
    fields("m_PanelLoading", m_PanelLoading);
    fields("m_PanelTapToStart", m_PanelTapToStart);
    fields("m_PanelContinue", m_PanelContinue);
    fields("m_UIProgressBar", m_UIProgressBar);
}

// The tap area is a button behind everything else, so that a tap on the quit button does not start the game too.
void PanelStartMenu::Expose(Operations& operations) {
    operations("OnStart", [this] { OnStart(); });
    operations("OnContinue", [this] { OnContinue(); });
    operations("OnCancelPreviousMatch", [this] { OnCancelPreviousMatch(); });
}

void PanelStartMenu::OnEnable() {
    ShowProgress(0);
}

void PanelStartMenu::OnFirstFrame() {
    m_ImageFade->Self().SetActive(false);
    m_PanelTapToStart->SetActive(true);
    m_PanelLoading->SetActive(false);

    const std::shared_ptr<PlayerProfile> profile = ProfileManager::MyProfile();
    IsInPreviousMatch = profile->IsInPreviousMatch();
    m_PanelContinue->SetActive(IsInPreviousMatch);
    // With lv at 0 or below the player is not asked: OnContinue runs at once and hides the panel
    // again.
    if (IsInPreviousMatch && profile->lv <= 0) OnContinue();
}

void PanelStartMenu::OnStart() {
    // IsInPreviousMatch starts out true, so taps that come before OnFirstFrame has read the
    // profile are refused as well.
    if (IsTap || IsInPreviousMatch) return;
    const std::shared_ptr<PlayerProfile> profile = ProfileManager::MyProfile();
    if (profile->IsPassedDemoTutorial()) return Leave(std::nullopt);
    profile->InitNewMatch(1, 1, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    Leave(GameMode::CAMPAIGN);
}

void PanelStartMenu::OnContinue() {
    if (IsTap) return;
    const GameMode mode = ProfileManager::MyProfile()->PreviousMode();
    // A match of another mode is not resumed; the empty value makes Leave choose the menu.
    const bool resumes = mode == GameMode::CAMPAIGN || mode == GameMode::ENDLESS;
    Leave(resumes ? std::optional(mode) : std::nullopt);
}

void PanelStartMenu::OnCancelPreviousMatch() {
    m_PanelContinue->SetActive(false);
    ProfileManager::MyProfile()->ClearMatch();
    IsInPreviousMatch = false;
}

void PanelStartMenu::Leave(std::optional<GameMode> battle) {
    IsTap = true;
    m_PanelLoading->SetActive(true);
    m_PanelTapToStart->SetActive(false);
    m_PanelContinue->SetActive(false);
    m_NextScene = battle ? GameManager::SceneOf(*battle) : SceneName::MENU;
    StartRoutine(LoadScreen(battle));
}

Routine PanelStartMenu::LoadScreen(std::optional<GameMode> battle) {
    co_await Seconds(PAUSE_BEFORE_LOAD);
    async = Engine::Get<Scenes>().LoadInBackground(m_NextScene);
    // Holds the loaded scene back, so that it cannot replace this screen before the bar and the
    // fade have run.
    async->allowActivation = false;

    for (int step = 1; step <= BAR_STEPS; ++step) {
        // The bar counts frames, not the load: step 50 reaches 100 and step 51 would make 102,
        // hence the cap. The load itself is awaited after the loop.
        ShowProgress(std::min(step * PERCENT_PER_STEP, 100));
        co_await NextFrame();
    }
    co_await Until([this] { return async->progress >= SceneLoad::READY; });

    m_ImageFade->Self().SetActive(true);
    for (int step = 1; step <= FADE_STEPS; ++step) {
        // Step 20 reaches full cover and step 21 would give 1.05, so the clamp keeps it at 1 for
        // one more frame.
        m_ImageFade->SetAlpha(Clamp01(step * ALPHA_PER_STEP));
        co_await NextFrame();
    }

    // This screen is gone by the time the scene arrives, so the shell runs what follows.
    const Ref<GameManager> shell = GameManager::Instance();
    // Registered before activation is allowed, or the scene could arrive with nothing set to
    // follow it.
    shell->OnArrivalIn(m_NextScene, {shell, [shell, battle] {
                                         if (battle) return shell->EnterBattle(*battle);
                                         shell->EnterMainMenu();
                                     }});
    async->allowActivation = true;
}

void PanelStartMenu::ShowProgress(int percent) {
    m_UIProgressBar->SetProgress(percent / 100.f);
    m_UIProgressBar->SetTextProgress(std::to_string(percent) + "%");
}

}  // namespace qv
