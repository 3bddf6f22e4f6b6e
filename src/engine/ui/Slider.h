#pragma once

#include "engine/ui/Control.h"

namespace qv {

class Image;

/// Picks a number by dragging a handle along the rectangle of the handle's parent.
class Slider final : public Control {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { ShowValue(); }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    bool WantsDrag(Vec2 direction) const override { return IsInteractable(); }
    void OnDrag(const Pointer& pointer) override;

    float Value() const { return m_Value; }
    void SetValue(float value, bool notify = true);
    void SetRange(float min, float max);

    Signal<float> m_OnValueChanged;

private:
    void ShowValue();

    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
    bool m_WholeNumbers = false;
    Ref<Image> m_Fill;
    Ref<RectTransform> m_Handle;
};

}  // namespace qv
