#pragma once

#include <array>
#include <span>

#include "engine/render/models/ModelShape.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Math.h"

namespace qv {

/// A warm key light, a fill that is cool from above and dim from below, and a rim light from behind.
struct Lighting {
    Vec3 toLight{-0.42f, 0.82f, -0.39f};
    float intensity = 1;
    Color key = Color::Hex(0x9E8862);
    Color sky = Color::Hex(0x7884AC);
    Color ground = Color::Hex(0x54466A);
    Color rim = Color::Hex(0xA8DCFF);
    /// Scenery below y = 0 fades into `fog`, wholly at `fogDepth` down. No fog when that is 0.
    Color fog = Color::Hex(0x0E1430);
    float fogDepth = 0;
    /// How much scenery darkens towards the corners of the picture.
    float vignette = 0.3f;
};

/// A point of view, and how to draw from it.
class View {
public:
    View(Vec3 position, Quat rotation, const Mat4& projection);

    /// Frames `bounds` from the given side, nearly without perspective. A yaw of 0 looks a model in the face.
    static View Framing(const MeshBounds& bounds, float yaw, float pitch, float roll = 0);

    /// The same view zoomed in until `points` just fill the picture, less the share `margin` on each side.
    View FittedTo(std::span<const Vec3> points, float margin) const;

    /// The same view with the picture's square of half-width `reach` round `center` (both -1 to 1) filling it.
    View Cropped(Vec2 center, float reach) const;

    /// The same view with the picture's top in row 0, as textures have it.
    View UpsideDown() const;
    bool IsUpsideDown() const { return m_IsUpsideDown; }

    View WithDetail(MeshDetail wanted) const;

    /// Lights what is in front of this view from over the viewer's shoulder.
    void UseStudioLighting();

    const Mat4& ViewProjection() const { return m_ViewProjection; }
    bool Sees(Vec3 center, float radius) const;
    bool Sees(const MeshBounds& bounds) const;

    /// Moves a sprite's centre towards the viewer, so that the floor does not cut into it.
    Vec3 PulledForward(Vec3 center, float radius) const;

    Vec3 eye, right, up, forward;
    LayerMask layers;
    MeshDetail detail = MeshDetail::FAR;
    Lighting lighting;

private:
    void SetViewProjection(const Mat4& matrix);

    Mat4 m_ViewProjection;
    std::array<Vec4, 6> m_Planes;
    bool m_IsUpsideDown = false;
};

}  // namespace qv
