#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"

namespace qv {

class Fields;
class Node;

/// The account service: `Engine::Get<Account>()`. The player signs in to the game server with a name and a passphrase;
/// the server answers with the account's id and a session, and the player stays signed in from run to run through a
/// file that only they can read. Every answer arrives on a later frame.
class Account final : public Object {
public:
    Account();

    /// `onShown` is told false when the sign-in dialog covers the game, and true when it has gone.
    void Init(const Action& onDone, Callback<bool> onShown = nullptr);
    bool IsInitialized() const { return m_IsInitialized; }
    /// The app-activation event.
    void ActivateApp();

    /// Shows the sign-in dialog. `onResult` follows a sign-in and a cancellation alike: ask `IsLoggedIn`.
    void LogIn(const std::vector<std::string>& permissions, Action onResult);
    /// Signs the player out on this device at once, and ends the session on the server as soon as it answers: at
    /// once when it is there, else at a later start or sign-in.
    void LogOut();
    /// Signs the player out on this device only, for a session that the server has ended already.
    void Forget();
    bool IsLoggedIn() const { return !m_Session.token.empty(); }
    /// These are empty while nobody is signed in. The id is the server's, and says nothing of the passphrase; the
    /// token is the session's.
    const std::string& UserId() const { return m_Session.id; }
    const std::string& Token() const { return m_Session.token; }
    /// The id that an older server knew the account of this run's sign-in by; empty before one.
    const std::string& FormerUserId() const { return m_FormerId; }

    /// Answers "/me" with a JSON object of "id", "first_name" and "last_name"; anything else, and any request while
    /// nobody is signed in, has no result.
    void Get(const std::string& path, const Callback<const std::optional<std::string>&>& onResult);
    /// Empty when no picture host is set.
    static std::string PictureAddress(const std::string& userId);

private:
    struct Session {
        std::string name;
        std::string id;
        /// Of the session.
        std::string token;
        /// Only in a file that an older game wrote: what proves the account, kept until the server has been signed
        /// in to with it.
        std::string proof;

        void Describe(Fields& fields);
    };

    /// What a sign-in came to.
    enum class Outcome { SIGNED_IN, REFUSED, TOO_MANY_TRIES, NO_SERVER };

    void SignIn(const std::string& name, const std::string& passphrase, bool mayOpen);
    /// Asks the server for a session of the account that the name and the proof prove; unless `mayOpen`, a name and
    /// proof of no account are refused rather than made a new one.
    void AskServer(const std::string& name, const std::string& proof, bool mayOpen, Callback<Outcome> onDone);
    void SignInWithKeptProof(const Action& onDone);
    void CloseDialog();
    void SaveSession() const;
    /// Asks the server to end each session that was signed out of here and that it has not yet been told of.
    void EndSessionsOnServer();
    void SaveSessionsToEnd() const;

    Session m_Session;
    /// Sessions signed out of on this device that the server may still take; kept in a file of their own until it
    /// has been told, so that a sign-out made offline, or just before the game closed, is still carried out.
    std::vector<std::string> m_SessionsToEnd;
    /// Those of them whose request is on the way.
    std::set<std::string> m_SessionsEnding;
    std::string m_FormerId;
    bool m_IsInitialized = false;
    Callback<bool> m_OnShown;
    Action m_OnLoginResult;
    Ref<Node> m_Dialog;
};

}  // namespace qv
