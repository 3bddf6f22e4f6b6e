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

    Callback<const std::string&, const std::string&> m_OnSubmit;
    Action m_OnCancel;

private:
    void Submit();
    void ShowStatus(Ref<Node> status);

    Ref<TextField> m_Name;
    Ref<TextField> m_Passphrase;
    /// These share one place, and one of them shows at a time.
    Ref<Node> m_NeedsName;
    Ref<Node> m_NeedsPassphrase;
    Ref<Node> m_Working;
    Ref<Button> m_ButtonSignIn;
    Ref<Button> m_ButtonCancel;
};

}  // namespace qv
