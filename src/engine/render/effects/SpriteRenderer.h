#pragma once

#include <array>
#include <string>

#include "engine/render/Drawable.h"

namespace qv {

/// A sprite in the world: a warning ring or stain on the ground, a glow that faces the camera, a sign.
class SpriteRenderer final : public Drawable {
public:
    enum class Facing {
        /// Flat in the node's XZ plane, its top towards +Z, lifted just clear of the floor.
        GROUND,
        CAMERA,
        /// In the node's XY plane, the right way round from -Z.
        NODE,
    };

    SpriteRenderer();

    void Describe(Fields& fields) override;
    void OnBuild() override;
    void Draw(DrawList& list) override;

    const std::string& Sprite() const { return m_Material.texture; }
    void SetSprite(std::string sprite) { m_Material.texture = std::move(sprite); }
    /// Its corners in the world, in turn round it, where its node stands now and as far as it throbs, before any spin.
    /// One that faces the camera is taken in its node's XY plane.
    std::array<Vec3, 4> Corners() const;

    /// In world units, before the node's scale.
    Vec2 m_Size{1};
    Facing m_Facing = Facing::GROUND;
    /// Later orders draw over earlier ones; from 100 on, over everything.
    int m_Order = 0;
    /// Degrees a second in its own plane.
    float m_Spin = 0;
    /// The share by which its size throbs.
    float m_Pulse = 0;
};

}  // namespace qv
