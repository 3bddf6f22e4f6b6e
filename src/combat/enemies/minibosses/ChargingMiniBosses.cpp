/*
 * Runs three minibosses that announce a leap or a dash on the floor, wait, and then strike along
 * the marked path. Each such attack goes through an aim that fixes the target, a wind-up or delay
 * while the mark shows, and the movement itself. The times of mark and movement are tied together,
 * so changing one alone would make the warning lie. Sickle alternates leap and charge, both ending
 * in a blow; Whiteout leaps up to twice in a row or strikes and throws; Ashwing roams, then dashes
 * several times before another attack. Clip events reshape the hit boxes of the first two.
 */
#include "combat/enemies/minibosses/ChargingMiniBosses.h"

#include <algorithm>

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "combat/enemies/bosses/BossWarning.h"
#include "core/utility/Utilss.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Tween.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"

namespace qv {
namespace {

// Placement of a box collider; each boss switches between its rest shape and the shared blow
// shape.
struct HitBox {
    Vec3 center;
    Vec3 size;
};

constexpr HitBox SICKLE_REST{{0, 1, 0}, {0.5f, 2, 0.5f}};
constexpr HitBox YETI_REST{{0, 1, 0}, {0.7f, 2, 0.7f}};
/// Both reach forward for a blow.
constexpr HitBox BLOW{{0, 1, 0.5f}, {1, 2, 2}};
constexpr float FAST_TURN = 500;
// Whiteout's body in flight deals this many times its damage: 10 would become 20.
constexpr int BODY_BLOW_FACTOR = 2;
// Shared by Sickle's charge and Ashwing's dash, as the leap's radius below is by Sickle and
// Whiteout, so a change alters the warnings of two bosses.
constexpr float LANE_WIDTH = 1.6f;
constexpr float LEAP_MARK_RADIUS = 1.5f;
/// Sickle aims its charge until it sets its lane, and then waits this long behind it: from the middle of the lane the
/// hero must go the lane's half and his own, some 1.2 metres.
constexpr float CHARGE_WARNING = 0.6f;
/// About as long as a charge runs.
constexpr float CHARGE_SECONDS = 0.6f;
/// Whiteout's leap comes down where it is marked this long after the mark shows: the hero must go the mark's radius
/// and his own, some 2 metres.
constexpr float YETI_LEAP_WARNING = 0.8f;
/// Ashwing's lane shows for its aim and a little more before it dashes: the hero must go the lane's half and his own
/// and the width of its wings, some 1.4 metres.
constexpr float ASHWING_DASH_WARNING = 0.65f;

void ReshapeHitBox(const Ref<Collider>& box, const HitBox& shape) {
    // A template that names no box leaves the reference empty, and the boss then fights without
    // reshaping.
    if (!box) return;
    box->SetCenter(shape.center);
    box->SetSize(shape.size);
}

}  // namespace

REGISTER_COMPONENT(MiniBoss12);
REGISTER_COMPONENT(MiniBoss10);
REGISTER_COMPONENT(MiniBoss17);

// Sickle

void MiniBoss12::BattleCry() {
    Enemy::BattleCry();
    Self().SetLocalScale(2);
    m_Animator->SetBool("IsFastMove", false);
    ReshapeHitBox(m_BoxAttack, SICKLE_REST);
}

void MiniBoss12::Describe(Fields& fields) {
    Boss::Describe(fields);
    fields("m_BoxAttack", m_BoxAttack);
}

void MiniBoss12::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
    operations("Event_EndAttack", [this] { Event_EndAttack(); });
}

void MiniBoss12::OnControlStart() {
    Enemy::OnControlStart();
    m_IsMoving = true;
}

