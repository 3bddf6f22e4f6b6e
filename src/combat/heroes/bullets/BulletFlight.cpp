/*
 * Moves bullets through straight, lobbed, homing and charging flight. A launch method stores the
 * aim and switches the state machine to the state whose handlers here run that flight step by
 * step. Straight, homing and charging flight take their speed from `Accelerate`; a lobbed shell
 * instead uses `m_Speed` as the rate of its own clock. Straight and homing steps also add up
 * towards `MAX_FLYING_DISTANCE`, which ends the bullet.
 */
#include <algorithm>
#include <cmath>

#include "combat/heroes/CurrentHero.h"
#include "combat/heroes/bullets/BulletStates.h"
#include "core/pools/PrefabManager.h"
#include "engine/scene/Time.h"
#include "engine/world/Body.h"
#include "engine/world/Physics.h"
#include "match/entities/IngameEntityManager.h"

namespace qv {
namespace {

constexpr float HOMING_RANGE = 16;
/// Keeps a landing mark above the floor's own decals.
constexpr float MARK_LIFT = 0.03f;
/// A shell meets the floor a frame or two after it passes its target, and its mark stays for the blow.
constexpr float MARK_LINGER = 0.1f;

/// The speed that carries a shell that far. Where no arc can, it is 0 and the shell drops on the spot.
float LaunchSpeed(float distance, float radians) {
    // Near 0 and 90 degrees the sine of twice the angle nears 0, and dividing by it would give a
    // huge or infinite speed.
    constexpr float FLATTEST = 0.001f;
    const float reach = std::sin(2 * radians);
    if (!(distance > 0) || reach < FLATTEST) return 0;
    // Solves range = speed² * sin(2 * angle) / gravity for the speed. With a gravity of 10, a
    // distance of 10 at 45 degrees needs a speed of 10.
    return std::sqrt(distance * Length(Physics::GRAVITY) / reach);
}

}  // namespace

void Bullet::Accelerate() {
    const float speed = m_Speed + m_Accel * Time::Delta();
    // The lower bound is tested first, so a speed below it is raised even where the two bounds
    // cross.
    m_Speed = speed < m_MinSpeed ? m_MinSpeed : std::min(speed, m_MaxSpeed);
}

float Bullet::StepForward() {
    Accelerate();
    const float step = m_Speed * Time::Delta();
    Self().Translate(Self().Forward() * step);
    // A negative speed flies backwards, yet its step still counts as distance flown.
    return std::abs(step);
}

void Bullet::Curve() {
    if (m_TurnAngle == 0) return;
    v3Current = Self().EulerAngles() + Vec3(0, m_TurnAngle, 0);
    Self().SetEulerAngles(v3Current);
}

void Bullet::AddFlyingDistance(float distance) {
    m_FlyingDistance += distance;
    if (m_FlyingDistance >= MAX_FLYING_DISTANCE) Destroy();
}

void Bullet::Settle(float height) {
    if (m_Rigidbody && m_Rigidbody->m_UseGravity) {
        // Gravity and leftover velocity would otherwise carry the body away from the height set
        // below.
        m_Rigidbody->m_UseGravity = false;
        m_Rigidbody->Stop();
    }
    Self().SetPosition(WithY(Position(), height));
    Self().SetLocalEulerAngles(Vec3(0));
    m_StateMachine.SetCurrentState(BulletWaitingState::Instance());
}

void Bullet::FireToward(Vec3 direction, bool IsResetDirectY) {
    // A curving shot must set its angle after the launch, because each launch clears it here.
    m_TurnAngle = 0;
    m_Direction = IsResetDirectY ? WithY(direction, 0) : direction;
    Self().LookAt(Position() + m_Direction);
    v3Current = Self().EulerAngles();
    m_StateMachine.ChangeState(BulletFireForwardState::Instance());
}

void Bullet::OnFiringToward() {
    AddFlyingDistance(StepForward());
    Curve();
}

void Bullet::FireCannonSetup(Vec3 target, float angle, bool isMovePhysic) {
    m_AngleCannonFiring = angle;
    m_IsCannonMovePhysic = isMovePhysic;
    m_TargetPos = target;
    m_StateMachine.ChangeState(BulletFireCannonState::Instance());

    const float radians = angle * DEG_TO_RAD;
    if (isMovePhysic) {
        const Vec3 offset = target - Position();
        const float distance = Length(WithY(offset, 0));
        const float slope = std::tan(radians);
        if (!m_Rigidbody) m_Rigidbody = Self().AddComponent<Body>();
        m_Rigidbody->m_UseGravity = true;
        // The direction climbs by the tangent of the angle, and a height difference counts as
        // distance: a target 10 away and 2 higher, at 45 degrees, is shot at as if 12 away. A
        // target so far below that the sum is not positive gets speed 0.
        m_Rigidbody->m_Velocity =
            Normalized(WithY(offset, distance * slope)) * LaunchSpeed(distance + offset.y / slope, radians);
        return;
    }
    if (m_Rigidbody) m_Rigidbody->m_UseGravity = false;
    m_TargetPos.y = 0;
    // The distance is the slanted one, because the arc is flown in a frame that `LookAt` tilts
    // along the line to the target.
    const float speed = LaunchSpeed(Distance(Position(), m_TargetPos), radians);
    Vx = speed * std::cos(radians);
    Vy = speed * std::sin(radians);
    Self().LookAt(m_TargetPos);
    m_DeltaTimeCannon = 0;
    MarkLanding();
}

void Bullet::MarkLanding() const {
    const auto pools = PrefabManager::Instance();
    // Without a positive speed and rise the shell never comes down on its mark, and the division
    // below needs the speed.
    if (!m_LandingMark || !pools || !(m_Speed > 0) || !(Vy > 0)) return;
    // The arc comes back to its line, at the target, after twice its rise, on a clock `m_Speed` times as fast.
    const float seconds = 2 * Vy / Length(Physics::GRAVITY) / m_Speed + MARK_LINGER;
    if (const auto mark = pools->SpawnPool(m_LandingMark.Name(), WithY(m_TargetPos, MARK_LIFT)))
        pools->DespawnPool(mark, seconds);
}

void Bullet::OnFiringCannon() {
    if (m_IsCannonMovePhysic) return;
    // `m_Speed` scales time and not distance: at 2 the shell flies the same arc in half the time.
    // It must stay constant in flight, or the mark would vanish at the wrong moment.
    const float elapsed = m_Speed * Time::Delta();
    const Vec3 velocity{0, Vy + Physics::GRAVITY.y * m_DeltaTimeCannon, Vx};
    Self().Translate(Self().Rotation() * (velocity * elapsed));
    m_DeltaTimeCannon += elapsed;
}

void Bullet::FireChasingRocket(Ref<IngameObject> target) {
    m_Target = target;
    m_StateMachine.ChangeState(BulletChasingRocket::Instance());
}

void Bullet::OnChasingRocketStart() {
    if (m_Target) return;
    FindNewTarget();
    m_CurrentChasingTime = m_StartChasingTime;
}

void Bullet::FindNewTarget() {
    m_Target = IngameEntityManager::Instance()->GetRandomObjectInRanger(GetNode(), m_TargetType, HOMING_RANGE);
}

Vec3 Bullet::moveToTarget(Vec3 point) {
    const Vec3 delta = point - Position();
    m_Direction = Normalized(delta);
    Accelerate();
    // The cap keeps a fast bullet from overshooting the point.
    return m_Direction * std::min(m_Speed * Time::Delta(), Length(delta));
}

void Bullet::OnChasingRocketExecute() {
    const bool isLocked = m_Target && !m_Target->IsDeactive() && !m_Target->IsDead();
    Vec3 ahead = Self().Forward();
    // A dummy is only a stopgap: each step looks for another target and takes the dummy back if
    // there is none.
    if (isLocked && m_Target->m_IngameType == IngameType::DUMMY_TARGET) {
        const Ref<IngameObject> dummy = m_Target;
        FindNewTarget();
        if (!m_Target) m_Target = dummy;
    } else if (m_Target && !isLocked) {
        FindNewTarget();
        // The target is lost, so this step keeps the last heading. A replacement is not faced
        // until the next step finds it locked.
        ahead = m_Direction * 2.f;
    }
    const Vec3 step = moveToTarget(Position() + ahead);
    Self().Translate(step);
    AddFlyingDistance(Length(step));
    if (isLocked) Self().LookAt(m_Target->Position());
}

void Bullet::OnSetupFireCharse(Vec3 direction, float timeCharseStart, float timeCharseEnd) {
    m_Direction = WithY(direction, 0);
    m_TimeCharseStart = timeCharseStart;
    m_TimeCharseEnd = timeCharseEnd;
    m_DeltaTimeCharsing = 0;
    m_StateMachine.ChangeState(BulletFireCharseState::Instance());
}

void Bullet::OnFiringCharse() {
    Accelerate();
    m_DeltaTimeCharsing += Time::Delta();
    // Only inside this window does the charge follow the hero. Before it the launch direction
    // holds, and after it the last one taken.
    if (m_DeltaTimeCharsing > m_TimeCharseStart && m_DeltaTimeCharsing <= m_TimeCharseEnd) {
        if (const Ref<Node> hero = CurrentHeroNode()) m_Direction = WithY(hero->Position() - Position(), 0);
    }
    Self().Translate(Normalized(m_Direction) * (m_Speed * Time::Delta()));
}

}  // namespace qv
