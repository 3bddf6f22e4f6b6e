#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"

namespace qv {

class Button;
class Label;
class TextField;

/// Chooses how much of the dust on hand goes into a fuse: never more than there is, never less than none.
class UIPanelAddDust final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;

    void Setup(int amount, Callback<int> confirmCallback);
    void OnAdd() { SetAmount(m_AddAmount + 1); }
    void OnAddAll() { SetAmount(m_CurrentAmount); }
    void OnSubtract() { SetAmount(m_AddAmount - 1); }
    void OnClear() { SetAmount(0); }
    /// Takes a typed whole number; anything else leaves the amount as it was.
    void OnInputValueChange();
    void OnConfirm();

    int Amount() const { return m_AddAmount; }

private:
    void SetAmount(int amount);

    Ref<Button> m_ButtonAdd, m_ButtonAddAll, m_ButtonSubtract, m_ButtonClear, m_ButtonConfirm;
    Ref<TextField> m_InputField;
    Ref<Label> m_TextDustAmount;
    int m_CurrentAmount = 0;
    int m_AddAmount = 0;
    Callback<int> m_OnConfirmCallback;
};

}  // namespace qv