// `m_AttackID` says which attack is due: 0 the leap, 1 the charge. The other one is not considered
// even when ready, so with the leap due and the hero 3 away, it keeps walking up to him. The turn
// passes on in `OnAttackExit`, after the blow that ends either attack.
void MiniBoss12::OnControlExecute() {
    ExcuseHitAnimation();
    constexpr float LEAST_LEAP = 4;
    // The distance is to the hero's place as the last frame saw it.
    if (m_AttackID == 0 && IsReadyAttack(0) && IsPlayerInRangeAttack(0) &&
        GetDistanceToTarget(m_TargetingPos) >= LEAST_LEAP) {
        m_IsMoving = false;
        return ChangeState<EnemyJumpState>();
    }
    if (m_AttackID == 1 && IsReadyAttack(1) && IsPlayerInRangeAttack(1)) {
        m_IsMoving = false;
        return ChangeState<EnemyChaseState>();
    }
    m_TargetingPos = GetTargetPlayer();
    // It still walks at exactly a step's length, and stands only when closer.
    constexpr float STANDS_WITHIN = 1;
    m_IsMoving = GetDistanceToTarget(m_TargetingPos) >= STANDS_WITHIN;
    if (m_IsMoving) WalkStraight();
}

void MiniBoss12::OnJumpStart() {
    Enemy::OnJumpStart();
    m_Attacked = false;
    m_TurningTime = 0.3f;
    m_IsMoving = false;
    m_AttackID = 0;
}

void MiniBoss12::OnJumpExecute() {
    // The target is renewed until the aim runs out, and the last one becomes the landing spot.
    if (m_TurningTime >= 0) {
        CountDown(m_TurningTime);
        m_TargetingPos = GetTargetPlayer();
        return AIRotateToTarget(m_TargetingPos, false, FAST_TURN);
    }
    if (!m_Attacked) {
        constexpr float HEIGHT = 1;
        constexpr float SECONDS = 0.5f;
        constexpr float DELAY = 0.2f;
        // It can't be hit in the air. The landing switches the collider on, and the attack state
        // switches it off again until the blow.
        m_Collider->SetEnabled(false);
        m_Animator->SetTrigger("IsAttack3");
        m_Attacked = true;
        // The mark lasts for the delay and the flight, 0.2 + 0.5 = 0.7 seconds, and so ends with
        // the landing.
        BossWarning::ShowCircle(m_TargetingPos, LEAP_MARK_RADIUS, DELAY + SECONDS);
        Tween::Jump(GetNode(), m_TargetingPos, HEIGHT, 1, SECONDS)
            .SetEase(Ease::LINEAR)
            .SetDelay(DELAY)
            .OnComplete(this, [this] {
                // A corpse stays out of reach.
                if (!IsDead()) m_Collider->SetEnabled(true);
            });
    }
    // Arrival is judged by distance to the spot and not by the end of the tween.
    if (HasArrived()) ChangeState<EnemyAttackState>();
}

void MiniBoss12::OnChaseStart() {
    Enemy::OnChaseStart();
    m_IsMoving = false;
    AIDisableToMove();
    m_TurningTime = 0.3f;
}

void MiniBoss12::OnChaseExecute() {
    ExcuseHitAnimation();
    if (m_TurningTime > 0) {
        CountDown(m_TurningTime);
        m_TargetingPos = GetTargetPlayer();
        AIRotateToTarget(m_TargetingPos, false, FAST_TURN);
        // This holds in just one frame, the last of the aim. The lane is fixed there and shows for
        // the wait and the run, 0.6 + 0.6 = 1.2 seconds; the target is not renewed afterwards, so
        // the charge keeps to it.
        if (m_TurningTime <= 0) {
            BeginWindUp(CHARGE_WARNING);
            BossWarning::ShowLane(Position(), m_TargetingPos, LANE_WIDTH, CHARGE_WARNING + CHARGE_SECONDS);
        }
        return;
    }
    if (RunWindUp()) return;
    constexpr float CHARGE_FACTOR = 4;
    // Arrival counts from 1.5 away, so the cut is made toward the spot and not on top of it.
    if (HasArrived(1.5f)) {
        m_Animator->SetBool("IsFastMove", false);
        m_IsMoving = false;
        return ChangeState<EnemyAttackState>();
    }
    m_IsMoving = true;
    // Weapon 1 recharges only after the cut, so it stays ready for the whole charge.
    const bool isRushing = IsReadyAttack(1) && IsPlayerInRangeAttack(1);
    // If the hero gets out of weapon 1's range during the charge, it drops from four times the
    // pace to a walk, still toward the same spot.
    TransformMoveToTarget(m_TargetingPos, isRushing ? CHARGE_FACTOR : 1);
    m_Animator->SetBool("IsFastMove", isRushing);
}

