/*
 * Turns the place of a pointer along a track into a number between m_Min and m_Max. Presses and
 * drags go through OnDrag to SetValue, which stores the value, moves the fill and the handle, and
 * tells listeners only if the value changed.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace qv {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("m_Min", m_Min);
    fields("m_Max", m_Max);
    fields("m_Value", m_Value);
    fields("m_WholeNumbers", m_WholeNumbers);
    fields("m_Fill", m_Fill);
    fields("m_Handle", m_Handle);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!IsInteractable()) return;
    const Node& track = m_Handle ? *m_Handle->Self().Parent() : Self();
    const Rect bounds = RectTransform::LocalRectOf(track);
    // Measured in the track's own space: with edges at -100 and 100 and a range of 0 to 10, x = 50
    // gives 7.5.
    const float x = track.InverseTransformPoint({pointer.position, 0}).x;
    SetValue(Lerp(m_Min, m_Max, InverseLerp(bounds.min.x, bounds.max.x, x)));
}

void Slider::SetValue(float value, bool notify) {
    // std::max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow.
    value = std::clamp(m_WholeNumbers ? std::round(value) : value, m_Min, std::max(m_Min, m_Max));
    const bool hasChanged = std::exchange(m_Value, value) != value;
    // Runs even if the value is unchanged, as SetRange may have altered the fraction it stands
    // for.
    ShowValue();
    if (hasChanged && notify) Announce(m_OnValueChanged, value);
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    SetValue(m_Value);
}

void Slider::ShowValue() {
    const float fraction = InverseLerp(m_Min, m_Max, m_Value);
    if (m_Fill) m_Fill->SetFillAmount(fraction);
    if (m_Handle) m_Handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

}  // namespace qv
