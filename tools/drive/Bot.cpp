#include "drive/Bot.h"

#include <algorithm>
#include <limits>

#include "combat/enemies/WarningMark.h"
#include "combat/heroes/Character.h"
#include "drive/GameState.h"
#include "engine/scene/Time.h"
#include "engine/world/Collider.h"
#include "engine/world/Navigation.h"
#include "engine/world/Physics.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "match/items/IngameItem.h"
#include "match/rooms/BaseMap.h"
#include "match/rooms/Room.h"
#include "match/rooms/RoomFixtures.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/UIID.h"

namespace qv {
namespace {

constexpr float LOOK_INTERVAL = 0.1f;
constexpr float SIGHT = 11;
constexpr float HERO_RADIUS = 0.5f;
/// How long a player takes to act on what he has just seen: a mark on the floor, or a boss breaking into a rush.
constexpr float REACTION = 0.25f;
/// Faster than this, a thing is seen to rush only after the reaction; slower ones are followed at a glance.
constexpr float RUSH = 40;
/// A thing that moved faster between two looks did not move: it was taken from its pool elsewhere.
constexpr float NO_MOVE = 120;
constexpr int DIRECTIONS = 16;
constexpr float FORESIGHT = 0.72f;
constexpr int FORESIGHT_STEPS = 12;
/// With no progress for this long, it goes nearer to enemies and leaves what it cannot pick up.
constexpr float PATIENCE = 5;
constexpr float ARRIVED = 0.35f;
/// How much shorter another way round must be before it turns from the corner that it makes for. The surface's routes
/// are not quite the shortest, and from two spots a stride apart they may go round an obstacle on opposite sides.
constexpr float NEW_WAY_GAIN = 1;
/// A move between two looks that is longer was not walked.
constexpr float LONGEST_STRIDE = 3;
constexpr float SPAWN_POINT_DISTANCE = 4;
constexpr float BOOSTER_DETOUR = 7;
constexpr float CRAMPED_COST = 0.6f;
constexpr float HABIT = 0.15f;
constexpr std::string_view FIRST_DRONE = "First/Choose";

struct ThreatKind {
    const char* layer;
    float margin, weight;
};

constexpr ThreatKind THREAT_KINDS[] = {{"EnemyBullet", 0.45f, 4}, {"Enemy", 2.2f, 0.45f}, {"Trap", 0.3f, 2.5f}};
/// Where a leap, a dash or a shell will land: worse than a shot to stand in, and only a step to leave.
constexpr ThreatKind MARK{"", 0.4f, 6};
/// A mark across most of its width is round: a leap's ring or a shell's spot.
constexpr float ROUND = 0.1f;

// Gates, pods and teleporters share the traps' layer.
bool CanHurt(const Collider& collider) {
    const Ref<IngameObject> entity = collider.Self().GetComponentInParent<IngameObject>();
    return entity ? entity->m_IngameType != IngameType::ENEMY || !entity->IsDead()
                  : collider.Layer() == Layers::IndexOf("EnemyBullet");
}

/// The floor that a mark covers, as its sprites spread it.
Shape ShapeOf(const WarningMark& mark) {
    const std::array<Vec3, 4> edges = mark.Edges();
    const Vec2 along = Flat(edges[0] - edges[1]), across = Flat(edges[2] - edges[3]);
    Shape shape{.center = mark.Self().Position(), .half = {Length(along) / 2, Length(across) / 2}};
    if (std::abs(shape.half.x - shape.half.y) <= ROUND * std::max(shape.half.x, shape.half.y)) {
        shape.radius = std::max(shape.half.x, shape.half.y);
        shape.half = {};
        return shape;
    }
    shape.isBox = true;
    shape.axis = along == Vec2(0) ? Vec2(1, 0) : Normalized(along);
    return shape;
}

float GapTo(const Shape& shape, Vec2 point) {
    const Vec2 offset = point - Flat(shape.center);
    const Vec2 local{glm::dot(offset, shape.axis), glm::dot(offset, shape.Across())};
    return Length(glm::max(glm::abs(local) - shape.half, Vec2(0))) - shape.radius - HERO_RADIUS;
}

template <class Things>
typename Things::value_type Nearest(const Things& things, Vec3 from) {
    const auto nearest =
        std::ranges::min_element(things, {}, [from](const auto& thing) { return Distance(thing->Position(), from); });
    return nearest == things.end() ? nullptr : *nearest;
}

/// The teleporter to take when the goal lies on another island.
std::optional<Vec3> WayOver(const Character& hero, Vec3 goal) {
    const Vec3 shore = Navigation::Snap(goal);
    if (Navigation::HasPath(hero.Position(), shore)) return std::nullopt;
    for (const Ref<Teleporter>& pad : Node::FindAll<Teleporter>()) {
        if (!Navigation::HasPath(hero.Position(), pad->Position())) continue;
        if (!Navigation::HasPath(pad->m_OtherGate->Position(), shore)) continue;
        // It works on stepping in, so wait beside it while it charges.
        const bool isCharged = hero.GetTeleportChargeTime() < 0;
        const Vec3 beside = Navigation::Snap(pad->Position() - Axis::FORWARD * 2.f);
        return isCharged && Distance(hero.Position(), pad->Position()) > ARRIVED ? pad->Position() : beside;
    }
    return std::nullopt;
}

float LengthOf(Vec3 from, const std::vector<Vec3>& corners) {
    float length = 0;
    for (const Vec3& corner : corners) length += Distance(Flat(from), Flat(std::exchange(from, corner)));
    return length;
}

/// The corners of the route to `to`, and `to`.
std::vector<Vec3> WayTo(Vec3 from, Vec3 to) {
    std::vector<Vec3> route = Navigation::Route(from, to);
    route.push_back(to);
    return route;
}

/// How near a point came to the way from `from` to `to`.
float DistanceFromWay(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length = glm::dot(way, way);
    const float share = length > 0 ? std::clamp(glm::dot(point - from, way) / length, 0.f, 1.f) : 0.f;
    return Distance(point, from + way * share);
}

}  // namespace

Vec2 Bot::Towards(const Character& hero, Vec3 goal) {
    const Vec3 from = hero.Position();
    const Vec3 to = WayOver(hero, goal).value_or(goal);
    // Between looks it may stride past a corner without ever standing near it, and would turn back for it time after
    // time; a corner that it came by since it last looked is behind it.
    const auto isAhead = [&](Vec3 corner) { return DistanceFromWay(Flat(corner), m_LookedFrom, Flat(from)) > ARRIVED; };
    std::vector<Vec3> route = WayTo(from, to);
    // Like a player, it keeps to the way round that it chose while that is about as short, or it would turn back and
    // forth in front of an obstacle that can be passed on either side.
    if (m_Heading && isAhead(*m_Heading)) {
        std::vector<Vec3> kept = WayTo(from, *m_Heading);
        std::ranges::copy(WayTo(*m_Heading, to), std::back_inserter(kept));
        if (LengthOf(from, kept) < LengthOf(from, route) + NEW_WAY_GAIN) route = std::move(kept);
    }
    const auto next = std::ranges::find_if(route, isAhead);
    m_Heading = next == route.end() || next == route.end() - 1 ? std::nullopt : std::optional(*next);
    return next == route.end() ? Vec2() : Normalized(Flat(*next - from));
}

Vec2 Bot::Steer() {
    const Ref<IngameManager> match = IngameManager::Instance();
    const Ref<Character> hero = match ? match->CurrentCharacter() : nullptr;
    if (!hero || hero->IsDead() || !match->m_CurrentRoom) {
        m_ProgressedAt = Time::Now();
        return m_Tilt = {};
    }
    const auto sinceLastLook = static_cast<float>(std::abs(Time::Now() - m_LookedAt));
    if (sinceLastLook < LOOK_INTERVAL - 1e-3f) return m_Tilt;
    m_LookedAt = Time::Now();
    Look(*hero, sinceLastLook);
    NoteProgress();
    // A teleporter, a new room or a revive.
    if (Distance(m_LookedFrom, Flat(hero->Position())) > LONGEST_STRIDE) {
        m_LookedFrom = Flat(hero->Position());
        m_Heading.reset();
    }
    m_Tilt = Choose(*hero);
    m_LookedFrom = Flat(hero->Position());
    return m_Tilt;
}

std::optional<std::string_view> Bot::Answer() const {
    const Ref<GUIManager> gui = GUIManager::Instance();
    const Ref<UICanvas> top = gui ? gui->GetCurrentPopup() : Ref<UICanvas>();
    if (!top || top->ID() != UIID::POPUP_SELECT_DRONE || top->IsFadingOut()) return {};
    return FIRST_DRONE;
}

void Bot::Look(const Character& hero, float sinceLastLook) {
    const std::vector<Threat> before = std::exchange(m_Threats, {});
    const double now = Time::Now();
    for (const ThreatKind& kind : THREAT_KINDS) {
        for (const Ref<Collider>& collider :
             Physics::Overlapping(hero.Position(), SIGHT, LayerMask::Of({kind.layer}))) {
            if (!CanHurt(*collider)) continue;
            Threat threat{collider, nullptr, collider->WorldShape(), {}, kind.margin, kind.weight};
            if (const auto seen = std::ranges::find(before, collider, &Threat::collider); seen != before.end()) {
                const Vec2 velocity = Flat(threat.shape.center - seen->shape.center) / sinceLastLook;
                const float speed = Length(velocity);
                if (speed < RUSH) {
                    threat.velocity = velocity;
                } else if (speed < NO_MOVE) {
                    // Until it has taken the rush in, it goes by the course that it saw before.
                    threat.noticedAt = seen->noticedAt.value_or(now - sinceLastLook / 2);
                    threat.velocity = now - *threat.noticedAt >= REACTION - 1e-3 ? velocity : seen->velocity;
                }
            }
            m_Threats.push_back(threat);
        }
    }
    ReadMarks(hero, before);
}

void Bot::ReadMarks(const Character& hero, const std::vector<Threat>& before) {
    const double now = Time::Now();
    for (const Ref<Node>& node : IngameManager::Instance()->m_WarningMarks) {
        const Ref<WarningMark> mark = node && node->IsActive() ? node->GetComponent<WarningMark>() : nullptr;
        if (!mark) continue;
        Threat threat{nullptr, node, ShapeOf(*mark), {}, MARK.margin, MARK.weight};
        if (GapTo(threat.shape, Flat(hero.Position())) > SIGHT) continue;
        // A mark that jumped was taken from its pool for another blow.
        const auto seen = std::ranges::find_if(before, [&](const Threat& earlier) {
            return earlier.mark == node && Distance(earlier.shape.center, threat.shape.center) < LONGEST_STRIDE;
        });
        // It showed, on the average, half-way between two looks.
        threat.noticedAt = seen != before.end() ? seen->noticedAt : now - LOOK_INTERVAL / 2;
        threat.isRead = now - *threat.noticedAt >= REACTION - 1e-3;
        m_Threats.push_back(threat);
    }
}

void Bot::NoteProgress() {
    auto progress = static_cast<double>(IngameEntityManager::Instance()->GetIngameItems().size());
    for (const Ref<IngameObject>& enemy : LivingEnemies()) progress += enemy->GetHP().ToDouble();
    if (std::exchange(m_Progress, progress) != progress) m_ProgressedAt = Time::Now();
}

float Bot::SecondsStalled() const {
    return static_cast<float>(Time::Now() - m_ProgressedAt);
}

std::optional<Vec3> Bot::Prize(const Character& hero, bool isRoomSafe) const {
    if (SecondsStalled() > PATIENCE) return std::nullopt;
    std::vector<Ref<IngameItem>> items = IngameEntityManager::Instance()->GetIngameItems();
    std::erase_if(items, [&](const Ref<IngameItem>& item) {
        if (!item || !Navigation::HasPath(hero.Position(), item->Position())) return true;
        return !isRoomSafe && (item->IsForCouriers() || Distance(item->Position(), hero.Position()) > BOOSTER_DETOUR);
    });
    const Ref<IngameItem> nearest = Nearest(items, hero.Position());
    return nearest ? std::optional(nearest->Position()) : std::nullopt;
}

Vec2 Bot::Wish(Character& hero) {
    const Ref<IngameManager> match = IngameManager::Instance();
    const Ref<IngameObject> enemy = Nearest(LivingEnemies(), hero.Position());
    if (const std::optional<Vec3> prize = Prize(hero, !enemy)) return Towards(hero, *prize);

    if (enemy) {
        const Ref<IngameObject> target = hero.Target();
        const bool isHitting = target && hero.IsFreeLine(target->GetNode()) && SecondsStalled() < PATIENCE;
        return isHitting ? Vec2() : Towards(hero, enemy->Position());
    }
    if (const Ref<BaseMap> map = match->m_CurrentRoom->m_BaseMap; map->m_PassGate->IsActiveSelf()) {
        return Towards(hero, map->m_GateTriggerCollider->Position());
    }
    const Ref<Node> point = match->GetNearestUnSpawnedPoint(hero.GetNode());
    const bool isFar = point && Distance(point->Position(), hero.Position()) > SPAWN_POINT_DISTANCE;
    return isFar ? Towards(hero, point->Position()) : Vec2();
}

float Bot::Danger(Vec2 from, Vec2 direction, float speed, float room) const {
    float danger = 0;
    for (const Threat& threat : m_Threats) {
        if (!threat.isRead) continue;
        float exposure = 0;
        for (int step = 1; step <= FORESIGHT_STEPS; ++step) {
            const float t = FORESIGHT * step / FORESIGHT_STEPS;
            const Vec2 point = from + direction * std::min(speed * t, room) - threat.velocity * t;
            const float gap = GapTo(threat.shape, point);
            const float closeness = std::max(1 - gap / threat.margin, 0.f) + (gap < 0 ? 1 / threat.weight : 0);
            exposure += closeness / (1 + 3 * t);
        }
        danger += exposure * threat.weight;
    }
    return danger / 2;
}

Vec2 Bot::Choose(Character& hero) {
    const Vec3 position = hero.Position();
    const float speed = hero.ActiveMovement().GetMoveSpeed();
    const float stride = speed * FORESIGHT;
    const Vec2 wish = Wish(hero);
    // The longer nothing happens, the more it dares: some ways lead only over a trap.
    const float caution = 1 / (1 + std::max(SecondsStalled() - PATIENCE, 0.f));

    std::vector<Vec2> choices{wish, {}};
    for (int i = 0; i < DIRECTIONS; ++i) choices.push_back(Flat(DirectionOfYaw(360.f * i / DIRECTIONS)));

    const auto cost = [&](Vec2 choice) {
        const std::optional<Vec3> wall = Navigation::Trace(position, position + Vec3(choice.x, 0, choice.y) * stride);
        const float room = wall ? Distance(*wall, position) : stride;
        const float cramped = choice == wish || stride <= 0 ? 0 : 1 - room / stride;
        return caution * Danger(Flat(position), choice, speed, room) + Distance(choice, wish) + CRAMPED_COST * cramped +
               HABIT * Distance(choice, m_Tilt);
    };
    Vec2 best;
    float least = std::numeric_limits<float>::max();
    for (const Vec2& choice : choices) {
        if (const float price = cost(choice); price < least) std::tie(best, least) = std::pair(choice, price);
    }
    // A way that it does not take is no way to keep to: after a dodge it looks for the best one from where it is.
    if (best != wish) m_Heading.reset();
    return best;
}

}  // namespace qv
