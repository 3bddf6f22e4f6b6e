/*
 * Drives ten enemies that roam in short legs and chase the hero; eight of them also strike, the
 * other two harm by touch. Each enemy is a set of hooks grouped by state: a start hook sets the
 * target, timer and flags, and an execute hook moves the enemy and picks the next state through
 * ChangeState. m_TargetingPos and m_IsMoving carry a leg from one hook to the other, with
 * m_TrackingTime where the leg is timed. Shots come from the Event_ methods, which Expose offers
 * by name. Straight walking and the navigation agent are separate ways to move, so hooks switch
 * the agent off or on when the way changes.
 */
#include "combat/enemies/kinds/roaming/RoamingChasers.h"

#include <algorithm>

#include "combat/enemies/EnemyStates.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/Animator.h"
#include "match/IngameManager.h"

namespace qv {
namespace {

/// Where a leg may end: a random point between `least` and `most` units away.
struct Ring {
    // The larger bound comes first, and the constants below rely on that order: {6, 4} means a
    // point 4 to 6 units away. Swapping the fields would silently reverse every ring.
    float most;
    float least;
};

constexpr Ring ENEMY9_RING{6, 4};
constexpr float ENEMY9_LEG_SECONDS = 3;
constexpr float ENEMY9_STRIKE_SECONDS = 1.5f;

constexpr float ENEMY10_SCALE = 0.8f;
constexpr Ring ENEMY10_RING{5, 4};
constexpr float ENEMY10_LEG_SECONDS = 2.5f;
constexpr float ENEMY10_STRIKE_SECONDS = 1.5f;

constexpr float ENEMY21_HEIGHT = 2.2f;
constexpr Ring ENEMY21_RING{4, 3};
constexpr float ENEMY21_LEG_SECONDS = 2.5f;
constexpr float ENEMY21_STRIKE_SECONDS = 1.5f;

constexpr float ENEMY27_HEIGHT = 1.5f;
constexpr Ring ENEMY27_RING{5, 4};
constexpr float ENEMY27_STRIKE_SECONDS = 1;

constexpr Ring ENEMY29_RING{5, 3};
constexpr float ENEMY29_LEG_SECONDS = 3;
constexpr float ENEMY29_STRIKE_SECONDS = 1;

constexpr Ring ENEMY32_RING{4, 3};
constexpr float ENEMY32_STRIKE_SECONDS = 2;
/// The share of its sight within which it breaks into a run.
constexpr float ENEMY32_RUN_SHARE = 0.8f;
constexpr float ENEMY32_STANDING_DISTANCE = 1.2f;

constexpr Ring ENEMY33_RING{5, 4};

// The upper bound of Enemy35's legs switches between these two while the lower stays at 2, so a
// far leg ends 2 to 5 units away and a near one 2 to 2.5.
constexpr float ENEMY35_FAR_LEG = 5;
constexpr float ENEMY35_NEAR_LEG = 2.5f;
constexpr float ENEMY35_LEAST_LEG = 2;
constexpr float ENEMY35_LEG_SECONDS = 3;
constexpr float ENEMY35_STRIKE_SECONDS = 2;

constexpr Ring ENEMY36_RING{5, 4};
constexpr float ENEMY36_LEG_SECONDS = 3;
constexpr float ENEMY36_STRIKE_SECONDS = 2;

constexpr Ring ENEMY38_RING{4, 2};
constexpr float ENEMY38_LEG_SECONDS = 3;

}  // namespace

REGISTER_COMPONENT(Enemy9);
REGISTER_COMPONENT(Enemy10);
REGISTER_COMPONENT(Enemy21);
REGISTER_COMPONENT(Enemy27);
REGISTER_COMPONENT(Enemy29);
REGISTER_COMPONENT(Enemy32);
REGISTER_COMPONENT(Enemy33);
REGISTER_COMPONENT(Enemy35);
REGISTER_COMPONENT(Enemy36);
REGISTER_COMPONENT(Enemy38);

// Enemy9

void Enemy9::Expose(Operations& operations) {
    // The string is the name by which the strike is reached, so it must stay the same as the one
    // its callers use. The lambda holds a bare this, so the operation must not be called after the
    // enemy is gone.
    operations("Event_Attack", [this] { Event_Attack(); });
}

void Enemy9::OnControlStart() {
    Enemy::OnControlStart();
    AIDisableToMove();
    m_IsMoving = false;
    ChangeState<EnemyMoveRandomState>();
}

void Enemy9::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY9_RING.most, ENEMY9_RING.least);
    AIDisableToMove();
    m_IsMoving = true;
    m_TrackingTime = ENEMY9_LEG_SECONDS;
    // Pairs with IsNewHitDamage in the execute hook: the mark is renewed with each leg, so a hit
    // from an earlier leg does not start a chase in this one.
    SaveHpCheck();
}

