/*
 * Ties the local profile to a logged-in account and to the copy kept on a server. Control runs
 * through callbacks: a login leads to Authenticate, its answer to OnAccountInfo, and that to a
 * look-up whose result either replaces the local profile or leaves it in use. The three Confirm
 * methods carry out a choice between the server's copy, the local profile and a new one. They
 * share m_FacebookID and m_NewUserName, which Authenticate and OnAccountInfo must have filled
 * before BindToAccount writes them into a profile.
 */
#include "core/Keys.h"
#include "core/events/EventManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "meta/online/FirebaseManager.h"
#include "meta/online/FlagManager.h"
#include "meta/online/SynchronizeManager.h"
#include "meta/online/server/RankingProfile.h"
#include "profile/ProfileManager.h"
#include "services/account/Account.h"

namespace qv {
namespace {

// These strings name entries in the device's store; changing one leaves the value that earlier
// runs saved unread.
constexpr const char* ACCOUNT_ID_KEY = "FacebookID";
constexpr const char* NAME_READ_KEY = "FacebookLogined";
constexpr const char* PLAYER_NAME_KEY = "PlayerName";

/// Tells the screens that an account choice is over; `more` follow those that every choice fires.
void AnnounceChoice(std::initializer_list<const char*> more) {
    for (const char* event :
         {Event::TURN_OFF_LOADING, "Synchronize done", Event::UPDATE_GOLD, Event::UPDATE_DIAMOND, Event::UPDATE_LEVEL,
          Event::UPDATE_STAR, Event::UPDATE_LIFE, Event::UPDATE_SHOP_INFO, Event::UPDATE_TUTORIAL}) {
        EventManager::TriggerEvent(event);
    }
    for (const char* event : more) EventManager::TriggerEvent(event);
}

}  // namespace

// An account that is already initialised only needs activating. Otherwise activation waits for
// OnAccountInitialised.
void ProfileManager::OnFirstFrame() {
    Account& account = Engine::Get<Account>();
    if (account.IsInitialized()) return account.ActivateApp();
    account.Init({this, [this] { OnAccountInitialised(); }},
                 {this, [this](bool isGameShown) { OnGameShown(isGameShown); }});
}

// A match paused before the dialog covered the game stays paused once it has gone.
void ProfileManager::OnGameShown(bool isGameShown) {
    // The scale is kept before it is overwritten with 0. A match running at 2 goes 2, 0, 2, and
    // one paused at 0 stays at 0 throughout.
    if (!isGameShown) m_TimeScaleWhileCovered = Time::Scale();
    Time::SetScale(isGameShown ? m_TimeScaleWhileCovered : 0);
}

// This also runs when initialising failed, hence the first test. A login that is still valid goes
// straight to Authenticate, without LoginFB and its callback.
void ProfileManager::OnAccountInitialised() {
    Account& account = Engine::Get<Account>();
    if (!account.IsInitialized()) return Log::Info("Failed to Initialize the Facebook SDK");
    account.ActivateApp();
    if (!account.IsLoggedIn()) return;

    Authenticate();
    Store& store = Engine::Get<Store>();
    // The flag makes this happen once per store: the first logged-in start sets it and marks the
    // profile as connected, and later starts skip both.
    if (store.GetInt(Keys::key_first_check_fb_new_version) == 0) {
        store.SetInt(Keys::key_first_check_fb_new_version, 1);
        SetConnectedToData(1);
    }
}

bool ProfileManager::IsLoggedInFB() {
    return Engine::Get<Account>().IsLoggedIn();
}

void ProfileManager::LoginFB(Action onLoggedIn) {
    // Stored before the test, because OnLoggedIn calls it at once when the player is already
    // logged in. A second LoginFB replaces a callback that is still waiting, and a login that does
    // not succeed never calls it.
    m_LoginCallback = std::move(onLoggedIn);
    if (IsLoggedInFB()) return OnLoggedIn();
    Engine::Get<Account>().LogIn({"public_profile", "email"}, {this, [this] { OnLoginAnswered(); }});
}

void ProfileManager::LogoutFB() {
    Engine::Get<Account>().LogOut();
}

// The answer carries no result, so the account itself is asked. Whatever is not a login counts as
// cancelled, and the overlay is turned off here because OnLoggedIn will not run.
void ProfileManager::OnLoginAnswered() {
    if (IsLoggedInFB()) {
        Authenticate();
        return OnLoggedIn();
    }
    Log::Info("User cancelled login");
    EventManager::TriggerEvent(Event::UPDATE_LOGIN_BUTTON);
    EventManager::TriggerEvent(Event::TURN_OFF_LOADING);
}

// A failed look-up of the server's copy never reports back, so the busy overlay must not wait for one.
void ProfileManager::OnLoggedIn() {
    m_LoginCallback();
    EventManager::TriggerEvent(Event::TURN_OFF_LOADING);
}

// Needs a logged-in account. The ID is set on return, but the name comes with the answer to
// OnAccountInfo.
void ProfileManager::Authenticate() {
    Log::Info("FB is LoggedIn");
    Account& account = Engine::Get<Account>();
    m_FacebookID = account.UserId();
    // A profile of the account as an older server knew it is still the account's, and is backed up before its copy
    // comes back, as ever.
    if (!account.FormerUserId().empty() && m_LocalProfile->fbid == account.FormerUserId()) {
        // The test for an empty former ID matters: without it, a profile with an empty `fbid`
        // would match an account that has no former ID and be bound to it.
        m_LocalProfile->SetFacebookID(m_FacebookID);
    }
    Engine::Get<Store>().SetString(ACCOUNT_ID_KEY, m_FacebookID);
    Log::Info("Get FB Info");
    account.Get("/me?fields=id,first_name,last_name)", {this, [this](const auto& result) { OnAccountInfo(result); }});
}

// A missing answer or one that cannot be read ends the chain here, so the server's copy is looked
// up only once the name is known.
void ProfileManager::OnAccountInfo(const std::optional<std::string>& rawResult) {
    if (!rawResult) return Log::Info("Result null");
    Log::Info("Raw result :{}", *rawResult);
    try {
        const Json info = Json::Parse(*rawResult);
        m_NewUserName = info["first_name"].AsString() + " " + info["last_name"].AsString();
        m_LocalProfile->SetFacebookName(m_NewUserName);
    } catch (const DataError& error) {
        return Log::Error("Errrorr {}", error.what());
    }
    Engine::Get<Store>().SetInt(NAME_READ_KEY, 1);
    EventManager::TriggerEvent(Event::FACEBOOK_STATUS_CHANGED);
    EventManager::TriggerEvent(Event::INGAME_FRIEND_LOADED);
    SynchronizeUserData();
}

void ProfileManager::SynchronizeUserData() {
    SynchronizeManager::Instance()->FindPlayerProfileByID(
        {this, [this](const auto& record) { OnLoadPlayerProfileSuccess(record); }}, m_FacebookID);
}

void ProfileManager::OnLoadPlayerProfileSuccess(const std::optional<UserDataObject>& record) {
    // Set for both outcomes, since IsReadyToCloudSave asks for it when the profile has no owner
    // yet.
    SetConnectedToData(1);
    if (record && !record->data.empty()) {
        Log::Info("LoadPlayerProfile: have data on server, use server");
        TakeOverServerCopy(record->data);
    } else {
        // The number tells the two cases apart: 1 is a record with empty data, 2 is no record.
        Log::Info("LoadPlayerProfile: use local {}", record ? 1 : 2);
        ContinueWithoutServerCopy();
    }
}

void ProfileManager::TakeOverServerCopy(const std::string& text) {
    // This reference keeps the old profile alive while m_LocalProfile is replaced; FinishReplacing
    // still needs it.
    const auto replaced = m_LocalProfile;
    // The match stays with the device, and the copy reads it back from the store.
    replaced->PrepareDataToSave();
    // If the text cannot be loaded, m_CloudProfile stays as it was and no scene is loaded.
    if (!LoadDataToPlayerProfile(text)) return;
    m_CloudProfile = m_LocalProfile;
    FinishReplacing(*replaced);
    Engine::Get<Scenes>().Load(0);
}

void ProfileManager::FinishReplacing(PlayerProfile& replaced) {
    // TakeOverServerCopy leaves m_CloudProfile and m_LocalProfile pointing to one object, so a
    // later ConfirmCloudAccount can replace a profile by itself. Such a profile must not be kept
    // as its own predecessor.
    if (&replaced != m_LocalProfile.get()) KeepReplacedProfile(replaced);
    // The remote values are not saved, so the copy takes those in force now.
    m_LocalProfile->UpdateRemoteConfig();
    SaveData(false);
}

// Only a profile that names another owner raises the question: owner "A" under account "B" fires
// the event, while an empty owner or "B" goes on silently.
void ProfileManager::ContinueWithoutServerCopy() {
    Log::Info("Cloud Null {}", m_FacebookID);
    const std::string& owner = m_LocalProfile->GetFacebookID();
    if (!owner.empty() && owner != m_FacebookID) EventManager::TriggerEvent(Event::SHOW_CONFIRM_POPUP_NEW);
}

bool ProfileManager::IsConnectedToData() {
    return Engine::Get<Store>().GetInt(Keys::key_connected_to_data) == 1;
}

void ProfileManager::SetConnectedToData(int value) {
    Engine::Get<Store>().SetInt(Keys::key_connected_to_data, value);
}

void ProfileManager::BindToAccount() {
    Engine::Get<Store>().SetString(PLAYER_NAME_KEY, m_NewUserName);
    m_LocalProfile->SetFacebookName(m_NewUserName);
    m_LocalProfile->SetFacebookID(m_FacebookID);
}

void ProfileManager::ConfirmCloudAccount() {
    Log::Info("Start Confirm Cloud Account");
    const auto replaced = m_LocalProfile;
    replaced->PrepareDataToSave();
    // Without a usable cloud profile there is no binding, saving or upload; only the overlay is
    // turned off.
    if (!m_CloudProfile || !TakeIntoUse(m_CloudProfile)) return EventManager::TriggerEvent(Event::TURN_OFF_LOADING);
    BindToAccount();
    FinishReplacing(*replaced);
    AnnounceChoice({Event::UPDATE_OFFER_PACK, Event::UPDATE_MAIN_QUEST});
    SaveUserDataToCloud();
    Log::Info("End Confirm Cloud Account");
}

// The profile in use wins, so m_FacebookID goes back to the profile's owner and the session of the
// other account ends.
void ProfileManager::ConfirmLocalProfile() {
    m_FacebookID = m_LocalProfile->GetFacebookID();
    LogoutFB();
    AnnounceChoice({Event::UPDATE_MAIN_QUEST});
}

void ProfileManager::ConfirmNewAccount() {
    Log::Info("Start Confirm New Account");
    const auto replaced = m_LocalProfile;
    replaced->PrepareDataToSave();
    CreateNewPlayer();
    // BindToAccount writes to m_LocalProfile, so it must follow CreateNewPlayer, or the name and
    // ID would land on the replaced profile. It must also precede FinishReplacing, which saves.
    BindToAccount();
    FinishReplacing(*replaced);
    AnnounceChoice({});
    SaveUserDataToCloud();
    Log::Info("End Confirm New Account");
}

// A profile with an owner is enough by itself, even when logged out. One without needs a login,
// the connected mark and a ready Firebase.
bool ProfileManager::IsReadyToCloudSave() const {
    const std::string& owner = m_LocalProfile->GetFacebookID();
    if (!owner.empty() && owner != PlayerProfile::NO_ACCOUNT) return true;
    return IsLoggedInFB() && IsConnectedToData() && FirebaseManager::Instance()->IsFirebaseReady();
}

// A request made before the profile is ready is dropped, not queued. Save respects the cooldown of
// the saving machine; ForceSaveData runs regardless of it.
void ProfileManager::SaveUserDataToCloud() {
    if (IsReadyToCloudSave()) m_SavingMachine.Save();
}

void ProfileManager::ForceSaveData() {
    if (IsReadyToCloudSave()) m_SavingMachine.ForceSave();
}

// The outcome is only logged: no answer is ignored, and status 0 means success.
void ProfileManager::SaveDataToServer() {
    const auto OnSaveSuccess = [](const auto& response) {
        if (!response) return;
        Log::Info("Saving status {}", response->status);
        if (response->status == 0) Log::Info("Save success");
    };
    SynchronizeManager::Instance()->PushPlayerProfile({this, OnSaveSuccess});
}

// Answers null for a profile without an account, so callers must test the result.
std::shared_ptr<RankingProfile> ProfileManager::GetRankingProfile() const {
    const PlayerProfile& profile = *m_LocalProfile;
    if (profile.fbid == PlayerProfile::NO_ACCOUNT) return nullptr;

    const auto entry = std::make_shared<RankingProfile>();
    entry->fid = profile.fbid;
    entry->fn = profile.fbnm;
    entry->cc = FlagManager::Instance()->GetMyCountryCode();
    entry->st = profile.GetTotalStars();
    entry->vip = profile.GetVipRank();
    entry->lv = profile.lv;
    entry->sc = profile.sldc;
    entry->ek = profile.tk;
    entry->bk = profile.tkb;
    entry->pc = profile.pcrw;
    entry->spc = profile.spcrw;
    entry->cu = profile.cu;
    entry->cce = profile.cce;
    entry->hres = profile.helh;
    entry->nres = profile.nelh;
    // Each score packs its tie-breakers into its lower digits.
    entry->p1 = entry->st * std::int64_t{1'000'000} + entry->lv * 1'000 + entry->vip * 10;
    // With 120 stars, level 45 and VIP rank 3, `p1` is 120,045,030; stars decide first as long as
    // levels stay below 1,000 and ranks below 100. With `hres` 12 and `nres` 40, `p2` is 12,000 +
    // 40 + 1,001 = 13,041. The factors are 64-bit because 2,148 stars times a million no longer
    // fits in 32 bits.
    entry->p2 = entry->hres * std::int64_t{1'000} + entry->nres + 1'001;
    return entry;
}

void ProfileManager::OnLoadRankingComplete(const std::vector<RankingProfile>& entries, int /*rank*/) {
    Log::Info("data = {}", ToJson(entries).Dump());
}

}  // namespace qv
