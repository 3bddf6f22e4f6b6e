/*
 * Moves a companion between random spots around the hero and gives its subclasses the tools to
 * aim, trace walls and sound their shots. InitDrone arms the guns and BindCharacter supplies the
 * hero; until then OnRunning does no more than the base creature's step. Each spot is picked on a
 * ring around the hero, cut short at walls and kept in m_CurrentTargetPos, toward which OnRunning
 * glides.
 */
#include "combat/heroes/drones/Drone.h"

#include "combat/heroes/Character.h"
#include "combat/heroes/drones/DroneStates.h"
#include "combat/heroes/weapons/Weapon.h"
#include "core/registries/SoundManager.h"
#include "core/utility/Utilss.h"
#include "data/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/world/Navigation.h"

namespace qv {
namespace {

constexpr float FOLLOW_PAUSE = 1;
constexpr int NEAREST_SPOT = 3;
constexpr int FARTHEST_SPOT = 5;
/// How far a new spot lies from the drone, at the least.
constexpr float SPOT_DISTANCE = 3;
constexpr int SPOT_ATTEMPTS = 30;
constexpr float RING_WIDTH = 1;
// The glide covers only a share of the gap each frame, so it needs a tolerance to count as
// arrived.
constexpr float ARRIVAL_DISTANCE = 0.1f;
constexpr float AIM_DEGREES_PER_SECOND = 200;

}  // namespace

REGISTER_COMPONENT(Drone);

void Drone::Describe(Fields& fields) {
    Creature::Describe(fields);
    fields("m_DroneID", m_DroneID);
    fields("m_Weapons", m_Weapons);
    fields("m_ShotSound", m_ShotSound);
}

void Drone::OnUpdate() {
    m_StateMachine.Update();
}

void Drone::Init() {
    IngameObject::Init();
    InitStateMachine();
}

void Drone::InitStateMachine() {
    m_StateMachine.SetCurrentState(DroneWaitState::Instance());
    m_StateMachine.SetGlobalState(DroneGlobalState::Instance());
}

// A gun without a row stays unarmed: a drone that cannot shoot is better than a match that stops.
void Drone::InitDrone(int id, const std::vector<int>& weaponIDs) {
    for (size_t i = 0; i < m_Weapons.size(); ++i) {
        // Guns and rows are matched by position. With two guns and one ID, the second gun gets no
        // row and is logged as gun 2; surplus IDs are ignored.
        const WeaponConfigData* config =
            i < weaponIDs.size() ? GameData::Instance()->GetDroneWeaponConfigData(weaponIDs[i]) : nullptr;
        if (!config) {
            Log::Error("{}: drone {} has no drone weapon row for its gun {}", Self().Path(), id, i + 1);
            continue;
        }
        m_Weapons[i]->Init(config->id, 1, 1, this, nullptr);
        m_Weapons[i]->InitWeapon(*config);
    }
}

void Drone::BindCharacter(Ref<Character> character, std::shared_ptr<DronePoint> dronePoint) {
    m_Character = character;
    m_DronePoint = std::move(dronePoint);
    // A spot is chosen at once, so the drone does not glide toward a stale one. The character must
    // not be null.
    m_CurrentTargetPos = AIRandomNavmeshLocation(
        character->GetNode(), static_cast<float>(Random::Range(NEAREST_SPOT, FARTHEST_SPOT + 1)), SPOT_DISTANCE);
}

void Drone::OnRunning() {
    Creature::OnRunning();
    if (!m_Character) return;
    const float deltaTime = Time::Delta();
    m_DelayFollow -= deltaTime;
    // Both conditions must hold. From 3 units away the glide needs about 3.4 s to come within 0.1,
    // so arrival usually decides, not the pause of one second.
    if (m_DelayFollow <= 0 && Recovered()) {
        m_DelayFollow = FOLLOW_PAUSE;
        m_CurrentTargetPos = AIRandomNavmeshLocation(
            m_Character->GetNode(), static_cast<float>(Random::Range(NEAREST_SPOT, FARTHEST_SPOT + 1)), SPOT_DISTANCE);
    }
    // A share of the gap each frame: it glides in fast and settles slowly.
    Self().SetPosition(Lerp(Position(), m_CurrentTargetPos, deltaTime));
}

void Drone::OnWeaponRunning() {
    const float deltaTime = Time::Delta();
    for (const auto& weapon : m_Weapons) weapon->OnRunning(deltaTime);
}

void Drone::OnAimingTarget() {
    if (m_Target) AIRotateToTarget(m_Target->GetNode(), false, AIM_DEGREES_PER_SECOND);
}

void Drone::AIRotateToTarget(Ref<Node> target, bool isImmediate, float rotateSpeed) {
    // The height difference is kept, so the drone also tilts toward a target below it.
    const Vec3 direction = target->Position() - Position();
    if (direction == Vec3(0)) return;
    const Quat wanted = LookRotation(Normalized(direction));
    Self().SetRotation(isImmediate ? wanted : RotateTowards(Self().Rotation(), wanted, rotateSpeed * Time::Delta()));
}

float Drone::GetDistanceToTarget(Vec3 target) const {
    return Distance(Position(), WithY(target, Position().y));
}

bool Drone::IsHitWall(Vec3 target) const {
    // The trace runs at the drone's height and yields a point only where something stops it.
    return Navigation::Trace(Position(), WithY(target, Position().y)).has_value();
}

Vec3 Drone::GetHitPointWall(Vec3 target) const {
    const float height = Position().y;
    const auto stop = Navigation::Trace(Position(), WithY(target, height));
    // A clear path gives back the target itself, at the drone's height.
    return WithY(stop ? *stop : target, height);
}

Vec3 Drone::AIRandomNavmeshLocation(Ref<Node> root, float radius, float mindistance) const {
    for (int attempt = 0; attempt < SPOT_ATTEMPTS; ++attempt) {
        Vec3 candidate = AIRandomLocation(root, radius);
        if (IsHitWall(candidate)) candidate = GetHitPointWall(candidate);
        // The distance is tested after the cut at the wall: a candidate 5 units away that a wall
        // shortens to 2 is rejected, while one shortened to 3.5 is taken.
        if (GetDistanceToTarget(candidate) >= mindistance) return WithY(candidate, Position().y);
    }
    // With no spot found, the drone's own position counts as reached, so it hovers and searches
    // again after the pause.
    return Position();
}

Vec3 Drone::AIRandomLocation(Ref<Node> root, float radius) const {
    // A radius of 4 gives a point between 3 and 4 units from the root.
    return root->Position() + Utilss::ToXZ(Utilss::GetPointOnRing(radius - RING_WIDTH, radius));
}

Vec3 Drone::FindRandomPostArounCharacter(Ref<Node> root, float radius) const {
    Vec3 spot = AIRandomLocation(root, radius);
    // Unlike the drifting spots, this one is raised by the height of the drone's point, if it has
    // one.
    if (m_DronePoint) spot.y += m_DronePoint->point.y;
    return spot;
}

void Drone::PlayShotSound() const {
    const auto sounds = SoundManager::Instance();
    if (!m_ShotSound.empty() && sounds && SoundManager::IsSoundOn())
        sounds->m_IngameShootingFx->PlayOneShot(m_ShotSound);
}

bool Drone::Recovered() const {
    return Distance(Position(), m_CurrentTargetPos) <= ARRIVAL_DISTANCE;
}

}  // namespace qv
