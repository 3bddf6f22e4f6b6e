/*
 * Looks after a running match: it keeps the clocks and frame-rate samples, makes couriers and
 * drones, and puts up banners, hit numbers and camera shakes. OnCreate makes it the shared
 * instance and subscribes to the event that announces a scene change. OnUpdate does nothing until
 * there is match data and the opening is over, and in a pause only the boss view and the developer
 * keys go on. The counted times are written straight into the match data, which is swapped for a
 * copy once the scene starts to change.
 */
#include "match/IngameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "combat/heroes/Character.h"
#include "combat/heroes/couriers/Courier.h"
#include "combat/heroes/drones/Drone.h"
#include "combat/heroes/drones/PopupSelectDrone.h"
#include "combat/heroes/effects/EffectTextDamaged.h"
#include "core/camera/CameraFollower.h"
#include "core/camera/CameraShaker.h"
#include "core/events/EventManager.h"
#include "core/pools/PrefabManager.h"
#include "core/utility/DeveloperKeys.h"
#include "data/GameData.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Time.h"
#include "match/NextStage.h"
#include "match/levels/LevelConfig.h"
#include "match/player/Player.h"
#include "match/rooms/Room.h"
#include "profile/match/MatchData.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/hud/PanelIngame.h"

namespace qv {
namespace {

constexpr int LEVELS_PER_WORLD = 20;
constexpr size_t FPS_BLOCK_SAMPLES = 300;
constexpr float FPS_SMOOTHING = 0.1f;
constexpr float SHAKE_SPACING = 10;
constexpr float BANNER_SECONDS = 4;
constexpr Vec3 BANNER_POSITION{0, 200, 0};
constexpr Vec3 POWER_UP_OFFSET{0, 2, 0};
constexpr Vec3 NEW_DRONE_POSITION{2, 2, 0};
constexpr int DRONE_KINDS = 10;

// An empty list gives 0 instead of a division by zero.
float MeanOf(const std::vector<float>& samples) {
    return samples.empty() ? 0 : std::accumulate(samples.begin(), samples.end(), 0.f) / samples.size();
}

}  // namespace

REGISTER_COMPONENT(IngameManager);

void IngameManager::Describe(Fields& fields) {
    fields("m_CameraFollower", m_CameraFollower);
    fields("m_CameraShaker", m_CameraShaker);
    fields("m_Player", m_Player);
    fields("m_StartGatePrefab", m_StartGatePrefab);
    fields("m_EndGatePrefab", m_EndGatePrefab);
    fields("m_TargetCircle", m_TargetCircle);
    fields("m_NextStage", m_NextStage);
    fields("m_ClearStage", m_ClearStage);
    fields("m_DefaultLight", m_DefaultLight);
    fields("uiOffset", uiOffset);
}

void IngameManager::OnCreate() {
    m_Instance = this;
    EventManager::StartListening(Event::STOP_FIRE, this, &IngameManager::OnSceneChanging);
}

// The battle runs on behind the loading screen, while the profile's record may already describe the next match.
void IngameManager::OnSceneChanging() {
    m_HasResult = true;
    // CountingTime may go on writing through m_MatchData. The copy takes those writes, so the
    // shared record keeps what it held at this moment.
    if (m_MatchData) m_MatchData = std::make_shared<MatchData>(*m_MatchData);
}

void IngameManager::OnUpdate() {
    if (!m_MatchData || IsOpening) return;
    KeepTheBossesInView();
    ReadDeveloperKeys();
    if (IsPause) return;
    const float deltaTime = Time::Delta();
    CountingTime(deltaTime);
    m_NextPowerBoosterTime -= deltaTime;
    FPSCounting();
    // May end a little below zero, which is fine because ShakeCamera only asks whether it is
    // above.
    if (m_DelayShakeTime > 0) m_DelayShakeTime -= deltaTime;
}

void IngameManager::ReadDeveloperKeys() {
    if (DeveloperKeys::WasPressed("V")) NextEndLessRoom();
    if (DeveloperKeys::WasPressed("W")) WinLevel();
    if (DeveloperKeys::WasPressed("L")) LoseLevel();
}

// The end of a stage stops the stage clock while the play clock runs on; the end of the game stops
// both. The total therefore includes the time between stages.
void IngameManager::CountingTime(float deltaTime) {
    if (IsEndGame) return;
    m_PlayTime += deltaTime;
    m_MatchData->SetPlayTime(m_PlayTime);
    if (IsEndStage) return;
    m_StageTime += deltaTime;
    m_MatchData->SetStageTime(m_StageTime);
}

void IngameManager::FPSCounting() {
    // Follows the frame time by a tenth of the difference, so one slow frame barely shows: from
    // 0.020 s, a frame of 0.030 s gives 0.021 s, or about 48 frames a second. Unscaled time keeps
    // slow motion from looking like a change in frame rate.
    m_DeltaTime += (Time::UnscaledDelta() - m_DeltaTime) * FPS_SMOOTHING;
    // Keeps a frame time of zero out of the division below.
    if (m_DeltaTime <= 0) return;
    m_FPSCountings.push_back(1 / m_DeltaTime);
    // A block is a number of frames, not a length of time: 300 of them last 10 seconds at 30
    // frames a second and 5 at 60.
    if (m_FPSCountings.size() < FPS_BLOCK_SAMPLES) return;
    // The mean has to be taken before the samples are cleared.
    m_FPSAverage10s.push_back(GetAverageFPS());
    m_FPSCountings.clear();
}

// Covers only the block still being filled, so it falls back to 0 just after one is closed.
float IngameManager::GetAverageFPS() const {
    return MeanOf(m_FPSCountings);
}

// The mean of the closed blocks' means. It is 0 until the first block is full and leaves out the
// samples of the open one.
float IngameManager::GetAverageFPS10() const {
    return MeanOf(m_FPSAverage10s);
}

void IngameManager::ResetCountingFPS() {
    m_FPSCountings.clear();
    m_FPSAverage10s.clear();
}

Ref<PanelIngame> IngameManager::Panel() {
    return GUIManager::Instance()->GetPanelIngame();
}

// Flying couriers are looked up apart from the others, so the form must be known before the id is
// used. `cd` must not be null.
Ref<Courier> IngameManager::SpawnCourier(const std::shared_ptr<CourierDataConfig>& cd) {
    const auto prefabs = PrefabManager::Instance();
    const bool flies = cd->GetCourierForm() == CourierForm::Fly;
    return (flies ? prefabs->GetCourierFlyByID(cd->id) : prefabs->GetCourierByID(cd->id)).Make<Courier>();
}

Ref<Drone> IngameManager::GetDrone(int droneID) {
    return MakeDrone(droneID, PrefabManager::Instance()->GetDronePrefabByID(droneID));
}

// The name picks only the template. The id and weapons still come from the table row of `droneID`,
// so the two have to belong together.
Ref<Drone> IngameManager::GetDroneByName(int droneID, const std::string& droneName) {
    return MakeDrone(droneID, PrefabManager::Instance()->GetDronePrefabByName(droneName));
}

Ref<Drone> IngameManager::MakeDrone(int droneID, const Template& prefab) {
    const DroneDataConfig* config = GameData::Instance()->GetDroneConfigData(droneID);
    // Both are checked before anything is made, so a failed lookup leaves no half-prepared drone
    // behind.
    if (!config || !prefab) throw DataError(fmt::format("drone {} lacks its table row or its template", droneID));
    const auto drone = prefab.Make<Drone>();
    drone->Self().SetLocalPosition(NEW_DRONE_POSITION);
    drone->InitDrone(config->id, config->weapons);
    drone->BattleCry();
    return drone;
}

std::vector<int> IngameManager::GetRandomDroneIDs() {
    const int first = Random::Range(1, DRONE_KINDS + 1);
    // Starting out equal makes the loop draw at least once. It repeats until the two differ, so it
    // needs more than one kind to draw from.
    int second = first;
    while (second == first) second = Random::Range(1, DRONE_KINDS + 1);
    return {first, second};
}

void IngameManager::ShowDronePickupPopup() {
    const std::vector<int> ids = GetRandomDroneIDs();
    const auto gui = GUIManager::Instance();
    const auto popup = gui->GetUICanvasByID<PopupSelectDrone>(UIID::POPUP_SELECT_DRONE);
    // The choices are set before the popup is shown; GetRandomDroneIDs has made sure that they
    // differ.
    popup->Setup(ids[0], ids[1]);
    gui->ShowUIPopup(popup, true);
}

void IngameManager::SetMaxZ(float maxZ) {
    m_CameraFollower->maxZ = maxZ;
}

void IngameManager::SetMinZ(float minZ) {
    m_CameraFollower->minZ = minZ;
}

void IngameManager::SetTargetPosition(Vec3 pos) {
    m_TargetCircle->SetPosition(pos);
}

// `ignoreTime` skips the wait but still starts a new one, so a forced shake also holds back the
// ordinary ones for the next 10 seconds. The wait stands still in a pause, as OnUpdate counts it
// down.
void IngameManager::ShakeCamera(bool ignoreTime) {
    if (m_DelayShakeTime > 0 && !ignoreTime) return;
    m_CameraShaker->Shake();
    m_DelayShakeTime = SHAKE_SPACING;
}

void IngameManager::ShowNewStage() {
    ShowStageNumber(GetCurrentRoomID());
}

// Shows the running count of endless play in place of the room's id.
void IngameManager::ShowNewStageEndless() {
    ShowStageNumber(m_CurrentEndlessStateCount);
}

void IngameManager::ShowClearStage() {
    GO_ClearStage = ShowBanner(m_ClearStage);
}

void IngameManager::ShowStageNumber(int number) {
    // The new room's number takes the place of the last room's clear banner.
    if (GO_ClearStage) GO_ClearStage->Destroy();
    GO_NewStage = ShowBanner(m_NextStage);
    // The m_NextStage template has to carry a NextStage component, which takes the number.
    GO_NewStage->GetComponent<NextStage>()->SetStage(number);
}

// Hangs the banner under the main canvas, so its position is relative to that, and sets it to go
// by itself after 4 seconds. The returned node lets a caller remove it sooner.
Ref<Node> IngameManager::ShowBanner(const Template& banner) {
    const auto node = banner.Instantiate(GUIManager::Instance()->GetMainCanvas());
    node->SetLocalPosition(BANNER_POSITION);
    node->Destroy(BANNER_SECONDS);
    return node;
}

Ref<Node> IngameManager::PutEffect(const std::string& name, Vec3 position) {
    return PrefabManager::Instance()->SpawnPool(name, position);
}

void IngameManager::PutHitStatusEffect(BigNumber damage, DamageType damageType, Vec3 position) {
    // No damage counts as a miss, and only a NORMAL one is written out. A zero of another type
    // shows nothing.
    const bool isMiss = damage == 0;
    if (isMiss && damageType != DamageType::NORMAL) return;
    // Only a hit in view shows a number, so its place must not come from gameplay's sequence.
    RandomStream& looks = RenderWorld::LookRandom();
    // Moves the number by up to 1 along each axis, so that hits on the same spot do not hide each
    // other.
    const Vec3 scatter{looks.Range(-1.f, 1.f), looks.Range(-1.f, 1.f), looks.Range(-1.f, 1.f)};
    const auto node = PutEffect("Effect_TextDamaged", position + scatter);
    if (!node) return;
    const auto text = node->GetComponent<EffectTextDamaged>();
    if (isMiss) {
        text->SetTextDamage(GameData::Instance()->GetGameTextByID(Text::MISS));
    } else {
        text->SetTextDamage(damage, damageType);
    }
    LayOutDamageNumber(*text);
}

void IngameManager::PutPowerUpEffect(Ref<Creature> owner, Vec3 position) {
    // Without a node from the pool there is nothing to attach, and the effect is left out.
    if (const auto node = PutEffect("Effect_TextPowerUp", position + POWER_UP_OFFSET)) {
        node->GetComponent<Effect>()->SetFollow(owner);
    }
}

void IngameManager::ShowHeroHP() {
    m_Player->ShowHP();
}

Ref<Character> IngameManager::CurrentCharacter() const {
    return m_Player->GetCharacter();
}

// A missing hero counts as dead, so callers need no null test of their own. m_Player itself must
// be set.
bool IngameManager::IsPlayerDead() const {
    const auto hero = CurrentCharacter();
    return !hero || hero->IsDead();
}

std::string IngameManager::GetCurrentRoomProgress() const {
    return fmt::format("{}/{}", GetCurrentRoomID(), GetTotalRoom());
}

// Is 0 while no level is configured, so the progress text then ends in "/0".
int IngameManager::GetTotalRoom() const {
    return m_LevelConfig ? m_LevelConfig->TotalRoom() : 0;
}

// The level counted within its world: level 45 in world 3 gives 45 - 40 = 5. A level that lies
// before the world gives 1.
int IngameManager::GetCurrentEnemyLevel(int world) const {
    return std::max(1, m_CurrentLevel - LEVELS_PER_WORLD * (world - 1));
}

// Rises by one for every three levels, unlike the overload above: level 45 in world 3 gives 5 / 3
// + 1 = 2 in whole numbers. The two are not interchangeable.
int IngameManager::GetCurrentEnemyLevel(int world, int currentLevel) {
    return std::max(1, (currentLevel - LEVELS_PER_WORLD * (world - 1)) / 3 + 1);
}

// Null when no room is current, so callers must be ready for that; the same goes for GetRoomGate.
Ref<Node> IngameManager::GetNearestUnSpawnedPoint(Ref<Node> from) const {
    return m_CurrentRoom ? m_CurrentRoom->GetNearestUnSpawnedPoint(from) : nullptr;
}

Ref<Node> IngameManager::GetRoomGate() const {
    return m_CurrentRoom ? m_CurrentRoom->GetRoomGate() : nullptr;
}

}  // namespace qv
