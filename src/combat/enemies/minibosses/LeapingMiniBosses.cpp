/*
 * Drives two mini-bosses whose leap is one state, entered again for each further leap. Entering it
 * fixes the landing point and shows the marker; the execute step then waits out the crouch, starts
 * a single jump tween and holds a short pause before it leaves or repeats. The tween's completion
 * callback does the landing work, and m_Attacked keeps a second tween from starting meanwhile. The
 * marker is detached at the battle cry and handed back to its owner at death.
 */
#include "combat/enemies/minibosses/LeapingMiniBosses.h"

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Tween.h"
#include "engine/world/Animator.h"
#include "match/IngameManager.h"

namespace qv {
namespace {

constexpr float MARKER_HEIGHT = 0.1f;
constexpr float LEAP_END_SECONDS = 0.5f;

// The crouch before take-off and the flight are in seconds; the height is the top of the arc given
// to the jump tween.
struct Leap {
    float crouch;
    float height;
    float seconds;
};

constexpr Leap PRIME_LEAP{0.2f, 3, 0.9f};
constexpr Leap TOAD_LEAP{0.5f, 5, 1};

/// Leaves the marker where it is in the scene, hidden, so that it can mark a spot while its owner moves.
void DetachMarker(const Ref<Node>& marker) {
    if (!marker) return;
    // As a child the marker would be carried along by the flight and would not stay on the landing
    // place.
    marker->SetParent(nullptr);
    marker->SetActive(false);
}

void ShowMarker(const Ref<Node>& marker, bool isShown) {
    if (marker) marker->SetActive(isShown);
}

void ReturnMarker(const Ref<Node>& marker, const Ref<Node>& owner) {
    if (!marker) return;
    marker->SetParent(owner, false);
    marker->SetActive(false);
}

void ShakeCamera() {
    if (const auto match = IngameManager::Instance()) match->ShakeCamera(true);
}

}  // namespace

REGISTER_COMPONENT(MiniBoss21);
REGISTER_COMPONENT(MiniBoss4);

// Vorek Prime

void MiniBoss21::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    Self().SetLocalScale(2);
    JumpCount = 0;
    DetachMarker(m_JumpWarning);
}

void MiniBoss21::Describe(Fields& fields) {
    Boss::Describe(fields);
    fields("m_JumpWarning", m_JumpWarning);
}

void MiniBoss21::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void MiniBoss21::OnControlStart() {
    ChangeState<EnemyMoveRandomState>();
}

void MiniBoss21::OnRandomMoveStart() {
    AIDisableToMove();
    m_TargetingPos = FlipCoin() ? AIRandomNavmeshLocation(6, 5) : GetTargetPlayer();
    m_IsMoving = true;
    m_TrackingTime = Random::Range(3.f, 3.5f);
}

void MiniBoss21::OnRandomMoveExecute() {
    CountDown(m_TrackingTime);
    TransformMoveToTarget(m_TargetingPos, 1);
    RotateToward(m_TargetingPos);
    if (HasArrived()) m_TargetingPos = FlipCoin() ? AIRandomNavmeshLocation(6, 5) : GetTargetPlayer();
    // The walk paces the slots; no recharge is asked for.
    if (m_TrackingTime >= 0 || !IsPlayerInRangeAttack(AttackID)) return;
    if (AttackID == LEAP_SLOT) {
        // OnJumpStart counts up from here, so the count must be cleared before the first leap and
        // left alone between the two.
        JumpCount = 0;
        return ChangeState<EnemyJumpState>();
    }
    ChangeState<EnemyAttackState>();
}

void MiniBoss21::OnAttackStart() {
    AIDisableToMove();
    m_Attacked = false;
    // The attack lasts one full recharge of its weapon, counted from the moment m_Attacked is set
    // and not from entering the state.
    m_TrackingTime = WeaponAt(AttackID).GetMaxRechargeTime();
    m_IsMoving = false;
    BeginTurn(GetTargetPlayer());
}

