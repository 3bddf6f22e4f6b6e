#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace qv {

struct AnimationController;
struct AnimationState;
struct JointOffsets;

/// Plays the states of a controller from assets/clips, and calls the operations that their events name on its own node
/// or else on the nearest ancestor that has them. Unknown names are ignored. See docs/world.md.
class Animator final : public Component {
public:
    Animator();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Acts after this frame's updates.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    /// "Speed" scales the playback of everything but a death.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Starts the state now, from its beginning.
    void Play(std::string_view state);
    /// The running action's name, or else the base state's.
    std::string_view CurrentState() const;
    /// The operations that its events call, for checks of the content.
    std::vector<std::string> EventNames() const;
    /// Looks for its joints again, after models were added below it.
    void Rebind() { m_Joints.clear(); }
    /// While a frame is drawn, turns the joint below it of that name, after its clips, so that its forward axis
    /// points at the goal: the arm that carries a hand, to reach for a point.
    void SetIKGoal(std::string_view joint, Vec3 goal);
    void ClearIKGoal(std::string_view joint);
    std::optional<Vec3> IKGoal(std::string_view joint) const;

    /// Playback speed; 0 freezes it.
    float m_Speed = 1;
    /// Keeps playing while the game is paused.
    bool m_IsUnscaled = false;

private:
    friend class PosedScene;

    struct Playback {
        const AnimationState* state = nullptr;
        float time = 0;
        size_t nextEvent = 0;
        float weight = 0;
    };

    void Reset();
    void TakeTriggers();
    void ChooseBase();
    void ShowBase(const AnimationState* state);
    void Blend(float seconds);
    void Start(const AnimationState& state);
    void Run(Playback& playback, float seconds);
    void Fire(const std::string& operation);
    bool IsDead() const;
    bool Holds(const AnimationState& state) const;
    const AnimationState* Named(std::string_view name) const;
    const AnimationState* Match(std::string_view name) const;
    void BindJoints();

    std::shared_ptr<const AnimationController> m_Controller;
    std::vector<float> m_Values;
    std::vector<std::string_view> m_Triggers;
    /// The base state to show while no condition picks another.
    const AnimationState* m_Home = nullptr;
    Playback m_Base, m_FadingBase, m_Action, m_FadingAction;
    /// Moves on whenever the playbacks are replaced, which an event's operation may do.
    int m_Changes = 0;
    /// Empty where the model lacks one.
    std::vector<Ref<Node>> m_Joints;
    ptrdiff_t m_BoundJoints = 0;
    std::vector<std::pair<std::string, Vec3>> m_IKGoals;
};

/// While one exists, every animator's joints stand in their pose. Only drawing makes one: the game always sees
/// the rest pose, so it runs alike with and without a window.
class PosedScene {
public:
    PosedScene();
    /// Poses only the joints of `animator`, with each clip that it plays `phase` of the way through instead of where
    /// it stands, and without its aims: a few of these show how far its model reaches over its clips.
    PosedScene(Animator& animator, float phase);
    ~PosedScene();
    PosedScene(const PosedScene&) = delete;
    PosedScene& operator=(const PosedScene&) = delete;

private:
    struct Rest {
        Ref<Node> joint;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void Pose(Animator& animator, std::vector<JointOffsets>& pose, std::optional<float> phase = std::nullopt);
    void Move(Node& joint, JointOffsets offsets);
    void Reach(Animator& animator);

    std::vector<Rest> m_Rests;
};

}  // namespace qv
