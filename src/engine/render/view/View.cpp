/*
 * A view is an eye with its axes and one combined matrix, from which SetViewProjection derives the
 * six planes that both Sees tests use. Cropping, fitting and flipping copy the view and put a
 * further step after its projection, so the eye and the perspective stay the same.
 */
#include "engine/render/view/View.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace qv {

namespace {

constexpr float FRAMING_DISTANCE = 5;
constexpr float MOST_PULL = 1.5f;

}  // namespace

View::View(Vec3 position, Quat rotation, const Mat4& projection)
    : eye(position), right(rotation * Axis::RIGHT), up(rotation * Axis::UP), forward(rotation * Axis::FORWARD) {
    // The conjugate undoes the rotation only if the quaternion has unit length.
    SetViewProjection(projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position));
}

View View::Framing(const MeshBounds& bounds, float yaw, float pitch, float roll) {
    const float radius = bounds.IsEmpty() ? 1 : std::max(glm::length(bounds.Size()) / 2, 0.01f);
    const float distance = radius * FRAMING_DISTANCE;
    const Quat rotation = Euler(pitch, 180 + yaw, roll);
    const Vec3 center = bounds.IsEmpty() ? Vec3(0) : bounds.Center();
    // At five radii away, an angle of 2 * asin(1/5), about 23 degrees, makes the sphere round the
    // bounds touch the picture's edges. A radius of 2 gives a distance of 10 and clip planes at 1
    // and 40.
    View view(center - rotation * Axis::FORWARD * distance, rotation,
              glm::perspectiveLH_NO(2 * std::asin(1 / FRAMING_DISTANCE), 1.0f, radius / 2, distance * 4));
    view.detail = MeshDetail::CLOSE;
    view.UseStudioLighting();
    return view;
}

View View::FittedTo(std::span<const Vec3> points, float margin) const {
    MeshBounds seen;
    for (Vec3 point : points) {
        const Vec4 clip = m_ViewProjection * Vec4(point, 1);
        seen.Include(Vec3(clip) / clip.w);
    }
    if (seen.IsEmpty()) return *this;
    // Points that span 0.8 by 0.4 with a margin of 0.1 give a reach of 0.4 / 0.8 = 0.5. Doubled,
    // they span 1.6 of the picture's 2, which leaves a tenth on each side. The margin must be
    // below 0.5, and the lower limit of 0.001 keeps a single point from giving a reach of 0.
    return Cropped(seen.Center(), std::max({seen.Size().x, seen.Size().y, 0.001f}) / 2 / (1 - 2 * margin));
}

View View::Cropped(Vec2 center, float reach) const {
    View cropped = *this;
    const Mat4 zoom = glm::scale(Mat4(1), Vec3(1 / reach, 1 / reach, 1));
    cropped.SetViewProjection(glm::translate(zoom, Vec3(-center, 0)) * m_ViewProjection);
    return cropped;
}

View View::UpsideDown() const {
    View flipped = *this;
    flipped.SetViewProjection(glm::scale(Mat4(1), Vec3(1, -1, 1)) * m_ViewProjection);
    // Mirroring reverses the winding of every triangle, and the painter picks its front faces by
    // this flag.
    flipped.m_IsUpsideDown = !m_IsUpsideDown;
    return flipped;
}

View View::WithDetail(MeshDetail wanted) const {
    View changed = *this;
    changed.detail = wanted;
    return changed;
}

void View::UseStudioLighting() {
    lighting = {};
    // The direction comes from the axes as they are now, so it does not follow a later change to
    // them.
    lighting.toLight = glm::normalize(up * 0.68f - right * 0.48f - forward * 0.56f);
    lighting.vignette = 0;
}

void View::SetViewProjection(const Mat4& matrix) {
    m_ViewProjection = matrix;
    for (int i = 0; i < 6; ++i) {
        // Each pair of planes is w + x and w - x, then the same for y and z; a point inside is
        // positive on all six. Dividing by the normal's length turns the results into distances,
        // which Sees compares with radii.
        const Vec4 plane = glm::row(matrix, 3) + glm::row(matrix, i / 2) * (i % 2 == 0 ? 1.0f : -1.0f);
        m_Planes[i] = plane / glm::length(Vec3(plane));
    }
}

Vec3 View::PulledForward(Vec3 center, float radius) const {
    // A radius of 1 moves the centre by 0.7, while a radius of 3 would give 2.1 and is held to
    // 1.5.
    return center + Normalized(eye - center) * std::min(radius * 0.7f, MOST_PULL);
}

bool View::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(m_Planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

bool View::Sees(const MeshBounds& bounds) const {
    return !bounds.IsEmpty() && std::ranges::all_of(m_Planes, [&](Vec4 plane) {
        // The box reaches as far along the plane's normal as its half-size projected on it, so it
        // is ruled out only when wholly behind one plane. Near the corners of the view, a box
        // outside may still pass.
        return glm::dot(plane, Vec4(bounds.Center(), 1)) >= -glm::dot(glm::abs(Vec3(plane)), bounds.Size() * 0.5f);
    });
}

}  // namespace qv
