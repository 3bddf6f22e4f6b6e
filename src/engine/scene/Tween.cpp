/*
 * Runs values over time. The factories append a TweenState to the TweenRunner's list, and the
 * setters change that state through the returned handle. RunFrame then advances the states: each
 * waits out its delay, begins by reading its start value and overtaking rivals, applies its eased
 * progress, and calls its completion when it is over. Ending a tween only marks it; FreeEnded
 * removes it later, so callbacks may start and kill tweens while the list is walked.
 */
#include "engine/scene/Tween.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/detail/FrameClock.h"
#include "engine/scene/detail/TweenRunner.h"

namespace qv {
namespace {

using Curve = float (*)(float);

// These curves are the ease-in forms. Some miss the ends, as Expo(0) is 2^-10 and not 0, so Eased
// answers for 0 and 1 itself.
float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}
// A cosine with a period of 0.3 that swells with Expo; its phase is chosen so that it peaks at
// exactly 1 at t = 1.
float Elastic(float t) {
    return Expo(t) * std::cos((t - 1) * 2 * PI / 0.3f);
}

// Negative until t is about 0.63, with its lowest point near -0.1 at t = 0.42: the value first
// backs away from its goal.
float Back(float t) {
    constexpr float OVERSHOOT = 1.70158f;
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

// Four parabolas, each a quarter of the height of the last.
float OutBounce(float t) {
    // x runs to 2.75. Neighbouring parabolas meet at height 1: at x = 2 one gives 0.25 + 0.75, the
    // next 0.0625 + 0.9375.
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    if (x < 2) return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

// The curve turned by half a turn: Out(Quad, 0.25) is 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve in, float t) {
    return 1 - in(1 - t);
}
// Two half-size copies that meet at 0.5: with Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::IN_SINE: return Sine(t);
        case Ease::OUT_SINE: return Out(Sine, t);
        case Ease::IN_OUT_SINE: return InOut(Sine, t);
        case Ease::IN_QUAD: return Quad(t);
        case Ease::OUT_QUAD: return Out(Quad, t);
        case Ease::IN_OUT_QUAD: return InOut(Quad, t);
        case Ease::IN_CUBIC: return Cubic(t);
        case Ease::OUT_CUBIC: return Out(Cubic, t);
        case Ease::IN_OUT_CUBIC: return InOut(Cubic, t);
        case Ease::IN_QUART: return Quart(t);
        case Ease::OUT_QUART: return Out(Quart, t);
        case Ease::IN_CIRC: return Circ(t);
        case Ease::IN_EXPO: return Expo(t);
        case Ease::OUT_EXPO: return Out(Expo, t);
        case Ease::IN_BACK: return Back(t);
        case Ease::OUT_BACK: return Out(Back, t);
        case Ease::IN_OUT_BACK: return InOut(Back, t);
        case Ease::OUT_ELASTIC: return Out(Elastic, t);
        case Ease::OUT_BOUNCE: return OutBounce(t);
        case Ease::LINEAR:
        case Ease::FLASH: break;
    }
    return t;
}

Tween Tween::Run(Ref<const Object> target, std::string_view property, float seconds, std::function<void(float)> apply,
                 std::function<void()> begin) {
    // Each state has its own allocation, so handles and references to it stay good when the vector
    // grows.
    TweenState& tween = *Engine::Get<TweenRunner>().tweens.emplace_back(std::make_unique<TweenState>());
    tween.target = target;
    tween.property = property;
    tween.seconds = seconds;
    tween.apply = std::move(apply);
    tween.begin = std::move(begin);
    return Tween(&tween);
}

// Move, LocalMove and Jump share the name "position", so the one that begins last takes the node
// from the others.
Tween Tween::Move(Ref<Node> node, Vec3 to, float seconds) {
    return To(node, "position", [=] { return node->Position(); }, [=](Vec3 v) { node->SetPosition(v); }, to, seconds);
}

Tween Tween::LocalMove(Ref<Node> node, Vec3 to, float seconds) {
    return To(
        node, "position", [=] { return node->LocalPosition(); }, [=](Vec3 v) { node->SetLocalPosition(v); }, to,
        seconds);
}

Tween Tween::Scale(Ref<Node> node, Vec3 to, float seconds) {
    return To(node, "scale", [=] { return node->LocalScale(); }, [=](Vec3 v) { node->SetLocalScale(v); }, to, seconds);
}

// Scales the angles instead of using Slerp, as a rotation cannot tell 360 degrees from 0: 720
// degrees at t = 0.25 is a half turn.
Tween Tween::LocalRotateBy(Ref<Node> node, Vec3 degrees, float seconds) {
    // Shared by both lambdas: the begin function fills it in and the apply function reads it.
    auto start = std::make_shared<Quat>();
    return Run(
        node, "rotation", seconds, [=](float t) { node->SetLocalRotation(*start * Euler(degrees * t)); },
        [=] { *start = node->LocalRotation(); });
}

