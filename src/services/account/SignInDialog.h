#pragma once

#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qv {

class Button;
class TextField;

/// Asks for the name and the passphrase that make an account, over everything else on the screen.
class SignInDialog final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Why the server would not sign the player in.
    enum class Refusal { WRONG_PASSPHRASE, TOO_MANY_TRIES, NO_SERVER };

    /// Says why, and lets the player try again.
    void ShowRefusal(Refusal refusal);

    /// The name, the passphrase, and whether a new account may be made of them.
    Callback<const std::string&, const std::string&, bool> m_OnSubmit;
    Action m_OnCancel;

private:
    void Submit();
    void ShowStatus(Ref<Node> status);

    Ref<TextField> m_Name;
    Ref<TextField> m_Passphrase;
    /// These share one place, and one of them shows at a time.
    Ref<Node> m_NeedsName;
    Ref<Node> m_NeedsPassphrase;
    Ref<Node> m_WeakPassphrase;
    Ref<Node> m_WrongPassphrase;
    Ref<Node> m_TooManyTries;
    Ref<Node> m_NoServer;
    Ref<Node> m_Working;
    /// Whether the passphrase of the sign-in under way is one that no new account may have.
    bool m_IsWeak = false;
    Ref<Button> m_ButtonSignIn;
    Ref<Button> m_ButtonCancel;
};

}  // namespace qv
