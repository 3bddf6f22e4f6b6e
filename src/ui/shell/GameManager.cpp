/*
 * Sets up the application shell and serves its small requests: player switches, pausing, the
 * achievement list and remote settings. Listeners are registered on enabling and on the first
 * frame. A completed achievement goes into the list, an event leads back to
 * CheckNotifyAchievement, and GUIManager then reads the list to show a notice. The switches live
 * in the platform store, and their setters announce each change by event.
 */
#include "ui/shell/GameManager.h"

#include "core/Keys.h"
#include "core/events/EventManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "meta/online/FirebaseManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

constexpr int FRAME_RATE = 60;
constexpr int ON = 1;
constexpr const char* SOUND_KEY = "Sound";
constexpr const char* MUSIC_KEY = "Music";
constexpr const char* VIBRATE_KEY = "Vibrate";

}  // namespace

REGISTER_COMPONENT(GameManager);

void GameManager::Describe(Fields& fields) {
    fields("m_WaitingOverlay", m_WaitingOverlay);
    fields("m_RewardPanel", m_RewardPanel);
}

void GameManager::OnCreate() {
    ClaimInstance();
}

void GameManager::OnEnable() {
    Engine::Get<Scenes>().loaded.Add(this, [this](int index) { OnLevelWasLoaded(index); });
}

void GameManager::OnFirstFrame() {
    Engine::Get<Display>().SetTargetFrameRate(FRAME_RATE);
    EventManager::StartListening(Event::CHECK_NOTIFY_ACHIEVEMENT, this, &GameManager::CheckNotifyAchievement);
    // The profile is looked up when the event fires, so the handler acts on the one current at
    // that moment.
    EventManager::StartListening(Event::OFF_SUPER_SALE, this, [] { ProfileManager::MyProfile()->OffSuperSale(); });
    EventManager::StartListening(Event::ON_RESET_JUDGE_SALE, this, [] {
        Log::Error("StartListening_OnResetJudgeSale");
        ProfileManager::MyProfile()->CreatJudgeSale();
    });
    EventManager::StartListening(Event::UPDATE_REMOTE_CONFIGS, this, &GameManager::UpdateRemoteConfigs);
    EventManager::StartListening(Event::RESET_ENDLESS_MODE, this, &GameManager::ResetEndlessMode);
    // OnActiveSceneChanged returns early while IsChanging is set, and OnLevelWasLoaded clears it,
    // so after ChangeScene the arrival action depends on the loaded event coming first.
    Engine::Get<Scenes>().activeChanged.Add(this, [this](const std::string& name) { OnActiveSceneChanged(name); });
    m_CompletedAchievements.clear();
}

void GameManager::OnUpdate() {
    if (Engine::Get<Settings>().developer && Engine::Get<Input>().WasKeyPressed("E")) {
        EventManager::TriggerEvent(Event::ON_RESET_JUDGE_SALE);
    }
}

void GameManager::SetSoundState(int state) {
    // Stored before the events go out, so a listener that reads the state back gets the new value.
    // The sound switch raises the music event too; the music switch raises its own alone.
    Engine::Get<Store>().SetInt(SOUND_KEY, state);
    EventManager::TriggerEvent(Event::MUSIC_CHANGE);
    EventManager::TriggerEvent(Event::SOUND_CHANGE);
}

void GameManager::SetMusicState(int state) {
    Engine::Get<Store>().SetInt(MUSIC_KEY, state);
    EventManager::TriggerEvent(Event::MUSIC_CHANGE);
}

void GameManager::SetVibrateState(int state) {
    Engine::Get<Store>().SetInt(VIBRATE_KEY, state);
    EventManager::TriggerEvent(Event::VIBRATE_CHANGE);
}

int GameManager::GetSoundState() {
    return Engine::Get<Store>().GetInt(SOUND_KEY, ON);
}
int GameManager::GetMusicState() {
    return Engine::Get<Store>().GetInt(MUSIC_KEY, ON);
}
int GameManager::GetVibrateState() {
    return Engine::Get<Store>().GetInt(VIBRATE_KEY, ON);
}

void GameManager::Vibrate() {
    // Needs the switch at exactly 1 and a profile level above 0, so at level 0 the device stays
    // still.
    if (GetVibrateState() == ON && ProfileManager::MyProfile()->lv > 0) Engine::Get<Device>().Vibrate();
}

void GameManager::PauseGame() {
    // ChangeScene sets the scale back to 1, so a pause does not last into the next scene.
    Time::SetScale(0);
}
void GameManager::ResumeGame() {
    Time::SetScale(1);
}

void GameManager::AddCompletedAchievement(std::shared_ptr<Achievement> achievement) {
    // Added before the event, because the notice is built from the list.
    m_CompletedAchievements.push_back(std::move(achievement));
    EventManager::TriggerEvent(Event::CHECK_NOTIFY_ACHIEVEMENT);
}

void GameManager::RemoveAchievement(const std::shared_ptr<Achievement>& achievement) {
    // Matches by pointer, not by content. The argument may refer to the very element being erased,
    // so it must not be read after the erase.
    const auto found = std::ranges::find(m_CompletedAchievements, achievement);
    if (found == m_CompletedAchievements.end()) return;
    m_CompletedAchievements.erase(found);
    Log::Info("Deleted achie");
}

void GameManager::CheckNotifyAchievement() {
    if (const Ref<GUIManager> screens = GUIManager::Instance()) screens->CheckNotifyAchievement();
}

void GameManager::UpdateRemoteConfigs() {
    const auto type =
        static_cast<BloodLifeType>(ToInt(FirebaseManager::Instance()->GetConfigValue(Keys::key_remote_blood)));
    // A value outside this inclusive range leaves the earlier type in force.
    if (type >= BloodLifeType::NONE && type <= BloodLifeType::NO_AUTO_DEACTIVE) m_BloodType = type;
}

void GameManager::ResetEndlessMode() {
    ProfileManager::Instance()->ResetEndlessMode();
}

}  // namespace qv
