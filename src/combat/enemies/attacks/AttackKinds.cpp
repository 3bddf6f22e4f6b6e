/*
 * Varies the basic weapon with ground marks, beam lines and double shots, and adds a healing zone.
 * The weapons announce themselves in PreAttack, fire through the base Attack, which also restarts
 * the recharge, and clear their marks in StopAttack. For the cannon, SaveTargetPlayer has to come
 * before PreAttack, which shows the mark at the saved point.
 */
#include "combat/enemies/attacks/AttackKinds.h"

#include "combat/enemies/Enemy.h"
#include "combat/heroes/patterns/ShootPattern.h"
#include "core/pools/PrefabManager.h"
#include "engine/platform/Log.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"

namespace qv {
namespace {

/// Clear of the floor's tiles.
constexpr float MARK_HEIGHT = 0.05f;
constexpr Vec3 HEAL_EFFECT_ANGLES{-90, 0, 0};

}  // namespace

REGISTER_COMPONENT(EAB_CannonShot);
REGISTER_COMPONENT(EAB_Enemy16);
REGISTER_COMPONENT(EAB_SmallMelee);
REGISTER_COMPONENT(EAB_SpiderFire);
REGISTER_COMPONENT(EnemyHealingSkill);

void EAB_CannonShot::Describe(Fields& fields) {
    EnemyAttackBehavior::Describe(fields);
    fields("warningzone", warningzone);
}

void EAB_CannonShot::OnLateUpdate() {
    if (warningzone && warningzone->IsActive()) warningzone->SetPosition(WithY(m_Target, MARK_HEIGHT));
}

void EAB_CannonShot::PreAttack() {
    if (!warningzone) return;
    warningzone->SetPosition(WithY(m_Target, MARK_HEIGHT));
    warningzone->SetActive(true);
}

void EAB_CannonShot::SaveTargetPlayer(Vec3 range) {
    // Without a hero the previous point is kept.
    if (const auto hero = m_Owner->PlayerTransform()) m_Target = hero->Position() + range;
}

void EAB_CannonShot::Attack() {
    EnemyAttackBehavior::Attack();
    // The mark goes as soon as the shell is fired, not when it lands.
    StopAttack();
}

void EAB_CannonShot::StopAttack() {
    EnemyAttackBehavior::StopAttack();
    if (warningzone) warningzone->SetActive(false);
}

void EAB_Enemy16::Describe(Fields& fields) {
    EnemyAttackBehavior::Describe(fields);
    fields("m_PreLine", m_PreLine);
    fields("m_FireLine", m_FireLine);
}

void EAB_Enemy16::PreAttack() {
    m_PreLine->SetActive(true);
}

// The aiming line stays lit beside the beam until StopAttack hides both.
void EAB_Enemy16::Attack() {
    EnemyAttackBehavior::Attack();
    m_FireLine->SetActive(true);
}

void EAB_Enemy16::StopAttack() {
    EnemyAttackBehavior::StopAttack();
    HideLines();
}

void EAB_Enemy16::HideLines() {
    m_PreLine->SetActive(false);
    m_FireLine->SetActive(false);
}

void EAB_SmallMelee::Attack() {
    EnemyAttackBehavior::Attack();
    // The base attack has already fired once; this is the second shot.
    if (m_SPShoot) m_SPShoot->Shoot();
    m_Animator->Play("attack");
}

void EAB_SpiderFire::Attack() {
    EnemyAttackBehavior::Attack();
    if (m_SPShoot) m_SPShoot->Shoot();
    // OnWeaponRunning skips inactive weapons, so the recharge stays full and the weapon is not
    // ready again.
    IsActive = false;
}

void EnemyHealingSkill::OnTriggerEnter(Collider& other) {
    Log::Info("trigger");
    if (!other.HasTag("Enemy")) return;
    if (const auto patient = other.GetComponent<ITakenDamage>()) patient->OnHealing(HEALED_HP);
    // Shown for anything tagged as an enemy, even if it has nothing to heal.
    PutEffectImpact(other.Position());
}

void EnemyHealingSkill::PutEffectImpact(Vec3 hitPoint) {
    const auto effect = PrefabManager::Instance()->SpawnPool("GreenBuff", hitPoint);
    if (effect) effect->SetEulerAngles(HEAL_EFFECT_ANGLES);
}

}  // namespace qv
