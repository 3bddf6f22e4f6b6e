#pragma once

#include "engine/scene/Callback.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Widget.h"

namespace qv {

/// Something that the player operates. While it is not interactable it is grey, and still keeps the pointer from
/// what lies behind it.
class Control : public Widget, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { m_IsPressed = false; }
    void Affect(DrawState& state, const Rect& bounds) const override;
    void OnPointerDown(const Pointer& pointer) override { m_IsPressed = m_IsInteractable; }
    void OnPointerUp(const Pointer& pointer) override { m_IsPressed = false; }
    void OnPointerClick(const Pointer& pointer) override { Click(); }

    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool interactable) { m_IsInteractable = interactable; }
    /// Does what a tap would: nothing while it is inactive or not interactable.
    void Click();

protected:
    virtual void OnClick() {}

    /// Calls the template's operation, then the listeners.
    template <class... Args>
    void Announce(const Signal<Args...>& listeners, Args... args) {
        FireBinding();
        listeners(args...);
    }

private:
    void FireBinding();

    bool m_IsInteractable = true;
    bool m_GreysOut = true;
    bool m_Sinks = true;
    bool m_IsPressed = false;
};

}  // namespace qv
