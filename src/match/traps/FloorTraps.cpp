/*
 * Answers trigger contacts with harm, an animation, a flag or a shove, and picks whom to answer by
 * the tag of the collider that entered. The spike and the saw share one cooldown: a hit raises
 * m_IsTakeDamage, and the per-frame update lowers it once a second has been counted. The saw adds
 * its slide on top.
 */
#include "match/traps/FloorTraps.h"

#include "core/Keys.h"
#include "engine/scene/Time.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"
#include "match/entities/ITakenDamage.h"

namespace qv {
namespace {

constexpr float COOLDOWN_SECONDS = 1;
constexpr float SAW_SPEED = 2;
constexpr float FULL_PUSH_FORCE = 5;

Ref<ITakenDamage> VictimTagged(const char* tag, const Collider& collider) {
    return collider.HasTag(tag) ? collider.GetComponent<ITakenDamage>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(TrapSpike);
REGISTER_COMPONENT(TrapSaw);
REGISTER_COMPONENT(SpikeTrap);
REGISTER_COMPONENT(TriggerVolume);
REGISTER_COMPONENT(PushEnemy);

void TrapSpike::Describe(Fields& fields) {
    fields("m_Damage", m_Damage);
}

// Drops a cooldown that was cut short when the trap was switched off, so it can hurt again at
// once.
void TrapSpike::OnEnable() {
    m_CheckingTime = 0;
    m_IsTakeDamage = false;
}

void TrapSpike::OnUpdate() {
    if (!m_IsTakeDamage) return;
    m_CheckingTime += Time::Delta();
    if (m_CheckingTime < COOLDOWN_SECONDS) return;
    m_CheckingTime = 0;
    m_IsTakeDamage = false;
}

void TrapSpike::OnTriggerEnter(Collider& other) {
    const auto hero = VictimTagged(Keys::Tags_Player, other);
    // An entry during the cooldown is dropped, not put off: the hero has to step in again to be
    // hurt.
    if (!hero || m_IsTakeDamage) return;
    m_IsTakeDamage = true;
    hero->OnHit(m_Damage, {}, DamageType2::IMPACT);
}

void TrapSaw::Describe(Fields& fields) {
    TrapSpike::Describe(fields);
    fields("m_Animator", m_Animator);
    fields("m_LeftTrans", m_LeftTrans);
    fields("m_RightTrans", m_RightTrans);
}

void TrapSaw::OnEnable() {
    TrapSpike::OnEnable();
    m_MoveLeft = true;
}

void TrapSaw::OnUpdate() {
    Vec3 position = Self().LocalPosition();
    if (m_MoveLeft) {
        position.x -= SAW_SPEED * Time::Delta();
        const float end = m_LeftTrans->LocalPosition().x;
        // Keeps the blade from overshooting: with the end at -1.5, a step of 0.04 from -1.48 gives
        // -1.52, which is set back to -1.5.
        if (position.x <= end) {
            position.x = end;
            m_MoveLeft = false;
            m_Animator->SetInteger("Dirrect", 1);
        }
    } else {
        position.x += SAW_SPEED * Time::Delta();
        const float end = m_RightTrans->LocalPosition().x;
        if (position.x >= end) {
            position.x = end;
            m_MoveLeft = true;
            m_Animator->SetInteger("Dirrect", -1);
        }
    }
    Self().SetLocalPosition(position);
    // Without this call the cooldown would never run out after the first hit.
    TrapSpike::OnUpdate();
}

void SpikeTrap::OnFirstFrame() {
    My_Anim = GetComponent<Animator>();
}

void SpikeTrap::OnTriggerEnter(Collider& other) {
    if (My_Anim && other.HasTag(Keys::Tags_Player)) My_Anim->SetTrigger("Triggered");
}

void TriggerVolume::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Keys::Tags_Player)) Triggered = true;
}

void TriggerVolume::OnTriggerExit(Collider& other) {
    if (other.HasTag(Keys::Tags_Player)) Triggered = false;
}

void PushEnemy::OnTriggerEnter(Collider& other) {
    const auto enemy = VictimTagged(Keys::Tags_Enemy, other);
    if (!enemy) return;
    const Vec3 away = other.Position() - Position();
    // The force falls with distance: 5 - 1 = 4 at one unit, 5 - 3 = 2 at three.
    enemy->OnPushBack(Normalized(away), FULL_PUSH_FORCE - Length(away));
}

}  // namespace qv
