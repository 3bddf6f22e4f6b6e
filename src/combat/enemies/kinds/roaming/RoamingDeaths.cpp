// What the roaming kinds add to the common death: a choice of clips, splitting, a snowball and a bomb.

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/kinds/roaming/RoamingAttackers.h"
#include "combat/enemies/kinds/roaming/RoamingChasers.h"
#include "core/pools/PrefabManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace qv {
namespace {

constexpr const char* TREANT_CLONE = "Enemy7_DarkTreant";
constexpr float TREANT_CLONE_DELAY = 0.2f;
constexpr float TREANT_CLONE_HP_RATE = 0.5f;

constexpr const char* SLIME_CLONE = "Enemy9_Pet2";
constexpr float SLIME_CLONE_DELAY = 0.1f;
constexpr float SLIME_CLONE_HP_RATE = 0.7f;
constexpr float SLIME_CLONE_IMMUNITY_SECONDS = 0.5f;

constexpr int CLONES_AT_DEATH = 2;

constexpr const char* BOMB = "BulletEnemy_Bomb";
/// The bomb falls when the corpse's timer is down to this: two seconds after death.
constexpr float BOMB_AT_CORPSE_SECONDS = 3;
constexpr float BOMB_HEIGHT = 1;

bool IsFullSize(const Node& enemy) {
    return enemy.LocalScale().x >= 1;
}

/// The kind's own component on a fresh enemy, or empty, with a note, when the template carries another.
template <class Kind>
Ref<Kind> KindOf(const Ref<Enemy>& enemy, const char* templateName) {
    if (!enemy) return nullptr;
    const auto kind = enemy->GetComponent<Kind>();
    if (!kind) Log::Error("the template {} is not of the kind that splits into it", templateName);
    return kind;
}

}  // namespace

void Enemy0::OnDeadStart() {
    DrawDeathClip();
    Enemy::OnDeadStart();
}

// Enemy7 splits into two smaller copies, and its body vanishes at once.

void Enemy7::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    Self().SetLocalScale(1);
    ResetHP(Self().LocalScale().x);
}

void Enemy7::Dead() {
    if (IsFullSize(Self())) {
        for (int i = 0; i < CLONES_AT_DEATH; ++i) CloneEnemy();
    }
    Self().SetLocalScale(0);
    Enemy::Dead();
}

void Enemy7::CloneEnemy() {
    const auto clone = SpawnHere(TREANT_CLONE);
    if (!clone) return;
    clone->Self().SetLocalScale(CLONE_SCALE);
    clone->BattleCry(TREANT_CLONE_DELAY);
    if (const auto treant = KindOf<Enemy7>(clone, TREANT_CLONE)) treant->SetClone();
}

void Enemy7::SetClone() {
    Self().SetLocalScale(CLONE_SCALE);
    ResetHP(TREANT_CLONE_HP_RATE);
}

// Enemy9 splits too, but its body stays and plays one of its death clips.

void Enemy9::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    Self().SetLocalScale(1);
    ResetHP(Self().LocalScale().x);
}

void Enemy9::Dead() {
    if (IsFullSize(Self())) {
        for (int i = 0; i < CLONES_AT_DEATH; ++i) CloneEnemy();
    }
    Enemy::Dead();
}

void Enemy9::OnDeadStart() {
    DrawDeathClip();
    Enemy::OnDeadStart();
}

void Enemy9::CloneEnemy() {
    const auto clone = SpawnHere(SLIME_CLONE);
    if (!clone) return;
    clone->BattleCry(SLIME_CLONE_DELAY);
    if (const auto slime = KindOf<Enemy9>(clone, SLIME_CLONE)) slime->SetClone();
}

void Enemy9::SetClone() {
    m_TakeDamageImmunityDuration = SLIME_CLONE_IMMUNITY_SECONDS;
    Self().SetLocalScale(CLONE_SCALE);
    ResetHP(SLIME_CLONE_HP_RATE);
    ChangeState<EnemyControlState>();
}

// Enemy20 may leave a bomb where it lies.

void Enemy20::OnDeadStart() {
    DrawDeathClip();
    isSpawnBullet = !FlipCoin();
    Enemy::OnDeadStart();
}

void Enemy20::OnDeadExecute() {
    Enemy::OnDeadExecute();
    if (m_DeadTimer > BOMB_AT_CORPSE_SECONDS || !isSpawnBullet) return;
    isSpawnBullet = false;
    PrefabManager::Instance()->SpawnBulletPool(BOMB, WithY(Position(), BOMB_HEIGHT));
}

// Enemy39 leaves a snowball. It comes first, so that the room still holds an enemy when this death is counted.

void Enemy39::Dead() {
    CloneEnemy();
    ShowWarning(false);
    Enemy::Dead();
}

void Enemy39::CloneEnemy() {
    const auto snowball = SpawnHere(SNOWBALL);
    if (!snowball) return;
    snowball->Self().SetLocalScale(1);
    snowball->BattleCry();
}

}  // namespace qv
