#pragma once

#include "combat/heroes/drones/Drone.h"
#include "engine/scene/Template.h"

namespace qv {

/// What a defence drone stands for. Nothing reads it: the drone shows it only.
enum class DroneDefType {
    Shield = 0,
    Regen = 1,
    ShieldRegen = 2,
    MaxHealth = 3,
    MaxShield = 4,
    IncreaseMovement = 5,
    Blocker = 6
};

/// A drone that shoots the nearest enemy near it. Its guns and their patterns make the difference between the kinds.
class AttackDrone : public Drone {
public:
    using Drone::BattleCry;
    void BattleCry() override;
    void OnRunning() override;
    void OnAttackExecute() override;
    void Attack() override;
};

class Drone_1 final : public AttackDrone {};
class Drone_2 final : public AttackDrone {};
class Drone_ChainLightning final : public AttackDrone {};
class Drone_Fire final : public AttackDrone {};
class Drone_Ice final : public AttackDrone {};
class Drone_Laser final : public AttackDrone {};
class Drone_Sniper final : public AttackDrone {};

/// A drone that never shoots, and shows a shield round the hero while it is out.
class Drone_Deffense : public Drone {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { BattleCry(); }
    void OnDisable() override { Reset(); }

    using Drone::BattleCry;
    void BattleCry() override;
    void Reset() override;
    void OnRunning() override;
    /// The shield stays with the hero: a revived one gets it afresh.
    void BindCharacter(Ref<Character> character, std::shared_ptr<DronePoint> dronePoint) override;
    void AddOrRemoveBuff(DroneDefType type, bool status);
    /// Nothing when it is shown already.
    void AddEffect();
    void RemoveEffect();

    DroneDefType m_DefType = DroneDefType::Shield;
    Template m_EffectObj;
    Ref<Node> m_CurrentEff;
};

/// The shield drone that also sends out a wave every few seconds, which shoves enemies away.
class Drone_DeffenseMaxHealth final : public Drone_Deffense {
public:
    void Describe(Fields& fields) override;

    void OnWaitStart() override;
    void OnWaitExecute() override;
    void OnPushBackStart() override;
    void OnPushBackExecute() override;
    void OnPushBackExit() override;

    /// Seconds left of the wave.
    float m_CastingTime = 1;
    /// Seconds to the next wave.
    float m_PushBackCooldown = 3;
    Ref<Node> m_PushEffect;
    Ref<Node> m_ObjectPush;
};

}  // namespace qv
