#pragma once

#include "engine/ui/Control.h"

namespace qv {

/// A switch that shows one of two nodes.
class Toggle final : public Control {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { ShowState(); }

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool isOn, bool notify = true);

    Signal<bool> m_OnValueChanged;

private:
    void OnClick() override { SetOn(!m_IsOn); }
    void ShowState();

    bool m_IsOn = false;
    Ref<Node> m_OnLook;
    Ref<Node> m_OffLook;
};

}  // namespace qv
