#pragma once

#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qv {

class Button;
class Label;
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

    Ref<TextField> m_Name;
    Ref<TextField> m_Passphrase;
    Ref<Label> m_Status;
    Ref<Button> m_ButtonSignIn;
    Ref<Button> m_ButtonCancel;
};

}  // namespace qv