Tween Tween::Rotate(Ref<Node> node, Quat to, float seconds) {
    auto start = std::make_shared<Quat>();
    return Run(
        node, "rotation", seconds, [=](float t) { node->SetRotation(Slerp(*start, to, t)); },
        [=] { *start = node->Rotation(); });
}

Tween Tween::Jump(Ref<Node> node, Vec3 to, float height, int jumps, float seconds) {
    auto start = std::make_shared<Vec3>();
    const auto apply = [=](float t) {
        const float arc = Repeat(t * jumps, 1);
        // The parabola peaks at `height` in the middle of each arc: with 2 jumps, t = 0.25 gives
        // arc = 0.5 and a factor of 4 * 0.25 = 1. At the end `to` is set exactly.
        node->SetPosition(t == 1 ? to : Mix(*start, to, t) + Axis::UP * (4 * height * arc * (1 - arc)));
    };
    return Run(node, "position", seconds, apply, [=] { *start = node->Position(); }).SetEase(Ease::LINEAR);
}

// The completion does the work. The empty property keeps several timers of one owner from
// overtaking each other.
Tween Tween::After(float seconds, const Action& action) {
    return Run(action.Owner(), "", seconds, [](float) {}).OnComplete(action);
}

void Tween::KillAll(Ref<const Object> target) {
    for (const auto& tween : Engine::Get<TweenRunner>().tweens) {
        if (tween->target == target) tween->hasEnded = true;
    }
}

Tween Tween::SetEase(Ease ease) const {
    if (m_State) m_State->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (m_State) m_State->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (!m_State) return *this;
    // Zero loops would never count as over, so it means one; a negative number runs forever.
    m_State->loops = loops == 0 ? 1 : loops;
    m_State->loopType = type;
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (m_State) m_State->isUnscaled = true;
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (m_State) m_State->completion = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Ref<const Object> owner, std::function<void()> action) const {
    return OnComplete({owner, std::move(action)});
}

bool Tween::IsRunning() const {
    return m_State && m_State->IsRunning();
}

void Tween::Kill() const {
    if (m_State) m_State->hasEnded = true;
}

void TweenRunner::RunFrame() {
    // The count is taken once, so a tween started by a callback is first advanced in the next
    // frame. Indices are used because such a start may move the vector's storage.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        try {
            if (tween.IsRunning()) Advance(tween);
        } catch (...) {
            // Ended so that it does not fault again every frame; the other tweens go on.
            tween.hasEnded = true;
            ReportFault("a tween", tween.target.Get());
        }
    }
}

// Not to be called from a tween's callback: it frees states and shifts the indices that RunFrame
// is using.
void TweenRunner::FreeEnded() {
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

void TweenRunner::Begin(TweenState& tween) {
    if (!tween.property.empty()) {
        for (const auto& other : tweens) {
            // Tweens still in their delay are passed over, since they will overtake in their own
            // turn. The tween does not match itself, as its hasBegun is set only below.
            if (other->hasBegun && other->target == tween.target && other->property == tween.property) {
                other->isOvertaken = true;
                // It would never write or complete again.
                if (other->loops < 0) other->hasEnded = true;
            }
        }
    }
    tween.hasBegun = true;
    if (tween.begin) tween.begin();
}

// With a delay of 1, 2 seconds a lap and YOYO, elapsed = 3.5 gives played = 2.5 and laps = 1.25:
// lap 1 is returning, so its progress of 0.25 is applied as 0.75.
void TweenRunner::Advance(TweenState& tween) {
    tween.elapsed += tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    const double played = tween.elapsed - tween.delay;
    if (played + FrameClock::TOLERANCE < 0) return;
    if (!tween.hasBegun) Begin(tween);

    // No duration means over at once, even for an endless tween, and keeps the division below from
    // dividing by zero.
    const bool isOver =
        tween.seconds <= 0 || (tween.loops > 0 && played + FrameClock::TOLERANCE >= tween.seconds * tween.loops);
    // The tolerance lets `played` be slightly negative; unclamped, that would give lap -1 and a
    // progress of almost 1.
    const double laps = isOver ? 0 : std::max(played, 0.0) / tween.seconds;
    // The last lap decides where the tween rests: with YOYO and 2 loops it is lap 1, which ends
    // back at the start.
    const int lap = isOver ? std::max(tween.loops, 1) - 1 : FloorToInt(laps);
    const float progress = isOver ? 1 : static_cast<float>(laps - lap);
    const bool isReturning = tween.loopType == LoopType::YOYO && lap % 2 == 1;
    if (!tween.isOvertaken) tween.apply(Eased(tween.ease, isReturning ? 1 - progress : progress));

    // `apply` may have killed the tween, which must skip the completion.
    if (!isOver || tween.hasEnded) return;
    tween.hasEnded = true;
    tween.completion();
}

}  // namespace qv
