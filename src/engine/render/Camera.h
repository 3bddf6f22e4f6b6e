#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace qv {

class View;

/// A line into the scene, through a point of the screen.
struct CameraRay {
    Vec3 origin;
    Vec3 direction;
};

/// Shows the scene along its node's forward axis, on the screen or in a sprite. Screen points are window pixels
/// from the top left, as `Input` gives them.
class Camera final : public Component {
public:
    /// The first enabled camera that draws to the screen.
    static Ref<Camera> Main();
    static Ref<Camera> WithTarget(std::string_view target);

    /// The part of a window (x, y, width, height) that cameras fill: the middle of one wider than 9:16.
    static Vec4 ScreenArea(Vec2 windowSize);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The point under `screen`'s x and y that lies its z in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    CameraRay ScreenPointToRay(Vec2 screen) const;
    /// As WorldToScreenPoint, but from 0 to 1 across the picture, and from its bottom left.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// Takes world points to the picture's clip space, for whoever places many points on the picture at once.
    Mat4 WorldToClip() const;
    /// As WorldToClip, in a window of that size rather than the current one.
    Mat4 WorldToClipIn(Vec2 windowSize) const;
    /// As ScreenToWorldPoint, but from 0 to 1 across the picture, and from its bottom left.
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// Whether any of an axis-aligned box is in view.
    bool Sees(Vec3 center, Vec3 size = Vec3(0)) const;

    /// As this frame is drawn: between two fixed steps.
    View DrawView() const;

    /// Vertical, at 9:16. A narrower window sees more above and below instead of less at the sides.
    float m_FieldOfView = 40;
    bool m_IsOrthographic = false;
    /// Half of the height in view.
    float m_OrthographicSize = 5;
    float m_Near = 0.5f;
    float m_Far = 150;
    LayerMask m_Layers;
    /// Only the first camera of the screen clears it; later ones draw over it. Sprites are clear where nothing is.
    Color m_ClearColor = Color::Hex(0x0E1430);
    /// With a name here it draws, finely and under studio lighting, only into the sprite "camera:NAME".
    std::string m_Target;
    Vec2 m_TargetSize{512, 512};
    /// Divides curves finely, for models that fill the screen.
    bool m_IsCloseUp = false;

private:
    Vec4 Area() const;
    Mat4 Projection() const { return Projection(Area()); }
    Mat4 Projection(Vec4 area) const;
    View GameplayView() const;
};

}  // namespace qv
