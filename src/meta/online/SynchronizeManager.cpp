/*
 * Carries the profile and the leaderboard entry between ProfileManager and the game server,
 * through the connector that `connector` refers to. An operation builds a request record and hands
 * it over with a callback, whose type decides how the connector decodes the reply. A fetch for the
 * account in use takes a longer way: it waits for the upload held in m_Upload, pushes the profile
 * and fetches only after that push has succeeded. The pushes need an account id and are dropped
 * with a log line without one.
 */
#include "meta/online/SynchronizeManager.h"

#include "engine/platform/Log.h"
#include "meta/online/server/ServerConnector.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

using namespace TamselClient;

// An id can be missing in two ways, as an empty string or as the NO_ACCOUNT placeholder, and both
// must count as signed out.
bool IsAccount(const std::string& id) {
    return !id.empty() && id != PlayerProfile::NO_ACCOUNT;
}

// The names must match the keys that RankingProfile::Describe writes. GENERAL has no case of its
// own and takes the default, as would a new RankType until it gets one.
const char* ScoreFieldOf(RankType type) {
    switch (type) {
        case RankType::ENDLESS: return "p2";
        case RankType::NEST: return "p3";
        case RankType::TOWER: return "p4";
        default: return "p1";
    }
}

}  // namespace

REGISTER_COMPONENT(SynchronizeManager);

void SynchronizeManager::Describe(Fields& fields) {
    fields("connector", connector);
}

void SynchronizeManager::OnCreate() {
    ClaimInstance();
}

void SynchronizeManager::FindPlayerProfileByID(BackupCallback callback, const std::string& id) {
    if (IsAccount(id) && id == ProfileManager::MyProfile()->fbid) {
        StartRoutine(UploadThenFetch(std::move(callback), id));
    } else {
        // Another account's id needs no upload, since the progress in use is not that account's.
        Fetch(std::move(callback), id);
    }
}

void SynchronizeManager::FetchPlayerProfile(BackupCallback callback) {
    FindPlayerProfileByID(std::move(callback), ProfileManager::MyProfile()->fbid);
}

void SynchronizeManager::PushPlayerProfile(PushCallback callback) {
    const auto profile = ProfileManager::MyProfile();
    if (!IsAccount(profile->fbid)) {
        Log::Info("fbid null, login facebook first, save game failed");
        return;
    }
    const UserDataObject backup{profile->fbid, profile->ToJsonString(), profile->GetTotalPlayTime()};
    // The handle is kept so that UploadThenFetch can wait for this upload to end.
    m_Upload = connector->Request(std::move(callback), PushPlayerProfileRequest<UserDataObject>{.data = backup});
}

void SynchronizeManager::FetchRankingProfile(RankingCallback callback, const std::string& code, bool global,
                                             RankType type) {
    connector->Request(std::move(callback), PullRankingProfileRequest{.id = ProfileManager::MyProfile()->fbid,
                                                                      .size = size,
                                                                      .cc = code,
                                                                      .field = ScoreFieldOf(type),
                                                                      .global = global});
}

void SynchronizeManager::PushRanking() {
    const auto entry = ProfileManager::Instance()->GetRankingProfile();
    if (!entry) return;
    if (!IsAccount(entry->fid)) {
        Log::Info("fbid null, login facebook first, push game rank failed");
        return;
    }
    // Nobody waits for the outcome, so the callback is empty and a reply is merely logged.
    connector->Request(PushCallback(), PushRankingProfileRequest<RankingProfile>{.data = *entry});
}

// Callback and id are taken by value, because the routine is suspended over frames and the
// caller's arguments may be gone by then.
Routine SynchronizeManager::UploadThenFetch(BackupCallback callback, std::string id) {
    // An earlier upload could otherwise reach the server after this one.
    co_await Until([this] { return !m_Upload.IsRunning(); });
    // Must come before the push, which turns the profile into JSON at once.
    ProfileManager::MyProfile()->PrepareDataToSave();
    // Unless the server holds the device's progress, its copy is an older one and must not come back.
    PushPlayerProfile({this, [this, callback, id](const std::optional<Response>& reply) {
                           if (reply && reply->status == 0) Fetch(callback, id);
                       }});
}

void SynchronizeManager::Fetch(BackupCallback callback, const std::string& id) {
    connector->Request(std::move(callback), FetchPlayerProfileRequest{.id = id});
}

}  // namespace qv
