#pragma once

#include "engine/scene/Math.h"

namespace qv {

/// The finger, in canvas units.
struct Pointer {
    Vec2 position;
    /// Since the last call.
    Vec2 delta;
    /// Where it came down.
    Vec2 start;
};

/// Makes a component's rectangle catch the pointer. A press goes to the topmost such node under the finger, or to
/// its nearest ancestor that wants presses. A drag goes to the nearest that wants its direction; it rules out a click,
/// and ends the press of any other node.
class PointerHandler {
public:
    virtual bool WantsPress() const { return true; }
    virtual void OnPointerDown(const Pointer& pointer) {}
    virtual void OnPointerUp(const Pointer& pointer) {}
    /// After OnPointerUp, when the finger is still on the node.
    virtual void OnPointerClick(const Pointer& pointer) {}
    /// The finger came down on this node or on anything below it.
    virtual void OnPointerTouch(const Pointer& pointer) {}

    virtual bool WantsDrag(Vec2 direction) const { return false; }
    virtual void OnBeginDrag(const Pointer& pointer) {}
    virtual void OnDrag(const Pointer& pointer) {}
    virtual void OnEndDrag(const Pointer& pointer) {}

    /// True when it used the turn of the mouse wheel.
    virtual bool OnWheel(Vec2 notches) { return false; }

protected:
    ~PointerHandler() = default;
};

}  // namespace qv
