/*
 * Moves a reward icon from where it stands to a target along one of five paths. The three void
 * methods start a private routine that plays tweens, waits out their length and ends in Arrive,
 * which despawns the node and then reports. FlyToTarget and FlyToBottle are routines handed to the
 * caller, and their routes are point lists that Path plays through CatmullRom or Polyline. Tweens
 * run beside the routines, so each wait has to match the move it stands for.
 */
#include "ui/shell/rewards/Flyer.h"

#include <cmath>
#include <vector>

#include "core/pools/SimplePool.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace qv {
namespace {

// Hops are told in metres and speeds in metres a second, as on every screen.
constexpr float ONE_SIDE_HOP = 3;
constexpr float ONE_SIDE_HOP_SPEED = 3;
constexpr float ONE_SIDE_SECONDS = 1;
constexpr float EXP_PAUSE = 0.3f;
constexpr float EXP_SPIN_SECONDS = 1;
constexpr float EXP_SWOOP_SECONDS = 0.5f;
constexpr float THROW_SECONDS = 1.5f;
constexpr float WAVY_SECONDS = 1;
constexpr float WAVY_SCALE = 0.9f;
constexpr float WAVY_SCALE_SECONDS = 0.2f;
constexpr float BOTTLE_SCALE_SECONDS = 1;
constexpr Vec3 FULL_TURN{0, 0, 360};

/// Through every point but the first and the last, which only bend the ends.
Vec3 CatmullRom(const std::vector<Vec3>& points, float t) {
    // At least four points are needed. Seven give four segments, so t = 0.5 lands at place 2, the
    // start of the third segment, which is points[3].
    const int segments = static_cast<int>(points.size()) - 3;
    const float place = Clamp01(t) * static_cast<float>(segments);
    // At t = 1 the place equals the segment count, and without the cap i + 3 would read past the
    // end. With it, the last segment is taken at u = 1, its end point.
    const int i = std::min(static_cast<int>(place), segments - 1);
    const float u = place - static_cast<float>(i);
    const Vec3 p0 = points[i], p1 = points[i + 1], p2 = points[i + 2], p3 = points[i + 3];
    return 0.5f * (2.f * p1 + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u * u +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * u * u * u);
}

/// Straight from point to point, at an even speed along the whole path.
Vec3 Polyline(const std::vector<Vec3>& points, float t) {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += glm::length(points[i] - points[i - 1]);
    float left = Clamp01(t) * total;
    for (size_t i = 1; i < points.size(); ++i) {
        const float length = glm::length(points[i] - points[i - 1]);
        // A doubled point makes a stretch of length 0, which is skipped so that nothing is divided
        // by zero.
        if (left <= length && length > 0) return Mix(points[i - 1], points[i], left / length);
        left -= length;
    }
    return points.back();
}

Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds, bool isCurved) {
    return Tween::Run(node, "position", seconds, [node, points = std::move(points), isCurved](float t) {
        node->SetPosition(isCurved ? CatmullRom(points, t) : Polyline(points, t));
    });
}

Vec3 TurnedAboutViewAxis(Vec3 v, float degrees) {
    const float radians = glm::radians(degrees);
    return {v.x * std::cos(radians) - v.y * std::sin(radians), v.x * std::sin(radians) + v.y * std::cos(radians), v.z};
}

}  // namespace

REGISTER_COMPONENT(Flyer);

void Flyer::Describe(Fields& fields) {
    fields("m_Image", m_Image);
}

void Flyer::SetSprite(const std::string& sprite) {
    m_Image->SetSprite(sprite);
}

void Flyer::FlyToTargetOneSide(Vec3 target, FlyerCallback callback, bool, int, float) {
    StartRoutine(OneSide(target, std::move(callback)));
}

void Flyer::FlyToTargetEXP(Vec3 target, FlyerCallback callback, bool rotate, int, float, float range, float flyTime1) {
    StartRoutine(Exp(target, std::move(callback), rotate, range, flyTime1));
}

void Flyer::FlyToTargetType1(Vec3 target, FlyerCallback callback) {
    StartRoutine(Type1(target, std::move(callback)));
}

Routine Flyer::OneSide(Vec3 target, FlyerCallback callback) {
    const float dy = RenderWorld::LookRandom().Range(-ONE_SIDE_HOP, ONE_SIDE_HOP);
    const float dx = RenderWorld::LookRandom().Range(-ONE_SIDE_HOP, ONE_SIDE_HOP);
    // The hop's length in metres sets its time: 3 across and 0 up take 1 second, the far corner
    // (3, 3) about 1.41. Only the position is scaled to canvas units.
    const float hop = std::sqrt(dx * dx + dy * dy) / ONE_SIDE_HOP_SPEED;
    Tween::Move(GetNode(), Position() + Vec3(dx, dy, 0) * Canvas::UNITS_PER_METRE, hop).SetEase(Ease::IN_OUT_QUAD);
    co_await Seconds(hop);
    Tween::Move(GetNode(), target, ONE_SIDE_SECONDS).SetEase(Ease::IN_OUT_QUAD);
    co_await Seconds(ONE_SIDE_SECONDS);
    co_await Arrive(std::move(callback));
}

