/*
 * Chooses the hero's target, aims and fires the weapons, points the direction icon and runs the
 * overcharge. Detection leaves its result in m_Target and the combat flag, and firing reads that
 * target together with the aiming and ready flags. Energy and overcharge take turns, since no
 * energy builds up while an overcharge runs.
 */
#include <algorithm>

#include "combat/heroes/Character.h"
#include "combat/heroes/weapons/Weapon.h"
#include "data/equipment/EquipmentConfigData.h"
#include "engine/world/Animator.h"
#include "engine/world/Physics.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"

namespace qv {
namespace {

constexpr float TURN_FACTOR_IN_COMBAT = 15;
constexpr float TURN_FACTOR_AT_EASE = 60;
constexpr Vec3 LINE_OF_FIRE_LIFT{0, 0.3f, 0};
constexpr float ARROW_SEARCH_RADIUS = 50;
constexpr float ARROW_DISTANCE = 7;
// Stands in for the target's position when there is no target.
constexpr Vec3 OUT_OF_SIGHT{1000, 1000, 1000};
constexpr float OVERCHARGE_SECONDS = 10;

/// Where a hero with nothing to shoot at should go next; empty when there is no such place.
Ref<Node> NextDestination(Ref<Node> hero) {
    // A nearby enemy comes before the gate and the spawn points, even in a room marked as clear.
    if (const auto enemy = IngameEntityManager::Instance()->GetNearestEnemyInside(hero, ARROW_SEARCH_RADIUS)) {
        return enemy->GetNode();
    }
    const auto match = IngameManager::Instance();
    return match->IsClearRoom ? match->GetRoomGate() : match->GetNearestUnSpawnedPoint(hero);
}

// Starts from the configured rate at the weapon's level, not from the current one, so repeated
// calls do not multiply up and a factor of 1 brings back the normal rate.
void ResetRatesOfFire(const std::vector<Ref<Weapon>>& weapons, float factor) {
    for (const auto& weapon : weapons) {
        weapon->InitRateOfFire(weapon->m_WeaponDataConfig->GetRateOfFire(weapon->Level()) * factor);
    }
}

}  // namespace

void Character::InitAttackRange(float attackRange) {
    m_AttackRange = attackRange;
    m_DetectArea->SetLocalScale({attackRange, 1, attackRange});
}

void Character::OnDetectingEnemy(float) {
    if (IsPauseDetect) return;
    // A hero standing still keeps its target until that dies or leaves the range; a running hero
    // looks for the nearest one on each call.
    if (!m_Target || m_Target->IsDead() || IsRunning) {
        m_Target = IngameEntityManager::Instance()->GetNearestEnemyInside(GetNode(), m_AttackRange, m_RaycastLayerMask);
    }
    if (m_Target && Distance(m_Target->Position(), Position()) > m_AttackRange) {
        m_Target = nullptr;
        // Leaves before the combat flag, the weapons and the icon are updated; the next call finds
        // no target and searches again.
        return;
    }

    const Ref<Node> target = m_Target ? m_Target->GetNode() : nullptr;
    SetIsInCombat(static_cast<bool>(target));
    m_RotateSpeed = target ? TURN_FACTOR_IN_COMBAT : TURN_FACTOR_AT_EASE;
    IngameManager::Instance()->SetTargetPosition(target ? target->Position() : OUT_OF_SIGHT);
    m_TargetedDestructibleObject = target && m_Target->m_IngameType == IngameType::ENEMY ? target : nullptr;
    SetFireWeaponTarget(target);
    m_Animator->SetBool(animatorIsInCombatHash, IsInCombat);

    // The icon shows only out of combat, and only when there is somewhere to go.
    const Ref<Node> destination = IsInCombat ? nullptr : NextDestination(GetNode());
    ShowDirectionIcon(static_cast<bool>(destination));
    if (destination) SetDirectionIcon(destination->Position());
}

void Character::PauseDetect(bool isPause, float time) {
    IsPauseDetect = isPause;
    // Cleared on resuming as well as on pausing, so detection starts with a new search.
    m_Target = nullptr;
    m_PauseDetectTime = time;
}

void Character::SetFireWeaponTarget(Ref<Node> target) {
    for (const auto& weapon : m_Weapons) weapon->m_FireTarget = target;
}

void Character::SetIsInCombat(bool isInCombat) {
    IsInCombat = isInCombat;
    // Leaving combat shuts the gate that Fire passes on; entering combat does not open it.
    if (!isInCombat) IsReadyShoot = false;
}

void Character::ShowDirectionIcon(bool isShown) {
    m_DirectionIcon->SetActive(isShown);
}

void Character::SetDirectionIcon(Vec3 target) {
    // The distance is fixed: for a target 20 away the icon stands 7 from the hero, and for one 3
    // away it lies beyond the target.
    m_DirectionIcon->SetPosition(Position() + Normalized(target - Position()) * ARROW_DISTANCE);
    m_DirectionIcon->LookAt(target);
}

// The first thing the ray meets must carry the enemy tag, so a wall in between gives false, and so
// does meeting nothing. Any hit also replaces m_RaycastTarget, whatever the answer.
bool Character::IsFreeLine(Ref<Node> target) {
    const Vec3 line = target->Position() - Position();
    const auto hit = Physics::Raycast(Position() + LINE_OF_FIRE_LIFT, line, Length(line), m_RaycastLayerMask);
    if (!hit) return false;
    m_RaycastTarget = hit->collider->GetNode();
    return m_RaycastTarget->HasTag("Enemy");
}

void Character::OnWeaponRunning(float deltaTime) {
    // Holding the attack also stops m_OverchargeTeleTime from counting down.
    if (IsHoldingAttack) return;
    for (const auto& weapon : m_Weapons) {
        weapon->OnRunning(deltaTime);
        // Fire goes through all the weapons, not just this one, and skips those that are not
        // ready.
        if (weapon->IsReadyToShoot()) Fire();
    }
    m_OverchargeTeleTime -= deltaTime;
}

void Character::Fire() {
    FireReadyWeapons(IsReadyShoot);
}

// With the gate shut, a ready weapon still gets its direction and the animation is triggered, but
// no shot leaves.
void Character::FireReadyWeapons(bool isGateOpen) {
    if (!m_Target || !IsAimingToTarget) return;
    for (const auto& weapon : m_Weapons) {
        if (!weapon->IsReadyToShoot()) continue;
        weapon->SetFireDirection(GetFireDirection());
        m_Animator->SetTrigger(animatorFire);
        if (isGateOpen) weapon->Fire();
    }
}

Vec3 Character::GetFireDirection() const {
    return Self().Forward();
}

void Character::OnChargingEnergy(float deltaTime) {
    if (IsOvercharge) return;
    m_EneryChargeTime += deltaTime;
    if (m_EneryChargeTime < m_EneryChargeRate) return;
    AddEnergy(1);
    // Subtracting keeps the surplus: at a rate of 1, a time of 1.2 leaves 0.2 for the next point.
    // One call adds at most one point.
    m_EneryChargeTime -= m_EneryChargeRate;
}

void Character::AddEnergy(int point) {
    m_EnergyPoint = std::min(m_EnergyPoint + point, m_MaxEnergyPoint);
}

// Calling it during an overcharge restarts the ten seconds. Whatever is switched on here must be
// undone in EndOvercharge.
void Character::StartOvercharge() {
    m_OverchargeTime = OVERCHARGE_SECONDS;
    IsOvercharge = true;
    m_OverchargeEffect->SetActive(true);
    ShowGlow(m_ShaderOvercharge);
    ResetRatesOfFire(m_Weapons, m_OverchargeROFTime);
}

void Character::OnOvercharging(float deltaTime) {
    if (!IsOvercharge) return;
    m_OverchargeTime -= deltaTime;
    if (m_OverchargeTime <= 0) EndOvercharge();
}

void Character::EndOvercharge() {
    m_OverchargeTime = 0;
    IsOvercharge = false;
    m_OverchargeEffect->SetActive(false);
    HideGlow();
    ResetRatesOfFire(m_Weapons, 1);
}

}  // namespace qv
