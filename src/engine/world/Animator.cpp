/*
 * Plays a controller's states in two layers, a base and an action over it, and poses the joints
 * for drawing. Triggers are only noted when set; OnLateUpdate takes them, picks the base, moves
 * the blend weights and then runs the clocks, which fire events. An event's operation can call
 * back into Play, so m_Changes tells the running code that its playback was replaced. PosedScene
 * reads the same playbacks, adds up their clips by weight, moves the joints, and puts them back
 * when it is destroyed.
 */
#include "engine/world/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/world/AnimationController.h"

namespace qv {
namespace {

using Kind = AnimationState::Kind;
using Channel = JointOffsets::Channel;

constexpr float BLEND_SECONDS = 0.12f;
constexpr float FLATTEST_SQUASH = 0.05f;

// The pointers are not owned: OnEnable adds them and OnDisable must take them out. PosedScene
// poses in this order.
struct EnabledAnimators {
    std::vector<Animator*> list;
};

const Shorthand RIG_SHORTHAND("rig",
                              [](const Json& value, Json& node) { node.Slot("Animator").Set("m_Controller", value); });
const Shorthand STATES_SHORTHAND("states",
                                 [](const Json& value, Json& node) { node.Slot("Animator").Set("m_States", value); });
const Shorthand CLIPS_SHORTHAND("clips",
                                [](const Json& value, Json& node) { node.Slot("Animator").Set("m_Clips", value); });

}  // namespace

REGISTER_COMPONENT(Animator);

// Even an empty controller has its Speed parameter, which Reset writes without a check.
Animator::Animator() : m_Controller(std::make_shared<AnimationController>()) {
    Reset();
}

void Animator::Describe(Fields& fields) {
    std::string controller;
    Json states, clips;
    fields("m_Controller", controller);
    fields("m_States", states);
    fields("m_Clips", clips);
    fields("m_IsUnscaled", m_IsUnscaled);
    if (!fields.IsReading()) return;
    m_Controller = Engine::Get<AnimationLibrary>().Get(controller, states, clips);
    // The playbacks and triggers point into the old controller's states, so they must not outlive
    // the switch.
    Reset();
}

void Animator::OnEnable() {
    Engine::Get<EnabledAnimators>().list.push_back(this);
}

void Animator::OnDisable() {
    std::erase(Engine::Get<EnabledAnimators>().list, this);
    // Here and not on enabling, which would undo what a component that is enabled before this one has just set.
    Reset();
}

// The values come first, because Match tests conditions against them. Without a base state called
// idle there is no home, and the base stays empty until a condition or a call picks one.
void Animator::Reset() {
    m_Values.assign(m_Controller->parameters.size(), 0);
    m_Values[AnimationController::SPEED_PARAMETER] = 1;
    m_Speed = 1;
    m_Triggers.clear();
    m_Home = Match("idle");
    if (m_Home && !m_Home->IsBase()) m_Home = nullptr;
    m_Base = {.state = m_Home, .weight = 1};
    m_FadingBase = m_Action = m_FadingAction = {};
    ++m_Changes;
}

void Animator::SetTrigger(std::string_view name) {
    const AnimationState* state = Named(name);
    if (!state || !Self().IsActive()) return;
    // The list holds views, so it takes the state's own name, which does not depend on the
    // caller's string. Conditions are not tested until the trigger is taken.
    if (std::ranges::find(m_Triggers, name) == m_Triggers.end()) m_Triggers.push_back(state->name);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto parameter = m_Controller->FindParameter(name)) m_Values[*parameter] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto parameter = m_Controller->FindParameter(name);
    return parameter ? m_Values[*parameter] : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return m_Controller->FindParameter(name) || Named(name);
}

// Unlike a trigger, this does not wait for the running action's remaining events, which are lost.
void Animator::Play(std::string_view name) {
    const AnimationState* state = Match(name);
    if (state && !IsDead() && Self().IsActive()) Start(*state);
}

std::string_view Animator::CurrentState() const {
    const AnimationState* state = m_Action.state ? m_Action.state : m_Base.state;
    return state ? std::string_view(state->name) : "";
}

std::vector<std::string> Animator::EventNames() const {
    std::vector<std::string> names;
    for (const AnimationState& state : m_Controller->states) {
        for (const auto& event : state.events) names.push_back(event.operation);
    }
    return names;
}

void Animator::OnLateUpdate() {
    if (!m_Triggers.empty()) TakeTriggers();
    const float frame = (m_IsUnscaled ? Time::UnscaledDelta() : Time::Delta()) * m_Speed;
    // Speed scales the clocks but not the blending, so states still fade into each other while it
    // is 0.
    const float seconds = IsDead() ? frame : frame * m_Values[AnimationController::SPEED_PARAMETER];
    if (!IsDead()) ChooseBase();
    Blend(frame);
    if (!(seconds > 0)) return;

    const int changes = m_Changes;
    if (!IsDead()) Run(m_Base, seconds);
    // If an event of the base started an action, that action is new and must not be advanced by
    // this frame's time.
    if (changes == m_Changes) Run(m_Action, seconds);
}

