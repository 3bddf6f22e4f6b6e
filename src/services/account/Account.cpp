/*
 * Keeps the player's sign-in: reads it from a file at construction, gets a new one through the
 * dialog, and hands sessions that were signed out of back to the server. A sign-in runs from LogIn
 * through the dialog's submit to SignIn, which derives the proof, and on to AskServer, which
 * stores and saves the session. A sign-out clears the device first and then works through a saved
 * list, which Init and each successful sign-in try again. Init comes before LogIn, as it stores
 * the callback that LogIn tells of the dialog.
 */
#include "services/account/Account.h"

#include <filesystem>

#include "engine/platform/Background.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/platform/MessagePack.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Template.h"
#include "services/account/Credentials.h"
#include "services/account/SignInDialog.h"

namespace qv {
namespace {

constexpr std::string_view ENDPOINT_PATH = "/api1/ozt/pack";
/// The server hashes the proof slowly, and a busy one makes sign-ins wait their turn.
constexpr double SIGN_IN_TIMEOUT_SECONDS = 20;
/// The game gives up on any other request to the server after this long.
constexpr double SIGN_OUT_TIMEOUT_SECONDS = 5;
/// The server keeps no more sessions of one account; older ones of many accounts are let go.
constexpr std::size_t MOST_SESSIONS_TO_END = 10;
constexpr int UNAUTHORIZED = 401;
constexpr int FORBIDDEN = 403;
constexpr int TOO_MANY_REQUESTS = 429;
constexpr int FIRST_SERVER_ERROR = 500;

std::string SessionPath() {
    return Engine::Get<Device>().DataPath("account.json");
}

std::string SessionsToEndPath() {
    return Engine::Get<Device>().DataPath("sessions-to-end.json");
}

// Gives an empty list when there is no file. A file that fails to parse costs the list but not the
// start of the game, since the exception ends here.
std::vector<std::string> ReadSessionsToEnd() {
    std::vector<std::string> sessions;
    try {
        const auto text = Files::Read(SessionsToEndPath());
        if (!text) return sessions;
        const Json saved = Json::Parse(*text);
        for (const Json& session : saved.Items()) {
            // Each entry is later sent in an Authorization header, so anything but a token's 64
            // lowercase hex digits is passed over.
            if (session.IsString() && Credentials::IsWellFormedToken(session.AsString())) {
                sessions.push_back(session.AsString());
            }
        }
    } catch (const std::exception&) {
        // As for the sign-in's file, the message could quote a session.
        Log::Error("{} cannot be read: the sessions signed out of before may last until they end by themselves",
                   SessionsToEndPath());
    }
    return sessions;
}

// Takes the server setting with or without the path: trailing slashes go first, then the path is
// added unless it is there already. An empty setting stays empty, which the callers take to mean
// that there is no server.
std::string EndpointOf(std::string server) {
    while (server.ends_with('/')) server.pop_back();
    return server.empty() || server.ends_with(ENDPOINT_PATH) ? server : server.append(ENDPOINT_PATH);
}

}  // namespace

void Account::Session::Describe(Fields& fields) {
    fields("name", name);
    fields("id", id);
    fields("token", token);
    fields("proof", proof);
}

// Ends in one of three states: signed in with an id and a token, holding only a name and a proof
// for Init to exchange, or empty. A missing file leaves the session empty without an error.
Account::Account() : m_SessionsToEnd(ReadSessionsToEnd()) {
    try {
        const auto text = Files::Read(SessionPath());
        if (!text) return;
        const Json saved = Json::Parse(*text);
        FromJson(saved, m_Session);
        // An older game kept the proof itself under "token", and no id: the server had none to give.
        if (m_Session.id.empty() && m_Session.proof.empty()) m_Session.proof = std::exchange(m_Session.token, "");
        // The token counts only together with an id. Without both, the file must hold a
        // well-formed proof, or the catch below empties the session.
        const bool isSignedIn = !m_Session.id.empty() && Credentials::IsWellFormedToken(m_Session.token);
        if (!isSignedIn && !Credentials::IsWellFormedToken(m_Session.proof)) throw DataError("no token");
        // Drops a half-filled id or token. IsLoggedIn looks at the token alone, so one left here
        // would make the player seem signed in before the proof is exchanged.
        if (!isSignedIn) m_Session = {.name = m_Session.name, .proof = m_Session.proof};
    } catch (const std::exception&) {
        // The parser's message could quote the token.
        Log::Error("{} cannot be read: sign in again", SessionPath());
        m_Session = {};
    }
}

// Calls onDone once the account has settled, whether or not anyone is signed in. With a kept proof
// that is after the server's answer or its timeout; otherwise it is posted, so that it never runs
// inside Init.
void Account::Init(const Action& onDone, Callback<bool> onShown) {
    m_OnShown = std::move(onShown);
    const Action ready{this, [this, onDone] {
                           // Set before onDone, so that the caller's code already finds the
                           // account initialized.
                           m_IsInitialized = true;
                           onDone();
                       }};
    EndSessionsOnServer();
    if (!m_Session.proof.empty()) return SignInWithKeptProof(ready);
    Engine::Get<Background>().Post(ready);
}

void Account::SignInWithKeptProof(const Action& onDone) {
    // The true is mayOpen: a server that has no account for this name and proof opens one.
    AskServer(m_Session.name, m_Session.proof, true,
              {this, [this, onDone](Outcome outcome) {
                   if (outcome == Outcome::SIGNED_IN) {
                       Log::Info("The server has given this account an id of its own");
                   } else if (outcome == Outcome::REFUSED) {
                       // The name is another's, and this account never stored anything: the player signs in anew.
                       Log::Error("The server does not know this sign-in: sign in again");
                       // Removes the file too, so the next start does not try the refused proof
                       // again.
                       Forget();
                   } else {
                       // Kept for the next start: it is the only way back into the account.
                       Log::Error("The server could not be signed in to: trying again at the next start");
                       // Clears only the memory: unlike Forget, it leaves the file and the proof
                       // in it. IsLoggedIn stays false for now.
                       m_Session = {};
                   }
                   onDone();
               }});
}

void Account::ActivateApp() {
    Log::Info("App activated");
}

// A call while the dialog is open shows no second one; it only replaces the callback that waits
// for the result.
void Account::LogIn(const std::vector<std::string>& /*permissions*/, Action onResult) {
    // An account holds nothing but its name, so there is no permission to ask the player for.
    m_OnLoginResult = std::move(onResult);
    if (m_Dialog) return;

    m_Dialog = Template::Require("services/SignInDialog").Instantiate();
    m_Dialog->MakePersistent();
    const Ref<SignInDialog> dialog = m_Dialog->GetComponent<SignInDialog>();
    dialog->m_OnSubmit = {this, [this](const std::string& name, const std::string& passphrase, bool mayOpen) {
                              SignIn(name, passphrase, mayOpen);
                          }};
    dialog->m_OnCancel = {this, [this] { CloseDialog(); }};
    m_OnShown(false);
}

void Account::LogOut() {
    // Copied first, since Forget clears the token that the server still has to be told of.
    const std::string session = m_Session.token;
    Forget();
    if (session.empty()) return;
    // Removing before adding keeps the list free of duplicates and puts the newest session last.
    // The trim below therefore drops the oldest: with ten waiting, an eleventh pushes out the
    // first.
    std::erase(m_SessionsToEnd, session);
    m_SessionsToEnd.push_back(session);
    if (m_SessionsToEnd.size() > MOST_SESSIONS_TO_END) m_SessionsToEnd.erase(m_SessionsToEnd.begin());
    // Written before the request goes out, so that a game closed before the answer still finds the
    // session at its next start.
    SaveSessionsToEnd();
    EndSessionsOnServer();
}

// Clears the memory and the file but does not touch the list of sessions to end. A file that is
// already gone is no error to remove.
void Account::Forget() {
    m_Session = {};
    m_FormerId.clear();
    std::error_code error;
    std::filesystem::remove(SessionPath(), error);
    if (error) Log::Error("{} could not be removed: {}", SessionPath(), error.message());
}

void Account::Get(const std::string& path, const Callback<const std::optional<std::string>&>& onResult) {
    std::optional<std::string> result;
    // The query is cut off before comparing, so "/me?fields=id" is answered like "/me".
    if (IsLoggedIn() && path.substr(0, path.find('?')) == "/me") {
        const std::string& name = m_Session.name;
        // Splits at the first blank: "Red Fox Two" gives "Red" and "Fox Two". For a name without
        // one, substr takes the whole name as the first name and the last name is empty.
        const std::size_t blank = name.find(' ');
        const std::string lastName = blank == std::string::npos ? "" : name.substr(blank + 1);
        result =
            Json::MakeObject({{"id", UserId()}, {"first_name", name.substr(0, blank)}, {"last_name", lastName}}).Dump();
    }
    // The result is fixed by now, so a sign-out before the callback runs does not change it.
    Engine::Get<Background>().Post({this, [onResult, result] { onResult(result); }});
}

std::string Account::PictureAddress(const std::string& userId) {
    const std::string& host = Engine::Get<Settings>().pictures;
    return host.empty() ? std::string() : fmt::format("{}/{}/picture?type=large", host, userId);
}

// Chains two waits: the derivation of the proof, which is slow by design and so goes to
// Background, and then the server's answer to it.
void Account::SignIn(const std::string& name, const std::string& passphrase, bool mayOpen) {
    // The dialog owns the answer, so that cancelling during the wait signs nobody in.
    Engine::Get<Background>().Run<std::string>(
        [name, passphrase] { return Credentials::DeriveToken(name, passphrase); },
        {m_Dialog, [this, name, mayOpen](const std::string& proof) {
             AskServer(name, proof, mayOpen,
                       {m_Dialog, [this](Outcome outcome) {
                            if (outcome == Outcome::SIGNED_IN) return CloseDialog();
                            // After a failure the dialog stays open with the reason, and the login
                            // callback keeps waiting for another try or a cancellation.
                            const Ref<SignInDialog> dialog = m_Dialog->GetComponent<SignInDialog>();
                            dialog->ShowRefusal(outcome == Outcome::REFUSED ? SignInDialog::Refusal::WRONG_PASSPHRASE
                                                : outcome == Outcome::TOO_MANY_TRIES
                                                    ? SignInDialog::Refusal::TOO_MANY_TRIES
                                                    : SignInDialog::Refusal::NO_SERVER);
                        }});
         }});
}

// Turns the server's answer into an Outcome. On success the session is in memory and its saving
// has been tried before onDone hears of it.
void Account::AskServer(const std::string& name, const std::string& proof, bool mayOpen, Callback<Outcome> onDone) {
    const std::string url = EndpointOf(Engine::Get<Settings>().server);
    // The proof is as good as the passphrase, and travels only where no one else can read it.
    if (url.empty() || !(url.starts_with("https://") || IsLoopbackAddress(url))) {
        Log::Error("No game server to sign in to: it needs an https address");
        // Posted rather than called, so that the caller gets its answer after this method has
        // returned, as it does from a real request.
        return Engine::Get<Background>().Post({this, [onDone] { onDone(Outcome::NO_SERVER); }});
    }
    const Json request =
        Json::MakeObject({{"type", "SIGN_IN"}, {"name", name}, {"proof", proof}, {"mayOpen", mayOpen}});
    const auto onAnswer = [this, name, proof, onDone](const HttpResponse& response) {
        if (!response.IsSuccess()) {
            Log::Error("The sign-in failed: {}", response.error);
            // Only 403 and 429 have an outcome of their own. Everything else, such as a 500 or no
            // answer at all, counts as NO_SERVER.
            return onDone(response.status == FORBIDDEN           ? Outcome::REFUSED
                          : response.status == TOO_MANY_REQUESTS ? Outcome::TOO_MANY_TRIES
                                                                 : Outcome::NO_SERVER);
        }
        try {
            const Json reply = MessagePack::Decode(response.body);
            // Built aside and moved in only after the check, so an unusable reply leaves the
            // present session as it was. The proof is left out, and saving this session therefore
            // removes an older game's proof from the file.
            Session session{.name = name, .id = reply["id"].AsString(), .token = reply["session"].AsString()};
            if (session.id.empty() || !Credentials::IsWellFormedToken(session.token)) throw DataError("no session");
            // Worked out from the proof now, as the session does not keep it.
            m_FormerId = Credentials::AccountId(proof);
            m_Session = std::move(session);
        } catch (const DataError&) {
            Log::Error("The server's answer to the sign-in cannot be read");
            return onDone(Outcome::NO_SERVER);
        }
        SaveSession();
        onDone(Outcome::SIGNED_IN);
        // The server is there now.
        EndSessionsOnServer();
    };
    Engine::Get<Http>().Send({.url = url,
                              .method = HttpRequest::Method::POST,
                              .headers = {{"Content-Type", "application/msgpack"}},
                              .body = MessagePack::Encode(request),
                              .timeout = SIGN_IN_TIMEOUT_SECONDS,
                              .trustedCertificate = Engine::Get<Settings>().serverCertificate},
                             {this, onAnswer});
}

// Ends the dialog after a sign-in and after a cancellation. Clearing m_Dialog lets the next LogIn
// open a new one.
void Account::CloseDialog() {
    m_Dialog->Destroy();
    m_Dialog = nullptr;
    m_OnShown(true);
    // The exchange empties the member, so the callback runs once for this dialog, and a LogIn made
    // from inside it can store its own.
    Engine::Get<Background>().Post(std::exchange(m_OnLoginResult, nullptr));
}

// A failed write is only logged: the player stays signed in for this run and is asked again in the
// next.
void Account::SaveSession() const {
    if (SessionPath().empty()) return;
    try {
        Files::Replace(SessionPath(), ToJson(m_Session).Dump() + "\n");
    } catch (const std::exception& error) {
        Log::Error("The sign-in will not be remembered: {}", error.what());
    }
}

void Account::EndSessionsOnServer() {
    const std::string url = EndpointOf(Engine::Get<Settings>().server);
    // A session is as good as the account until it ends, and travels only where no one else can read it.
    if (url.empty() || !(url.starts_with("https://") || IsLoopbackAddress(url))) return;
    // An answer takes its session off the list, and comes on a later frame; the copy holds either way.
    for (const std::string& session : std::vector(m_SessionsToEnd)) {
        // The insertion fails for a session whose request is still out, so calls from Init, a
        // sign-in and a sign-out close together send it once.
        if (!m_SessionsEnding.insert(session).second) continue;
        const auto onAnswer = [this, session](const HttpResponse& response) {
            // Comes before the status is looked at: left in the set, a session that went unheard
            // would be skipped by every later call of this run.
            m_SessionsEnding.erase(session);
            // A session that the server no longer knows has ended already. A busy server, or none, is asked again
            // later; any other refusal would be the same every time.
            const bool isUnheard =
                response.status == 0 || response.status == TOO_MANY_REQUESTS || response.status >= FIRST_SERVER_ERROR;
            // For example, a 503 keeps the session on the list, a 401 takes it off as ended, and a
            // 404 logs an error and takes it off too.
            if (isUnheard) {
                return Log::Info("The server could not be told of the sign-out ({}): telling it later", response.error);
            }
            if (response.IsSuccess() || response.status == UNAUTHORIZED) {
                Log::Info("The server has ended the session that was signed out of");
            } else {
                Log::Error("The server would not end the session that was signed out of: {}", response.error);
            }
            std::erase(m_SessionsToEnd, session);
            SaveSessionsToEnd();
        };
        Engine::Get<Http>().Send(
            {.url = url,
             .method = HttpRequest::Method::POST,
             .headers = {{"Content-Type", "application/msgpack"}, {"Authorization", "Bearer " + session}},
             .body = MessagePack::Encode(Json::MakeObject({{"type", "SIGN_OUT"}})),
             .timeout = SIGN_OUT_TIMEOUT_SECONDS,
             .trustedCertificate = Engine::Get<Settings>().serverCertificate},
            {this, onAnswer});
    }
}

void Account::SaveSessionsToEnd() const {
    if (SessionsToEndPath().empty()) return;
    std::error_code error;
    // An empty list has no file, which ReadSessionsToEnd reads back as no sessions.
    if (m_SessionsToEnd.empty()) {
        std::filesystem::remove(SessionsToEndPath(), error);
        if (error) Log::Error("{} could not be removed: {}", SessionsToEndPath(), error.message());
        return;
    }
    Json sessions = Json::MakeArray();
    // Oldest first, the order that the trim in LogOut relies on after a restart.
    for (const std::string& session : m_SessionsToEnd) sessions.Push(session);
    try {
        Files::Replace(SessionsToEndPath(), sessions.Dump() + "\n");
    } catch (const std::exception& exception) {
        Log::Error("The sign-out will reach the server only if the game stays open until it does: {}",
                   exception.what());
    }
}

}  // namespace qv
