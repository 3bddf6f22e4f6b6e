#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace qv {

// y is up, and a positive yaw turns +Z to +X. All angles are in degrees. Vectors start as zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

namespace Axis {
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
}  // namespace Axis

/// Red, green, blue and alpha from 0 to 1; "#RRGGBB" or "#RRGGBBAA" in content.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// These saturate, and answer 0 for NaN. ToInt cuts towards zero; RoundToInt rounds halves to even.
int ToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// NaN counts as 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Lerp clamps its factor; Mix does not.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
float Mix(float from, float to, float t);
Vec2 Mix(Vec2 from, Vec2 to, float t);
Vec3 Mix(Vec3 from, Vec3 to, float t);
Color Mix(Color from, Color to, float t);
float InverseLerp(float from, float to, float value);

/// These land exactly on the target.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
float MoveTowardsAngle(float from, float to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

float Length(Vec2 v);
float Length(Vec3 v);
float SqrLength(Vec3 v);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
/// Zero stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 Reflect(Vec3 direction, Vec3 normal);
constexpr Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis = Axis::UP);
/// The heading of a direction, in [0, 360).
float YawOf(Vec3 direction);
Vec3 DirectionOfYaw(float yaw);
Vec3 TurnedByYaw(Vec3 v, float yaw);

/// Roll about z, then pitch about x (positive looks down), then yaw about y.
Quat Euler(float pitch, float yaw, float roll);
Quat Euler(Vec3 angles);
/// Each angle in [0, 360).
Vec3 EulerAnglesOf(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::UP);
Quat Slerp(Quat from, Quat to, float t);

}  // namespace qv
