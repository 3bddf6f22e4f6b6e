#include "combat/enemies/bosses/BossWarning.h"

#include "core/pools/PrefabManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/Physics.h"

namespace qv {
namespace {

/// Keeps the mark above the floor's own decals.
constexpr float FLOOR_LIFT = 0.03f;
/// Where walls and pools stand in the way of a body on the floor.
constexpr float BODY_HEIGHT = 1;

/// A dash stops at the first wall or pool on its way, and so does its lane.
Vec3 UpToTheScenery(Vec3 from, Vec3 to) {
    const Vec3 along = WithY(to - from, 0);
    const auto hit = Physics::Raycast(WithY(from, BODY_HEIGHT), along, Length(along));
    return hit ? WithY(hit->point, to.y) : to;
}

}  // namespace

REGISTER_COMPONENT(BossWarning);

Ref<BossWarning> BossWarning::Take(const char* name, Vec3 position, float seconds) {
    const auto node = PrefabManager::Instance()->SpawnPool(name, WithY(position, FLOOR_LIFT));
    const auto warning = node ? node->GetComponent<BossWarning>() : nullptr;
    if (warning) warning->m_TimeLeft = seconds;
    return warning;
}

Ref<BossWarning> BossWarning::ShowCircle(Vec3 center, float radius, float seconds) {
    const auto warning = Take(CIRCLE, center, seconds);
    if (warning) warning->Self().SetLocalScale(radius);
    return warning;
}

Ref<BossWarning> BossWarning::ShowLane(Vec3 from, Vec3 to, float width, float seconds) {
    to = UpToTheScenery(from, to);
    const Vec3 along = WithY(to - from, 0);
    const auto warning = Take(LANE, (from + to) / 2.f, seconds);
    if (!warning) return warning;
    if (along != Vec3(0)) warning->Self().SetForward(along);
    warning->Self().SetLocalScale({width, 1, Length(along)});
    return warning;
}

void BossWarning::OnUpdate() {
    m_TimeLeft -= Time::Delta();
    if (m_TimeLeft <= 0) Hide();
}

void BossWarning::Hide() {
    m_TimeLeft = 0;
    PrefabManager::Instance()->DespawnPool(GetNode());
}

}  // namespace qv