void MiniBoss21::OnAttackExecute() {
    if (AttackID == LASER_SLOT) {
        AttackLaser();
    } else {
        AttackNormal();
    }
    if (m_Attacked && CountDown(m_TrackingTime)) ChangeState<EnemyMoveRandomState>();
}

void MiniBoss21::AttackLaser() {
    // The aim is renewed every frame, also after the beams are lit, and the limited turning speed
    // makes it a sweep. At 55 degrees a second, half a circle takes about 3.3 seconds.
    m_TargetingPos = GetTargetPlayer();
    AIRotateToTarget(m_TargetingPos, false, LASER_SWEEP_SPEED);
    if (m_Attacked) return;
    Event_Attack();
    m_Attacked = true;
}

// Turns first, then triggers the clip once. It does not fire by itself; the shot is left to the
// Event_Attack operation registered in Expose.
void MiniBoss21::AttackNormal() {
    if (RunShortTurnPhase() || m_Attacked) return;
    m_Animator->SetTrigger("IsFire");
    m_Attacked = true;
}

void MiniBoss21::OnAttackExit() {
    Enemy::OnAttackExit();
    // From the laser, (3 + 1) % 4 leads back to slot 0. From the first shot it leads to slot 1,
    // the leaps, which set the next slot themselves.
    AttackID = (AttackID + 1) % SLOTS;
    for (int weapon = 0; weapon < SLOTS; ++weapon) ReloadWeapon(weapon);
}

void MiniBoss21::OnJumpStart() {
    Enemy::OnJumpStart();
    ++JumpCount;
    // The landing point is fixed before the crouch, so the hero has the crouch and the flight, 0.2
    // + 0.9 seconds, to get away.
    m_TargetingPos = GetTargetPlayer();
    m_IsMoving = false;
    m_Attacked = false;
    m_BreakingTime = PRIME_LEAP.crouch;
    m_TrackingTime = LEAP_END_SECONDS;
    ShowMarker(m_JumpWarning, true);
    // Must be cleared for each leap: left true from the first, it would let the closing pause of
    // the second run during the flight.
    IsJumpFinish = false;
}

void MiniBoss21::OnJumpExecute() {
    Enemy::OnJumpExecute();
    if (m_JumpWarning) m_JumpWarning->SetPosition(WithY(m_TargetingPos, MARKER_HEIGHT));
    RotateToward(m_TargetingPos);
    if (m_BreakingTime > 0) {
        CountDown(m_BreakingTime);
        return;
    }
    if (!m_Attacked) {
        m_Animator->SetTrigger("IsJump");
        m_Attacked = true;
        Tween::Jump(GetNode(), m_TargetingPos, PRIME_LEAP.height, 1, PRIME_LEAP.seconds)
            .SetEase(Ease::IN_EXPO)
            .OnComplete(this, [this] {
                IsJumpFinish = true;
                ShowMarker(m_JumpWarning, false);
                ShakeCamera();
            });
    }
    // The order matters: the pause of half a second is counted down only once the tween has
    // reported the landing.
    if (!IsJumpFinish || !CountDown(m_TrackingTime)) return;
    m_Attacked = false;
    // The first landing finds a count of 1 and leaps again; the second finds 2 and goes back to
    // the walk.
    if (JumpCount > 1) {
        // Straight on to the next shot: the attack's exit, with its reloads, is skipped.
        AttackID = 2;
        return ChangeState<EnemyMoveRandomState>();
    }
    ChangeState<EnemyJumpState>();
}

void MiniBoss21::OnDeadStart() {
    Enemy::OnDeadStart();
    ReturnMarker(m_JumpWarning, GetNode());
}

// Cindertoad

void MiniBoss4::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    Self().SetLocalScale(1.5f);
    DetachMarker(m_JumpWarning);
}

void MiniBoss4::Describe(Fields& fields) {
    Boss::Describe(fields);
    fields("m_JumpWarning", m_JumpWarning);
}

