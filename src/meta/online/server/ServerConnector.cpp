/*
 * Posts request records to the game server and routes the answers back to the callers. Request, in
 * the header, picks the address with InitUrl and starts Post; a successful body goes through
 * Complete to the typed handler that Exchange built. A failure passes through NoteTryLater, which
 * may set the time that IsHoldingWrites checks before later pushes, and NoteSignInEnded, which may
 * drop the sign-in. OnCreate has to run before the first request, because it fills the addresses.
 */
#include "meta/online/server/ServerConnector.h"

#include <cmath>

#include "core/text/NumberText.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/platform/MessagePack.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/scene/Time.h"
#include "profile/ProfileManager.h"
#include "server/HttpStatus.h"
#include "services/account/Account.h"

namespace qv {
namespace {

constexpr std::string_view ENDPOINT_PATH = "/api1/ozt/pack";
/// However long a server asks for, the game tries again within the hour.
constexpr double LONGEST_HOLD_SECONDS = 3600;
/// For a refusal that says not when, or in a form the game does not read (a date, say).
constexpr double UNSAID_HOLD_SECONDS = 60;

// Accepts a bare server or a full endpoint: "host//" becomes "host/api1/ozt/pack", and a text that
// already ends in the path is kept. An empty setting stays empty, so that ObjectionTo can report
// it instead of a path without a host.
std::string EndpointOf(std::string server) {
    while (server.ends_with('/')) server.pop_back();
    return server.empty() || server.ends_with(ENDPOINT_PATH) ? server : server.append(ENDPOINT_PATH);
}

bool IsTestServerOn() {
    return Engine::Get<Store>().GetInt("ServerTest") == 1;
}

/// Says why the account's token and the player's progress must not travel to that address.
std::optional<std::string> ObjectionTo(const std::string& url) {
    if (url.empty()) return "No game server is set";
    if (url.starts_with("https://") || IsLoopbackAddress(url)) return std::nullopt;
    return "A game server on another machine needs an https address";
}

HttpRequest MakeRequest(const std::string& url, const Json& record, int timeout) {
    HttpRequest request{.url = url,
                        .method = HttpRequest::Method::POST,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = MessagePack::Encode(record),
                        .timeout = static_cast<double>(timeout),
                        .trustedCertificate = Engine::Get<Settings>().serverCertificate};
    const Account& account = Engine::Get<Account>();
    // A signed-out player's request goes without the header, not with an empty token.
    if (account.IsLoggedIn()) request.headers.emplace_back("Authorization", "Bearer " + account.Token());
    return request;
}

}  // namespace

REGISTER_COMPONENT(ServerConnector);

void ServerConnector::OnCreate() {
    testUrl = EndpointOf(Engine::Get<Settings>().server);
    // The production list starts with the one configured address, so SwitchUrl stays on it: (0 +
    // 1) % 1 is 0.
    prodUrls = {testUrl};
}

void ServerConnector::InitUrl() {
    url = IsTestServerOn() ? testUrl : prodUrls.at(urlIdx);
}

void ServerConnector::SwitchUrl() {
    // Goes round the list: with three addresses, index 2 leads to (2 + 1) % 3 = 0. The test server
    // has no alternative, so the index is left alone.
    if (!IsTestServerOn()) urlIdx = (urlIdx + 1) % static_cast<int>(prodUrls.size());
    InitUrl();
}

Routine ServerConnector::Post(Json request, Completion complete) {
    while (true) {
        HttpResponse response;
        // Remembered before the wait, since the player may sign out or in again while the request
        // is under way.
        const std::string session = Engine::Get<Account>().Token();
        if (const auto objection = ObjectionTo(url)) {
            // An address that is refused becomes a failed response, so nothing is sent and the
            // failure path below serves both cases.
            response.error = *objection;
        } else {
            response = co_await Engine::Get<Http>().Fetch(MakeRequest(url, request, timeout));
        }
        loading = false;
        if (response.IsSuccess()) co_return Complete(response.body, complete);

        Log::Error("Error While Sending: {}", response.error);
        // Both notes come before the check for the last try, so that a final refusal still holds
        // the writes or ends the sign-in.
        NoteTryLater(response);
        NoteSignInEnded(response, session);
        // Both numbers start at 1, so by default the first failure is final. The caller's callback
        // is not run.
        if (tryRequest >= tryRequestMax) co_return OnError(response.error);
        SwitchUrl();
        Log::Error("Try request again: {}. Using url: {}", request["type"].AsString(), url);
        ++tryRequest;
    }
}

bool ServerConnector::IsHoldingWrites() const {
    // The unscaled clock keeps a paused or slowed game from stretching the hold.
    const double wait = m_WritesHeldUntil - Time::UnscaledNow();
    if (wait <= 0) return false;
    Log::Info("The server asked to be written to later: the progress stays on this device, {:.0f} s more",
              std::ceil(wait));
    return true;
}

void ServerConnector::NoteTryLater(const HttpResponse& response) {
    // A server that is too busy or too full for the request, and says when to try again.
    if (response.status != HttpStatus::TOO_MANY_REQUESTS && response.status != HttpStatus::UNAVAILABLE) return;
    const auto seconds = ParseInt(response.Header("retry-after"));
    // Zero or less asks for no wait, and a hold that is already running stays as it was.
    if (seconds && *seconds <= 0) return;
    // A header of "120" holds for 120 s, "86400" is cut to 3600 s, and a missing or unreadable one
    // gives 60 s.
    const double hold = seconds ? std::min<double>(*seconds, LONGEST_HOLD_SECONDS) : UNSAID_HOLD_SECONDS;
    // The newest refusal decides, even if it ends the hold sooner than the one before.
    m_WritesHeldUntil = Time::UnscaledNow() + hold;
    Log::Info("The server asks to be written to again in {:.0f} s; the progress stays on this device", hold);
}

void ServerConnector::NoteSignInEnded(const HttpResponse& response, const std::string& session) {
    // A session ends a month after its last use; the player signs in again to the same account. A request sent
    // before this sign-in says nothing of it.
    Account& account = Engine::Get<Account>();
    // An empty session means the request carried no sign-in, so a refusal cannot have ended one.
    if (response.status != HttpStatus::UNAUTHORIZED || session.empty() || account.Token() != session) return;
    Log::Error("The server has ended this sign-in: sign in again");
    account.Forget();
}

void ServerConnector::Complete(const std::string& bytes, const Completion& complete) {
    // An answer without bytes is still a success: the handler runs and is told that there is no
    // record.
    if (bytes.empty()) return complete(std::nullopt);

    Log::Info("IRequest bytes.Length = {}", bytes.size());
    try {
        Json reply = MessagePack::Decode(bytes);
        if (!reply.IsObject()) throw DataError("expected a record");
        // A bad rank must not cost the player the page that came with it.
        if (!reply["rank"].IsString()) reply.Erase("rank");
        // Called inside the try on purpose: the handler converts the record to its reply type, and
        // a DataError from that is logged here like one from decoding.
        complete(reply);
    } catch (const DataError& error) {
        Log::Error("The server's reply cannot be read: {}", error.what());
    }
}

void ServerConnector::OnError(const std::string& error) {
    Log::Error("OnError {}", error);
}

void ServerConnector::OnComplete1(const ResponseCallback& callback, const std::optional<Response>& reply) {
    LogReply("Response", reply ? std::optional(reply->status) : std::nullopt);
    callback(reply);
}

void ServerConnector::OnCompleteWithPath(const PathCallback& callback, const std::optional<Response>& reply,
                                         const std::string& path) {
    // Wraps the callback to add the path, keeping its owner. Capturing by reference is enough,
    // because OnComplete1 calls the wrapper before it returns.
    OnComplete1({callback.Owner(), [&](const auto& answer) { callback(answer, path); }}, reply);
}

void ServerConnector::LogSuccess(int status) {
    Log::Info("Request sucess: {}", status);
}

void ServerConnector::LogReply(const char* kind, std::optional<int> status) {
    status ? Log::Info("{} with status {}", kind, *status) : Log::Info("No {}", kind);
}

int ServerConnector::RankNumber(const std::string& rank) {
    // "12" gives 12, while "-3", an empty text and a word all give 0.
    return std::max(ParseInt(rank).value_or(0), 0);
}

// Runs before the page reaches its callback, so the callback can already read the new plrRank.
void ServerConnector::KeepPlayerRank(const std::string& rank) {
    const auto profile = ProfileManager::MyProfile();
    const int position = RankNumber(rank);
    // Without an account the stored rank is "0", whatever the server answered.
    profile->plrRank = std::to_string(profile->fbid == PlayerProfile::NO_ACCOUNT ? 0 : position);
    if (!rank.empty()) Log::Info("Rank user is : {}", position);
}

}  // namespace qv
