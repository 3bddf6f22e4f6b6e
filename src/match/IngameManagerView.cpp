// What the player sees of the fight: where the camera looks while a boss is in the room, and where the damage numbers
// stand.
#include <array>
#include <limits>
#include <optional>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/WarningMark.h"
#include "combat/heroes/effects/EffectTextDamaged.h"
#include "core/camera/CameraFollower.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/models/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "ui/shell/hud/PanelIngame.h"

namespace qv {
namespace {

/// How far inside the play area the camera keeps a boss, as a share of the picture, so that it is never on the edge.
constexpr float BOSS_MARGIN = 0.03f;
/// The marks of shells and falling fire within this many metres of the hero show him where not to step; those
/// farther off, such as a rain of fire across the whole arena, do not pull the camera away.
constexpr float MARK_REACH = 4;

/// The floor under a boss, either side of it, and the top of it, so that the whole of it stays in view.
void AddBodyOf(const Enemy& boss, std::vector<Vec3>& points) {
    const Vec3 feet = boss.Position();
    if (!boss.m_Collider) return points.push_back(feet);
    const Vec3 center = boss.Self().TransformPoint(boss.m_Collider->Center());
    const Vec3 half = glm::abs(boss.m_Collider->Size() * boss.Self().WorldScale()) / 2.f;
    for (const Vec3& side : {Vec3(half.x, 0, 0), Vec3(0, 0, half.z)}) {
        points.push_back(WithY(center + side, feet.y));
        points.push_back(WithY(center - side, feet.y));
    }
    points.push_back(WithY(center, center.y + half.y));
    // Its floating bar stands over its head, above wings and horns that reach past its body.
    if (boss.m_HealthBarPos) points.push_back(boss.m_HealthBarPos->Position());
}

/// The moments of its clips at which a boss's reach is taken, evenly through them: a beating wing turns on eighths.
constexpr int CLIP_MOMENTS = 8;
/// The slices by height into which a boss's outline is cut, and the headings from which it is seen.
constexpr int OUTLINE_SLICES = 12;
constexpr int HEADINGS = 16;

/// Of `points`, those that lie farthest left, right, down and up on the picture; none while none is in front of the
/// camera.
void AddEnds(const std::vector<Vec3>& points, const Mat4& toClip, std::vector<Vec3>& ends) {
    std::array<std::pair<float, Vec3>, 4> farthest;
    farthest.fill({-std::numeric_limits<float>::infinity(), Vec3(0)});
    bool isSeen = false;
    for (const Vec3& point : points) {
        const Vec4 clip = toClip * Vec4(point, 1);
        if (clip.w <= 0) continue;
        const Vec2 seen = Vec2(clip) / clip.w;
        isSeen = true;
        const std::array<float, 4> reach{-seen.x, seen.x, -seen.y, seen.y};
        for (size_t end = 0; end < farthest.size(); ++end) {
            if (reach[end] > farthest[end].first) farthest[end] = {reach[end], point};
        }
    }
    if (!isSeen) return;
    for (const auto& end : farthest) ends.push_back(end.second);
}

/// Smaller than this across, in metres, a sprite that a boss's clip grows is put away: Pyrrhax keeps the lane of its
/// breath at a speck until it breathes in.
constexpr float PUT_AWAY = 0.2f;

/// Where a boss reaches over the clips that it plays: its models, and the warnings that the clips lay on the floor.
struct ClipReach {
    /// Framed where its limbs, wings and tail are from frame to frame, a beating wing or a slam would sway the camera,
    /// or come into view only once it is under way.
    std::vector<Vec3> models;
    /// The corners of its sprites on the floor that a clip shows, such as the lane that a breath will sweep, wherever
    /// the clip shows them: from the moment that the clip starts, before they are grown, until it ends.
    std::vector<std::array<Vec3, 4>> tells;
};

ClipReach ReachOverClips(const Enemy& boss) {
    ClipReach reach;
    const auto addModels = [&] {
        for (const auto& model : boss.m_MeshRenderers) {
            if (!model) continue;
            const std::vector<Vec3> corners = model->PosedCorners();
            reach.models.insert(reach.models.end(), corners.begin(), corners.end());
        }
    };
    if (!boss.m_Animator || !boss.m_Animator->IsEnabled()) {
        addModels();
        return reach;
    }
    // A sprite that the clips leave as it is at rest is the boss's own look, not a warning.
    std::vector<std::pair<Ref<SpriteRenderer>, std::array<Vec3, 4>>> sprites;
    for (const auto& sprite : boss.Self().GetComponentsInChildren<SpriteRenderer>()) {
        if (sprite->m_Facing == SpriteRenderer::Facing::GROUND && sprite->IsEnabled())
            sprites.emplace_back(sprite, sprite->Corners());
    }
    for (int moment = 0; moment < CLIP_MOMENTS; ++moment) {
        const PosedScene pose(*boss.m_Animator, static_cast<float>(moment) / CLIP_MOMENTS);
        addModels();
        for (const auto& [sprite, rest] : sprites) {
            const std::array<Vec3, 4> posed = sprite->Corners();
            if (posed != rest && std::max(Distance(posed[0], posed[1]), Distance(posed[1], posed[2])) >= PUT_AWAY)
                reach.tells.push_back(posed);
        }
    }
    return reach;
}

/// The part of a convex outline on the floor that lies within `reach` of `center`, seen from above: the outline cut
/// by the sides of a polygon round that circle.
std::vector<Vec3> PartWithin(std::vector<Vec3> outline, Vec3 center, float reach) {
    for (int side = 0; side < HEADINGS && !outline.empty(); ++side) {
        const float angle = glm::two_pi<float>() * static_cast<float>(side) / HEADINGS;
        const Vec2 out(std::cos(angle), std::sin(angle));
        const auto beyond = [&](const Vec3& point) {
            return glm::dot(Vec2(point.x - center.x, point.z - center.z), out) - reach;
        };
        std::vector<Vec3> kept;
        for (size_t corner = 0; corner < outline.size(); ++corner) {
            const Vec3& from = outline[corner];
            const Vec3& to = outline[(corner + 1) % outline.size()];
            const float fromBeyond = beyond(from), toBeyond = beyond(to);
            if (fromBeyond <= 0) kept.push_back(from);
            if ((fromBeyond <= 0) != (toBeyond <= 0))
                kept.push_back(Lerp(from, to, fromBeyond / (fromBeyond - toBeyond)));
        }
        outline = std::move(kept);
    }
    return outline;
}

/// That reach turned about the boss's upright axis to every heading: the room that it sweeps as it turns.
std::vector<Vec3> ReachTurning(const Enemy& boss, const std::vector<Vec3>& reach) {
    if (reach.empty()) return {};
    // In each slice by height, the point farthest from the axis, which a turn carries round a circle.
    const Vec3 axis = boss.Position();
    float low = reach.front().y, high = low;
    for (const Vec3& point : reach) low = std::min(low, point.y), high = std::max(high, point.y);
    std::array<std::optional<Vec2>, OUTLINE_SLICES> outline;
    for (const Vec3& point : reach) {
        const float away = glm::length(Vec2(point.x - axis.x, point.z - axis.z));
        const int slice = std::min(static_cast<int>((point.y - low) / std::max(high - low, 1e-3f) * OUTLINE_SLICES),
                                   OUTLINE_SLICES - 1);
        if (!outline[slice] || away > outline[slice]->x) outline[slice] = Vec2(away, point.y);
    }
    std::vector<Vec3> turning;
    // The headings' polygon lies round the circle, not inside it.
    const float outward = 1 / std::cos(glm::pi<float>() / HEADINGS);
    for (const auto& slice : outline) {
        if (!slice) continue;
        for (int heading = 0; heading < HEADINGS; ++heading) {
            const float angle = glm::two_pi<float>() * static_cast<float>(heading) / HEADINGS;
            turning.push_back(Vec3(axis.x, slice->y, axis.z) +
                              Vec3(std::cos(angle), 0, std::sin(angle)) * slice->x * outward);
        }
    }
    return turning;
}

}  // namespace

Rect IngameManager::PlayArea() const {
    const Rect screen = Canvas::ScreenRect();
    const auto panel = Panel();
    if (!panel) return {{0, 0}, {1, 1}};
    const Rect clear = panel->PlayArea().CutTo(screen);
    return {(clear.min - screen.min) / screen.Size(), (clear.max - screen.min) / screen.Size()};
}

void IngameManager::KeepTheBossesInView() {
    if (!m_CameraFollower) return;
    std::vector<Vec3>& points = m_CameraFollower->m_KeepInView;
    std::vector<Vec3>& drawn = m_CameraFollower->m_KeepInViewIfRoom;
    std::vector<Vec3>& turning = m_CameraFollower->m_KeepInViewIfMoreRoom;
    points.clear();
    drawn.clear();
    turning.clear();
    const auto lens = IngameEntityManager::Instance()->MainCamera();
    const Vec3 hero = m_CameraFollower->target ? m_CameraFollower->target->Position() : Vec3(0);
    for (const auto& entity : IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::ENEMY)) {
        const auto enemy = entity.As<Enemy>();
        if (!enemy || enemy->m_EnemyType != EnemyType::BOSS || enemy->IsDead()) continue;
        AddBodyOf(*enemy, points);
        // A long tail or a spread of legs may not fit beside a far hero, where the body still does; the room
        // that they sweep as the boss turns, still less.
        if (!lens) continue;
        const ClipReach reach = ReachOverClips(*enemy);
        AddEnds(reach.models, lens->WorldToClip(), drawn);
        AddEnds(ReachTurning(*enemy, reach.models), lens->WorldToClip(), turning);
        // The whole of a warning that its clips lay on the floor is seen if there is room; the part of it beside the
        // hero, as the marks there are, must be, for that is where he is to step out of it.
        std::vector<Vec3> tells, besideTheHero;
        for (const auto& corners : reach.tells) {
            tells.insert(tells.end(), corners.begin(), corners.end());
            const std::vector<Vec3> part = PartWithin({corners.begin(), corners.end()}, hero, MARK_REACH);
            besideTheHero.insert(besideTheHero.end(), part.begin(), part.end());
        }
        AddEnds(tells, lens->WorldToClip(), drawn);
        AddEnds(besideTheHero, lens->WorldToClip(), points);
    }
    if (points.empty()) return;
    std::erase_if(m_WarningMarks, [](const Ref<Node>& mark) { return !mark || !mark->IsActive(); });
    for (const auto& node : m_WarningMarks) {
        const auto mark = node->GetComponent<WarningMark>();
        if (!mark) continue;
        const auto edges = mark->Edges();
        const float radius = std::max(Distance(edges[0], edges[1]), Distance(edges[2], edges[3])) / 2;
        const bool isNear = Distance(WithY(node->Position(), 0), WithY(hero, 0)) - radius <= MARK_REACH;
        if (isNear || mark->IsFramedAnywhere()) points.insert(points.end(), edges.begin(), edges.end());
    }
    m_CameraFollower->m_ClearArea = PlayArea().Grown(Vec2(-BOSS_MARGIN));
}

void IngameManager::LayOutDamageNumber(EffectTextDamaged& text) {
    const auto camera = IngameEntityManager::Instance()->MainCamera();
    if (!camera || !text.m_TextDamage) return;
    for (const auto& givingWay : m_DamageNumbers.Place(text.Self(), *text.m_TextDamage, *camera, PlayArea())) {
        if (const auto effect = givingWay->GetComponent<Effect>()) effect->Deactive();
    }
}

}  // namespace qv
