/*
 * Carries a fighter through hits, buffs and death. `OnHit` decides evasion, lets `ExecuteDamage`
 * work out the final amount and type, and passes both to `OnDamaged`, which takes the HP and calls
 * `Dead` once none is left. Buffs sit in one list that `OnBuffRunning` ticks and `Dead` empties.
 * The flash is a timer that hits restart and `OnRunning` counts down.
 */
#include "match/entities/Creature.h"

#include <algorithm>

#include "combat/heroes/buffs/Buff.h"
#include "engine/render/models/Model.h"
#include "engine/scene/Time.h"
#include "engine/world/Animator.h"
#include "engine/world/Body.h"
#include "engine/world/Collider.h"
#include "match/IngameManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr float FLASH_SECONDS = 0.25f;
// Added to the hit's own critical damage, so a critical without such lines still deals half as
// much again.
constexpr float CRITICAL_BONUS_PERCENT = 50;

BigNumber RaisedBy(BigNumber damage, float percent) {
    return damage + damage * (percent / 100);
}

void ShowHit(BigNumber damage, DamageType damageType, Vec3 position) {
    if (const auto match = IngameManager::Instance()) match->PutHitStatusEffect(damage, damageType, position);
}

}  // namespace

REGISTER_COMPONENT(Creature);

void Creature::Describe(Fields& fields) {
    IngameObject::Describe(fields);
    fields("m_Rigidbody", m_Rigidbody);
    fields("m_Animator", m_Animator);
    fields("m_MeshRenderers", m_MeshRenderers);
    fields("m_ShaderDamaged", m_ShaderDamaged);
    fields("m_ShaderOvercharge", m_ShaderOvercharge);
    fields("m_ShaderShield", m_ShaderShield);
    fields("IsVisible", IsVisible);
    fields("IsHoldingAttack", IsHoldingAttack);
}

void Creature::OnCreate() {
    m_Transform = GetNode();
    m_Collider = GetComponent<Collider>();
    if (m_MeshRenderers.empty()) {
        if (const auto model = Self().GetComponentInChildren<Model>()) m_MeshRenderers.push_back(model);
    }
    // Comes last so that `Init` finds the collider and the models in place.
    Init();
}

Ref<Body> Creature::Rigidbody() {
    if (!m_Rigidbody) m_Rigidbody = GetComponent<Body>();
    return m_Rigidbody;
}

void Creature::OnRunning() {
    m_TakeDamageEffectDuration -= Time::Delta();
    if (m_TakeDamageEffectDuration <= 0 && m_IsShowEffect) OnDisableEffect();
}

bool Creature::IsDead() const {
    return IsDeactive() || m_HP <= 0;
}

void Creature::OnHit(BigNumber damage, StatLines stats, DamageType damageType, DamageType2 source) {
    if (m_HP <= 0) return;
    // The draw is a whole number from 0 to 99, so an evade of 30 beats 30 of the 100 draws. An
    // evaded hit shows a 0 and causes no flash.
    if (bonusEvade > 0 && bonusEvade > static_cast<float>(Random::Range(0, 100))) {
        ShowHit(0, DamageType::NORMAL, Position());
        return;
    }
    OnShowEffect();
    if (IsDeactive()) return;
    const BigNumber taken = ExecuteDamage(damage, stats, damageType);
    OnDamaged(taken, damageType, source);
}

// Raises the damage twice, the second time on the result of the first: 100 damage with a matching
// land bonus of 20 and a critical with 30 critical damage goes to 120, then to 120 + 80% = 216.
// `damageType` is also an output, and the last line that sets it wins, so an ice line after a
// successful critical shows ice while `isCrit` still raises the damage.
BigNumber Creature::ExecuteDamage(BigNumber inputDamage, StatLines stats, DamageType& damageType) {
    isCrit = false;
    float landBonus = 0;
    float critDamage = 0;
    for (const StatConfig& line : stats) {
        switch (line.statType) {
            case StatType::ICE: damageType = DamageType::ICE; break;
            case StatType::FIRE: damageType = DamageType::FIRE; break;
            case StatType::POISON: damageType = DamageType::POISON; break;
            case StatType::GROUND_DAMAGE: landBonus += m_LandType == LandType::GROUND ? line.value : 0; break;
            case StatType::AIR_DAMAGE: landBonus += m_LandType == LandType::FLYING ? line.value : 0; break;
            case StatType::CRITICAL_DAMAGE: critDamage += line.value; break;
            case StatType::CRITICAL:
                if (DrawCritical(line.value)) {
                    isCrit = true;
                    damageType = DamageType::CRITICAL;
                }
                break;
            default: break;
        }
    }
    BigNumber damage = inputDamage;
    if (landBonus > 0) damage = RaisedBy(damage, landBonus);
    if (isCrit) damage = RaisedBy(damage, critDamage + CRITICAL_BONUS_PERCENT);
    return damage;
}

// The weights add up to 100, and the clamp keeps both from going negative: a chance of 130 gives
// 100 against 0. The table is reused, so it is emptied first.
bool Creature::DrawCritical(float chancePercent) {
    const int chance = std::clamp(ToInt(chancePercent), 0, 100);
    m_CritChanceTable.ClearTable();
    m_CritChanceTable.AddItem(1, chance);
    m_CritChanceTable.AddItem(0, 100 - chance);
    return m_CritChanceTable.GetRandomItem() == 1;
}

