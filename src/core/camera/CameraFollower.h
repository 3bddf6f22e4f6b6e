#pragma once

#include <vector>

#include "engine/render/flat/Rect.h"
#include "engine/scene/Node.h"

namespace qv {

class Camera;

/// Eases the battle camera after its target, inside the room's bounds and at its own height. While it is given more
/// to keep in view, such as a boss and the marks of its blows, it frames those with the target instead, clear of the
/// interface, and draws back along its line of sight when they are too far apart for the picture.
class CameraFollower final : public Component {
public:
    Ref<Node> target;
    float helpCameraFollowFaster = 4;
    /// How far the camera stays behind the target.
    float CamZOffeset = 0;
    float minX = 0, maxX = 0;
    float minZ = 0, maxZ = 0;
    /// Points that the picture keeps inside m_ClearArea as well as the target. Whoever fills it refreshes it.
    std::vector<Vec3> m_KeepInView;
    /// Points that it keeps there too while there is room for them, such as the ends of a boss's limbs, which give
    /// way before m_KeepInView does.
    std::vector<Vec3> m_KeepInViewIfRoom;
    /// Points that it keeps there while there is room for those before them as well, and which give way first: the
    /// room that a boss's limbs sweep through as it turns.
    std::vector<Vec3> m_KeepInViewIfMoreRoom;
    /// The part of the picture that the interface leaves clear, from 0 to 1 across it, from its bottom left.
    Rect m_ClearArea{{0, 0}, {1, 1}};
    /// The farthest that the camera draws back to keep all of that in view, as a multiple of its distance from the
    /// spot in view.
    float m_MaxDrawBack = 1.5f;
    /// The farther that it draws back when the target, m_KeepInView and m_KeepInViewIfRoom do not fit by then, such as
    /// a boss rearing high behind a hero among the marks of its fire; m_KeepInViewIfMoreRoom, which only steadies the
    /// picture, never takes it past m_MaxDrawBack.
    float m_MaxDrawBackIfRoom = 1.8f;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFixedUpdate() override;

    /// Puts the camera on its goal at once, with nothing more to keep in view: a room begins.
    void JumpToGoal();

    Ref<Node> Transform() const { return GetNode(); }

private:
    /// Where the rig is bound. `keeping`, when given, is set to the places of the rig (its x and z) from which all that
    /// the goal keeps in view stays there, seen from the height that the rig has once it has eased `share` of the way
    /// to the goal; that is everywhere while there is nothing more than the target to follow.
    /// It draws back at least `atLeast` while that keeps in no less; `needed` is set to how far it would draw back
    /// for the goal alone.
    Vec3 Goal(Rect* keeping = nullptr, float share = 1, float atLeast = 1, float* needed = nullptr) const;

    /// The height that the scene gave the rig.
    float m_Height = 0;
    Ref<Camera> m_Lens;
    /// How far it stays drawn back, and for how many more seconds, after the framing last needed that.
    float m_HeldDrawBack = 1;
    float m_HoldLeft = 0;
};

}  // namespace qv