void MiniBoss12::OnAttackStart() {
    Enemy::OnAttackStart();
    m_Attacked = false;
    m_TrackingTime = 1.8f;
}

void MiniBoss12::OnAttackExecute() {
    // Out of reach from the wind-up until the blow.
    if (!m_Attacked) m_Collider->SetEnabled(false);
    if (!RunStrike(m_AttackID == 1 ? "IsAttack2" : "IsAttack1")) return;
    // Half the time it walks a random leg before it looks for the next attack.
    if (FlipCoin()) return ChangeState<EnemyMoveRandomState>();
    ChangeState<EnemyControlState>();
}

void MiniBoss12::OnAttackExit() {
    ReloadBothWeapons();
    // Turns 0 into 1 and 1 into 0. Doing it on exit keeps the value steady while the strike uses
    // it to choose its clip.
    m_AttackID = 1 - m_AttackID;
}

void MiniBoss12::Event_Attack() {
    // The event can still arrive from a clip when the boss has died, and would otherwise switch
    // the corpse's collider on.
    if (IsDead()) return;
    m_Collider->SetEnabled(true);
    ReshapeHitBox(m_BoxAttack, BLOW);
}

void MiniBoss12::Event_EndAttack() {
    ReshapeHitBox(m_BoxAttack, SICKLE_REST);
}

void MiniBoss12::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    AIDisableToMove();
    m_TargetingPos = AIRandomNavmeshLocation(7, 5);
    m_IsMoving = true;
}

void MiniBoss12::OnRandomMoveExecute() {
    ExcuseHitAnimation();
    // Only arrival ends this leg; there is no time limit.
    if (HasArrived(0.2f)) {
        m_IsMoving = false;
        return ChangeState<EnemyControlState>();
    }
    m_IsMoving = true;
    WalkStraight();
}

// Whiteout

void MiniBoss10::BattleCry() {
    Enemy::BattleCry();
    Self().SetLocalScale(2);
    ReshapeHitBox(m_BoxCollider, YETI_REST);
}

void MiniBoss10::Describe(Fields& fields) {
    Boss::Describe(fields);
    fields("m_BoxCollider", m_BoxCollider);
}

void MiniBoss10::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
    operations("Event_EndAttack", [this] { Event_EndAttack(); });
}

void MiniBoss10::OnTriggerEnter(Collider& other) {
    Enemy::OnTriggerEnter(other);
    // Contact hurts in this way only during the leap; the base has already handled the contact by
    // then.
    if (IsDead() || !other.HasTag("Player") || !m_IsJumpAttack) return;
    if (const auto victim = other.GetComponent<ITakenDamage>()) {
        victim->OnHit(GetDamage() * BODY_BLOW_FACTOR, {}, DamageType2::IMPACT);
    }
}

// The choice is made at once in the start: the leap first, then the strike, and the chase when
// neither is ready and in range.
void MiniBoss10::OnControlStart() {
    Enemy::OnControlStart();
    m_JumpCount = 0;
    if (IsReadyAttack(0) && IsPlayerInRangeAttack(0)) return ChangeState<EnemyJumpState>();
    if (IsReadyAttack(1) && IsPlayerInRangeAttack(1)) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyChaseState>();
}

void MiniBoss10::OnChaseStart() {
    Enemy::OnChaseStart();
    m_IsMoving = true;
    AIDisableToMove();
}

