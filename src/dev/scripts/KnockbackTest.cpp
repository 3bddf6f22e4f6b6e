/*
 * Sets a body's velocity afresh each frame and adds an impulse when the pointer is pressed.
 */
#include "dev/scripts/KnockbackTest.h"

#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/world/Body.h"

namespace qv {
namespace {

constexpr Vec3 WALK{1, 0, 1};
constexpr Vec3 KNOCK{-1, 0, -1};
constexpr float KNOCK_STRENGTH = 10;

}  // namespace

REGISTER_COMPONENT(KnockbackTest);

void KnockbackTest::Describe(Fields& fields) {
    fields("m_Rigidbody", m_Rigidbody);
}

void KnockbackTest::OnCreate() {
    m_Rigidbody->m_Velocity = WALK;
}

void KnockbackTest::OnUpdate() {
    // Resetting before the impulse keeps this frame's knock; the next frame's reset puts the walk
    // back.
    m_Rigidbody->m_Velocity = WALK;
    if (Engine::Get<Input>().WasPointerPressed()) m_Rigidbody->AddImpulse(KNOCK * KNOCK_STRENGTH);
}

}  // namespace qv
