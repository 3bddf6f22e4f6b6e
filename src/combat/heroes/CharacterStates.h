#pragma once

#include "combat/heroes/Character.h"
#include "core/states/Telegram.h"

namespace qv {

using CharacterControlState =
    ForwardingState<Character, &Character::OnControlStart, &Character::OnControlExecute, &Character::OnControlExit>;
using CharacterDeadState =
    ForwardingState<Character, &Character::OnDeadStart, &Character::OnDeadExecute, &Character::OnDeadExit>;

/// The state of a living hero. It swallows orders to move, since only the player steers.
class CharacterWaitState final : public SharedState<CharacterWaitState, Character> {
public:
    void Enter(Character& hero) const override { hero.OnWaitStart(); }
    void Execute(Character& hero) const override { hero.OnWaitExecute(); }
    void Exit(Character& hero) const override { hero.OnWaitExit(); }
    bool OnMessage(Character& hero, const Telegram& telegram) const override {
        using enum MessageTypes;
        return telegram.Msg == Msg_Follow || telegram.Msg == Msg_Chase || telegram.Msg == Msg_MoveToTarget;
    }
};

/// Runs the hero's timers, weapons and target search in every frame.
class CharacterGlobalState final : public SharedState<CharacterGlobalState, Character> {
public:
    void Execute(Character& hero) const override { hero.OnRunning(); }
    bool OnMessage(Character& hero, const Telegram& telegram) const override { return true; }
};

}  // namespace qv
