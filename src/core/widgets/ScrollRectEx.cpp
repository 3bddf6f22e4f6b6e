#include "core/widgets/ScrollRectEx.h"

#include <cmath>

#include "core/managers/MenuController.h"
#include "core/widgets/ScrollSnap.h"

namespace qv {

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

void ScrollRectEx::OnEndDrag(const Pointer& /*pointer*/) {
    MenuController::Instance()->ShowBlock(false);
    if (const int page = scrSnap->NearestPage(); page != scrSnap->currentPage) draggedToPage(page);
    scrSnap->ScrollTo(scrSnap->currentPage);
}

}  // namespace qv
