/*
 * Sets the hero up from the data for its level, then runs it frame by frame. OnUpdate advances the
 * state machine, OnRunning counts down timers and calls the steps for weapons, shield, energy and
 * detection, and OnControlExecute turns the player's input into velocity, facing and animation.
 * Init has to come before drones are bound, since it fills the pool of points that BindDrone draws
 * from.
 */
#include "combat/heroes/Character.h"

#include <algorithm>
#include <cmath>

#include "combat/heroes/CharacterStates.h"
#include "combat/heroes/couriers/Courier.h"
#include "combat/heroes/drones/Drone.h"
#include "combat/heroes/weapons/Weapon.h"
#include "core/utility/DeveloperKeys.h"
#include "core/utility/Utilss.h"
#include "data/heroes/CharacterDataConfig.h"
#include "engine/scene/Time.h"
#include "engine/world/Animator.h"
#include "engine/world/Body.h"
#include "match/IngameManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/hud/PanelIngame.h"

namespace qv {
namespace {

constexpr Vec3 DRONE_OFFSETS[] = {{1.5f, 1, 1.5f}, {-1.5f, 1, 1.5f}, {-1.5f, 1, -1.5f}, {1.5f, 1, -1.5f}};
constexpr float OVERCHARGE_SPEED_FACTOR = 2;
constexpr float SECONDS_PER_ENERGY_POINT = 1;
constexpr int MAX_ENERGY = 100;
constexpr int MAX_INGAME_LEVEL = 5;
constexpr float AIM_TOLERANCE_DEGREES = 10;
constexpr float BACKPEDAL_DEGREES = 90;
constexpr const char* RUN_DIRECTION_PARAMETER = "VelY";

}  // namespace

REGISTER_COMPONENT(Character);

void Character::Describe(Fields& fields) {
    Creature::Describe(fields);
    fields("m_HealthBarPos", m_HealthBarPos);
    fields("m_OverchargeEffect", m_OverchargeEffect);
    fields("m_WeaponHolderPoint1", m_WeaponHolderPoint1);
    fields("m_WeaponHolderPoint2", m_WeaponHolderPoint2);
    fields("m_EquipmentParent", m_EquipmentParent);
    fields("m_WingHolder", m_WingHolder);
    fields("m_DetectArea", m_DetectArea);
    fields("m_DirectionIcon", m_DirectionIcon);
    fields("m_RaycastLayerMask", m_RaycastLayerMask);
}

void Character::Init() {
    InitStateMachine();
    // Emptied first, so a second Init does not double the points. They get ids 1 to 4 in the order
    // of the offsets.
    m_DronePoints.clear();
    int id = 0;
    for (const Vec3& offset : DRONE_OFFSETS)
        m_DronePoints.push_back(std::make_shared<DronePoint>(DronePoint{++id, offset}));
}

void Character::InitStateMachine() {
    m_StateMachine.SetControlState(CharacterControlState::Instance());
    m_StateMachine.SetCurrentState(CharacterWaitState::Instance());
    m_StateMachine.SetGlobalState(CharacterGlobalState::Instance());
}

void Character::InitCharacter(int level, const CharacterDataConfig& characterData) {
    // Only the address is kept, so the data must outlive the hero's use of it.
    m_CharacterDataConfig = &characterData;
    SetMaxHP(characterData.GetHP(level));
    SetHP(m_MaxHP);
    m_Level = level;
    m_CharacterType = characterData.characterType;
    m_ShieldPoint = m_MaxShieldPoint = 0;
    m_TotalBonusFuryDamagePer = 0;
    m_Attack = characterData.attack;
    m_IncreaseAttack = characterData.increaseAttack;
    m_RechargeRate = characterData.rechargeShieldRate;

    // The table's top speed is the one that the hero walks at.
    m_Movement.moveSpeed = characterData.maxSpeed;
    m_Movement.maxSpeed = characterData.moveSpeed;
    m_Movement.minSpeed = characterData.minSpeed;
    const float overchargeSpeed = OVERCHARGE_SPEED_FACTOR * characterData.moveSpeed;
    m_OverchargeMovement.moveSpeed = m_OverchargeMovement.maxSpeed = m_OverchargeMovement.minSpeed = overchargeSpeed;

    m_EneryChargeTime = m_EneryChargeRate = SECONDS_PER_ENERGY_POINT;
    m_EnergyPoint = 0;
    m_MaxEnergyPoint = MAX_ENERGY;
    m_MaxIngameLevel = MAX_INGAME_LEVEL;
    // Level 1 has the plain attack. With an attack of 100 and an increase of 10, level 5 gives 100
    // + 10 * 4 = 140.
    m_TotalBaseDamage = m_Damage = m_Attack + m_IncreaseAttack * (level - 1);
    m_IngameLevel = 0;
    m_LastChance = 1;
    m_OrbAuras.clear();
    RefreshAllStats();
}

void Character::Release() {
    ReleaseAllOrbAuras();
    UnregisterInScene();
    Self().Destroy();
}

void Character::OnUpdate() {
    m_StateMachine.Update();
    for (const char* key : {"D", "J"}) {
        if (DeveloperKeys::WasPressed(key)) IngameLevelUp(1);
    }
}

void Character::OnRunning() {
    if (IsDead()) return;
    const float deltaTime = Time::Delta();
    // Counted down ahead of OnDetectingEnemy, so a pause that runs out in this frame is already
    // lifted there.
    if (IsPauseDetect) {
        m_PauseDetectTime -= deltaTime;
        IsPauseDetect = m_PauseDetectTime > 0;
    }
    Creature::OnRunning();
    if (m_TakeDamageImmunityDuration > 0) m_TakeDamageImmunityDuration -= deltaTime;
    OnOvercharging(deltaTime);
    OnWeaponRunning(deltaTime);
    OnRechargingShield(deltaTime);
    OnChargingEnergy(deltaTime);
    OnDetectingEnemy(deltaTime);
    OnBuffRunning();
}

void Character::OnControlExecute() {
    if (IsDead()) return;
    // Normalising drops the input's length: a diagonal is no faster than a straight run, and a
    // half-pushed stick no slower than a full one.
    Rigidbody()->m_Velocity = Normalized(m_InputMovement) * ActiveMovement().GetMoveSpeed();
    IsRunning = m_InputMovement.x != 0 || m_InputMovement.z != 0;
    m_Animator->SetBool(animatorIsRunningHash, IsRunning);

    const Vec3 toTarget = m_Target ? WithY(m_Target->Position() - Position(), 0) : Vec3(0);
    float runDirection = 1;
    // On the run the hero faces a living target, or else the way it is going. Standing, it turns
    // to the target that is set, and without one keeps its facing.
    if (IsRunning) {
        const Vec3 look = m_Target && !m_Target->IsDead() ? toTarget : m_InputMovement;
        TurnTowards(look);
        // Backing away from the faced target opens this angle past 90 and flips VelY to -1. A hero
        // that looks where it goes keeps 1.
        const float angle = Utilss::AngleBetweenVectors({look.x, look.z}, {m_InputMovement.x, m_InputMovement.z});
        if (angle > BACKPEDAL_DEGREES) runDirection = -1;
    } else if (m_Target) {
        TurnTowards(toTarget);
    }
    m_Animator->SetFloat(RUN_DIRECTION_PARAMETER, runDirection);
}

void Character::TurnTowards(Vec3 direction) {
    // The arrow hangs on the hero, but must not swing round with it.
    const Vec3 arrowPosition = m_DirectionIcon->Position();
    const Quat arrowRotation = m_DirectionIcon->Rotation();
    // Closes a share of the remaining turn, not a fixed angle: at 60 frames a second and a rotate
    // speed of 15 the share is 0.25 a frame.
    Self().SetRotation(Slerp(Self().Rotation(), LookRotation(direction), Time::Delta() * m_RotateSpeed));
    m_DirectionIcon->SetPosition(arrowPosition);
    m_DirectionIcon->SetRotation(arrowRotation);
    // Measured after the turn and against whatever direction was passed, so on a run without a
    // target it compares with the movement. A difference of 8 degrees counts, one of 10 does not.
    IsAimingToTarget = std::abs(DeltaAngle(Self().Yaw(), YawOf(direction))) < AIM_TOLERANCE_DEGREES;
}

void Character::TriggerAnimator(const std::string& name) {
    m_Animator->SetTrigger(name);
}

// The cap is kept here and not in SetIngameLevel: from level 4 with a cap of 5, 3 points give 5.
void Character::IngameLevelUp(int point) {
    if (m_IngameLevel < m_MaxIngameLevel) SetIngameLevel(std::min(m_IngameLevel + point, m_MaxIngameLevel));
}

void Character::SetIngameLevel(int point) {
    IngameManager::Instance()->SetCharacterIngameLevel(point);
    m_IngameLevel = point;
    for (const auto& weapon : m_Weapons) {
        weapon->SetIngameLevel(point);
        weapon->UpdateIngameLevel();
    }
    if (const auto panel = GUIManager::Instance()->GetPanelIngame()) panel->UpdateIngameLevel();
}

void Character::EquipDrone(int droneID) {
    if (std::ssize(m_Drones) < m_MaxDrone) BindDrone(IngameManager::Instance()->GetDrone(droneID));
}

void Character::EquipDrone(int droneID, const std::string& droneName) {
    if (std::ssize(m_Drones) < m_MaxDrone) BindDrone(IngameManager::Instance()->GetDroneByName(droneID, droneName));
}

// The EquipDrone calls check m_MaxDrone; this does not. The null check precedes the taking of a
// point, so a failed lookup uses none up.
void Character::BindDrone(Ref<Drone> drone) {
    if (!drone) return;
    drone->BindCharacter(this, GetFreeDronePoint());
    m_Drones.push_back(drone);
}

// Points leave from the front and come back at the end: after taking 1 and 2 and freeing 1, the
// next one out is 3.
std::shared_ptr<DronePoint> Character::GetFreeDronePoint() {
    if (m_DronePoints.empty()) return nullptr;
    auto point = std::move(m_DronePoints.front());
    m_DronePoints.erase(m_DronePoints.begin());
    return point;
}

// Expects each point back once, since a second entry would hand one place to two drones.
void Character::FreeDronePoint(std::shared_ptr<DronePoint> point) {
    m_DronePoints.push_back(std::move(point));
}

// Null when no courier was spawned. The hero stores no reference, so a caller that needs the
// courier later must keep the one returned.
Ref<Courier> Character::EquipCourier(const std::shared_ptr<CourierDataConfig>& cd) {
    const Ref<Courier> courier = IngameManager::Instance()->SpawnCourier(cd);
    if (!courier) return nullptr;
    courier->Init(cd);
    courier->SetPosition();
    courier->BattleCry();
    return courier;
}

}  // namespace qv
