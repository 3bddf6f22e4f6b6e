#pragma once

#include <memory>

#include "core/states/StateMachine.h"
#include "match/entities/Creature.h"

namespace qv {

class CourierDataConfig;
class IngameItem;
class ItemPackage;

/// The hero's pet, which follows it and fetches the drops that it can walk to.
class Courier : public Creature {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    using Creature::Init;
    virtual void Init(std::shared_ptr<CourierDataConfig> data);
    virtual void InitStateMachine();
    virtual void InitNavMesh();
    virtual void InitAnimator();
    virtual void InitRigidbody();
    void InitCollider();
    /// Puts it down beside the hero.
    void SetPosition();

    virtual void AIEnableToMove();
    virtual void AIDisableToMove();
    virtual void AIMoveToTarget(Vec3 target, float changeSpeed);
    virtual void TransformMoveToTarget(Vec3 target, float changeSpeed);
    virtual void AIRotateToTarget(Vec3 target, bool isImmediate, float rotateSpeed);
    /// The hero of the moment.
    Ref<Node> PlayerTransform() const;
    virtual Vec3 GetTargetPlayer() const;
    virtual bool IsPlayerInRangeIdle() const;
    virtual Ref<Node> FindNearestItem(float vision);

    virtual void OnWaitStart() {}
    virtual void OnWaitExecute() {}
    virtual void OnWaitExit() {}
    virtual void OnIdleStart();
    virtual void OnIdleExecute();
    virtual void OnIdleExit() {}
    virtual void OnMovingStart();
    virtual void OnMovingExecute();
    virtual void OnMovingExit() {}
    void OnHandleGlobalMessage(const Telegram& msg) {}

    void PickUpItem(Ref<IngameItem> item);
    void OnGetMicsItem(const ItemPackage& item);

    std::shared_ptr<CourierDataConfig> m_Data;
    float m_Speed = 0;
    float m_Vision = 0;
    StateMachine<Courier> m_StateMachine{*this};
    float m_DelayFollow = 1;
    Vec3 m_TargetingPos{0};
    Ref<Node> playerTransform;
    bool m_IsMoving = false;
    float m_TimeShowEffect = 0;
    Ref<Node> m_Effect;
    /// Seconds until it sets off.
    float delayFollow = 1;
    /// The drop that it last found.
    Ref<Node> tf;
};

}  // namespace qv
