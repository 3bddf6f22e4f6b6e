/*
 * Implements a weapon that fires a shoot pattern and then waits out a recharge. Init ties it to
 * its table row and owner and hands the pattern its bullet data; OnRunning then counts the
 * recharge down until IsReadyToAttack. Most values are read through m_Config, so Init must come
 * first.
 */
#include "combat/enemies/attacks/EnemyAttackBehavior.h"

#include "combat/enemies/Enemy.h"
#include "combat/heroes/patterns/ShootPattern.h"
#include "data/enemies/EnemyDataConfig.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace qv {

REGISTER_COMPONENT(EnemyAttackBehavior);

void EnemyAttackBehavior::Describe(Fields& fields) {
    fields("m_SPShoot", m_SPShoot);
}

void EnemyAttackBehavior::Expose(Operations& operations) {
    // The clip runs on while its owner lies dead, and before its first battle cry.
    operations("Fire", [this] {
        if (m_Config && m_Owner && !m_Owner->IsDead()) Attack();
    });
}

void EnemyAttackBehavior::Init(const EnemyAttackDataConfig& config, Ref<Enemy> owner, Ref<Animator> animator) {
    m_Config = &config;
    m_Owner = owner;
    m_Animator = animator;
    // Needs m_Config and m_Owner, since the reload time depends on the owner's level.
    m_CurrentRechargeTime = GetMaxRechargeTime();
    if (m_SPShoot) SetShootPatternInfo();
}

// Damage is worked out here once, so a later change of level reaches the pattern only through
// another call.
void EnemyAttackBehavior::SetShootPatternInfo() {
    m_BulletInfo = GetBulletInfo();
    m_SPShoot->m_BulletInfo = m_BulletInfo;
    // Asked through the weapon, so an override such as the cannon's landing point is used, with
    // its value at the time of the call.
    m_SPShoot->m_GetFireDirection = [weapon = Ref(this)] { return weapon->GetFireDirection(); };
    m_SPShoot->m_FirePos = GetNode();
    m_SPShoot->m_Damage = GetDamage();
    m_SPShoot->m_BulletAmount = m_Config->bulletAmount;
}

std::shared_ptr<BulletInfo> EnemyAttackBehavior::GetBulletInfo() const {
    auto info = std::make_shared<BulletInfo>();
    info->speed = m_Config->bulletSpeed;
    info->maxSpeed = m_Config->bulletMaxSpeed;
    info->minSpeed = m_Config->bulletMinSpeed;
    info->accel = m_Config->bulletAccelSpeed;
    // The table's own figure; the scaled damage goes to the pattern's m_Damage.
    info->damage = m_Config->damage;
    info->prefabName = m_Config->bulletPrefab;
    info->endEffectName = m_Config->endEffectName;
    info->targetType = IngameType::PLAYER;
    return info;
}

void EnemyAttackBehavior::Attack() {
    if (m_SPShoot) m_SPShoot->Shoot();
    m_CurrentRechargeTime = GetMaxRechargeTime();
}

void EnemyAttackBehavior::StopAttack() {
    if (m_SPShoot) m_SPShoot->StopShot();
}

void EnemyAttackBehavior::OnRunning() {
    if (m_CurrentRechargeTime > 0) m_CurrentRechargeTime -= Time::Delta();
}

float EnemyAttackBehavior::GetRechargeTime() const {
    return m_Config->GetReloadTime(m_Owner->m_Level);
}

BigNumber EnemyAttackBehavior::GetDamage() const {
    // The profile's value is a per cent: 40 from the table at 150 gives 40 * 150 / 100 = 60.
    return BigNumber(m_Config->GetDamage(m_Owner->m_Level)) * ProfileManager::MyProfile()->GetRemoteAttack() / 100;
}

Vec3 EnemyAttackBehavior::GetFireDirection() const {
    return Self().Forward();
}

float EnemyAttackBehavior::GetAttackRange() const {
    return m_Config->attackRange;
}

int EnemyAttackBehavior::GetBulletAmount() const {
    return m_Config->bulletAmount;
}

}  // namespace qv