void MiniBoss10::OnChaseExecute() {
    ExcuseHitAnimation();
    // The chase looks only at weapon 1. A leap that becomes ready meanwhile waits until the
    // control state is entered again.
    if (IsReadyAttack(1) && IsPlayerInRangeAttack(1)) {
        m_IsMoving = false;
        return ChangeState<EnemyAttackState>();
    }
    TrackPlayer();
    TransformMoveToTarget(m_TargetingPos, 1);
}

void MiniBoss10::OnAttackStart() {
    Enemy::OnAttackStart();
    m_TrackingTime = 2.5f;
    m_Attacked = false;
}

void MiniBoss10::OnAttackExecute() {
    if (RunStrike("IsAttack1")) ChangeState<EnemyControlState>();
}

void MiniBoss10::Event_Attack() {
    constexpr float THROWS_BEYOND = 3;
    // Beyond 3 it throws with weapon 1 or 2 by the toss of a coin; nearer, the enlarged box alone
    // does the work.
    if (GetDistanceToTarget(GetTargetPlayer()) > THROWS_BEYOND) FireWeapon(FlipCoin() ? 2 : 1);
    // Both are reloaded even when nothing was thrown, since weapon 1's readiness also opens the
    // next strike.
    ReloadWeapon(1);
    ReloadWeapon(2);
    ReshapeHitBox(m_BoxCollider, BLOW);
}

void MiniBoss10::Event_EndAttack() {
    ReshapeHitBox(m_BoxCollider, YETI_REST);
}

void MiniBoss10::OnJumpStart() {
    Enemy::OnJumpStart();
    AIDisableToMove();
    m_TurningTime = 1.3f;
    // This is the rest after landing, counted only once it has arrived.
    m_TrackingTime = 1;
    m_Attacked = false;
    m_IsMoving = false;
    m_Animator->SetTrigger("IsAttack2");
    m_IsJumpAttack = false;
}

void MiniBoss10::OnJumpExecute() {
    constexpr float SECONDS = 0.5f;
    if (m_TurningTime >= 0) {
        CountDown(m_TurningTime);
        TrackPlayer();
        // Where it will come down is settled as the aim ends, and marked for a while before it leaps.
        if (m_TurningTime < 0) {
            // The wind-up is 0.8 - 0.5 = 0.3 seconds. With the flight of 0.5 that makes the 0.8
            // for which the circle shows, so it lands as the mark ends.
            BeginWindUp(YETI_LEAP_WARNING - SECONDS);
            BossWarning::ShowCircle(m_TargetingPos, LEAP_MARK_RADIUS, YETI_LEAP_WARNING);
        }
        return;
    }
    if (RunWindUp()) return;
    if (!m_Attacked) {
        constexpr float HEIGHT = 2.5f;
        m_Attacked = true;
        m_IsJumpAttack = true;
        Tween::Jump(GetNode(), m_TargetingPos, HEIGHT, 1, SECONDS).SetEase(Ease::IN_CIRC);
    }
    if (!HasArrived()) return;
    // It hurts only while it flies.
    m_IsJumpAttack = false;
    if (!CountDown(m_TrackingTime)) return;
    constexpr float LEAPS_AGAIN_BEYOND = 4;
    // The first landing raises the count to 1 and allows another leap if the hero is at least 4
    // away; the second raises it to 2 and ends the series. The repeat skips the control state,
    // which would clear the count, and so skips its readiness test as well.
    if (++m_JumpCount <= 1 && GetDistanceToTarget(GetTargetPlayer()) >= LEAPS_AGAIN_BEYOND) {
        return ChangeState<EnemyJumpState>();
    }
    m_JumpCount = 0;
    ChangeState<EnemyControlState>();
}

void MiniBoss10::OnJumpExit() {
    ReloadWeapon(0);
}

// Ashwing

void MiniBoss17::BattleCry() {
    Enemy::BattleCry();
    SetHeight(FLIGHT_HEIGHT);
}

void MiniBoss17::OnControlStart() {
    // Control is only a way through for this boss: its attacks are opened from the random move.
    ChangeState<EnemyMoveRandomState>();
}

