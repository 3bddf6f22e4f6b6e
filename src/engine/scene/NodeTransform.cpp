/*
 * Keeps local position, rotation and scale on each node and derives the world values from the
 * parent chain. A setter writes the local value and marks the world values stale, here and below;
 * RefreshWorld later rebuilds them from the parent and clears the mark. Position changes also
 * record where the node stood before the current fixed step. The draw functions use that record to
 * show a place between the last two steps, while Position() and WorldMatrix() give the unblended
 * one.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/detail/FrameClock.h"

namespace qv {
namespace {

/// A longer move in one step is a jump to a new place, and is not drawn on its way.
constexpr float LONGEST_BLENDED_MOVE = 3;

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes makes the matrix scale first, then rotate, then move, the same
    // order as in Transform::TransformPoint.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace

void Node::Transform::RefreshWorld() {
    if (parent) {
        // TransformPoint reads the parent through World(), so it comes before the direct reads of
        // the parent's rotation and scale.
        position = parent->TransformPoint(localPosition);
        rotation = parent->rotation * localRotation;
        scale = parent->scale * localScale;
        // Tells the parent's next MarkWorldStale that it must go down to its children again.
        parent->hasFreshChild = true;
    } else {
        position = localPosition;
        rotation = localRotation;
        scale = localScale;
    }
    ++version;
    isWorldStale = false;
}

Vec3 Node::Transform::TransformPoint(Vec3 local) {
    const Transform& world = World();
    return world.position + world.rotation * (world.scale * local);
}

Mat4 Node::Transform::Matrix() {
    const Transform& world = World();
    return Compose(world.position, world.rotation, world.scale);
}

void Node::LinkParent(Node* parent) {
    m_Parent = parent;
    m_Transform->parent = parent ? parent->m_Transform : nullptr;
}

// Everything under a stale node is stale already, and so are the children of a node none of whose children has been
// brought up to date since: a shot that moves each step leaves its looks alone, unread and stale, until they are drawn.
void Node::MarkWorldStale() {
    Transform& transform = *m_Transform;
    if (transform.isWorldStale) return;
    transform.isWorldStale = true;
    if (!transform.hasFreshChild) return;
    transform.hasFreshChild = false;
    for (Node* child : m_Children) child->MarkWorldStale();
}

void Node::SetLocalPosition(Vec3 position) {
    const FrameClock& clock = Engine::Get<FrameClock>();
    Transform& transform = *m_Transform;
    // Outside a step both ends shift alike: with 0 before the step and 1 now, a set to 1.5 gives
    // 0.5 and 1.5, still 1 apart.
    if (!clock.isInStep) {
        // Moving both ends keeps the blend going under a nudge from a frame hook.
        transform.positionBeforeStep += position - transform.localPosition;
    } else if (transform.movedInStep != clock.step) {
        // Only the first move in a step records the start, so going from 0 to 1 to 2 in one step
        // still blends from 0.
        transform.movedInStep = clock.step;
        transform.positionBeforeStep = transform.localPosition;
    }
    transform.localPosition = position;
    MarkWorldStale();
}

void Node::SetLocalRotation(Quat rotation) {
    m_Transform->localRotation = rotation;
    MarkWorldStale();
}

void Node::SetLocalScale(Vec3 scale) {
    m_Transform->localScale = scale;
    MarkWorldStale();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's unit rotation, and normalizing keeps rounding errors from
    // building up.
    SetLocalRotation(m_Parent ? glm::normalize(glm::conjugate(m_Parent->Rotation()) * rotation) : rotation);
}

void Node::Rotate(Vec3 eulerAngles) {
    // Multiplying on the right turns the node about its own axes, not its parent's.
    SetLocalRotation(glm::normalize(m_Transform->localRotation * Euler(eulerAngles)));
}

void Node::LookAt(Vec3 point) {
    SetForward(point - Position());
}

void Node::SetForward(Vec3 direction) {
    if (Normalized(direction) != Vec3(0)) SetRotation(LookRotation(direction));
}

Vec3 Node::Forward() const {
    return Rotation() * Axis::FORWARD;
}
Vec3 Node::Right() const {
    return Rotation() * Axis::RIGHT;
}
Vec3 Node::Up() const {
    return Rotation() * Axis::UP;
}

Vec3 Node::TransformPoint(Vec3 local) const {
    return m_Transform->TransformPoint(local);
}

Vec3 Node::InverseTransformPoint(Vec3 point) const {
    const Transform& world = World();
    Vec3 local = glm::conjugate(world.rotation) * (point - world.position);
    // An axis scaled to zero has no inverse and gives 0 instead of a division by zero.
    for (int i = 0; i < 3; ++i) local[i] = world.scale[i] != 0 ? local[i] / world.scale[i] : 0;
    return local;
}

Mat4 Node::WorldMatrix() const {
    return m_Transform->Matrix();
}

Vec3 Node::DrawPosition() const {
    const int64_t lastStep = Engine::Get<FrameClock>().step;
    Vec3 behind;
    for (const Node* node = this; node; node = node->m_Parent) {
        const Transform& transform = *node->m_Transform;
        if (transform.movedInStep != lastStep) continue;
        Vec3 back = transform.positionBeforeStep - transform.localPosition;
        // The offset is a difference in the parent's space, so it needs the parent's rotation and
        // scale but not its position.
        if (node->m_Parent) back = node->m_Parent->Rotation() * (node->m_Parent->WorldScale() * back);
        if (Length(back) < LONGEST_BLENDED_MOVE) behind += back;
    }
    // At an alpha of 0.25, a root that moved from 0 to 2 in the last step has an offset of -2 and
    // is drawn at 2 - 2 * 0.75 = 0.5.
    return behind == Vec3(0) ? Position() : Position() + behind * (1 - Time::FixedAlpha());
}

Mat4 Node::DrawMatrix() const {
    return Compose(DrawPosition(), Rotation(), WorldScale());
}

}  // namespace qv
