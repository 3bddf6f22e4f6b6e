#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/kinds/IngameItemType.h"
#include "data/items/ItemPackage.h"
#include "engine/render/flat/Rect.h"
#include "engine/scene/Template.h"
#include "match/entities/CombatTypes.h"
#include "match/view/DamageNumberLayout.h"

namespace qv {

class BossConfig;
class CameraFollower;
class CameraShaker;
class Character;
class Courier;
class CourierDataConfig;
class Creature;
class Drone;
class EffectTextDamaged;
class EndlessConfig;
class Enemy;
class GearData;
class LevelConfig;
class MatchData;
class PanelIngame;
class Player;
class Room;
class RoomBuilder;

/// The director of one match: it builds the rooms, runs the clocks, decides what enemies drop and how the match ends.
/// Each battle scene holds one. Its sources are split into the level, the outcome and the drops.
class IngameManager final : public Component {
public:
    /// The level of every gear that is picked up in a match.
    static constexpr int DROPPED_GEAR_LEVEL = 5;

    /// Empty outside a battle scene.
    static Ref<IngameManager> Instance() { return m_Instance; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    // Starting. A record that names a missing level or room is given up, and the match leaves for the menu.

    void StartGame(std::shared_ptr<MatchData> matchData);
    void StartEndlessGame(std::shared_ptr<MatchData> matchData);
    void StartTowerGame(std::shared_ptr<MatchData> matchData);
    void StartBossMode(std::shared_ptr<MatchData> matchData);

    // Rooms

    void StartNewRoom();
    void StartNewEndlessRoom();
    void StartNewBossRoom();
    void MarkKill(int amount);
    void ClearRoom();
    void NextEndLessRoom();
    /// The hero has walked through the gate.
    void PassRoom();

    // The end. Once a result is given, these do nothing.

    void WinLevel();
    void WinTower();
    /// The hero has died: offers a revive, or loses.
    void PendingLose();
    void LoseLevel();
    void Revive();

    void SetMatchDone(bool isDone);
    void Pause() { IsPause = true; }
    void Resume() { IsPause = false; }

    // The record of the hero's progress and earnings

    void AddInstageEXP(int amount);
    int GetInstageEXP() const;
    void SetCharacterIngameLevel(int level);
    /// A living hero is recorded with at least 1, so that the match can be resumed.
    void SaveCharacterHPPercent(int per);
    void SaveCharacterShieldPercent(int per);
    void AddGearData(int gearDataID);
    void LoadGearData();
    void AddInstageEarningItem(const ItemPackage& ip);
    /// Answers the match's new total of that item.
    BigNumber AddInstageEarningItem(ItemType itemType, BigNumber amount);
    std::vector<ItemPackage> GetInstageRewards() const;

    // Drops

    void ExecuteEnemyDeadDrop(Ref<Enemy> enemy);
    void DropGold(int piece, BigNumber amount, Vec3 pos, const std::string& ownerName);
    void DropFood(int piece, int amount, Vec3 pos, const std::string& ownerName);
    void DropGadium(int piece, int amount, Vec3 pos, const std::string& ownerName);
    void DropIngameItem(IngameItemType ingameItem, Vec3 pos, const std::string& ownerName);
    std::shared_ptr<GearData> GetRandomGearData() const;
    static std::shared_ptr<GearData> GetGear(int gear);
    void DelayDropGearStage();
    bool IsReadyToDropGear() const;
    bool IsLevel1Stage1() const;
    /// Removes the pick-ups that still lie on the floor.
    void ClearIngameItem();
    /// Draws how many recipes and pieces of equipment may fall in this match.
    void ClearInstageEarningItem();

    // Companions

    Ref<Courier> SpawnCourier(const std::shared_ptr<CourierDataConfig>& cd);
    Ref<Drone> GetDrone(int droneID);
    Ref<Drone> GetDroneByName(int droneID, const std::string& droneName);
    static std::vector<int> GetRandomDroneIDs();
    void ShowDronePickupPopup();

    // Camera, banners and effects

    void SetMaxZ(float maxZ);
    void SetMinZ(float minZ);
    void SetTargetPosition(Vec3 pos);
    /// Unless forced, shakes come at most once in ten seconds.
    void ShakeCamera(bool ignoreTime);
    void ShowNewStage();
    void ShowNewStageEndless();
    void ShowClearStage();
    /// Empty when no template has the name.
    Ref<Node> PutEffect(const std::string& name, Vec3 position);
    void PutHitStatusEffect(BigNumber damage, DamageType damageType, Vec3 position);
    void PutPowerUpEffect(Ref<Creature> owner, Vec3 position);
    void ShowHeroHP();
    /// The part of the picture, from 0 to 1 from its bottom left, that the panel and the joystick leave clear for
    /// the fight: all of it when the match runs without a panel.
    Rect PlayArea() const;

    // Queries

    /// Empty until the match has started. A revive replaces the hero, so ask each time.
    Ref<Character> CurrentCharacter() const;
    Ref<Player> GetPlayer() const { return m_Player; }
    bool IsPlayerDead() const;
    const std::shared_ptr<MatchData>& GetMatchData() const { return m_MatchData; }
    /// "2/5".
    std::string GetCurrentRoomProgress() const;
    int GetCurrentRoomID() const { return m_CurrentStageID + 1; }
    int GetTotalRoom() const;
    int GetCurrentLevel() const { return m_CurrentLevel; }
    int GetCurrentEndlessStage() const { return m_CurrentEndlessStateCount; }
    /// The level's number counted from the first level of that world, and at least 1.
    int GetCurrentEnemyLevel(int world) const;
    static int GetCurrentEnemyLevel(int world, int currentLevel);
    /// These two are empty between rooms.
    Ref<Node> GetNearestUnSpawnedPoint(Ref<Node> from) const;
    Ref<Node> GetRoomGate() const;
    /// The mean frame rate of the finished blocks of samples; 0 before the first.
    float GetAverageFPS10() const;

    Ref<CameraFollower> m_CameraFollower;
    Ref<CameraShaker> m_CameraShaker;
    Ref<Player> m_Player;
    Ref<LevelConfig> m_LevelConfig;
    Ref<EndlessConfig> m_CurEndlessConfig;
    Ref<EndlessConfig> m_BossEndLessConfig;
    Ref<BossConfig> m_CurBossConfig;
    /// Empty for half a second between rooms.
    Ref<Room> m_CurrentRoom;
    std::shared_ptr<RoomBuilder> m_RoomAhead;
    int m_CurrentStageID = 0;
    int m_CurrentEndlessStateCount = 1;
    int m_CurrentTowerFloor = 1;
    Ref<Node> m_BakedLight;
    std::shared_ptr<MatchData> m_MatchData;

    bool IsClearRoom = false;
    bool IsPause = false;
    /// The first room is being built behind the loading screen: the match's clocks wait for it.
    bool IsOpening = false;
    /// Won, lost, or waiting on the offer of a revive.
    bool IsEndGame = false;
    /// The level was passed for the first time, or gained stars.
    bool IsFirstPass = false;
    /// The room is cleared, or the hero died in it.
    bool IsEndStage = false;

    float m_PlayTime = 0;
    float m_StageTime = 0;
    int m_CurrentWorld = 1;
    int m_CurrentLevel = 1;
    int m_EndlessWorld = 1;
    int m_CurrentBoss = 0;
    /// The hero's profile level when the match began.
    int m_CharLevel = 0;

    float m_CurrentPowerDropRate = 15;
    float m_CurrentHpDropRate = 15;
    float m_CurrentGearDropRate = 50;
    float m_NextPowerBoosterTime = 30;
    int m_TotalRecipe = 0;
    int m_TotalDroppedRecipe = 0;
    int m_TotalEquip = 0;
    int m_TotalDroppedEquip = 0;

    float m_MapTopY = 0;
    float m_MapBottomY = 0;
    float m_MapMinX = 0;
    float m_MapMaxX = 0;

    /// The marks of enemies' blows now on the floor, which the camera keeps in view in a boss's room. They come and go
    /// by themselves.
    std::vector<Ref<Node>> m_WarningMarks;

private:
    /// Empty when the match runs without one.
    static Ref<PanelIngame> Panel();
    void OnSceneChanging();
    void CountingTime(float deltaTime);
    void ClearStageTime() { m_StageTime = 0; }
    void FPSCounting();
    float GetAverageFPS() const;
    void ResetCountingFPS();
    void ReadDeveloperKeys();
    Ref<Node> ShowBanner(const Template& banner);
    void ShowStageNumber(int number);
    /// While a boss is in the room, the camera keeps it and the marks of its blows in the play area.
    void KeepTheBossesInView();
    void LayOutDamageNumber(EffectTextDamaged& text);
    Ref<Drone> MakeDrone(int droneID, const Template& prefab);

    void BeginMatch(std::shared_ptr<MatchData> matchData);
    void ResetDrops();
    void ShowRoomCounter();
    /// False when the match cannot be played, for want of a room or of health, and is given up.
    bool PlaceHero();
    /// Ends a match that cannot be played, for the reason given, and goes back to where the player can go on.
    void AbandonMatch(std::string_view reason);
    std::string NoRoom() const;
    /// Builds the first room a part in each frame behind the loading screen, with the match's pools, then opens the
    /// match: it takes the room and places the hero. With no room to build, it opens at once.
    Routine OpenMatch(Template firstRoom, std::function<void()> open);
    // These load the mode's configuration; the first room is built over the frames that follow.
    void InitLevel(int level, int world);
    void InitTower();
    void InitBossMode();
    void LoadEndlessWorld();
    /// The next endless world: its configuration and its first room, at once.
    void InitEndless();
    void PrepareLevel();
    void LoadLevel(const std::string& configName);
    /// Null when the configuration or its room is missing.
    Template FirstRoomOfLevel() const;
    void OpenFirstRoomOfLevel();
    void OpenFirstEndlessRoom();
    void GenerateNextRoom(int nextRoomID);
    void GenerateNextEndlessRoom(int wave);
    void GenerateBossRoom(int wave);
    void InstantiateRoom(const Template& prefab);
    /// Builds the room that the gate leads to while the wall hides the change, a part in each frame, so that no frame
    /// takes long. It stays switched off, and unseen, until the hero arrives.
    Routine BuildRoomAhead(Template prefab);
    /// The room built ahead from that template, switched on and finished if it was not yet; otherwise null.
    Ref<Room> TakeRoomBuiltAhead(const Template& prefab);
    /// Null when the wave starts another world.
    Template EndlessPrefab(int wave) const;
    bool StartsAnotherWorld(int wave) const;
    /// The room that the wave will be played in. When it starts another world, that world's list is loaded and
    /// shuffled now, so that its first room can be built during the wait at the gate.
    Template EndlessRoomAhead(int wave);
    void LeaveRoom();
    void AdvanceEndlessCounters();
    void PlaceGates();
    /// False when the match cannot be played, for want of a room or of health, and is given up.
    bool EnterRoom();
    Routine OnChangingRoom();
    Routine OnChangingEndlessRoom();
    Routine OnChangingBossRoom();

    /// False when the match has its result already.
    bool GiveResult();
    bool IsLastRoomCleared() const;
    std::vector<ItemPackage> PayLevelReward();
    void ShowVictory(std::vector<ItemPackage> rewards);

    void DropPieces(const char* pool, int pieces, BigNumber amountEach, Vec3 pos, const std::string& ownerName);
    void RollGear(Vec3 pos, const std::string& ownerName);
    bool RollPowerBooster(Vec3 pos, const std::string& ownerName);
    void RollHealthBooster(Vec3 pos, const std::string& ownerName);
    std::shared_ptr<GearData> ChooseGear() const;

    static inline Ref<IngameManager> m_Instance;

    Template m_StartGatePrefab;
    Template m_EndGatePrefab;
    Template m_NextStage;
    Template m_ClearStage;
    Ref<Node> m_StartGate;
    Ref<Node> m_EndGate;
    Ref<Node> m_TargetCircle;
    Ref<Node> m_DefaultLight;
    Ref<Node> GO_ClearStage;
    Ref<Node> GO_NewStage;
    Vec2 uiOffset{0};
    int m_MaxReviveTime = 1;
    bool m_HasResult = false;
    /// Endless worlds in a row that held no room.
    int m_EmptyWorlds = 0;
    /// The next endless world's list, loaded at the gate of the last wave of this one.
    Ref<EndlessConfig> m_WorldAhead;
    int m_WorldAheadNumber = 0;
    float m_DeltaTime = 0;
    float m_DelayShakeTime = 0;
    std::vector<float> m_FPSCountings;
    std::vector<float> m_FPSAverage10s;
    DamageNumberLayout m_DamageNumbers;
};

}  // namespace qv
