/*
 * Lets the player pick an amount between zero and the dust on hand, then passes it to the callback
 * given at setup. The buttons and the typed text all end in SetAmount, which bounds the value and
 * writes it back to the field.
 */
#include "ui/equipment/fusing/UIPanelAddDust.h"

#include <algorithm>

#include "core/text/NumberText.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "ui/shell/GUIManager.h"

namespace qv {

REGISTER_COMPONENT(UIPanelAddDust);

void UIPanelAddDust::Describe(Fields& fields) {
    fields("m_ButtonAdd", m_ButtonAdd);
    fields("m_ButtonAddAll", m_ButtonAddAll);
    fields("m_ButtonSubtract", m_ButtonSubtract);
    fields("m_ButtonClear", m_ButtonClear);
    fields("m_ButtonConfirm", m_ButtonConfirm);
    fields("m_InputField", m_InputField);
    fields("m_TextDustAmount", m_TextDustAmount);
}

void UIPanelAddDust::Expose(Operations& operations) {
    operations("OnInputValueChange", [this] { OnInputValueChange(); });
}

void UIPanelAddDust::OnCreate() {
    GUIManager::AddClickEvent2(m_ButtonAdd, {this, [this] { OnAdd(); }});
    GUIManager::AddClickEvent2(m_ButtonAddAll, {this, [this] { OnAddAll(); }});
    GUIManager::AddClickEvent2(m_ButtonSubtract, {this, [this] { OnSubtract(); }});
    GUIManager::AddClickEvent2(m_ButtonClear, {this, [this] { OnClear(); }});
    GUIManager::AddClickEvent2(m_ButtonConfirm, {this, [this] { OnConfirm(); }});
}

void UIPanelAddDust::Setup(int amount, Callback<int> confirmCallback) {
    // Keeps the upper bound at zero or more, since std::clamp needs a range whose top is not below
    // its bottom.
    m_CurrentAmount = std::max(0, amount);
    m_OnConfirmCallback = std::move(confirmCallback);
    m_TextDustAmount->SetText(ToText(m_CurrentAmount));
    SetAmount(0);
}

void UIPanelAddDust::OnInputValueChange() {
    const std::optional<int> typed = ParseInt(m_InputField->Text());
    SetAmount(typed ? *typed : m_AddAmount);
}

void UIPanelAddDust::SetAmount(int amount) {
    // With 30 on hand, a request for 45 becomes 30, and subtracting from 0 asks for -1 and stays
    // at 0.
    m_AddAmount = std::clamp(amount, 0, m_CurrentAmount);
    m_InputField->SetText(ToText(m_AddAmount), false);
}

void UIPanelAddDust::OnConfirm() {
    // Hidden first, so the callback runs with the panel already closed. Zero is passed on too.
    Self().SetActive(false);
    m_OnConfirmCallback(m_AddAmount);
}

}  // namespace qv
