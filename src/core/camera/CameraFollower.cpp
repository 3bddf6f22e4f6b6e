#include "core/camera/CameraFollower.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace qv {
namespace {

/// How far the framing looks for a place, either way from the plain one.
constexpr float SEARCH_REACH = 25;
constexpr int SEARCH_STEPS = 24;
constexpr float DRAW_BACK_STEP = 0.05f;

// A room shorter than the view has its bounds crossed, which std::clamp does not allow.
float Within(float value, float min, float max) {
    if (value < min) return min;
    return value > max ? max : value;
}

/// Where a falling function of s comes down to `value`, between s - SEARCH_REACH and s + SEARCH_REACH.
template <typename Function>
float Crossing(Function falling, float value, float s) {
    float low = s - SEARCH_REACH, high = s + SEARCH_REACH;
    for (int step = 0; step < SEARCH_STEPS; ++step) {
        const float middle = (low + high) / 2;
        (falling(middle) > value ? low : high) = middle;
    }
    return (low + high) / 2;
}

/// The lowest and the highest value that keeps each of the points in: empty when they cross.
struct Span {
    float low = -1e9f, high = 1e9f;

    bool IsOpen() const { return low <= high; }
    void Keep(const Span& other) {
        low = std::max(low, other.low);
        high = std::min(high, other.high);
    }
    float Nearest(float wanted) const { return IsOpen() ? Within(wanted, low, high) : (low + high) / 2; }
};

}  // namespace

REGISTER_COMPONENT(CameraFollower);

void CameraFollower::Describe(Fields& fields) {
    fields("target", target);
    fields("helpCameraFollowFaster", helpCameraFollowFaster);
    fields("CamZOffeset", CamZOffeset);
    fields("minX", minX);
    fields("maxX", maxX);
    fields("minZ", minZ);
    fields("maxZ", maxZ);
    fields("m_MaxDrawBack", m_MaxDrawBack);
}

void CameraFollower::OnCreate() {
    m_Height = Position().y;
    m_Lens = Self().GetComponentInChildren<Camera>();
}

void CameraFollower::OnFixedUpdate() {
    if (!target) return;
    Self().SetPosition(Lerp(Position(), Goal(), Time::Delta() * helpCameraFollowFaster));
}

void CameraFollower::JumpToGoal() {
    m_KeepInView.clear();
    if (target) Self().SetPosition(Goal());
}

Vec3 CameraFollower::ViewportPoint(Vec3 point, Vec3 rig) const {
    return m_Lens->WorldToViewportPoint(point - (rig - Position()));
}

Vec3 CameraFollower::Goal() const {
    const Vec3 followed = target->Position();
    const Vec3 plain(Within(followed.x, minX, maxX), m_Height, Within(followed.z - CamZOffeset, minZ, maxZ));
    if (m_KeepInView.empty() || !m_Lens) return plain;

    std::vector<Vec3> points = m_KeepInView;
    points.push_back(followed);
    // The camera keeps its slope: drawing back moves it up and back from the spot in view by the same share.
    const float plainLook = plain.z + CamZOffeset;
    const auto rig = [&](float x, float look, float drawBack) {
        return Vec3(x, m_Height * drawBack, look - CamZOffeset * drawBack);
    };
    // Moving the camera on along z or x carries a point back down or across the picture.
    const auto spanAlong = [&](const Vec3& point, float drawBack) {
        const auto up = [&](float look) { return ViewportPoint(point, rig(plain.x, look, drawBack)).y; };
        return Span{Crossing(up, m_ClearArea.max.y, plainLook), Crossing(up, m_ClearArea.min.y, plainLook)};
    };
    const auto spanAcross = [&](const Vec3& point, float look, float drawBack) {
        const auto right = [&](float x) { return ViewportPoint(point, rig(x, look, drawBack)).x; };
        return Span{Crossing(right, m_ClearArea.max.x, plain.x), Crossing(right, m_ClearArea.min.x, plain.x)};
    };
    Vec3 goal = plain;
    for (float drawBack = 1; drawBack <= m_MaxDrawBack + DRAW_BACK_STEP / 2; drawBack += DRAW_BACK_STEP) {
        const bool isFarthest = drawBack + DRAW_BACK_STEP > m_MaxDrawBack + DRAW_BACK_STEP / 2;
        Span along;
        for (const Vec3& point : points) along.Keep(spanAlong(point, drawBack));
        if (!along.IsOpen() && !isFarthest) continue;
        // When not everything fits even drawn back, the target still does: the player never loses the hero.
        const float look = spanAlong(followed, drawBack).Nearest(along.Nearest(plainLook));
        Span across;
        for (const Vec3& point : points) across.Keep(spanAcross(point, look, drawBack));
        if (!across.IsOpen() && !isFarthest) continue;
        goal = rig(spanAcross(followed, look, drawBack).Nearest(across.Nearest(plain.x)), look, drawBack);
        break;
    }
    return goal;
}

}  // namespace qv
