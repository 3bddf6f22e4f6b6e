/*
 * Applies the node's bounds as a clip to its draw state, which its children inherit.
 */
#include "engine/ui/Clip.h"

namespace qv {

REGISTER_COMPONENT(Clip);

void Clip::Affect(DrawState& state, const Rect& bounds) const {
    ClipTo(state, bounds);
}

}  // namespace qv
