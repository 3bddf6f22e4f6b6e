/*
 * Turns a finger's drag, or the keys and gamepad, into a direction that game code polls by
 * joystick name. Enabled sticks register with the Interface; pointer callbacks set the tilt, and
 * OnUpdate moves the knob by whatever Axes returns.
 */
#include "engine/ui/Joystick.h"

#include "engine/platform/Input.h"
#include "engine/ui/Interface.h"

namespace qv {

REGISTER_COMPONENT(Joystick);

void Joystick::Describe(Fields& fields) {
    fields("m_Name", m_Name);
    fields("m_Base", m_Base);
    fields("m_Knob", m_Knob);
    fields("m_Radius", m_Radius);
}

void Joystick::OnEnable() {
    Engine::Get<Interface>().m_Joysticks.push_back(this);
}

void Joystick::OnDisable() {
    std::erase(Engine::Get<Interface>().m_Joysticks, this);
    // A stick disabled under a finger must not still count as held when it is enabled again.
    Release();
}

void Joystick::OnUpdate() {
    if (m_Knob) m_Knob->SetLocalPosition({Axes() * m_Radius, 0});
}

Ref<Joystick> Joystick::Find(std::string_view name) {
    // Only enabled sticks are listed; of two with one name, the first enabled is found.
    for (Joystick* joystick : Engine::Get<Interface>().m_Joysticks) {
        if (joystick->m_Name == name) return joystick;
    }
    return nullptr;
}

Vec2 Joystick::AxesOf(std::string_view name) {
    const Ref<Joystick> joystick = Find(name);
    return joystick ? joystick->Axes() : Vec2(0);
}

Vec2 Joystick::Axes() const {
    if (!IsActiveAndEnabled()) return {0, 0};
    return m_IsHeld ? m_Tilt : Engine::Get<Input>().Axes();
}

Vec2 Joystick::LocalPoint(const Pointer& pointer) const {
    return Self().InverseTransformPoint({pointer.position, 0});
}

void Joystick::OnPointerDown(const Pointer& pointer) {
    m_IsHeld = true;
    m_Center = LocalPoint(pointer);
    if (!m_Base) return;
    // Stored only once, so a second press during a hold cannot record the displaced position.
    if (!m_Rest) m_Rest = m_Base->AnchoredPosition();
    m_Base->Self().SetPosition({pointer.position, 0});
}

void Joystick::OnPointerUp(const Pointer& pointer) {
    Release();
}

void Joystick::OnDrag(const Pointer& pointer) {
    if (!m_IsHeld) return;
    const Vec2 tilt = (LocalPoint(pointer) - m_Center) / m_Radius;
    // With radius 110, a drag of 55 gives 0.5, and one of 220 is cut to length 1.
    m_Tilt = Length(tilt) > 1 ? Normalized(tilt) : tilt;
}

void Joystick::Release() {
    m_IsHeld = false;
    m_Tilt = {0, 0};
    if (m_Base && m_Rest) m_Base->SetAnchoredPosition(*m_Rest);
}

}  // namespace qv
