/*
 * Keeps an aura turning around its owner and hands buffs to the enemies its orbs touch. The aura
 * passes damage, buffs and the active flag down to its orbs, which then handle contacts by
 * themselves.
 */
#include "combat/heroes/buffs/OrbAura.h"

#include "combat/heroes/bullets/Bullet.h"
#include "core/pools/PrefabManager.h"
#include "engine/scene/Time.h"
#include "engine/world/Collider.h"

namespace qv {
namespace {

constexpr Vec3 AURA_LIFT{0, 0.5f, 0};

}  // namespace

REGISTER_COMPONENT(BulletOrb);
REGISTER_COMPONENT(OrbAura);

void BulletOrb::Describe(Fields& fields) {
    fields("m_DamageType", m_DamageType);
}

void BulletOrb::OnTriggerEnter(Collider& other) {
    if (!IsActive || !other.HasTag("Enemy")) return;
    const auto victim = other.GetComponent<ITakenDamage>();
    if (!victim) return;
    ApplyBuff(*victim);
    // The hit carries 0 damage but still delivers the stat lines and the damage type; the lasting
    // harm comes from the buffs applied just before.
    victim->OnHit(0, m_StatConfigs, m_DamageType, DamageType2::AURA);
}

void BulletOrb::ApplyBuff(ITakenDamage& entity) {
    for (const auto& buff : m_Buffes) entity.ApplyBuff(buff);
}

void BulletOrb::PutEffectImpact(Vec3 hitPoint) {
    PrefabManager::Instance()->SpawnPool(Bullet::HOSTILE_IMPACT, hitPoint);
}

void OrbAura::Describe(Fields& fields) {
    fields("m_RotateSpeed", m_RotateSpeed);
    fields("m_BulletOrbs", m_BulletOrbs);
}

void OrbAura::OnUpdate() {
    Self().Rotate(m_RotateSpeed * Time::Delta());
    // The position is copied on each update; once the owner is gone, the aura keeps turning where
    // it last was.
    if (m_Owner) Self().SetPosition(m_Owner->Position() + AURA_LIFT);
}

void OrbAura::Setup(BigNumber damage, Ref<Node> owner) {
    m_Owner = owner;
    for (const auto& orb : m_BulletOrbs) orb->SetDamage(damage);
}

void OrbAura::ApplyBuff(const std::shared_ptr<Buff>& buff) {
    // Adds to the buffs the orbs already hold, so a second call does not replace the first.
    for (const auto& orb : m_BulletOrbs) orb->AddBuff(buff);
}

void OrbAura::Active(bool isActive) {
    for (const auto& orb : m_BulletOrbs) orb->Active(isActive);
}

}  // namespace qv
