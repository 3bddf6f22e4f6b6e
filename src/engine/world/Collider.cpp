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
    fields("m_Center", m_Center);
    fields("m_Radius", m_Radius);
    fields("m_Height", m_Height);
    fields("m_Size", m_Size);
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
    return m_Size.value_or(Vec3(2 * m_Radius, m_Height.value_or(2 * m_Radius), 2 * m_Radius));
}

void Collider::SetCenter(Vec3 center) {
    m_Center = center;
    NoteResize();
}

void Collider::SetRadius(float radius) {
    m_Radius = radius;
    NoteResize();
}

void Collider::SetSize(Vec3 size) {
    m_Size = size;
    NoteResize();
}

void Collider::SetSolid(bool solid) {
    m_IsSolid = solid;
    NoteResize();
}

void Collider::NoteResize() {
    if (m_IndexSlot >= 0) Engine::Get<Physics>().m_Index->Reshape(*this);
}

Shape Collider::WorldShape() const {
    const Node& node = Self();
    if (m_Size) return Shape::Box(node.WorldMatrix(), m_Center, *m_Size);
    const Vec3 center = m_Center == Vec3(0) ? node.Position() : node.TransformPoint(m_Center);
    const Vec3 scale = glm::abs(node.WorldScale());
    return {.center = center,
            .halfHeight = m_Height.value_or(2 * m_Radius) / 2 * scale.y,
            .radius = m_Radius * std::max(scale.x, scale.z)};
}

}  // namespace qv
