#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Callback.h"
#include "engine/scene/Math.h"

namespace qv {

class Node;
struct TweenState;

enum class Ease {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_QUART,
    OUT_QUART,
    /// A quarter circle: slow to leave, then ever steeper to its end.
    IN_CIRC,
    IN_EXPO,
    OUT_EXPO,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    OUT_ELASTIC,
    OUT_BOUNCE,
    /// A single flash, which is a straight ramp.
    FLASH,
};

/// 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float t);

enum class LoopType { RESTART, YOYO };

/// A handle to a value on its way somewhere; harmless once that has ended. A tween ends with its target,
/// runs on scaled time with Ease::OUT_QUAD unless told, and reads its start value when its delay is over.
/// Of two on one property of one target the later writes; the earlier still completes.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    /// `apply` is given the eased progress. An empty `property` competes with nothing.
    static Tween Run(Ref<const Object> target, std::string_view property, float seconds,
                     std::function<void(float)> apply, std::function<void()> begin = nullptr);

    /// T is float, Vec2, Vec3 or Color.
    template <class T, class Getter, class Setter>
    static Tween To(Ref<const Object> target, std::string_view property, Getter get, Setter set, T end, float seconds) {
        auto start = std::make_shared<T>();
        return Run(
            target, property, seconds, [=](float t) { set(t == 1 ? end : Mix(*start, end, t)); },
            [=] { *start = get(); });
    }

    static Tween Move(Ref<Node> node, Vec3 to, float seconds);
    static Tween LocalMove(Ref<Node> node, Vec3 to, float seconds);
    static Tween Scale(Ref<Node> node, Vec3 to, float seconds);
    static Tween Scale(Ref<Node> node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
    /// Turns by these angles from where it starts, whole turns included.
    static Tween LocalRotateBy(Ref<Node> node, Vec3 degrees, float seconds);
    static Tween Rotate(Ref<Node> node, Quat to, float seconds);
    /// Along `jumps` arcs of the given height; linear unless told.
    static Tween Jump(Ref<Node> node, Vec3 to, float height, int jumps, float seconds);
    /// Calls `action` after a while, unless its owner has ended.
    static Tween After(float seconds, const Action& action);

    /// Ends every tween of a target, without completions.
    static void KillAll(Ref<const Object> target);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::RESTART) const;
    Tween SetUnscaled() const;
    Tween OnComplete(Action action) const;
    Tween OnComplete(Ref<const Object> owner, std::function<void()> action) const;

    bool IsRunning() const;
    /// Skips the completion.
    void Kill() const;

private:
    explicit Tween(Ref<TweenState> state) : m_State(state) {}

    Ref<TweenState> m_State;
};

}  // namespace qv