void Enemy9::OnRandomMoveExecute() {
    Enemy::OnRandomMoveExecute();
    // Whoever hurts it is chased at once, from however far.
    if (IsNewHitDamage()) return ChangeState<EnemyChaseState>();
    WalkStraight();
    if (!IsLegOver()) return;
    // Changing to the state it is already in is how a new leg begins: OnRandomMoveStart has to run
    // again to pick a fresh point and refill the timer. The other roamers here rely on this too.
    if (IsPlayerDied() || !IsPlayerInRangeDetect()) return ChangeState<EnemyMoveRandomState>();
    ChangeState<EnemyChaseState>();
}

void Enemy9::OnChaseExecute() {
    Enemy::OnChaseExecute();
    // The change of state is returned so that nothing below still steers the agent or starts a
    // strike for a state that has just been left.
    if (!IsPlayerInRangeDetect()) return ChangeState<EnemyMoveRandomState>();
    if (!IsPlayerInRangeAttack(0)) return Pursue(GetTargetPlayer());
    StopAgent();
    // With the hero in range but the weapon not ready, no state changes: it stands still and asks
    // again next frame. Enemy10 goes off to roam in the same case.
    if (IsReadyAttack(0)) ChangeState<EnemyAttackState>();
}

void Enemy9::OnAttackStart() {
    Enemy::OnAttackStart();
    BeginStrike(ENEMY9_STRIKE_SECONDS);
}

void Enemy9::OnAttackExecute() {
    // The aim is renewed every frame, so the strike follows a hero who sidesteps. Enemy10 is
    // instead given the hero's position once, at the start.
    RotateToward(PlayerPosition());
    if (RunStrikeOfEitherType()) ChangeState<EnemyChaseState>();
}

void Enemy9::Event_Attack() {
    FireWeapon(0);
}

// Enemy10

void Enemy10::Expose(Operations& operations) {
    operations("Event_Attack3", [this] { Event_Attack3(); });
}

void Enemy10::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    // Set after the base call, so this size is the one that stays whatever the base does to the
    // scale.
    Self().SetLocalScale(ENEMY10_SCALE);
}

void Enemy10::OnControlStart() {
    Enemy::OnControlStart();
    AIDisableToMove();
    m_IsMoving = false;
    ChangeState<EnemyMoveRandomState>();
}

void Enemy10::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY10_RING.most, ENEMY10_RING.least);
    AIDisableToMove();
    m_IsMoving = true;
    m_TrackingTime = ENEMY10_LEG_SECONDS;
}

