#pragma once

#include "combat/heroes/drones/Drone.h"
#include "core/states/Telegram.h"

namespace qv {

/// Where a drone starts, and where the defence drones stay. It swallows orders to move, since a drone follows the hero
/// by itself.
class DroneWaitState final : public SharedState<DroneWaitState, Drone> {
public:
    void Enter(Drone& drone) const override { drone.OnWaitStart(); }
    void Execute(Drone& drone) const override { drone.OnWaitExecute(); }
    void Exit(Drone& drone) const override { drone.OnWaitExit(); }
    bool OnMessage(Drone& drone, const Telegram& telegram) const override {
        using enum MessageTypes;
        return telegram.Msg == Msg_Follow || telegram.Msg == Msg_Chase || telegram.Msg == Msg_MoveToTarget;
    }
};

/// Follows the hero in every frame, whatever the drone is doing.
class DroneGlobalState final : public SharedState<DroneGlobalState, Drone> {
public:
    void Execute(Drone& drone) const override { drone.OnRunning(); }
    bool OnMessage(Drone& drone, const Telegram& telegram) const override { return true; }
};

using DroneAttackState = ForwardingState<Drone, &Drone::OnAttackStart, &Drone::OnAttackExecute, &Drone::OnAttackExit>;
using DronePushBackState =
    ForwardingState<Drone, &Drone::OnPushBackStart, &Drone::OnPushBackExecute, &Drone::OnPushBackExit>;

}  // namespace qv
