/*
 * Describes a collider's volume in its node's space, works out where that volume lies in the
 * world, and keeps the ColliderIndex informed. The index holds its own copy of the form, so each
 * setter ends in NoteResize. m_IndexSlot is below 0 while the collider is not in the index.
 */
#include "engine/world/Collider.h"

#include "engine/scene/Template.h"
#include "engine/world/ColliderIndex.h"
#include "engine/world/Physics.h"

namespace qv {
namespace {

/// A radius, [radius, height] or [width, height, depth]. The last two stand on the node.
void ExpandCollider(const Json& value, Json& node) {
    Json& collider = node.Slot("Collider");
    // Whatever form it inherits is replaced whole.
    for (const char* field : {"m_Height", "m_Size", "m_Center"}) collider.Set(field, nullptr);
    if (value.IsNumber()) {
        collider.Set("m_Radius", value);
        return;
    }
    if (value.Size() == 2) {
        collider.Set("m_Radius", value.At(0));
        collider.Set("m_Height", value.At(1));
    } else {
        collider.Set("m_Size", value);
    }
    // In both forms the second number is the height, so [0.5, 2] is centred at 1 and reaches from
    // 0 to 2. A bare radius stays centred on the node.
    collider.Set("m_Center", Json::MakeArray({0, value.At(1).AsFloat() / 2, 0}));
}

const Shorthand COLLIDER_SHORTHAND("collider", ExpandCollider);
const Shorthand SOLID_SHORTHAND("solid", [](const Json& value, Json& node) {
    ExpandCollider(value, node);
    node.Slot("Collider").Set("m_IsSolid", true);
});

}  // namespace

REGISTER_COMPONENT(Collider);

void Collider::Describe(Fields& fields) {
    fields("m_Center", m_Form.center);
    fields("m_Radius", m_Form.radius);
    fields("m_Height", m_Form.height);
    fields("m_Size", m_Form.size);
    fields("m_IsSolid", m_IsSolid);
    fields("m_AlsoTells", m_AlsoTells);
}

void Collider::OnEnable() {
    Engine::Get<Physics>().m_Index->Add(*this);
}

void Collider::OnDisable() {
    if (m_IndexSlot >= 0) Engine::Get<Physics>().m_Index->Remove(*this);
}

Vec3 Collider::Size() const {
    // A cylinder gives the box around it, before its node's scale.
    const float radius = m_Form.radius;
    return m_Form.size.value_or(Vec3(2 * radius, m_Form.height.value_or(2 * radius), 2 * radius));
}

void Collider::SetCenter(Vec3 center) {
    m_Form.center = center;
    NoteResize();
}

void Collider::SetRadius(float radius) {
    m_Form.radius = radius;
    NoteResize();
}

void Collider::SetSize(Vec3 size) {
    m_Form.size = size;
    NoteResize();
}

void Collider::SetSolid(bool solid) {
    // The index copies this flag as well, so it has to be told.
    m_IsSolid = solid;
    NoteResize();
}

void Collider::NoteResize() {
    if (m_IndexSlot >= 0) Engine::Get<Physics>().m_Index->Reshape(*this);
}

Shape Collider::WorldShape() const {
    return m_Form.In(Self().TransformRecord());
}

Shape Collider::Form::In(Node::Transform& world) const {
    // A box follows the node's whole matrix. A cylinder takes only its place and scale, so it
    // stays upright however the node is turned.
    if (size) return Shape::Box(world.Matrix(), center, *size);
    const Vec3 placed = center == Vec3(0) ? world.World().position : world.TransformPoint(center);
    // A mirrored node has a negative scale, which must not make the radius negative.
    const Vec3 scale = glm::abs(world.World().scale);
    // It stays round by taking the wider level scale: a radius of 0.5 scaled by (2, 1, 3) becomes
    // 1.5.
    return {.center = placed,
            .halfHeight = height.value_or(2 * radius) / 2 * scale.y,
            .radius = radius * std::max(scale.x, scale.z)};
}

}  // namespace qv
