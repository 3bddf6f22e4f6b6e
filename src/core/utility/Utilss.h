#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Json.h"
#include "engine/scene/Math.h"
#include "engine/scene/Random.h"

namespace qv {
class Label;
class Node;
}  // namespace qv

/// The game's general-purpose operations.
namespace qv::Utilss {

// Random picks, collections and numbers.

/// The sequence behind `Shuffle`, apart from the gameplay one.
RandomStream& ShuffleStream();

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[ShuffleStream().Range(0, n)], list[n - 1]);
}

/// An endless sequence of a map's values as they are now: each call of the result draws one, and throws if there is
/// none.
template <class Map>
auto RandomValues(const Map& map) {
    std::vector<decltype(map.begin()->second)> values;
    for (const auto& entry : map) values.push_back(entry.second);
    return [values, stream = RandomStream(ShuffleStream().Next())]() mutable {
        return values.at(stream.Range(0, static_cast<int>(values.size())));
    };
}

std::string RandomString(int length);

/// Throws `std::invalid_argument` when no member has the name, in any case.
int ParseEnumValue(const EnumNames& names, std::string_view name);
template <class E>
E ParseEnum(std::string_view name) {
    return static_cast<E>(ParseEnumValue(EnumNames::Of<E>(), name));
}

template <class T>
std::vector<T> RemoveItemFromArray(std::vector<T> source, int index) {
    if (index < 0 || index >= std::ssize(source)) throw std::out_of_range("no item to remove at that index");
    source.erase(source.begin() + index);
    return source;
}

/// These answer 0 for an empty list.
float GetMax(const std::vector<float>& values);
float GetMin(const std::vector<float>& values);
float GetBiger(float a, float b);
int GetBiger(int a, int b);
bool IsInRange(int value, int min, int max);
int GetPercentageRemaining(int part, int whole);
/// The number of digits after the first.
int GetTotalZero(int number);
int GetWorldByLevel(int level);
int GetMilestone(int level);

// Time and text. Fractions of a second are dropped, and negative times show as zero.

/// "25:01:01"
std::string GetTimeStringFromSecond(double time);
/// Hours and minutes: "01:02"
std::string GetTimeStringFromSecond2(double time);
/// Minutes and seconds: "07:05"
std::string GetTimeStringFromSecond3(double time);
/// Minutes and seconds: "7:05"
std::string GetTimeString(int totalSeconds);
/// "1D:01H:01M:01S", without the days when there are none.
std::string GetTextCoolDown(double secondTotal);
/// "1:01:01:01", without the days when there are none.
std::string GetTextCoolDown2(double secondTotal);
DateTime StartOfWeek(DateTime date, DayOfWeek startOfWeek);

/// From an HTML colour text; transparent black for anything else.
Color GetColor(std::string_view html);
/// From parts between 0 and 255.
Color GetColor(float r, float g, float b);

/// Without its first and last character.
std::string TrimString(std::string_view text);
/// As UTF-16, the low byte first.
std::vector<std::uint8_t> GetBytes(std::string_view text);
std::string GetString(const std::vector<std::uint8_t>& bytes);
/// The width that the message would take in the label.
float CalculateTextSize(const std::string& message, Label& label);
int GetVersionCode();
std::string GetVersionName();
/// Triple DES in ECB mode under the key's MD5 digest, as Base64; empty on any failure. It only obscures a text and
/// must not guard a secret.
std::string EnCryptMD5(std::string_view plain, std::string_view key);
std::string DeCryptMD5(std::string_view cipher, std::string_view key);
/// The game has no friend lists, so this is always empty.
std::vector<Json> DeserializeJSONFriends(std::string_view response);

// Walls, paths and destinations in a match.

/// Whether a straight walk leaves the walkable ground before its end.
bool IsHitWall(Vec3 start, Vec3 end);
/// Where that walk stops, at the start's height; the start itself when nothing stops it.
Vec3 GetHitPointWall(Vec3 start, Vec3 end);
/// Whether the first thing in that direction, however far, is a low wall or water.
bool IsHitWallTrigger(Vec3 start, Vec3 end);
/// The start when the map's border lies between the two, else the end.
Vec3 GetHitMapBorder(Vec3 start, Vec3 end);
/// Kept a unit inside the running match's map.
Vec3 ClaimPositionByBorder(Vec3 position);
bool HasPath(Vec3 from, Vec3 to);

Vec2 GetPointOnRing(float minRadius, float maxRadius);
/// A point up to a unit inside the radius around the actor, whatever stands between.
Vec3 AIRandomLocation(const Node& actor, float radius);
/// The same, cut short by walls but at least `mindistance` away; the start itself when none is found.
Vec3 AIRandomNavmeshLocation(const Node& actor, float radius, float mindistance);
Vec3 AIRandomNavmeshLocation(Vec3 posSave, float radius, float mindistance);
/// The same for a flyer, which passes over low walls and water.
Vec3 AIFlyRandomNavmeshLocation(const Node& actor, float radius, float mindistance);

// Angles in degrees, vectors and curves.

/// Between 0 and 360, both included.
float Get360Angle(float angle);
/// Ways 0, 1, 2, 3 and 4 fan out by 0, +1, -1, +2 and -2 steps.
float GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle);
float SinDeg(float degrees);
float CosDeg(float degrees);
bool RoughlyEqual(float a, float b);
/// Clockwise from `a` to `b`, from 0 to 360.
float AngleBetweenVectors(Vec2 a, Vec2 b);
/// Unsigned, from 0 to 180.
float AngleBetweenVectorsNegative(Vec2 a, Vec2 b);
/// Turned by a yaw of minus the angle.
Vec3 RotateVector(Vec3 v, float angle);
/// Whether `c` lies left of the line from `a` to `b`.
bool isLeft(Vec2 a, Vec2 b, Vec2 c);
Vec2 PerpendicularClockwise(Vec2 v);
Vec2 PerpendicularCounterClockwise(Vec2 v);
Vec3 ToXZ(Vec2 v, float y = 0);
/// The real roots; {90} when there are none.
std::vector<double> SolveQuadratic(double a, double b, double c);
float CountLength(const std::vector<Vec3>& points);
/// The length of a cubic Bezier curve.
float bezLength3(const std::array<Vec3, 4>& points);

/// Kept near the main camera.
Vec3 ClampCamera(Vec3 position);
float GetScreenToWorldHeight();
float GetScreenToWorldWidth();

}  // namespace qv::Utilss