Routine Flyer::Exp(Vec3 target, FlyerCallback callback, bool rotate, float range, float flyTime1) {
    const float dy = RenderWorld::LookRandom().Range(-range, range);
    const float dx = RenderWorld::LookRandom().Range(-range, range);
    // flyTime1 divides the distance, so it acts as a speed in metres a second: a 2 metre hop at 4
    // takes half a second. Zero or less gives a hop of no duration instead of a division by zero.
    const float hop = flyTime1 > 0 ? std::sqrt(dx * dx + dy * dy) / flyTime1 : 0;
    Tween::Move(GetNode(), Position() + Vec3(dx, dy, 0) * Canvas::UNITS_PER_METRE, hop).SetEase(Ease::IN_OUT_QUAD);
    co_await Seconds(hop);
    co_await Seconds(EXP_PAUSE);
    if (rotate) Tween::LocalRotateBy(GetNode(), FULL_TURN, EXP_SPIN_SECONDS);
    Tween::Move(GetNode(), target, EXP_SWOOP_SECONDS).SetEase(Ease::IN_QUAD);
    co_await Seconds(EXP_SWOOP_SECONDS);
    co_await Arrive(std::move(callback));
}

Routine Flyer::Type1(Vec3 target, FlyerCallback callback) {
    const Ref<Node> node = GetNode();
    const Vec3 start = Position();
    // Each tween writes one axis and reads the other back from the node, so neither undoes the
    // other's work. The different eases bend the path; IN_BACK first draws y a little away from
    // the target.
    Tween::Run(node, "x", THROW_SECONDS, [node, start, target](float t) {
        node->SetPosition({Mix(start.x, target.x, t), node->Position().y, node->Position().z});
    }).SetEase(Ease::IN_QUAD);
    Tween::Run(node, "y", THROW_SECONDS, [node, start, target](float t) {
        node->SetPosition({node->Position().x, start.y + (target.y - start.y) * t, node->Position().z});
    }).SetEase(Ease::IN_BACK);
    co_await Seconds(THROW_SECONDS);
    co_await Arrive(std::move(callback));
}

Routine Flyer::Arrive(FlyerCallback callback) {
    SimplePool::Despawn(GetNode());
    callback();
    co_await EndOfFrame();
}

Routine Flyer::FlyToTarget(Vec3 target, FlyerCallback callback) {
    Log::Info("Fly to {}, {}, {}", target.x, target.y, target.z);
    const Vec3 start = Position();
    const Vec3 toTarget = target - start;
    const float length = glm::length(toTarget);
    // Sixths place the inner points at 1/6, 3/6 and 5/6 of the way. Over 60 units along x they
    // stand at 10, 30 and 50, each then shifted by up to 12 in x and 7.5 in y.
    const Vec3 q = toTarget / 6.f;
    const auto wobble = [length] {
        return Vec3(RenderWorld::LookRandom().Range(-length / 5, length / 5),
                    RenderWorld::LookRandom().Range(-length / 8, length / 8), 0);
    };
    const Vec3 a = start + q;
    const Vec3 b = a + 2.f * q;
    const Vec3 c = b + 2.f * q;
    Tween::LocalRotateBy(GetNode(), FULL_TURN, WAVY_SECONDS);
    Tween::Scale(GetNode(), WAVY_SCALE, WAVY_SCALE_SECONDS);
    // Both ends are doubled because CatmullRom does not pass through its outer points; this way
    // the icon starts at start and lands exactly on target.
    Path(GetNode(), {start, start, a + wobble(), b + wobble(), c + wobble(), target, target}, WAVY_SECONDS, true)
        .SetEase(Ease::IN_QUAD);
    co_await Seconds(WAVY_SECONDS);
    callback();
    co_await EndOfFrame();
}

Routine Flyer::FlyToBottle(Vec3 target, float time) {
    const Vec3 start = Position();
    const Vec3 q = (target - start) / 4.f;
    // For a target 40 to the right, q is (10, 0) and its turned copy (0, -10), so a lies at x = 10
    // with y between -10 and -15. b is halfway from a to the target, so the route has one corner,
    // at a.
    const Vec3 a = start + q + TurnedAboutViewAxis(q, 270) * RenderWorld::LookRandom().Range(1.f, 1.5f);
    const Vec3 b = (a + target) / 2.f;
    Tween::LocalRotateBy(GetNode(), FULL_TURN, time);
    Tween::Scale(GetNode(), 1, BOTTLE_SCALE_SECONDS);
    Path(GetNode(), {start, start, a, b, target, target}, time, false).SetEase(Ease::IN_OUT_QUAD);
    co_await Seconds(time);
    co_await EndOfFrame();
}

}  // namespace qv