void Creature::OnDamaged(BigNumber damage, DamageType damageType, DamageType2) {
    if (m_HP <= 0) return;
    if (IsVisible) ShowHit(damage, damageType, Position());
    ConsumeHP(damage);
    if (m_HP <= 0) Dead();
}

void Creature::Kill() {
    if (m_HP <= 0) return;
    SetHP(0);
    Dead();
}

void Creature::Dead() {
    // The buffs hear of the death first, since `ClearBuff` leaves none to tell.
    TriggerDeadBuff();
    ClearBuff();
}

void Creature::OnShowEffect() {
    Flash(m_ShaderDamaged);
}

void Creature::OnDisableEffect() {
    m_IsShowEffect = false;
    HideGlow();
}

void Creature::Flash(Color color) {
    m_TakeDamageEffectDuration = FLASH_SECONDS;
    m_IsShowEffect = true;
    ShowGlow(color);
}

void Creature::ShowGlow(Color color) {
    for (const auto& model : m_MeshRenderers) {
        if (!model) continue;
        model->GetMaterial().flashColor = color;
        model->GetMaterial().flash = 1;
    }
}

void Creature::HideGlow() {
    for (const auto& model : m_MeshRenderers) {
        if (model) model->GetMaterial().flash = 0;
    }
}

void Creature::Stun() {
    if (m_Animator) m_Animator->m_Speed = 0;
}

// Buffs with the same owner and type don't stack: a second one renews the time of the held buff,
// unless that is permanent, and the held id is returned.
int Creature::ApplyBuff(const std::shared_ptr<Buff>& buff) {
    if (m_HP <= 0) return 0;
    for (const auto& held : m_AddedBuffes) {
        if (held->ownerID != buff->ownerID || held->buffType != buff->buffType) continue;
        if (!held->IsPernamentBuff) held->m_AffectedTime = buff->m_AffectedTime;
        return held->id;
    }
    std::shared_ptr<Buff> added = buff;
    if (!buff->isLinkedBuff) {
        added = GameManager::GetNewBuff(*buff);
        if (!added) return 0;
        added->ApplyToOwner(this);
    }
    m_AddedBuffes.push_back(added);
    added->StartBuff();
    return added->id;
}

// Takes the pointer by value because `ClearBuff` passes the list's own front element, which the
// erase destroys. Erasing before `EndBuff` means that a nested removal finds nothing, so the buff
// isn't ended twice.
void Creature::RemoveBuff(std::shared_ptr<Buff> buff) {
    if (std::erase(m_AddedBuffes, buff) > 0) buff->EndBuff();
}

void Creature::OnBuffRunning() {
    for (size_t i = 0; i < m_AddedBuffes.size();) {
        // A killing tick clears the list, so hold the buff until its update returns.
        const auto buff = m_AddedBuffes[i];
        if (!buff->isLinkedBuff) buff->Update();
        // After a removal the next buff has moved into slot `i`, so the index stays. If a tick
        // cleared the list, `RemoveBuff` does nothing and the loop ends on the size.
        if (buff->isLinkedBuff ? buff->IsOwnerDeactive() : buff->IsOverTime()) {
            RemoveBuff(buff);
        } else {
            ++i;
        }
    }
}

void Creature::ClearBuff() {
    while (!m_AddedBuffes.empty()) RemoveBuff(m_AddedBuffes.front());
}

void Creature::TriggerDeadBuff() {
    // Walks a copy, so a buff may change the list while it reacts to the death.
    for (const auto& buff : std::vector(m_AddedBuffes)) buff->TriggerOwnerDead();
}

// The animation slows with the movement: an amount of 30 gives a rate of 0.7.
void Creature::SetSlowRate(float amount) {
    ActiveMovement().SetSlowRate(amount);
    UpdateSpeedToAnimation(1 - amount / 100);
}

void Creature::AddSlowRate(float amount) {
    SetSlowRate(ActiveMovement().slowRate + amount);
}

void Creature::SubtractSlowRate(float amount) {
    SetSlowRate(ActiveMovement().slowRate - amount);
}

void Creature::UpdateSpeedToAnimation(float rate) {
    if (m_Animator) m_Animator->SetFloat(animatorSpeedHash, rate);
}

void Creature::RefreshAllStats() {
    // Goes through the setter so that the animator returns to rate 1 along with the movement.
    SetSlowRate(0);
    m_Movement.bonusSpeed = 0;
    m_BonusMaxHP = m_BonusMaxShield = bonusShieldRegenRate = bonusExtraLife = 0;
    m_BonusInDamage = m_BonusOutDamage = m_ReduceInDamage = m_ReduceOutDamage = 0;
    bonusCritical = bonusCriticalDamage = bonusBossDamage = bonusAirDamage = bonusGroundDamage = 0;
    bonusEvade = bonusImpactDamageReduction = bonusBulletDamageReduction = 0;
    bonusGoldDrop = bonusFoodDrop = 0;
    bonusAttackPoint = bonusHPPoint = bonusShieldPoint = 0;
}

}  // namespace qv
