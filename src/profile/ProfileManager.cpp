#include <fmt/format.h>

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/loading/Lookup.h"
#include "engine/platform/Background.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileReadAhead.h"

namespace qv {
namespace {

constexpr float SERVER_SAVE_SECONDS = 10;

}  // namespace

REGISTER_COMPONENT(ProfileManager);

std::shared_ptr<PlayerProfile> ProfileManager::MyProfile() {
    return Instance()->m_LocalProfile;
}

void ProfileManager::OnCreate() {
    if (!ClaimInstance()) return NoteRegion();
    m_Opening.Begin(MayTakeFrames(), Open());
}

Stages ProfileManager::Open() {
    co_await InitProfile();
    m_SavingMachine.Setup(SERVER_SAVE_SECONDS, [this] { SaveDataToServer(); });
    Log::Info("INIT ProfileManager");
    EventManager::StartListening(Event::UPDATE_REMOTE_CONFIGS, this, &ProfileManager::UpdateRemoteConfigs);
    // The remote values' defaults hold from the start, not only once a fetch has reported.
    m_LocalProfile->UpdateRemoteConfig();
    NoteRegion();
}

void ProfileManager::NoteRegion() {
    m_CurrentRegion = Engine::Get<Device>().Region();
    Log::Info("Region {}", m_CurrentRegion);
}

void ProfileManager::OnUpdate() {
    if (const auto profile = m_LocalProfile) profile->Update();
    m_SavingMachine.Update(Time::Delta());
}

// The process may not get another frame, so these two cannot wait for the save cooldown.
void ProfileManager::OnAppPause(bool paused) {
    if (paused) SaveData(false);
}

void ProfileManager::OnAppQuit() {
    SaveData(false);
}

// A profile that the tables cannot complete is kept as it is for tables that can, rather than replaced by a new one.
Stages ProfileManager::InitProfile() {
    if (!GameData::HasInstance()) {
        // The game is ending without having written anything; an empty profile serves the managers until then.
        m_LocalProfile = std::make_shared<PlayerProfile>();
        Log::Error("No profile is loaded or made without the tables");
        co_return;
    }
    try {
        co_await CreateOrLoadLocalProfile();
    } catch (const MissingRowError& error) {
        Engine::Get<Device>().Abort(fmt::format("The game cannot start: the tables lack a row: {}", error.what()));
    }
}

Stages ProfileManager::CreateOrLoadLocalProfile() {
    Log::Info("Create Or Load Data");
    co_await LoadDataFromPref();
}

Stages ProfileManager::LoadDataFromPref() {
    Log::Info("Load Data");
    const std::string text = Engine::Get<Store>().GetString(PROFILE_KEY);
    if (text.empty()) {
        CreateNewPlayer();
        co_return;
    }

    bool isLoaded = false;
    try {
        std::optional<PlayerProfile::SavedText> saved = Engine::Get<ProfileReadAhead>().Take(text);
        std::shared_ptr<PlayerProfile> profile =
            saved ? PlayerProfile::FromSavedText(std::move(*saved)) : PlayerProfile::FromSavedText(text);
        co_await TakeIntoUseInStages(std::move(profile), isLoaded);
    } catch (const DataError& error) {
        Log::Error("The profile cannot be read: {}", error.what());
    }
    if (!isLoaded || m_LocalProfile->WasRepaired()) KeepDamagedText(text);
    if (!isLoaded) CreateNewPlayer();
}

void ProfileManager::CreateNewPlayer() {
    m_LocalProfile = std::make_shared<PlayerProfile>();
    m_LocalProfile->CreateNewPlayer();
    SaveData(false);
}

bool ProfileManager::LoadDataToPlayerProfile(const std::string& text) {
    try {
        return TakeIntoUse(PlayerProfile::FromJsonString(text));
    } catch (const DataError& error) {
        Log::Error("The profile cannot be read: {}", error.what());
        return false;
    }
}

// The load steps reach the profile through `MyProfile`, so it is in use before they run, and taken back if they fail.
bool ProfileManager::TakeIntoUse(std::shared_ptr<PlayerProfile> profile) {
    bool isLoaded = false;
    TakeIntoUseInStages(std::move(profile), isLoaded).RunToEnd();
    return isLoaded;
}

Stages ProfileManager::TakeIntoUseInStages(std::shared_ptr<PlayerProfile> profile, bool& isLoaded) {
    const auto previous = std::exchange(m_LocalProfile, std::move(profile));
    try {
        // Held here, so that it outlives its stages whatever takes its place meanwhile.
        const std::shared_ptr<PlayerProfile> loading = m_LocalProfile;
        co_await loading->LoadLocalProfileInStages();
        isLoaded = true;
        co_return;
    } catch (const std::exception& error) {
        // At start-up there is no profile to go back to, and a new player must not take the saved one's place.
        if (!previous && dynamic_cast<const MissingRowError*>(&error)) throw;
        Log::Error("The profile cannot be loaded: {}", error.what());
    }
    m_LocalProfile = previous;
    if (previous) {
        GameData::Instance()->LoadDailyGiftPack(previous->cm);
        SaveData(false);
    }
}

void ProfileManager::KeepDamagedText(const std::string& text) {
    Store& store = Engine::Get<Store>();
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("{}.damaged.{}", PROFILE_KEY, number);
        if (store.Has(key) && store.GetString(key) != text) continue;
        store.SetString(key, text);
        Log::Info("The saved profile was damaged; its text is kept under \"{}\"", key);
        return;
    }
}

