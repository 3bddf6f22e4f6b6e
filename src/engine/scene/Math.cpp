/*
 * Gives the engine its scalar, vector, angle and rotation arithmetic, as stateless functions over
 * glm. Degrees go in and come out, and become radians only around the trigonometric calls.
 * Wrapping of angles rests on Repeat, and clamped blending on Clamp01 followed by Mix.
 */
#include "engine/scene/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {
namespace {

constexpr float TINY = 1e-5f;

// A length of 1e-5 or less counts as zero, since dividing by it would blow up rounding noise or
// give NaN.
template <class V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    return length > TINY ? v / length : V(0);
}

}  // namespace

int ToInt(double value) {
    // clamp lets NaN through, and casting NaN to int is undefined.
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // The clamp is done in double, which holds both int limits exactly, because an out-of-range
    // cast is undefined. 3e9 gives 2147483647.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

float Mix(float from, float to, float t) {
    return from + (to - from) * t;
}
Vec2 Mix(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
Vec3 Mix(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}
Color Mix(Color from, Color to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

float Lerp(float from, float to, float t) {
    return Mix(from, to, Clamp01(t));
}
Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return Mix(from, to, Clamp01(t));
}
Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return Mix(from, to, Clamp01(t));
}
Color Lerp(Color from, Color to, float t) {
    return Mix(from, to, Clamp01(t));
}

float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. The ends may also run downwards: from 10 to 0, the value
    // 2.5 gives -7.5 / -10 = 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return from + (to >= from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero matters when maxStep is negative: the second test then fails, and the
    // division below would be by zero.
    if (distance == 0 || distance <= maxStep) return to;
    return from + (to - from) / distance * maxStep;
}

float MoveTowardsAngle(float from, float to, float maxStep) {
    const float turn = DeltaAngle(from, to);
    // The target is unrolled to lie beside `from`, so the result may leave [0, 360): from 358 to
    // 10 by 5, the turn is 12 and the answer 363.
    return std::abs(turn) <= maxStep ? to : MoveTowards(from, from + turn, maxStep);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The step becomes a share of the whole angle: 30 of 90 degrees is t = 1/3. Slerp clamps it,
    // so a negative step stays at `from`.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

// The caller keeps `velocity` between calls, as it is both read and replaced. With offset 1,
// velocity 0, smoothTime 1 and deltaTime 0.5, stiffness is 2, decay 0.368 and drift 1, which
// leaves an offset of 0.736 and a velocity of -0.736.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    // The exact step of a critically damped spring.
    const float stiffness = 2 / std::max(smoothTime, TINY);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = from - to;
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return to + (offset + drift) * decay;
}

float Length(Vec2 v) {
    return glm::length(v);
}
float Length(Vec3 v) {
    return glm::length(v);
}
float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}
float Distance(Vec2 a, Vec2 b) {
    return glm::length(a - b);
}
float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}
float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}
Vec3 Reflect(Vec3 direction, Vec3 normal) {
    return glm::reflect(direction, normal);
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: a tiny negative value plus 360 is 360 in float, which
    // must become 0 to stay in range. NaN fails both tests and gives 0 too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 Repeat gives 340, which becomes -20. Exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float Angle(Vec3 a, Vec3 b) {
    // Both terms grow with the two lengths, so the inputs need not be normalized, and atan2 stays
    // accurate near 0 and 180 degrees, where an arc cosine would not.
    const float across = Length(Cross(a, b));
    const float along = Dot(a, b);
    return across == 0 && along == 0 ? 0 : std::atan2(across, along) * RAD_TO_DEG;
}

float Angle(Quat a, Quat b) {
    // The conjugate is the inverse only for unit quaternions. A quaternion and its negative are
    // the same rotation, so abs(w) picks the shorter turn, at most 180 degrees.
    const Quat turn = glm::conjugate(a) * b;
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RAD_TO_DEG;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float YawOf(Vec3 direction) {
    if (direction.x == 0 && direction.z == 0) return 0;
    // x comes first so that +Z is 0 and +X is 90; -X gives -90, wrapped to 270.
    return Repeat(std::atan2(direction.x, direction.z) * RAD_TO_DEG, 360);
}

Vec3 DirectionOfYaw(float yaw) {
    return {std::sin(yaw * DEG_TO_RAD), 0, std::cos(yaw * DEG_TO_RAD)};
}
Vec3 TurnedByYaw(Vec3 v, float yaw) {
    return AngleAxis(yaw, Axis::UP) * v;
}

Quat Euler(float pitch, float yaw, float roll) {
    if (pitch == 0 && roll == 0) return glm::angleAxis(yaw * DEG_TO_RAD, Axis::UP);
    return glm::angleAxis(yaw * DEG_TO_RAD, Axis::UP) * glm::angleAxis(pitch * DEG_TO_RAD, Axis::RIGHT) *
           glm::angleAxis(roll * DEG_TO_RAD, Axis::FORWARD);
}

Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

// Undoes Euler's order. Roll leaves the forward axis alone, so forward yields pitch and yaw. The
// heights of right and up are then sin(roll) and cos(roll), both times cos(pitch), which atan2
// cancels.
Vec3 EulerAnglesOf(Quat rotation) {
    const Vec3 forward = rotation * Axis::FORWARD;
    const Vec3 right = rotation * Axis::RIGHT;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = Repeat(std::atan2(-forward.y, level) * RAD_TO_DEG, 360);
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < TINY) return {pitch, YawOf({-right.z, 0, right.x}), 0};
    return {pitch, YawOf(forward), Repeat(std::atan2(right.y, (rotation * Axis::UP).y) * RAD_TO_DEG, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 ahead = Normalized(forward);
    if (ahead == Vec3(0)) return {};
    Vec3 right = Normalized(Cross(up, ahead));
    // `up` was zero or parallel to `ahead`. With the default up that means looking straight up or
    // down, where RIGHT is perpendicular to the view.
    if (right == Vec3(0)) right = std::abs(ahead.y) > 0.5f ? Axis::RIGHT : Normalized(Cross(Axis::UP, ahead));
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(ahead, right), ahead)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace qv
