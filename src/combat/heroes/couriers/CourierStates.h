/*
 * Forwards each step of the courier's state machine to a virtual method of the courier, so a
 * subclass changes its behaviour without new states. The states hold no data of their own: one
 * instance can serve several couriers, and whatever differs between them must be kept in Courier.
 */
#pragma once

#include "combat/heroes/couriers/Courier.h"
#include "core/states/Telegram.h"

namespace qv {

/// Where a courier starts, before it is told what to carry.
class CourierWaitState final : public SharedState<CourierWaitState, Courier> {
public:
    void Enter(Courier& courier) const override { courier.OnWaitStart(); }
    void Execute(Courier& courier) const override { courier.OnWaitExecute(); }
    void Exit(Courier& courier) const override { courier.OnWaitExit(); }
    bool OnMessage(Courier&, const Telegram& telegram) const override {
        using enum MessageTypes;
        // These orders are only acknowledged; no state changes here.
        return telegram.Msg == Msg_Follow || telegram.Msg == Msg_Chase || telegram.Msg == Msg_MoveToTarget;
    }
};

/// The creature's own step, in every frame.
class CourierGlobalState final : public SharedState<CourierGlobalState, Courier> {
public:
    // Courier::OnUpdate runs the machine only once a global state is set, so this step waits for
    // Init too.
    void Execute(Courier& courier) const override { courier.OnRunning(); }
    bool OnMessage(Courier&, const Telegram&) const override { return true; }
};

/// Answers the orders that it already follows by itself.
inline bool IsCourierOrder(const Telegram& telegram) {
    // Returning true changes nothing in the courier. Idle and moving swap by the hero's distance
    // and the drops found, in OnIdleExecute and OnMovingExecute.
    return telegram.Msg == MessageTypes::Msg_Follow || telegram.Msg == MessageTypes::Msg_Picking;
}

class CourierIdleState final : public SharedState<CourierIdleState, Courier> {
public:
    void Enter(Courier& courier) const override { courier.OnIdleStart(); }
    void Execute(Courier& courier) const override { courier.OnIdleExecute(); }
    void Exit(Courier& courier) const override { courier.OnIdleExit(); }
    bool OnMessage(Courier&, const Telegram& telegram) const override { return IsCourierOrder(telegram); }
};

class CourierMovingState final : public SharedState<CourierMovingState, Courier> {
public:
    void Enter(Courier& courier) const override { courier.OnMovingStart(); }
    void Execute(Courier& courier) const override { courier.OnMovingExecute(); }
    void Exit(Courier& courier) const override { courier.OnMovingExit(); }
    bool OnMessage(Courier&, const Telegram& telegram) const override { return IsCourierOrder(telegram); }
};

}  // namespace qv
