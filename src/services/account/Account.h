#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"

namespace qv {

class Fields;
class Node;

/// The account service: `Engine::Get<Account>()`. The player signs in with a name and a passphrase, and stays signed
/// in from run to run through a file that only they can read. Every answer arrives on a later frame.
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
    void LogOut();
    bool IsLoggedIn() const { return !m_Session.token.empty(); }
    /// These are empty while nobody is signed in.
    std::string UserId() const;
    const std::string& Token() const { return m_Session.token; }

    /// Answers "/me" with a JSON object of "id", "first_name" and "last_name"; anything else, and any request while
    /// nobody is signed in, has no result.
    void Get(const std::string& path, const Callback<const std::optional<std::string>&>& onResult);
    /// Empty when no picture host is set.
    static std::string PictureAddress(const std::string& userId);

private:
    struct Session {
        std::string name;
        std::string token;

        void Describe(Fields& fields);
    };

    void SignIn(const std::string& name, const std::string& passphrase);
    void CloseDialog();
    void SaveSession() const;

    Session m_Session;
    bool m_IsInitialized = false;
    Callback<bool> m_OnShown;
    Action m_OnLoginResult;
    Ref<Node> m_Dialog;
};

}  // namespace qv