void Enemy10::OnRandomMoveExecute() {
    Enemy::OnRandomMoveExecute();
    WalkStraight();
    // A leg ends at whichever comes first, 2.5 seconds or coming near the point, so one that is
    // blocked on its way still gets a new target.
    const bool isTimedOut = CountDown(m_TrackingTime);
    // Asked in every frame of the leg, before its end is tested, so a strike can cut the leg short
    // without a chase.
    if (CanAttack()) return ChangeState<EnemyAttackState>();
    if (!isTimedOut && !HasArrived(NEARLY_ARRIVED)) return;
    m_IsMoving = false;
    // The coin is tossed only when the hero is within sight. Out of sight it roams again for
    // certain; in sight it chases about half the time.
    if (IsPlayerInRangeDetect() && FlipCoin()) return ChangeState<EnemyChaseState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy10::OnChaseExecute() {
    Enemy::OnChaseExecute();
    // It never gives up: the chase ends only in range.
    if (!IsPlayerInRangeAttack(0)) return Pursue(GetTargetPlayer());
    StopAgent();
    if (IsReadyAttack(0)) return ChangeState<EnemyAttackState>();
    // In range but not ready, it walks another leg instead of waiting beside the hero.
    ChangeState<EnemyMoveRandomState>();
}

void Enemy10::OnAttackStart() {
    Enemy::OnAttackStart();
    BeginStrike(ENEMY10_STRIKE_SECONDS);
    BeginTurn(GetTargetPlayer());
}

void Enemy10::OnAttackExecute() {
    // The turn comes first: RunStrike is not reached until the turn phase is over, so the strike
    // does not play while it still faces away.
    if (RunTurnPhase()) return;
    if (RunStrike("IsAttack")) ChangeState<EnemyMoveRandomState>();
}

void Enemy10::OnAttackExit() {
    // Event_Attack3 may have fired either weapon, while the chase asks only weapon 0 whether it is
    // ready. Reloading both makes the wait the same whichever one fired.
    ReloadBothWeapons();
}

void Enemy10::Event_Attack3() {
    FireWeapon(FlipCoin() ? 1 : 0);
}

// Enemy21

void Enemy21::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void Enemy21::BattleCry() {
    Enemy::BattleCry();
    SetHeight(ENEMY21_HEIGHT);
}

void Enemy21::OnControlStart() {
    ChangeState<EnemyMoveRandomState>();
}

void Enemy21::OnRandomMoveStart() {
    AIDisableToMove();
    // The random point belongs to the floor's navigation mesh. Lifting it to the flying height
    // keeps the walk level; otherwise the flyer would sink towards the floor along the leg.
    m_TargetingPos = WithY(AIRandomNavmeshLocation(ENEMY21_RING.most, ENEMY21_RING.least), ENEMY21_HEIGHT);
    m_IsMoving = true;
    m_TrackingTime = ENEMY21_LEG_SECONDS;
}

void Enemy21::OnRandomMoveExecute() {
    WalkStraight();
    if (!IsLegOver()) return;
    if (IsPlayerDied() || !IsPlayerInRangeDetect()) return ChangeState<EnemyMoveRandomState>();
    ChangeState<EnemyChaseState>();
}

void Enemy21::OnChaseStart() {
    AIDisableToMove();
    // The hero's position is taken once per hop and not renewed while it flies, so a hop goes to
    // where the hero stood. The next hop, started by entering this state again, takes a new one.
    m_TargetingPos = WithY(GetTargetPlayer(), ENEMY21_HEIGHT);
}

void Enemy21::OnChaseExecute() {
    if (IsPlayerInRangeAttack(0)) {
        // In range it hangs in place, and the hop resumes from the same target if the hero steps
        // out of range before the weapon is ready.
        m_IsMoving = false;
        if (IsReadyAttack(0)) ChangeState<EnemyAttackState>();
    } else {
        WalkStraight();
        m_IsMoving = true;
    }
    // A hop that has landed starts the next one, even from an attack begun in this frame.
    if (HasArrived()) ChangeState<EnemyChaseState>();
}

void Enemy21::OnAttackStart() {
    BeginStrike(ENEMY21_STRIKE_SECONDS);
}

void Enemy21::OnAttackExecute() {
    // Unlike a hop, the strike renews its target every frame. Overwriting the hop's end point does
    // no harm, since the roaming leg that follows picks its own.
    m_TargetingPos = WithY(GetTargetPlayer(), ENEMY21_HEIGHT);
    RotateToward(m_TargetingPos);
    if (RunStrikeOfEitherClip()) ChangeState<EnemyMoveRandomState>();
}

void Enemy21::Event_Attack() {
    FireWeapon(0);
}

// Enemy27

void Enemy27::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void Enemy27::BattleCry() {
    Enemy::BattleCry();
    SetHeight(ENEMY27_HEIGHT);
}

void Enemy27::OnControlStart() {
    Enemy::OnControlStart();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy27::OnRandomMoveStart() {
    m_TargetingPos = WithY(AIRandomNavmeshLocation(ENEMY27_RING.most, ENEMY27_RING.least), ENEMY27_HEIGHT);
    AIDisableToMove();
    // No timer is set here: this leg ends only on arrival.
    m_IsMoving = true;
}

void Enemy27::OnRandomMoveExecute() {
    WalkStraight();
    // Sight plays no part in what follows. At scale 1 each leg leads to a chase however far the
    // hero is; at 0.8, say, it leads to another leg.
    if (!HasArrived()) return;
    // A shrunken one only roams.
    if (Self().LocalScale().x >= 1) return ChangeState<EnemyChaseState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy27::OnChaseExecute() {
    if (!IsPlayerInRangeAttack(0)) {
        // The roaming leg switched the agent off and the branch below stops it, so it has to be
        // started here, in the frame that needs it. This also resumes the chase when the hero
        // steps back out of range.
        StartAgent();
        AIMoveToTarget(WithY(PlayerPosition(), ENEMY27_HEIGHT), 1);
        return;
    }
    StopAgent();
    if (IsReadyAttack(0)) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy27::OnAttackStart() {
    BeginStrike(ENEMY27_STRIKE_SECONDS);
}

void Enemy27::OnAttackExecute() {
    RotateToward(PlayerPosition());
    if (RunStrike("IsAttack")) ChangeState<EnemyChaseState>();
}

void Enemy27::Event_Attack() {
    FireWeapon(0);
}

// Enemy29

void Enemy29::Expose(Operations& operations) {
    operations("Event_Fire", [this] { Event_Fire(); });
}

void Enemy29::OnControlStart() {
    ChangeState<EnemyIdleState>();
}

void Enemy29::OnIdleStart() {
    StopAgent();
}

void Enemy29::OnIdleExecute() {
    Enemy::OnIdleExecute();
    if (IsPlayerInRangeDetect()) ChangeState<EnemyChaseState>();
}

void Enemy29::OnRandomMoveStart() {
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY29_RING.most, ENEMY29_RING.least);
    // These legs follow the navigation agent, not a straight line, so the agent must be running
    // before the execute hook gives it the point.
    StartAgent();
    m_TrackingTime = ENEMY29_LEG_SECONDS;
}

void Enemy29::OnRandomMoveExecute() {
    AIMoveToTarget(m_TargetingPos, 1);
    if (!IsLegOver()) return;
    // Only the hero's death keeps it roaming. Having woken once, it hunts again after each leg
    // without asking whether the hero is in sight.
    if (IsPlayerDied()) return ChangeState<EnemyMoveRandomState>();
    ChangeState<EnemyChaseState>();
}

void Enemy29::OnChaseStart() {
    StartAgent();
}

void Enemy29::OnChaseExecute() {
    Enemy::OnChaseExecute();
    Pursue(GetTargetPlayer());
    // Losing sight of the hero does not end this chase; only coming into attack range does, and
    // then it either strikes or takes a random leg.
    if (!IsPlayerInRangeAttack(0)) return;
    if (IsReadyAttack(0)) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy29::OnAttackStart() {
    BeginStrike(ENEMY29_STRIKE_SECONDS);
}

void Enemy29::OnAttackExecute() {
    RotateToward(PlayerPosition());
    // Back to idle, not to the chase: after each strike the hero has to be in sight again before
    // the hunt goes on.
    if (RunStrike("IsFire")) ChangeState<EnemyIdleState>();
}

void Enemy29::Event_Fire() {
    FireBothWeapons();
}

// Enemy32

void Enemy32::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void Enemy32::BattleCry(float delayTime) {
    Enemy::BattleCry(delayTime);
    Self().SetLocalScale(1);
    // The run flag and the speed outlast a life in this object, so both are put back to a walk
    // before the next one starts.
    IsRun = false;
    m_Movement.moveSpeed = m_Movement.maxSpeed;
}

void Enemy32::OnUpdate() {
    Enemy::OnUpdate();
    if (m_Animator) m_Animator->SetBool("IsRun", IsRun);
    // maxSpeed is the walking speed here, and the run climbs to three times that. With maxSpeed 2
    // and accel 4, the speed goes from 2 to 6 in one second. The clamp stops it at exactly 6, so
    // the test below fails in the next frame.
    const float topSpeed = TOP_SPEED_FACTOR * m_Movement.maxSpeed;
    if (!IsRun) {
        m_Movement.moveSpeed = m_Movement.maxSpeed;
    } else if (m_Movement.moveSpeed < topSpeed) {
        // Once it reaches the top, the next frame drops it back to a walk and the run builds up again.
        m_Movement.moveSpeed = std::clamp(m_Movement.moveSpeed + m_Movement.accel * Time::Delta(), 0.f, topSpeed);
    } else {
        m_Movement.moveSpeed = m_Movement.maxSpeed;
    }
}

void Enemy32::OnControlStart() {
    Enemy::OnControlStart();
    StartAgent();
}

void Enemy32::OnControlExecute() {
    Enemy::OnControlExecute();
    // Both choices are the roaming state, so whichever one is taken, it starts by roaming.
    OnControlWithSavePoint(EnemyMoveRandomState::Instance(), EnemyMoveRandomState::Instance());
}

void Enemy32::OnRandomMoveStart() {
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY32_RING.most, ENEMY32_RING.least);
    AIDisableToMove();
    // OnUpdate reads this flag, so clearing it is enough to bring both the clip and the speed back
    // to a walk.
    IsRun = false;
    m_IsMoving = true;
}

void Enemy32::OnRandomMoveExecute() {
    WalkStraight();
    if (!HasArrived(NEARLY_ARRIVED)) return;
    if (IsPlayerInRangeDetect()) return ChangeState<EnemyChaseState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy32::OnChaseStart() {
    StartAgent();
}

void Enemy32::OnChaseExecute() {
    Enemy::OnChaseExecute();
    // Kept in the member, not in a local, because the strike goes on turning to this point after
    // the chase has ended.
    m_TargetingPos = GetTargetPlayer();
    const float distance = GetDistanceToTarget(m_TargetingPos);
    // With a detect range of 10 it starts to run once the hero is nearer than 8. The run does not
    // stop if the hero draws away again; only a strike, a roaming leg or a new life clears it.
    if (distance < ENEMY32_RUN_SHARE * m_DetectRange && !IsRun) IsRun = true;
    if (!IsPlayerInRangeDetect()) return ChangeState<EnemyMoveRandomState>();
    if (CanAttack()) return ChangeState<EnemyAttackState>();
    // Asked after the attack test, so this covers an enemy already beside the hero whose strike is
    // not possible yet: it waits there and does not push on into the hero.
    if (distance <= ENEMY32_STANDING_DISTANCE) return StopAgent();
    Pursue(m_TargetingPos);
}

void Enemy32::OnAttackStart() {
    Enemy::OnAttackStart();
    BeginStrike(ENEMY32_STRIKE_SECONDS);
    IsRun = false;
}

void Enemy32::OnAttackExecute() {
    // At where it last saw the hero while it ran.
    RotateToward(m_TargetingPos);
    if (RunStrike("IsAttack")) ChangeState<EnemyChaseState>();
}

void Enemy32::Event_Attack() {
    FireWeapon(0);
}

// Enemy33

void Enemy33::OnFirstFrame() {
    // Only in a match: a picture of it, or a pool filled ahead of time, has nothing to fight.
    if (IngameManager::Instance()) BattleCry();
}

void Enemy33::OnControlStart() {
    Enemy::OnControlStart();
    StartAgent();
}

void Enemy33::OnControlExecute() {
    Enemy::OnControlExecute();
    OnControlWithSavePoint(EnemyMoveRandomState::Instance(), EnemyMoveRandomState::Instance());
}

void Enemy33::OnRandomMoveStart() {
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY33_RING.most, ENEMY33_RING.least);
    AIDisableToMove();
    m_IsMoving = true;
}

void Enemy33::OnRandomMoveExecute() {
    WalkStraight();
    if (!HasArrived()) return;
    if (IsPlayerInRangeDetect()) return ChangeState<EnemyChaseState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy33::OnChaseStart() {
    StartAgent();
}

void Enemy33::OnChaseExecute() {
    Pursue(GetTargetPlayer());
    // There is no attack state to go to, so losing sight of the hero is the only way out of this
    // chase.
    if (!IsPlayerInRangeDetect()) ChangeState<EnemyMoveRandomState>();
}

// Enemy35

void Enemy35::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void Enemy35::OnControlStart() {
    Enemy::OnControlStart();
    AIDisableToMove();
    RandomMoveDistance = ENEMY35_FAR_LEG;
    m_IsMoving = false;
    ChangeState<EnemyMoveRandomState>();
}

void Enemy35::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    // The upper bound is set by the state it came from, so it must be given a value before the
    // first leg; OnControlStart does that.
    m_TargetingPos = AIRandomNavmeshLocation(RandomMoveDistance, ENEMY35_LEAST_LEG);
    AIDisableToMove();
    m_IsMoving = true;
    m_TrackingTime = ENEMY35_LEG_SECONDS;
}

void Enemy35::OnRandomMoveExecute() {
    Enemy::OnRandomMoveExecute();
    WalkStraight();
    // It goes to the chase without asking for sight. If the hero is not there, the chase sends it
    // back at once, on a far leg.
    if (IsLegOver(NEARLY_ARRIVED)) ChangeState<EnemyChaseState>();
}

void Enemy35::OnChaseExecute() {
    Enemy::OnChaseExecute();
    if (!IsPlayerInRangeDetect()) {
        // Having lost the hero, it searches widely again. Until this happens, the short legs set
        // by a strike stay in force.
        RandomMoveDistance = ENEMY35_FAR_LEG;
        return ChangeState<EnemyMoveRandomState>();
    }
    if (!IsPlayerInRangeAttack(0)) return Pursue(GetTargetPlayer());
    StopAgent();
    if (IsReadyAttack(0)) ChangeState<EnemyAttackState>();
}

void Enemy35::OnAttackStart() {
    Enemy::OnAttackStart();
    BeginStrike(ENEMY35_STRIKE_SECONDS);
    BeginTurn(GetTargetPlayer());
}

void Enemy35::OnAttackExecute() {
    if (RunTurnPhase()) return;
    if (!RunStrikeOfEitherClip()) return;
    // A strike is followed by a leg of at most 2.5 units, which keeps it close enough to take up
    // the chase again.
    RandomMoveDistance = ENEMY35_NEAR_LEG;
    ChangeState<EnemyMoveRandomState>();
}

void Enemy35::Event_Attack() {
    FireWeapon(0);
}

// Enemy36

void Enemy36::Expose(Operations& operations) {
    operations("Event_Attack", [this] { Event_Attack(); });
}

void Enemy36::OnControlStart() {
    Enemy::OnControlStart();
    AIDisableToMove();
    m_IsMoving = false;
    ChangeState<EnemyMoveRandomState>();
}

void Enemy36::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY36_RING.most, ENEMY36_RING.least);
    AIDisableToMove();
    m_IsMoving = true;
    m_TrackingTime = ENEMY36_LEG_SECONDS;
}

void Enemy36::OnRandomMoveExecute() {
    Enemy::OnRandomMoveExecute();
    // Asked before the step, so a clear shot ends the leg in that frame. The line of fire is
    // tested only here; the chase goes by range and readiness.
    if (CanAttack() && IsCanFireThroughWall(GetTargetPlayer())) return ChangeState<EnemyAttackState>();
    WalkStraight();
    if (!IsLegOver(NEARLY_ARRIVED)) return;
    if (IsPlayerInRangeDetect()) return ChangeState<EnemyChaseState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy36::OnChaseExecute() {
    Enemy::OnChaseExecute();
    if (!IsPlayerInRangeAttack(0)) return Pursue(GetTargetPlayer());
    StopAgent();
    if (IsReadyAttack(0)) return ChangeState<EnemyAttackState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy36::OnAttackStart() {
    Enemy::OnAttackStart();
    BeginStrike(ENEMY36_STRIKE_SECONDS);
}

void Enemy36::OnAttackExecute() {
    TrackPlayer();
    if (RunStrike("IsFire")) ChangeState<EnemyMoveRandomState>();
}

void Enemy36::OnAttackExit() {
    // Swaps 0 and 1, so attackID must hold one of these two. The swap waits for the end of the
    // strike, so each Event_Attack within one strike fires the same weapon.
    attackID = 1 - attackID;
    // The chase asks weapon 0 even when weapon 1 is next, so both are reloaded to keep that answer
    // valid for either.
    ReloadBothWeapons();
}

void Enemy36::Event_Attack() {
    FireWeapon(attackID);
}

// Enemy38

void Enemy38::OnControlStart() {
    Enemy::OnControlStart();
    StartAgent();
}

void Enemy38::OnControlExecute() {
    Enemy::OnControlExecute();
    OnControlWithSavePoint(EnemyMoveRandomState::Instance(), EnemyMoveRandomState::Instance());
}

void Enemy38::OnRandomMoveStart() {
    Enemy::OnRandomMoveStart();
    m_TargetingPos = AIRandomNavmeshLocation(ENEMY38_RING.most, ENEMY38_RING.least);
    AIDisableToMove();
    m_IsMoving = true;
    m_TrackingTime = ENEMY38_LEG_SECONDS;
}

void Enemy38::OnRandomMoveExecute() {
    Enemy::OnRandomMoveExecute();
    WalkStraight();
    if (!IsLegOver(NEARLY_ARRIVED)) return;
    if (IsPlayerInRangeDetect()) return ChangeState<EnemyChaseState>();
    ChangeState<EnemyMoveRandomState>();
}

void Enemy38::OnChaseStart() {
    StartAgent();
}

void Enemy38::OnChaseExecute() {
    Enemy::OnChaseExecute();
    // Sight is tested before the pursuit, so the agent gets no new goal in the frame that returns
    // it to roaming.
    if (!IsPlayerInRangeDetect()) return ChangeState<EnemyMoveRandomState>();
    Pursue(GetTargetPlayer());
}

}  // namespace qv
