/*
 * Arithmetic on upright rectangles, and the mapping of flat points and rectangles through a
 * matrix.
 */
#pragma once

#include <glm/glm.hpp>

namespace qv {

/// An upright rectangle; y is up.
struct Rect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    glm::vec2 At(glm::vec2 fraction) const { return min + Size() * fraction; }
    // Reversed corners count as empty too, which is what CutTo gives for rectangles that lie
    // apart.
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    // Edges count, so rectangles that merely share a side touch, although their cut is empty.
    bool Touches(const Rect& other) const {
        return other.min.x <= max.x && other.max.x >= min.x && other.min.y <= max.y && other.max.y >= min.y;
    }
    Rect Grown(glm::vec2 margin) const { return {min - margin, max + margin}; }
    Rect CutTo(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Where a point of a flat thing's plane lands.
inline glm::vec2 Project(const glm::mat4& transform, glm::vec2 point) {
    // The point has z 0, so the third column drops out. Dividing by w brings in perspective.
    const glm::vec4 projected = transform[0] * point.x + transform[1] * point.y + transform[3];
    return glm::vec2(projected) / projected.w;
}

/// The upright rectangle round a transformed one.
inline Rect Project(const glm::mat4& transform, const Rect& rect) {
    // All four corners are needed, since a rotation can make any of them the outermost: a unit
    // square turned 45 degrees about the origin spans -0.71 to 0.71 across and 0 to 1.41 up.
    const glm::vec2 a = Project(transform, rect.min), b = Project(transform, {rect.max.x, rect.min.y});
    const glm::vec2 c = Project(transform, rect.max), d = Project(transform, {rect.min.x, rect.max.y});
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

}  // namespace qv
