// What the player sees of the fight: where the camera looks while a boss is in the room, and where the damage numbers
// stand.
#include <limits>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/WarningMark.h"
#include "combat/heroes/effects/EffectTextDamaged.h"
#include "core/camera/CameraFollower.h"
#include "engine/render/Camera.h"
#include "engine/render/models/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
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

/// The ends of the boss as it is drawn now, its limbs, wings and tail wherever its clips have put them: the points of
/// its models that lie farthest left, right, down and up on the picture.
void AddDrawnBodyOf(const Enemy& boss, const Mat4& toClip, std::vector<Vec3>& points) {
    std::array<std::pair<float, Vec3>, 4> ends;
    ends.fill({-std::numeric_limits<float>::infinity(), Vec3(0)});
    bool isDrawn = false;
    for (const auto& model : boss.m_MeshRenderers) {
        if (!model) continue;
        for (const Vec3& point : model->PosedPoints()) {
            const Vec4 clip = toClip * Vec4(point, 1);
            if (clip.w <= 0) continue;
            const Vec2 seen = Vec2(clip) / clip.w;
            isDrawn = true;
            const std::array<float, 4> reach{-seen.x, seen.x, -seen.y, seen.y};
            for (size_t end = 0; end < ends.size(); ++end) {
                if (reach[end] > ends[end].first) ends[end] = {reach[end], point};
            }
        }
    }
    if (!isDrawn) return;
    for (const auto& end : ends) points.push_back(end.second);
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
    points.clear();
    drawn.clear();
    const auto lens = IngameEntityManager::Instance()->MainCamera();
    for (const auto& entity : IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::ENEMY)) {
        const auto enemy = entity.As<Enemy>();
        if (!enemy || enemy->m_EnemyType != EnemyType::BOSS || enemy->IsDead()) continue;
        AddBodyOf(*enemy, points);
        // A long tail or a spread of legs may not fit beside a far hero, where the body still does.
        if (lens) AddDrawnBodyOf(*enemy, lens->WorldToClip(), drawn);
    }
    if (points.empty()) return;
    std::erase_if(m_WarningMarks, [](const Ref<Node>& mark) { return !mark || !mark->IsActive(); });
    const Vec3 hero = m_CameraFollower->target ? m_CameraFollower->target->Position() : Vec3(0);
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
