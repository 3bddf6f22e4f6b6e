#pragma once

#include <string>
#include <string_view>

#include "engine/ui/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace qv {

/// A stick that appears under a finger anywhere in its rectangle. Without a finger it follows the keys and the gamepad.
class Joystick final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool WantsDrag(Vec2 direction) const override { return true; }
    void OnDrag(const Pointer& pointer) override;

    /// The active joystick of that name, or empty.
    static Ref<Joystick> Find(std::string_view name);
    /// Zero while there is no such joystick.
    static Vec2 AxesOf(std::string_view name);

    /// x to the right and y up, no longer than 1.
    Vec2 Axes() const;

private:
    Vec2 LocalPoint(const Pointer& pointer) const;
    void Release();

    std::string m_Name = "Movement";
    Ref<RectTransform> m_Base;
    Ref<Node> m_Knob;
    float m_Radius = 110;

    bool m_IsHeld = false;
    Vec2 m_Center;
    Vec2 m_Tilt;
    std::optional<Vec2> m_Rest;
};

}  // namespace qv
