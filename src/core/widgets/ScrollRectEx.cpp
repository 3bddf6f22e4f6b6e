#include "core/widgets/ScrollRectEx.h"

#include <cmath>

#include "core/managers/MenuController.h"
#include "core/widgets/ScrollSnap.h"
#include "engine/ui/Canvas.h"

namespace qv {
namespace {

/// A quarter of a page: a shorter drag is taken for a slip of the finger, and the page slides back.
constexpr float SWIPE_DISTANCE = Canvas::DESIGN_SIZE.x / 4;

}  // namespace

REGISTER_COMPONENT(ScrollRectEx);

bool ScrollRectEx::WantsDrag(Vec2 direction) const {
    return scrSnap && std::abs(direction.x) > std::abs(direction.y);
}

void ScrollRectEx::OnBeginDrag(const Pointer& /*pointer*/) {
    MenuController::Instance()->ShowBlock(true);
}

void ScrollRectEx::OnDrag(const Pointer& pointer) {
    scrSnap->DragBy(pointer.delta.x);
}

void ScrollRectEx::OnEndDrag(const Pointer& pointer) {
    MenuController::Instance()->ShowBlock(false);
    const float distance = pointer.position.x - pointer.start.x;
    const int page = scrSnap->currentPage + (distance < 0 ? 1 : -1);
    if (std::abs(distance) >= SWIPE_DISTANCE && page >= 0 && page < std::ssize(scrSnap->items)) draggedToPage(page);
    scrSnap->ScrollTo(scrSnap->currentPage);
}

}  // namespace qv
