#pragma once

#include "engine/scene/Node.h"
#include "engine/world/Shape.h"

namespace qv {

/// A volume that raises contacts and stops rays: an upright cylinder, or a box once it has a size.
/// It is a trigger unless it is solid; a solid one also stops bodies and is cut out of the walkable surface.
/// Switch it with SetEnabled. It takes its node's layer when it is enabled.
class Collider final : public Component {
public:
    /// Its volume in its node's own space.
    struct Form {
        /// Where it lies in the world, as its node lies now.
        Shape In(Node::Transform& world) const;

        Vec3 center;
        float radius = 0.5f;
        /// A cylinder without one is as high as it is wide.
        std::optional<float> height;
        std::optional<Vec3> size;
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// These are its node's.
    bool HasTag(std::string_view tag) const { return Self().HasTag(tag); }
    int Layer() const { return Self().Layer(); }

    bool IsSolid() const { return m_IsSolid; }
    // In its node's own space.
    Vec3 Center() const { return m_Form.center; }
    float Radius() const { return m_Form.radius; }
    Vec3 Size() const;
    void SetCenter(Vec3 center);
    void SetRadius(float radius);
    /// Makes it a box.
    void SetSize(Vec3 size);
    void SetSolid(bool solid);

    Shape WorldShape() const;

private:
    friend class ColliderIndex;
    friend class Physics;

    void NoteResize();

    Form m_Form;
    bool m_IsSolid = false;
    /// Another node whose components hear this collider's contacts as well.
    Ref<Node> m_AlsoTells;

    int m_IndexLayer = -1;
    int m_IndexSlot = -1;
};

}  // namespace qv
