/*
 * Runs a boss that alternates between a control state, where it faces the hero until weapon 0 is
 * ready, and the attacks in its queue. Stage 1 is fought on the ground with weapons 0 to 2, stage
 * 2 in the air with weapons 4 to 6, and weapon 3 is the bite. The states set triggers and the
 * flags that OnUpdate passes to the animator; the clips then set off shots, bite and breath
 * through the names registered in Expose. Those events also step m_FireID1 and m_FireID2 to the
 * next weapon.
 */
#include "combat/enemies/bosses/Boss3.h"

#include <algorithm>

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "combat/enemies/bosses/Boss3Patterns.h"
#include "combat/enemies/bosses/BossWarning.h"
#include "engine/scene/Node.h"
#include "engine/world/Animator.h"
#include "engine/world/NavAgent.h"

namespace qv {
namespace {

constexpr int MAX_STAGE = 2;
constexpr float FACING_SPEED = 100;
constexpr float CHARGE_TURN_SPEED = 150;
constexpr float BITE_REACH = 7;
constexpr float HOLD_AFTER_BITE = 2;
constexpr float REST_AT_HOME = 1.5f;
constexpr float AT_HOME = 0.001f;
constexpr float BITE_LANE_WIDTH = 3;
/// The lane stays a little past the bite's start, so that the hero sees where the jaws come down.
constexpr float BITE_LANE_AFTER = 0.6f;

constexpr int GROUND_WEAPONS = 3;
constexpr int BITE_WEAPON = 3;
constexpr int BREATH_WEAPON = 4;
constexpr int FIRE_BALL_WEAPON = 6;

}  // namespace

REGISTER_COMPONENT(Boss3);

void Boss3::Expose(Operations& operations) {
    Boss::Expose(operations);
    operations("Event_Fire1", [this] { Event_Fire1(); });
    operations("Event_Fire2", [this] { Event_Fire2(); });
    operations("Event_Bite", [this] { Event_Bite(); });
    operations("PreBreath", [this] { PreBreath(); });
    operations("RunBreath", [this] { RunBreath(); });
    operations("StopBreath", [this] { StopBreath(); });
}

void Boss3::BattleCry() {
    Enemy::BattleCry();
    m_MaxBossStage = MAX_STAGE;
    m_CurrentBossStage = 1;
    m_BossHpStage = m_HPStages;
    Self().SetPosition(HOME);
    m_IsFly = false;
    m_IsGround = true;
    m_FireID1 = 0;
    m_FireID2 = BREATH_WEAPON;
}

void Boss3::OnUpdate() {
    Enemy::OnUpdate();
    if (!m_Animator) return;
    m_Animator->SetBool("IsFly", m_IsFly);
    m_Animator->SetBool("IsGround", m_IsGround);
    m_Animator->SetBool("IsMove", m_IsMoving);
    m_Animator->SetBool("m_IsMoveForward", m_IsMoveForward);
    m_Animator->SetBool("m_IsMoveBackward", m_IsMoveBackward);
}

void Boss3::OnRunning() {
    Enemy::OnRunning();
    GetBossHPCurentStagePercent();
}

const std::vector<int>& Boss3::GetCurrentBehaviorQueue() const {
    switch (m_CurrentBossStage) {
        case 1: return m_DefaultBehaviorQueue;
        case 2: return m_AngryBehaviorQueue;
        default: return m_CurrentBehaviorQueue;
    }
}

void Boss3::ChangeEnemyState() {
    if (m_CurrentBehaviorIndex >= std::ssize(m_CurrentBehaviorQueue)) m_CurrentBehaviorIndex = 0;
    if (m_CurrentBehaviorQueue.empty()) return;
    switch (m_CurrentBehaviorQueue[m_CurrentBehaviorIndex]) {
        case BITE_CHARGE: return ChangeState<EnemyChaseState>();
        case FIRE: return ChangeState<EnemyAttackState>();
        default: return;
    }
}

// Control: it faces the hero until its first weapon has recharged.

void Boss3::OnControlStart() {
    Enemy::OnControlStart();
    if (m_CurrentBossStage != 1 && m_CurrentBossStage != 2) return;
    // Queue and pose take up a new stage here, not at the moment the health drops, so an attack
    // under way finishes in its old pose.
    m_CurrentBehaviorQueue = GetCurrentBehaviorQueue();
    m_IsFly = m_CurrentBossStage == 2;
    m_IsGround = !m_IsFly;
}

void Boss3::OnControlExecute() {
    Enemy::OnControlExecute();
    m_TargetingPos = GetTargetPlayer();
    AIRotateToTarget(m_TargetingPos, false, FACING_SPEED);
    if (IsReadyAttack(0)) ChangeEnemyState();
}

void Boss3::OnControlExit() {
    Enemy::OnControlExit();
    ++m_CurrentBehaviorIndex;
}

// Fire

void Boss3::OnAttackStart() {
    AIDisableToMove();
    const int weapon = m_CurrentBossStage == 1 ? m_FireID1 : m_FireID2;
    // The state lasts as long as the weapon's recharge time, read before a clip event steps on to
    // the next weapon.
    m_TrackingTime = WeaponAt(weapon).GetRechargeTime();
    m_Attacked = false;
}

void Boss3::OnAttackExecute() {
    m_TargetingPos = GetTargetPlayer();
    AIRotateToTarget(m_TargetingPos, false, FACING_SPEED);
    if (!m_Attacked) {
        m_Attacked = true;
        // In the air m_FireID2 picks the clip: 4 gives the breath, 6 the fire balls, and 5 keeps
        // the same trigger as on the ground.
        const char* trigger = "IsFire";
        if (m_CurrentBossStage != 1 && m_FireID2 == BREATH_WEAPON) trigger = "IsFireBreath";
        if (m_CurrentBossStage != 1 && m_FireID2 == FIRE_BALL_WEAPON) trigger = "IsFireBall";
        m_Animator->SetTrigger(trigger);
    }
    if (CountDown(m_TrackingTime)) ChangeState<EnemyControlState>();
}

void Boss3::Event_Fire1() {
    if (m_CurrentBossStage != 1) return;
    FireWeapon(m_FireID1);
    m_FireID1 = (m_FireID1 + 1) % GROUND_WEAPONS;
}

void Boss3::Event_Fire2() {
    if (m_CurrentBossStage != 2) return;
    FireWeapon(m_FireID2);
    m_FireID2 = m_FireID2 == FIRE_BALL_WEAPON ? BREATH_WEAPON : m_FireID2 + 1;
}

void Boss3::Event_Bite() {
    FireWeapon(BITE_WEAPON);
}

void Boss3::PreBreath() {
    // The breath starts without FireWeapon, so the step from 4 to 5 is taken here; Event_Fire2
    // makes the others, 5 to 6 and 6 to 4. Without it the next attack in the air would be the
    // breath again.
    ++m_FireID2;
    if (const auto breath = WeaponAt(BREATH_WEAPON).m_SPShoot.As<Boss3Sp5>()) breath->PreBreath();
}

void Boss3::RunBreath() {
    if (const auto breath = WeaponAt(BREATH_WEAPON).m_SPShoot.As<Boss3Sp5>()) breath->RunBreath();
}

void Boss3::StopBreath() {
    WeaponAt(BREATH_WEAPON).StopAttack();
}

// The bite charge: it turns, charges to within biting reach, bites, and walks home.

void Boss3::OnChaseStart() {
    m_IsMoving = false;
    AIDisableToMove();
    BeginTurn(GetTargetPlayer());
    m_TrackingTime = HOLD_AFTER_BITE;
    m_Attacked = false;
    // Just the way down to biting reach counts: from 12 units away at a speed of 5, it charges 5
    // units in 1 s. A hero within 7 units gives 0 rather than a negative time.
    const float charge = std::max(GetDistanceToTarget(m_TargetingPos) - BITE_REACH, 0.f);
    const float chargeSeconds = charge / std::max(m_Movement.GetMoveSpeed(), 1.f);
    BossWarning::ShowLane(Position(), m_TargetingPos, BITE_LANE_WIDTH, m_TurningTime + chargeSeconds + BITE_LANE_AFTER);
}

void Boss3::OnChaseExecute() {
    // The turn has this phase to itself; the frame that ends it sets the flags, and the charge
    // begins in the next.
    if (m_TurningTime >= 0) {
        AIRotateToTarget(m_TargetingPos, false, CHARGE_TURN_SPEED);
        if (CountDown(m_TurningTime)) {
            m_IsMoving = true;
            m_IsMoveForward = true;
        }
        return;
    }
    if (m_IsMoveForward) {
        if (GetDistanceToTarget(m_TargetingPos) > BITE_REACH) {
            TransformMoveToTarget(m_TargetingPos, 1);
        } else {
            m_IsMoving = false;
            // The 2 s hold passes here every frame, but the bite must be triggered once.
            if (!m_Attacked) {
                m_Attacked = true;
                m_Animator->SetTrigger("IsMelee");
            }
            if (CountDown(m_TrackingTime)) {
                m_IsMoveForward = false;
                m_IsMoveBackward = true;
                m_IsMoving = true;
                m_TargetingPos = HOME;
                // The same timer now serves the rest at home. The walk back begins in this very
                // frame, as the test below already sees the flag.
                m_TrackingTime = REST_AT_HOME;
            }
        }
    }
    if (!m_IsMoveBackward) return;
    TransformMoveToTarget(HOME, 1);
    // m_IsMoveBackward stays set through the 1.5 s of rest, which brings each frame back to this
    // point until the timer runs out.
    if (GetDistanceToTarget(HOME) > AT_HOME) return;
    m_IsMoving = false;
    if (!CountDown(m_TrackingTime)) return;
    m_IsMoveBackward = false;
    ChangeState<EnemyControlState>();
}

// Death

void Boss3::OnDeadStart() {
    Enemy::OnDeadStart();
    // Death can break into the breath before its clip reaches its own StopBreath.
    StopBreath();
    // Neither BattleCry nor OnChaseStart clears these, so a death in mid-charge must not leave
    // them set for the next fight.
    m_IsMoveForward = m_IsMoveBackward = false;
    m_Animator->SetTrigger("IsDie");
}

}  // namespace qv
