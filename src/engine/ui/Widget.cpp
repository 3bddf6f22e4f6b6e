/*
 * Changes the draw state passed down the tree, by narrowing its clip or by transforming the
 * picture while the node keeps its place.
 */
#include "engine/ui/Widget.h"

#include <glm/gtc/matrix_transform.hpp>

namespace qv {

void Widget::ClipTo(DrawState& state, const Rect& bounds) const {
    state.clip = state.clip.CutTo(Project(state.toScreen * Self().WorldMatrix(), bounds));
}

void Widget::Displace(DrawState& state, const Rect& bounds, Vec2 shift, float scale, float degrees) const {
    const Vec3 center = Self().TransformPoint({bounds.Center(), 0});
    // Each call multiplies on the right, so points meet the last one first: centre to origin,
    // scale, turn, then back plus the shift.
    state.toScreen = glm::translate(state.toScreen, center + Vec3(shift, 0));
    state.toScreen = glm::rotate(state.toScreen, -degrees * DEG_TO_RAD, Axis::FORWARD);
    state.toScreen = glm::translate(glm::scale(state.toScreen, Vec3(scale)), -center);
}

}  // namespace qv