void MiniBoss17::OnRandomMoveStart() {
    AIDisableToMove();
    m_TargetingPos = WithY(AIRandomNavmeshLocation(6, 5), FLIGHT_HEIGHT);
    m_IsMoving = true;
}

void MiniBoss17::OnRandomMoveExecute() {
    if (IsReadyAttack(1) && IsPlayerInRangeAttack(1)) return ChangeState<EnemyChaseState>();
    WalkStraight();
    if (HasArrived()) ChangeState<EnemyMoveRandomState>();
}

void MiniBoss17::OnChaseStart() {
    Enemy::OnChaseStart();
    AIDisableToMove();
    m_IsMoving = false;
    const Vec3 start = Position();
    // Raising the hero's place to the flight height keeps the dash level.
    const Vec3 hero = WithY(GetTargetPlayer(), FLIGHT_HEIGHT);
    // Through the hero's place and on, at least a dash's length.
    Vec3 end = start + Normalized(hero - start) * std::max(Distance(start, hero), LEAST_DASH);
    // An end inside a wall is pulled back to where the path meets the wall; the height is then set
    // again, as that point may lie at another level.
    if (IsHitWall(end)) end = Utilss::GetHitPointWall(start, end);
    m_TargetingPos = WithY(end, FLIGHT_HEIGHT);
    m_TurningTime = 0.5f;
    m_Attacked = false;
    BeginWindUp(ASHWING_DASH_WARNING, m_TurningTime);
    // The lane covers the aim, the wind-up and 0.4 seconds more for the dash. `BeginWindUp` must
    // come first, because its result is read here.
    BossWarning::ShowLane(start, m_TargetingPos, LANE_WIDTH, m_TurningTime + m_WindUp + 0.4f);
}

void MiniBoss17::OnChaseExecute() {
    ExcuseHitAnimation();
    // The target was settled in the start, so this only turns the body and doesn't follow the
    // hero.
    if (m_TurningTime > 0) {
        CountDown(m_TurningTime);
        return AIRotateToTarget(m_TargetingPos, false, FAST_TURN);
    }
    if (RunWindUp()) return;
    if (HasArrived()) {
        WeaponAt(1).StopAttack();
        // The count is read before `OnChaseExit` advances it. At 1 it dashes again and leaves with
        // 2; at 2 it goes to the attack and leaves with 0, and the attack's exit makes that 1. So
        // two dashes come between one attack and the next.
        if (AttackID > 1) return ChangeState<EnemyAttackState>();
        return ChangeState<EnemyChaseState>();
    }
    constexpr float DASH_FACTOR = 4;
    m_IsMoving = true;
    TransformMoveToTarget(m_TargetingPos, DASH_FACTOR);
    // The weapon is fired once, in the first frame of movement, and runs until the arrival stops
    // it.
    if (m_Attacked) return;
    m_Attacked = true;
    FireWeapon(1);
}

void MiniBoss17::OnChaseExit() {
    AdvanceCount();
}

void MiniBoss17::OnAttackStart() {
    AIDisableToMove();
    m_TrackingTime = 1;
    m_Attacked = false;
    m_IsMoving = false;
}

void MiniBoss17::OnAttackExecute() {
    if (!m_Attacked) {
        m_Attacked = true;
        // Called from code in the first frame; the rest of the second is a pause before it roams
        // again.
        Event_Attack();
    }
    if (CountDown(m_TrackingTime)) ChangeState<EnemyMoveRandomState>();
}

void MiniBoss17::OnAttackExit() {
    AdvanceCount();
}

// Steps through 0, 1, 2 and back to 0, once for each dash and each attack. Both weapons are
// reloaded every time, so a dash opened from the random move waits for weapon 1, while one that
// follows another dash does not.
void MiniBoss17::AdvanceCount() {
    constexpr int COUNTS = 3;
    AttackID = (AttackID + 1) % COUNTS;
    ReloadWeapon(0);
    ReloadWeapon(1);
}

}  // namespace qv
