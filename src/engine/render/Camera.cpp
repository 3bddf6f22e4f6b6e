/*
 * Turns a camera's settings and its node's pose into views and projections, and converts points
 * between the world, the picture and the window. Enabled cameras list themselves in the
 * `RenderWorld`, where they are looked up by target. The conversions share `Area` and
 * `Projection`, so they agree with each other. They use the node's gameplay position, whereas only
 * `DrawView` takes the position meant for drawing.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Display.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/view/View.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace qv {

REGISTER_COMPONENT(Camera);

namespace {

constexpr float PORTRAIT_ASPECT = 9.0f / 16;

}  // namespace

Ref<Camera> Camera::Main() {
    return WithTarget("");
}

Ref<Camera> Camera::WithTarget(std::string_view target) {
    for (const Ref<Camera>& camera : Engine::Get<RenderWorld>().m_Cameras) {
        if (camera->m_Target == target) return camera;
    }
    return nullptr;
}

// A window of 1920 x 1080 gives a width of 608 from x = 656, in whole pixels. One of 400 x 800 is
// narrower than 9:16 and is filled entirely.
Vec4 Camera::ScreenArea(Vec2 windowSize) {
    const float width = std::min(std::round(windowSize.y * PORTRAIT_ASPECT), windowSize.x);
    return {std::floor((windowSize.x - width) / 2), 0, width, windowSize.y};
}

void Camera::Describe(Fields& fields) {
    fields("m_FieldOfView", m_FieldOfView);
    fields("m_IsOrthographic", m_IsOrthographic);
    fields("m_OrthographicSize", m_OrthographicSize);
    fields("m_Near", m_Near);
    fields("m_Far", m_Far);
    fields("m_Layers", m_Layers);
    fields("m_ClearColor", m_ClearColor);
    fields("m_Target", m_Target);
    fields("m_TargetSize", m_TargetSize);
    fields("m_IsCloseUp", m_IsCloseUp);
}

void Camera::OnEnable() {
    Engine::Get<RenderWorld>().m_Cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Engine::Get<RenderWorld>().m_Cameras,
                  [this](const Ref<Camera>& camera) { return !camera || camera == this; });
}

Vec4 Camera::Area() const {
    return m_Target.empty() ? ScreenArea(Engine::Get<Display>().Size()) : Vec4(0, 0, m_TargetSize);
}

Mat4 Camera::Projection(Vec4 area) const {
    const float aspect = std::max(area.z, 1.0f) / std::max(area.w, 1.0f);
    const float taller = m_Target.empty() ? std::max(PORTRAIT_ASPECT / aspect, 1.0f) : 1;
    if (m_IsOrthographic) {
        const Vec2 half = Vec2(aspect, 1) * m_OrthographicSize * taller;
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far);
    }
    const float fieldOfView = 2 * std::atan(std::tan(m_FieldOfView * DEG_TO_RAD / 2) * taller);
    return glm::perspectiveLH_NO(fieldOfView, aspect, m_Near, m_Far);
}

View Camera::GameplayView() const {
    return {Self().Position(), Self().Rotation(), Projection()};
}

View Camera::DrawView() const {
    View view(Self().DrawPosition(), Self().Rotation(), Projection());
    view.layers = m_Layers;
    view.detail = m_IsCloseUp || !m_Target.empty() ? MeshDetail::CLOSE : MeshDetail::FAR;
    view.lighting = Engine::Get<RenderWorld>().CurrentLighting();
    if (!m_Target.empty()) view.UseStudioLighting();
    return view;
}

Mat4 Camera::WorldToClip() const {
    return GameplayView().ViewProjection();
}

Mat4 Camera::WorldToClipIn(Vec2 windowSize) const {
    const Vec4 area = m_Target.empty() ? ScreenArea(windowSize) : Vec4(0, 0, m_TargetSize);
    return View(Self().Position(), Self().Rotation(), Projection(area)).ViewProjection();
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const View view = GameplayView();
    const Vec4 clip = view.ViewProjection() * Vec4(world, 1);
    // A point in the plane of a perspective camera's eye has w = 0 and lands in the middle. Behind
    // the eye w is negative and mirrors x and y, so check z before using them.
    const Vec2 onPicture = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {onPicture * 0.5f + 0.5f, Dot(world - view.eye, view.forward)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 point = WorldToViewportPoint(world);
    const Vec4 area = Area();
    // The picture counts y from the bottom, the window from the top. In an area of (656, 0, 608,
    // 1080), the point (0.5, 0.25) lands at (960, 810).
    return {area.x + point.x * area.z, area.y + (1 - point.y) * area.w, point.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec4 area = Area();
    const Mat4 projection = Projection();
    const Vec2 onPicture((screen.x - area.x) / area.z * 2 - 1, 1 - (screen.y - area.y) / area.w * 2);
    // Undoes the projection by its two scale factors alone, which is enough because it is centred.
    // Perspective spreads with distance, hence the factor z; an orthographic picture is equally
    // wide at any depth.
    const Vec2 across = onPicture / Vec2(projection[0][0], projection[1][1]) * (m_IsOrthographic ? 1 : screen.z);
    return Self().Position() + Self().Rotation() * Vec3(across, screen.z);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec4 area = Area();
    return ScreenToWorldPoint({area.x + viewport.x * area.z, area.y + (1 - viewport.y) * area.w, viewport.z});
}

CameraRay Camera::ScreenPointToRay(Vec2 screen) const {
    // The ray starts on the near plane, not at the eye, and needs a far plane beyond the near one
    // to have a direction.
    const Vec3 origin = ScreenToWorldPoint({screen, m_Near});
    return {origin, Normalized(ScreenToWorldPoint({screen, m_Far}) - origin)};
}

bool Camera::Sees(Vec3 center, Vec3 size) const {
    // A negative size counts like a positive one, and a size of zero tests a single point.
    const Vec3 half = glm::abs(size) * 0.5f;
    return GameplayView().Sees(MeshBounds{center - half, center + half});
}

}  // namespace qv
