/*
 * Holds an on/off state that a click flips through SetOn, which swaps the two looks before telling
 * listeners and does nothing if the state is unchanged.
 */
#include "engine/ui/Toggle.h"

namespace qv {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("m_IsOn", m_IsOn);
    fields("m_OnLook", m_OnLook);
    fields("m_OffLook", m_OffLook);
}

void Toggle::SetOn(bool isOn, bool notify) {
    if (isOn == m_IsOn) return;
    m_IsOn = isOn;
    ShowState();
    if (notify) Announce(m_OnValueChanged, isOn);
}

void Toggle::ShowState() {
    if (m_OnLook) m_OnLook->SetActive(m_IsOn);
    if (m_OffLook) m_OffLook->SetActive(!m_IsOn);
}

}  // namespace qv
