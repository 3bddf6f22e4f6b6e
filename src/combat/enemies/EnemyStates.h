/*
 * Turns sets of Enemy member functions into state types, so that a state needs no class of its
 * own. The machine calls Enter, Execute and Exit, which forward to the hooks named in the template
 * arguments, while messages go to AnswerEnemyMessage with the state's rule. The states keep no
 * data: whatever a state must remember belongs in the Enemy, since one instance serves them all.
 */
#pragma once

#include <string_view>

#include "combat/enemies/Enemy.h"
#include "core/states/State.h"

namespace qv {

/// What a state of the enemies says to a message.
enum class EnemyMessageRule { REFUSE, ACCEPT_ORDERS, PASS_TO_OWNER };

// The result tells whether the message was accepted. PASS_TO_OWNER always answers true, whatever
// the owner does with it.
bool AnswerEnemyMessage(EnemyMessageRule rule, Enemy& enemy, const Telegram& telegram);

/// A state of the enemies. It only calls three hooks of its owner.
template <void (Enemy::*OnStart)(), void (Enemy::*OnExecute)(), void (Enemy::*OnExit)(),
          EnemyMessageRule Rule = EnemyMessageRule::REFUSE>
class EnemyState final : public SharedState<EnemyState<OnStart, OnExecute, OnExit, Rule>, Enemy> {
public:
    // A call through a member pointer still dispatches virtually, so where a hook is virtual, an
    // enemy that overrides it changes the behaviour without needing a new state type.
    void Enter(Enemy& enemy) const override { (enemy.*OnStart)(); }
    void Execute(Enemy& enemy) const override { (enemy.*OnExecute)(); }
    void Exit(Enemy& enemy) const override { (enemy.*OnExit)(); }
    // Rule is fixed at compile time, so two states with the same hooks but different rules are
    // different types.
    bool OnMessage(Enemy& enemy, const Telegram& telegram) const override {
        return AnswerEnemyMessage(Rule, enemy, telegram);
    }
};

/// Runs an enemy's weapons, buffs and timers before its current state.
class EnemyGlobalState final : public SharedState<EnemyGlobalState, Enemy> {
public:
    // Runs whatever the current state is, so recharge and immunity go on during attacks and delays
    // too.
    void Execute(Enemy& enemy) const override { enemy.OnRunning(); }
    bool OnMessage(Enemy& enemy, const Telegram& telegram) const override {
        return AnswerEnemyMessage(EnemyMessageRule::PASS_TO_OWNER, enemy, telegram);
    }
};

using EnemyWaitState =
    EnemyState<&Enemy::OnWaitStart, &Enemy::OnWaitExecute, &Enemy::OnWaitExit, EnemyMessageRule::ACCEPT_ORDERS>;
using EnemyControlState = EnemyState<&Enemy::OnControlStart, &Enemy::OnControlExecute, &Enemy::OnControlExit>;
using EnemyChaseState = EnemyState<&Enemy::OnChaseStart, &Enemy::OnChaseExecute, &Enemy::OnChaseExit>;
using EnemyAttackState = EnemyState<&Enemy::OnAttackStart, &Enemy::OnAttackExecute, &Enemy::OnAttackExit>;
using EnemyMoveRandomState =
    EnemyState<&Enemy::OnRandomMoveStart, &Enemy::OnRandomMoveExecute, &Enemy::OnRandomMoveExit>;
using EnemyIdleState = EnemyState<&Enemy::OnIdleStart, &Enemy::OnIdleExecute, &Enemy::OnIdleExit>;
using EnemyPatrolState = EnemyState<&Enemy::OnPatrolStart, &Enemy::OnPatrolExecute, &Enemy::OnPatrolExit>;
using EnemyHealingState = EnemyState<&Enemy::OnHealingStart, &Enemy::OnHealingExecute, &Enemy::OnHealingExit>;
using EnemyJumpState = EnemyState<&Enemy::OnJumpStart, &Enemy::OnJumpExecute, &Enemy::OnJumpExit>;
using EnemyDeadState = EnemyState<&Enemy::OnDeadStart, &Enemy::OnDeadExecute, &Enemy::OnDeadExit>;
using EnemyDelayState = EnemyState<&Enemy::OnDelayStart, &Enemy::OnDelayExecute, &Enemy::OnDelayExit>;
using EnemyDyingState = EnemyState<&Enemy::OnDyingStart, &Enemy::OnDyingExecute, &Enemy::OnDyingExit>;
using BossAttackChargeState =
    EnemyState<&Enemy::OnChargeStart, &Enemy::OnChargeExecute, &Enemy::OnChargeExit, EnemyMessageRule::PASS_TO_OWNER>;
using BossAttackJumpSlamState =
    EnemyState<&Enemy::OnJumpStart, &Enemy::OnJumpExecute, &Enemy::OnJumpExit, EnemyMessageRule::PASS_TO_OWNER>;

/// "EnemyChaseState", and so on.
std::string_view NameOfEnemyState(Enemy::StatePointer state);

}  // namespace qv