bool Animator::IsDead() const {
    return m_Action.state && m_Action.state->kind == Kind::FINAL;
}

// A state without conditions always holds. The comparison is exact, which suits the values that
// SetBool stores.
bool Animator::Holds(const AnimationState& state) const {
    return std::ranges::all_of(state.conditions, [this](const AnimationState::Condition& condition) {
        return (m_Values[condition.parameter] == condition.value) == condition.mustEqual;
    });
}

const AnimationState* Animator::Named(std::string_view name) const {
    const auto found = std::ranges::find(m_Controller->states, name, &AnimationState::name);
    return found == m_Controller->states.end() ? nullptr : &*found;
}

// Of the states with that name whose conditions hold, the one with the most conditions wins, and
// on a tie the later one. Given one "attack" without conditions and another with one, the second
// is taken whenever its condition holds, and the first otherwise.
const AnimationState* Animator::Match(std::string_view name) const {
    const AnimationState* best = nullptr;
    for (const AnimationState& state : m_Controller->states) {
        if (state.name != name || !Holds(state)) continue;
        if (!best || state.conditions.size() >= best->conditions.size()) best = &state;
    }
    if (best) return best;
    // A base state's conditions say when it comes by itself; it can be asked for at any time.
    const AnimationState* named = Named(name);
    return named && named->IsBase() ? named : nullptr;
}

void Animator::TakeTriggers() {
    // Emptied before the loop, so that a trigger that has to wait can be put back while the old
    // list is walked.
    for (const std::string_view name : std::exchange(m_Triggers, {})) {
        const AnimationState* running = m_Action.state;
        const AnimationState* state = Match(name);
        // These are dropped for good: a trigger that matches nothing, one after a death, one for
        // the action already running, and a weak one during another action.
        if (!state || IsDead() || (running && (running->name == name || state->kind == Kind::WEAK))) continue;
        if (state == m_Home && state == m_Base.state && !running) continue;

        // The running action fires all its events first, unless a final state cuts in. If two
        // actions with events are triggered in one frame, the first starts and the second goes
        // back on the list until those events have fired.
        if (running && state->kind != Kind::FINAL && m_Action.nextEvent < running->events.size()) {
            m_Triggers.push_back(name);
        } else {
            Start(*state);
        }
    }
}

void Animator::Start(const AnimationState& state) {
    ++m_Changes;
    // The old action stops its clock and fades out; one that was still fading is dropped at once.
    if (m_Action.state) m_FadingAction = std::exchange(m_Action, {});
    if (state.IsBase()) {
        // Without a new home, ChooseBase would switch back at the next update.
        m_Home = &state;
        ShowBase(&state);
    } else {
        m_Action = {.state = &state, .weight = 1};
    }
}

void Animator::ChooseBase() {
    const AnimationState* best = nullptr;
    for (const AnimationState& state : m_Controller->states) {
        // A base state without conditions would always hold, so it shows only as the home.
        if (!state.IsBase() || state.conditions.empty() || !Holds(state)) continue;
        if (!best || state.conditions.size() >= best->conditions.size()) best = &state;
    }
    if (!best) best = m_Home;
    if (best != m_Base.state) ShowBase(best);
}

// The two base weights add up to 1: if the old base had only reached 0.25, the new one starts at
// 0.75, and whatever was fading before is dropped.
void Animator::ShowBase(const AnimationState* state) {
    m_FadingBase = m_Base;
    m_Base = {.state = state, .weight = 1 - m_FadingBase.weight};
}

void Animator::Blend(float seconds) {
    // A frame of 0.03 s moves a weight by 0.25.
    const float step = seconds / BLEND_SECONDS;
    m_Base.weight = Clamp01(m_Base.weight + (IsDead() ? -step : step));
    m_FadingBase.weight = Clamp01(m_FadingBase.weight - step);
    m_FadingAction.weight = Clamp01(m_FadingAction.weight - step);
}

void Animator::Run(Playback& playback, float seconds) {
    if (!playback.state) return;
    const AnimationState& state = *playback.state;
    const int changes = m_Changes;
    playback.time += seconds;
    while (playback.nextEvent < state.events.size() && state.events[playback.nextEvent].time <= playback.time) {
        Fire(state.events[playback.nextEvent++].operation);
        // The operation may have replaced the playback or even the controller, so neither may be
        // touched after this.
        if (changes != m_Changes) return;
    }
    if (playback.time < state.length) return;

    if (state.kind == Kind::LOOP) {
        // The overshoot is kept: a loop of 1 s that has reached 1.05 goes on from 0.05, and an
        // event within that stretch fires in the next update.
        playback.time = std::fmod(playback.time, state.length);
        playback.nextEvent = 0;
    } else if (state.kind == Kind::ACTION || state.kind == Kind::WEAK) {
        // It goes at once, without a fade. The other kinds stay, and their clocks run on.
        playback = {};
    }
}

