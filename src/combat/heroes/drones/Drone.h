#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/DronePoint.h"
#include "core/states/StateMachine.h"
#include "match/entities/Creature.h"

namespace qv {

class Character;
class Weapon;

/// A small flying companion that drifts round the hero and fires its own weapons.
class Drone : public Creature {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void Init() override;
    virtual void InitStateMachine();
    virtual void InitDrone(int id, const std::vector<int>& weaponIDs);
    /// Runs again, with the new hero, after a revive.
    virtual void BindCharacter(Ref<Character> character, std::shared_ptr<DronePoint> dronePoint);

    void OnRunning() override;
    virtual void OnWeaponRunning();
    virtual void OnAimingTarget();
    virtual void Attack() {}
    virtual void OnWaitStart() {}
    virtual void OnWaitExecute() {}
    virtual void OnWaitExit() {}
    virtual void OnAttackStart() {}
    virtual void OnAttackExecute() {}
    virtual void OnAttackExit() {}
    virtual void OnPushBackStart() {}
    virtual void OnPushBackExecute() {}
    virtual void OnPushBackExit() {}
    void OnHandleGlobalMessage(const Telegram& msg) {}

    virtual void AIRotateToTarget(Ref<Node> target, bool isImmediate, float rotateSpeed);
    /// In the ground plane.
    virtual float GetDistanceToTarget(Vec3 target) const;
    virtual bool IsHitWall(Vec3 target) const;
    virtual Vec3 GetHitPointWall(Vec3 target) const;
    Vec3 AIRandomNavmeshLocation(Ref<Node> root, float radius, float mindistance) const;
    Vec3 AIRandomLocation(Ref<Node> root, float radius) const;
    Vec3 FindRandomPostArounCharacter(Ref<Node> root, float radius) const;
    /// It has reached the spot that it was drifting to.
    bool Recovered() const;

    bool IsAimingToTarget = false;
    int m_DroneID = 0;
    Ref<Character> m_Character;
    std::vector<Ref<Weapon>> m_Weapons;
    std::shared_ptr<DronePoint> m_DronePoint;
    StateMachine<Drone> m_StateMachine{*this};
    float m_DelayFollow = 1;
    Vec3 m_CurrentTargetPos{0};
    bool isMovingToTargetPos = false;
    /// What it sounds like when its guns fire, or its wave goes out.
    std::string m_ShotSound;

protected:
    void PlayShotSound() const;
};

}  // namespace qv
