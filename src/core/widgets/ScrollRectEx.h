#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace qv {

class ScrollSnap;

/// Lets the finger drag the main menu's pages sideways, with the menu's input blocked meanwhile.
class ScrollRectEx final : public Component, public PointerHandler {
public:
    Ref<ScrollSnap> scrSnap;
    /// A swipe asks for the next or the previous page. Unless a listener scrolls there, the pages slide back.
    Signal<int> draggedToPage;

    bool WantsPress() const override { return false; }
    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
};

}  // namespace qv