void Animator::Fire(const std::string& operation) {
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        if (node->Call(operation)) return;
    }
    Log::Fault("{}: nothing takes the animation event {}", Self().Path(), operation);
}

void Animator::SetIKGoal(std::string_view joint, Vec3 goal) {
    for (auto& [name, point] : m_IKGoals) {
        if (name == joint) {
            point = goal;
            return;
        }
    }
    // Only the name is kept, and it is looked up at each drawing, so the joint need not exist yet.
    m_IKGoals.emplace_back(std::string(joint), goal);
}

void Animator::ClearIKGoal(std::string_view joint) {
    std::erase_if(m_IKGoals, [joint](const auto& entry) { return entry.first == joint; });
}

std::optional<Vec3> Animator::IKGoal(std::string_view joint) const {
    for (const auto& [name, point] : m_IKGoals) {
        if (name == joint) return point;
    }
    return std::nullopt;
}

// Joints keep the controller's order, because offsets are matched to them by index. A name that is
// not found leaves an empty place that m_BoundJoints does not count, so that Pose does not take it
// for a lost joint and search again.
void Animator::BindJoints() {
    m_Joints.clear();
    for (const std::string& name : m_Controller->joints) {
        m_Joints.push_back(name == "self" ? GetNode() : Self().FindDescendant(name));
    }
    m_BoundJoints = std::ranges::count_if(m_Joints, [](const Ref<Node>& joint) { return bool(joint); });
}

PosedScene::PosedScene() {
    std::vector<JointOffsets> pose;
    for (Animator* animator : Engine::Get<EnabledAnimators>().list) Pose(*animator, pose);
}

PosedScene::PosedScene(Animator& animator, float phase) {
    if (!animator.m_Controller) return;
    std::vector<JointOffsets> pose;
    Pose(animator, pose, phase);
}

PosedScene::~PosedScene() {
    // Backwards, because two animators may have moved one joint.
    for (auto rest = m_Rests.rbegin(); rest != m_Rests.rend(); ++rest) {
        if (!rest->joint) continue;
        if (rest->joint->LocalPosition() != rest->position) rest->joint->SetLocalPosition(rest->position);
        rest->joint->SetLocalRotation(rest->rotation);
        rest->joint->SetLocalScale(rest->scale);
    }
}

void PosedScene::Pose(Animator& animator, std::vector<JointOffsets>& pose, std::optional<float> phase) {
    const auto living = std::ranges::count_if(animator.m_Joints, [](const Ref<Node>& joint) { return bool(joint); });
    // A model that was swapped has taken its joints with it.
    if (animator.m_Joints.empty() || living != animator.m_BoundJoints) animator.BindJoints();

    pose.assign(animator.m_Joints.size(), {});
    for (const auto* playback :
         {&animator.m_Base, &animator.m_FadingBase, &animator.m_Action, &animator.m_FadingAction}) {
        if (!playback->state || playback->weight <= 0) continue;
        playback->state->clip.AddTo(pose, phase.value_or(playback->state->PhaseAt(playback->time)), playback->weight);
    }
    for (size_t i = 0; i < pose.size(); ++i) {
        if (animator.m_Joints[i] && pose[i].values != JointOffsets().values) Move(*animator.m_Joints[i], pose[i]);
    }
    // Aims come after the clips, so that they decide the joint's final rotation.
    if (!phase) Reach(animator);
}

void PosedScene::Reach(Animator& animator) {
    for (const auto& [name, goal] : animator.m_IKGoals) {
        const Ref<Node> joint = animator.Self().FindDescendant(name);
        if (!joint) continue;
        // For a joint that a clip has moved, this is its posed transform and not its rest. The
        // destructor undoes this entry first and the clip's after it.
        m_Rests.push_back({joint, joint->LocalPosition(), joint->LocalRotation(), joint->LocalScale()});
        joint->LookAt(goal);
    }
}

void PosedScene::Move(Node& joint, JointOffsets offsets) {
    const Rest rest{&joint, joint.LocalPosition(), joint.LocalRotation(), joint.LocalScale()};
    m_Rests.push_back(rest);
    const Vec3 shift{offsets[Channel::X], offsets[Channel::Y], offsets[Channel::Z]};
    if (shift != Vec3(0)) joint.SetLocalPosition(rest.position + shift);
    joint.SetLocalRotation(rest.rotation * Euler(offsets[Channel::RX], offsets[Channel::RY], offsets[Channel::RZ]));

    // A squash keeps the volume.
    const float tall = std::max(1 + offsets[Channel::SQUASH], FLATTEST_SQUASH), wide = 1 / std::sqrt(tall);
    // A squash of -0.75 makes it 0.25 tall and 2 wide, and 2 * 0.25 * 2 is 1. The lower limit on
    // the height keeps the root above zero.
    const Vec3 stretch = Vec3(1) + Vec3(offsets[Channel::SX], offsets[Channel::SY], offsets[Channel::SZ]);
    joint.SetLocalScale(rest.scale * stretch * Vec3(wide, tall, wide) * std::max(1 + offsets[Channel::S], 0.0f));
}

}  // namespace qv
