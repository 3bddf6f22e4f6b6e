/*
 * Follows the held pointer from frame to frame and turns the model about its y axis by the
 * sideways movement, provided the pointer is over the turn area inside Raycaster. RotateObject is
 * a separate way of turning that uses the pointer's world position.
 */
#include "core/widgets/RawImageRaycaster.h"

#include <cmath>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Blocker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"

namespace qv {
namespace {

constexpr std::string_view TURN_AREA = "Raycast";
/// The pointer's movement axis for one canvas unit.
constexpr float AXIS_PER_UNIT = 0.1f;
constexpr float TURN_SPEED = 200;
constexpr float ROLL_RATE = 10;

}  // namespace

REGISTER_COMPONENT(RawImageRaycaster);

void RawImageRaycaster::Describe(Fields& fields) {
    fields("Raycaster", Raycaster);
    fields("m_Source", m_Source);
}

void RawImageRaycaster::OnFirstFrame() {
    const Ref<Node> area = Raycaster->Name() == TURN_AREA ? Raycaster : Raycaster->FindDescendant(TURN_AREA);
    area->GetOrAddComponent<Blocker>();
}

void RawImageRaycaster::OnUpdate() {
    const Input& input = Engine::Get<Input>();
    // A new press must not measure from where the last one ended.
    if (!input.IsPointerHeld() || input.WasPointerPressed()) m_LastPointerX.reset();
    if (!input.IsPointerHeld()) return;

    const Vec2 pointer = Canvas::FromWindow(input.PointerPosition());
    const float movement = (pointer.x - m_LastPointerX.value_or(pointer.x)) * AXIS_PER_UNIT;
    // Stored before the hit test, so movement outside the area isn't made up for on return.
    m_LastPointerX = pointer.x;
    if (movement == 0 || !m_Source) return;

    const Ref<Node> hit = Engine::Get<Interface>().NodeAt(pointer);
    // Ten canvas units give a movement of 1, which in a 0.02 s frame turns the model by -4.
    if (hit && hit->Name() == TURN_AREA && hit->IsWithin(*Raycaster))
        m_Source->Rotate({0, -movement * Time::Delta() * TURN_SPEED, 0});
}

void RawImageRaycaster::RotateObject() {
    const Vec3 pointer = Camera::Main()->ScreenToWorldPoint(Vec3(Engine::Get<Input>().PointerPosition(), 0));
    const Vec3 direction = pointer - m_Source->Position();
    const Quat facing = AngleAxis(std::atan2(direction.y, direction.x) * RAD_TO_DEG, Axis::FORWARD);
    // The clamp stops a long frame from overshooting: 0.02 s covers a fifth of the turn, 0.1 s or
    // more all of it.
    m_Source->SetRotation(Slerp(m_Source->Rotation(), facing, Clamp01(Time::Delta() * ROLL_RATE)));
}

}  // namespace qv