// A linked profile is replaced by its own server copy at every start. That must not push out the profile which the
// device had before, so each account has a key of its own.
void ProfileManager::KeepReplacedProfile(PlayerProfile& profile) {
    Engine::Get<Store>().SetString(fmt::format("{}.replaced.{}", PROFILE_KEY, profile.fbid), profile.ToJsonString());
}

void ProfileManager::SaveData(bool isCheckCooldown) {
    if (m_LocalProfile) m_LocalProfile->SaveDataToLocal(isCheckCooldown);
}

void ProfileManager::SaveDataText(const std::string& text) {
    if (text.empty()) return;
    Engine::Get<Store>().SetString(PROFILE_KEY, text);
    if (HasInstance()) ++Instance()->m_TextsKept;
}

void ProfileManager::SaveDataTextLater(std::function<std::string()> write) {
    if (!HasInstance()) return SaveDataText(write());
    const Ref<ProfileManager> manager = Instance();
    const int kept = manager->m_TextsKept;
    // While the managers are made, the store keeps what it is given off the disk until they are whole, and drops it
    // if the start is refused.
    const auto keep = [manager, kept](std::string text) {
        if (manager->m_TextsKept != kept) return;
        SaveDataText(text);
        LetGoOnAWorker(std::move(text));
    };
    Engine::Get<Background>().Run(std::move(write), Callback<std::string>{manager, keep});
}

// A long text made on a worker gives its memory back where it was taken: freed on the main thread, the whole profile's
// text cost several milliseconds of a frame, handing its pages back.
void ProfileManager::LetGoOnAWorker(std::string text) {
    Engine::Get<Background>().Run<bool>([text = std::move(text)] { return !text.empty(); }, {});
}

void ProfileManager::UpdateRemoteConfigs() {
    m_LocalProfile->UpdateRemoteConfig();
}

void ProfileManager::ResetEndlessMode() {
    Log::Info("ADVANTURE SEASON RESETED");
    m_LocalProfile->ResetEndless();
}

std::string ProfileManager::CachePath() {
    return Engine::Get<Device>().DataPath("cache");
}

std::string ProfileManager::DataPath() {
    return Engine::Get<Device>().DataPath("atad");
}

std::string ProfileManager::PlayerInfoPath() {
    return Engine::Get<Device>().DataPath("pi.txt");
}

std::string ProfileManager::MatchInfoPath() {
    return Engine::Get<Device>().DataPath("atad/mi.dat");
}

}  // namespace qv