void MiniBoss4::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void MiniBoss4::OnControlStart() {
    Enemy::OnControlStart();
    if (!IsReadyAttack(0) || !IsPlayerInRangeAttack(0)) return ChangeState<EnemyMoveRandomState>();
    constexpr float STRIKE_WITHIN = 4;
    // Within 4 units it strikes without a toss. Farther out, but still in reach, strike and leap
    // are equally likely.
    if (GetDistanceToTarget(GetTargetPlayer()) <= STRIKE_WITHIN || FlipCoin()) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyJumpState>();
}

void MiniBoss4::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    AIDisableToMove();
    BeginTurn(AIRandomNavmeshLocation(7, 5));
    m_IsMoving = false;
    m_TrackingTime = 0.5f;
    // Every leg restarts the recharge.
    ReloadWeapon(0);
}

void MiniBoss4::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    if (RunTurnPhase()) {
        // The legs start only when the turning time has dropped below zero, so it does not walk on
        // the spot while it turns.
        if (m_TurningTime < 0) m_IsMoving = true;
        return;
    }
    if (IsReadyAttack(0) && IsPlayerInRangeAttack(0)) {
        // Unlike the choice in OnControlStart, this one ignores how close the hero is.
        if (FlipCoin()) return ChangeState<EnemyJumpState>();
        return ChangeState<EnemyAttackState>();
    }
    // It steps first, so that the pause starts in the frame it arrives.
    TransformMoveToTarget(m_TargetingPos, 1);
    if (!HasArrived(0.5f)) return;
    m_IsMoving = false;
    if (CountDown(m_TrackingTime)) ChangeState<EnemyControlState>();
}

void MiniBoss4::OnAttackStart() {
    Enemy::OnAttackStart();
    m_Attacked = false;
    m_IsMoving = false;
    m_BreakingTime = 0.4f;
    m_TrackingTime = 1.5f;
}

void MiniBoss4::OnAttackExecute() {
    if (m_BreakingTime > 0) {
        CountDown(m_BreakingTime);
        // The aim follows the hero during the 0.4 seconds of wind-up, before the shot is fired.
        return TrackPlayer();
    }
    if (!m_Attacked) Event_Attack();
    if (RunStrike("IsAttack")) ChangeState<EnemyMoveRandomState>();
}

void MiniBoss4::OnJumpStart() {
    Enemy::OnJumpStart();
    m_TargetingPos = GetTargetPlayer();
    m_IsMoving = false;
    m_Attacked = false;
    m_BreakingTime = TOAD_LEAP.crouch;
    m_TrackingTime = LEAP_END_SECONDS;
    // Drawn anew at every leap, since each one enters this state again. A draw of 1 ends the
    // series after this landing; a higher one leads to another leap with its own draw.
    JumpCount = Random::Range(1, 3);
    ShowMarker(m_JumpWarning, true);
}

void MiniBoss4::OnJumpExecute() {
    Enemy::OnJumpExecute();
    if (m_JumpWarning) m_JumpWarning->SetPosition(WithY(m_TargetingPos, MARKER_HEIGHT));
    RotateToward(m_TargetingPos);
    if (m_BreakingTime > 0) {
        CountDown(m_BreakingTime);
        return;
    }
    if (!m_Attacked) {
        m_Animator->SetTrigger("IsJump");
        m_Attacked = true;
        Tween::Jump(GetNode(), m_TargetingPos, TOAD_LEAP.height, 1, TOAD_LEAP.seconds)
            .SetEase(Ease::IN_EXPO)
            .OnComplete(this, [this] {
                ShowMarker(m_JumpWarning, false);
                // A landing after death throws no ring.
                FireWeapon(0);
                ShakeCamera();
            });
    }
    if (!HasArrived(0.5f) || !CountDown(m_TrackingTime)) return;
    m_Attacked = false;
    if (--JumpCount <= 0) return ChangeState<EnemyMoveRandomState>();
    ChangeState<EnemyJumpState>();
}

void MiniBoss4::OnDeadStart() {
    Enemy::OnDeadStart();
    // Also hides the marker if death comes during a crouch or flight. The next battle cry detaches
    // it again.
    ReturnMarker(m_JumpWarning, GetNode());
}

}  // namespace qv
