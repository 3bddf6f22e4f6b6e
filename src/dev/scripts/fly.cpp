/*
 * Turns a fixed local step by the node's rotation and moves by it.
 */
#include "dev/scripts/fly.h"

#include "engine/scene/Node.h"

namespace qv {
namespace {

constexpr Vec3 STEP{0, 0, -0.4f};

}  // namespace

REGISTER_COMPONENT(fly);

void fly::OnUpdate() {
    Self().Translate(Self().Rotation() * STEP);
}

}  // namespace qv
