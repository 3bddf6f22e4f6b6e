/*
 * Calculates angles, vectors and curve lengths without keeping any state. The unsigned angle
 * between flat vectors is taken on the XZ plane, and the sign of their cross product then widens
 * it to a full turn. A curve is halved until each piece is close enough to its control polygon.
 */
#include "core/utility/Utilss.h"

#include <cmath>

namespace qv::Utilss {
namespace {

constexpr float FULL_TURN = 360;
constexpr float ROUGH_TOLERANCE = 0.00001f;
constexpr double NO_REAL_ROOT = 90;
/// A curve's control polygon stands for its length when it is this straight, or this short for its bend.
constexpr float STRAIGHT_ENOUGH = 1.98f;
constexpr float SHORT_ENOUGH = 8;

float CrossOf(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec3 Middle(Vec3 a, Vec3 b) {
    return (a + b) * 0.5f;
}

}  // namespace

float Get360Angle(float angle) {
    // `fmod` keeps the sign of the angle, so 450 gives 90, while -90 stays negative and needs the
    // full turn added to become 270.
    const float wrapped = std::fmod(angle, FULL_TURN);
    if (wrapped < 0) return wrapped + FULL_TURN;
    // Positive whole turns answer 360, but zero and negative whole turns answer 0.
    return wrapped == 0 && angle > 0 ? FULL_TURN : wrapped;
}

float GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle) {
    // With a base of 90 and 15 between, ways 0 to 4 point at 90, 105, 75, 120 and 60.
    const int steps = wayIndex % 2 == 0 ? -(wayIndex / 2) : (wayIndex + 1) / 2;
    return baseAngle + static_cast<float>(steps) * betweenAngle;
}

float SinDeg(float degrees) {
    return std::sin(degrees * DEG_TO_RAD);
}

float CosDeg(float degrees) {
    return std::cos(degrees * DEG_TO_RAD);
}

bool RoughlyEqual(float a, float b) {
    return std::abs(a - b) <= ROUGH_TOLERANCE;
}

float AngleBetweenVectors(Vec2 a, Vec2 b) {
    const float angle = AngleBetweenVectorsNegative(a, b);
    // A positive cross product puts `b` counterclockwise of `a`, so the clockwise way is the
    // remainder: from (1, 0) to (0, 1) it is 360 - 90 = 270.
    return CrossOf(a, b) > 0 ? FULL_TURN - angle : angle;
}

float AngleBetweenVectorsNegative(Vec2 a, Vec2 b) {
    return Angle(ToXZ(a), ToXZ(b));
}

Vec3 RotateVector(Vec3 v, float angle) {
    return TurnedByYaw(v, -angle);
}

bool isLeft(Vec2 a, Vec2 b, Vec2 c) {
    return CrossOf(b - a, c - a) > 0;
}

Vec2 PerpendicularClockwise(Vec2 v) {
    return {-v.y, v.x};
}

Vec2 PerpendicularCounterClockwise(Vec2 v) {
    return {v.y, -v.x};
}

Vec3 ToXZ(Vec2 v, float y) {
    return {v.x, y, v.y};
}

std::vector<double> SolveQuadratic(double a, double b, double c) {
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return {NO_REAL_ROOT};
    if (discriminant == 0) return {-b / (2 * a)};
    const double root = std::sqrt(discriminant);
    // For 1, -3 and 2 the discriminant is 1 and the roots are 2 and 1.
    return {(-b + root) / (2 * a), (-b - root) / (2 * a)};
}

float CountLength(const std::vector<Vec3>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

float bezLength3(const std::array<Vec3, 4>& points) {
    const auto& [start, first, second, end] = points;
    const Vec3 across = Normalized(second - first);
    // The sum reaches 2 when all three legs of the polygon lie along one line, and 0 when both
    // outer legs stand square to the middle one.
    const float straightness =
        std::abs(Dot(Normalized(start - first), across)) + std::abs(Dot(across, Normalized(end - second)));
    const float polygon = CountLength({start, first, second, end});
    // At a straightness of 1, a polygon shorter than (4 - 1) * 8 = 24 is close enough. One that is
    // not finite would never get shorter by halving, so it must end the recursion here.
    if (!std::isfinite(polygon) || straightness > STRAIGHT_ENOUGH || polygon < (4 - straightness) * SHORT_ENOUGH)
        return polygon;

    // Repeated midpoints split the curve at its middle parameter into two cubic curves that trace
    // the same path and share `split`.
    const Vec3 nearStart = Middle(start, first);
    const Vec3 between = Middle(first, second);
    const Vec3 nearEnd = Middle(second, end);
    const Vec3 beforeSplit = Middle(nearStart, between);
    const Vec3 afterSplit = Middle(between, nearEnd);
    const Vec3 split = Middle(beforeSplit, afterSplit);
    return bezLength3({start, nearStart, beforeSplit, split}) + bezLength3({split, afterSplit, nearEnd, end});
}

}  // namespace qv::Utilss
