/*
 * Defines the two families of drone. Attack drones look for the nearest enemy, pass it to their
 * guns, fire those that are ready and turn toward it. Defence drones keep one shield effect on the
 * current hero, and one kind also alternates between waiting and sending out a growing wave.
 */
#include "combat/heroes/drones/DroneKinds.h"

#include "combat/heroes/Character.h"
#include "combat/heroes/drones/DroneStates.h"
#include "combat/heroes/weapons/Weapon.h"
#include "engine/scene/Time.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"

namespace qv {
namespace {

constexpr float ATTACK_RANGE = 10;
constexpr Vec3 SHIELD_OFFSET{0, 0.1f, 0};
constexpr float SHIELD_SCALE = 5;
constexpr float WAVE_PAUSE = 3;
constexpr float WAVE_SECONDS = 1;
constexpr float WAVE_START_SCALE = 0.1f;
constexpr float WAVE_GROWTH_PER_SECOND = 5;

}  // namespace

REGISTER_COMPONENT(Drone_1);
REGISTER_COMPONENT(Drone_2);
REGISTER_COMPONENT(Drone_ChainLightning);
REGISTER_COMPONENT(Drone_Fire);
REGISTER_COMPONENT(Drone_Ice);
REGISTER_COMPONENT(Drone_Laser);
REGISTER_COMPONENT(Drone_Sniper);
REGISTER_COMPONENT(Drone_Deffense);
REGISTER_COMPONENT(Drone_DeffenseMaxHealth);

void AttackDrone::BattleCry() {
    Drone::BattleCry();
    m_StateMachine.ChangeState(DroneAttackState::Instance());
}

void AttackDrone::OnRunning() {
    Drone::OnRunning();
    OnWeaponRunning();
    OnAimingTarget();
}

void AttackDrone::OnAttackExecute() {
    // The target is chosen anew on each run; with nobody in range it becomes null, which clears
    // the guns' target too.
    m_Target = IngameEntityManager::Instance()->GetNearestEnemyInside(GetNode(), ATTACK_RANGE);
    // The sniper's needle flies at its weapon's target, so every gun is told.
    const Ref<Node> target = m_Target ? m_Target->GetNode() : nullptr;
    for (const auto& weapon : m_Weapons) weapon->m_FireTarget = target;
    // A dead enemy may still be held as the target, but draws no fire.
    if (m_Target && !m_Target->IsDead()) Attack();
}

// The patterns aim for themselves, so a gun fires before the drone faces its target.
void AttackDrone::Attack() {
    bool hasFired = false;
    for (const auto& weapon : m_Weapons) {
        // Each gun keeps its own readiness, so some may fire while others wait.
        if (!weapon->IsReadyToShoot()) continue;
        weapon->Fire();
        hasFired = true;
    }
    // One sound covers the volley, however many guns fired.
    if (hasFired) PlayShotSound();
}

void Drone_Deffense::Describe(Fields& fields) {
    Drone::Describe(fields);
    fields("m_DefType", m_DefType);
    fields("m_EffectObj", m_EffectObj);
}

void Drone_Deffense::BattleCry() {
    Drone::BattleCry();
    m_StateMachine.ChangeState(DroneWaitState::Instance());
    AddEffect();
}

void Drone_Deffense::Reset() {
    Drone::Reset();
    RemoveEffect();
}

void Drone_Deffense::OnRunning() {
    Drone::OnRunning();
    OnWeaponRunning();
}

void Drone_Deffense::BindCharacter(Ref<Character> character, std::shared_ptr<DronePoint> dronePoint) {
    Drone::BindCharacter(character, std::move(dronePoint));
    // A hero that has just been replaced is destroyed only at the frame's end, and its shield with it.
    if (m_CurrentEff && m_CurrentEff->Parent() != character->GetNode()) RemoveEffect();
    // Does nothing if the same hero still wears the shield.
    AddEffect();
}

// The type makes no difference here; only the status counts.
void Drone_Deffense::AddOrRemoveBuff(DroneDefType, bool status) {
    if (status) {
        AddEffect();
    } else {
        RemoveEffect();
    }
}

void Drone_Deffense::AddEffect() {
    const auto match = IngameManager::Instance();
    // The shield goes on the match's current hero, not on m_Character, so the match must already
    // hold the new hero when BindCharacter runs.
    const Ref<Character> hero = match ? match->CurrentCharacter() : nullptr;
    // A shield that is already up is kept, so repeated calls never stack a second one.
    if (m_CurrentEff || !hero || !m_EffectObj) return;
    m_CurrentEff = m_EffectObj.Instantiate(hero->GetNode());
    m_CurrentEff->SetLocalPosition(SHIELD_OFFSET);
    m_CurrentEff->SetLocalScale(SHIELD_SCALE);
}

void Drone_Deffense::RemoveEffect() {
    if (m_CurrentEff) m_CurrentEff->Destroy();
    // AddEffect refuses while this is set, so it has to be cleared for a new shield to appear.
    m_CurrentEff = nullptr;
}

void Drone_DeffenseMaxHealth::Describe(Fields& fields) {
    Drone_Deffense::Describe(fields);
    fields("m_PushEffect", m_PushEffect);
    fields("m_ObjectPush", m_ObjectPush);
}

void Drone_DeffenseMaxHealth::OnWaitStart() {
    // Three seconds of waiting and one of wave make a cycle of about four.
    m_PushBackCooldown = WAVE_PAUSE;
}

void Drone_DeffenseMaxHealth::OnWaitExecute() {
    m_PushBackCooldown -= Time::Delta();
    if (m_PushBackCooldown <= 0) m_StateMachine.ChangeState(DronePushBackState::Instance());
}

void Drone_DeffenseMaxHealth::OnPushBackStart() {
    m_PushEffect->SetActive(true);
    m_ObjectPush->SetActive(true);
    // The growth adds to the current scale, so each wave must start again from the small one.
    m_ObjectPush->SetLocalScale(WAVE_START_SCALE);
    m_CastingTime = WAVE_SECONDS;
    PlayShotSound();
}

void Drone_DeffenseMaxHealth::OnPushBackExecute() {
    const float deltaTime = Time::Delta();
    m_CastingTime -= deltaTime;
    // Growth follows elapsed time, not frames: after one second the scale is about 0.1 + 5 = 5.1.
    m_ObjectPush->SetLocalScale(m_ObjectPush->LocalScale() + Vec3(WAVE_GROWTH_PER_SECOND * deltaTime));
    if (m_CastingTime <= 0) m_StateMachine.ChangeState(DroneWaitState::Instance());
}

void Drone_DeffenseMaxHealth::OnPushBackExit() {
    // Hiding both on exit, not when the time runs out, also ends the wave if the state is left
    // early.
    m_PushEffect->SetActive(false);
    m_ObjectPush->SetActive(false);
}

}  // namespace qv
