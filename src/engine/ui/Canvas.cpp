/*
 * Registers enabled canvases with the Interface and converts between window pixels and canvas
 * units, where y points up.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Display.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Interface.h"

namespace qv {

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
    fields("m_Order", m_Order);
    fields("m_World", m_World);
}

void Canvas::OnEnable() {
    Engine::Get<Interface>().m_Canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Engine::Get<Interface>().m_Canvases, this);
}

float Canvas::PixelsPerUnit(Vec2 windowSize) {
    // The tighter side decides. A window of 1920x1080 gives min(1.78, 0.5625), so ScreenRect is
    // 1080x1920 units with room left at the sides; 1080x2400 gives 1 and a height of 2400. The
    // lower bound of 1 keeps the scale above zero for those who divide by it.
    const Vec2 ratio = glm::max(windowSize, 1.0f) / DESIGN_SIZE;
    return std::min(ratio.x, ratio.y);
}

Rect Canvas::ScreenRect() {
    const Vec2 window = Engine::Get<Display>().Size();
    const Vec2 half = Vec2(DESIGN_SIZE.x, std::round(window.y / PixelsPerUnit(window))) / 2.0f;
    return {-half, half};
}

Vec2 Canvas::FromWindow(Vec2 pixel) {
    const Vec2 window = Engine::Get<Display>().Size();
    return (pixel - window / 2.0f) * Vec2(1, -1) / PixelsPerUnit(window);
}

Vec2 Canvas::ToWindow(Vec2 point) {
    const Vec2 window = Engine::Get<Display>().Size();
    return window / 2.0f + point * Vec2(1, -1) * PixelsPerUnit(window);
}

}  // namespace qv
