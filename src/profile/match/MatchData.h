#pragma once

#include <vector>

#include "data/items/ItemPackage.h"
#include "data/modes/GameMode.h"

namespace qv {

/// The state of the running match, saved so that an interrupted one can be resumed.
class MatchData {
public:
    static constexpr int FULL_PERCENT = 100;

    void Describe(Fields& fields);
    /// A saved match needs no rebuilding.
    void Load() {}

    void InitNewMatch(int world, int level, int stage, LevelDifficulty difficulty, GameMode mode);
    void InitNewBossMatch(int boss, GameMode mode);
    void InitNewEndlessMatch(EndlessDifficulty difficulty, GameMode mode);
    void InitNewTowerMatch(int floor, GameMode mode, LevelDifficulty difficulty);
    /// Starts the same level again from its first room.
    void ResetMatch();
    /// Afterwards no match is held.
    void Clear();

    bool IsNewMatch() const { return isN == 1; }
    void SetIsNewMatch(bool isNew) { isN = isNew ? 1 : 0; }
    bool IsDone() const { return isd == 1; }
    void SetDone(bool isDone) { isd = isDone ? 1 : 0; }

    int GetWorld() const { return w; }
    void SetWorld(int world) { w = world; }
    int GetStage() const { return st; }
    void SetStage(int stage) { st = stage; }
    int GetEndlessStage() const { return ste; }
    void SetEndlessStage(int stage) { ste = stage; }
    LevelDifficulty GetLevelDifficulty() const { return df; }
    LevelDifficulty GetTowerDifficulty() const { return tdf; }
    void SetDifficultyType(LevelDifficulty difficulty) { df = difficulty; }
    void SetPlayTime(float seconds);
    void SetStageTime(float seconds);

    void SetMaxReviveTime(int revives) { m_MaxReviveTime = revives; }
    void SetReviveTime(int revives) { rv = revives; }
    void ConsumeReviveTime(int revives);
    bool IsGoodToRevive() const { return rv < m_MaxReviveTime; }

    int GetCharacterHPPer() const { return hp; }
    void SetCharacterHpPer(int percent) { hp = percent; }
    int GetCharacterShieldPointPer() const { return shd; }
    void SetCharacterShieldPointPer(int percent) { shd = percent; }
    int GetIngameLevel() const { return inl; }
    void SetIngameLevel(int level) { inl = level; }
    void AddBooster(int levels);
    void AddEXP(int amount);

    void SetDropGearDelay(int stages) { dg = stages; }
    void ConsumeDropGearCooldown();
    bool IsActiveDropGear() const;
    void AddGear(int gearID) { gs.push_back(gearID); }

    /// Merges the earning with those of its kind, and answers their total.
    ItemPackage AddItem(const ItemPackage& item);
    ItemPackage AddItem(ItemType type, int amount);
    void AddEquipItem(const ItemPackage& item) { eqs.push_back(item); }
    /// Null when nothing of that kind was earned. Valid until the next earning.
    ItemPackage* GetItemPackage(ItemType type);
    std::vector<ItemPackage> GetItemPackages() const { return its; }
    std::vector<ItemPackage> GetEarningEquipItems() const { return eqs; }
    int GetTotalEquipItems() const { return static_cast<int>(eqs.size()); }

    GameMode gm = GameMode::CAMPAIGN;
    int w = 0;    ///< World.
    int lv = 0;   ///< Campaign level or tower floor; 1 in endless mode; 0 when no match is held.
    int st = 0;   ///< Room reached within the level.
    int ste = 0;  ///< Endless stage.
    LevelDifficulty df = LevelDifficulty::NORMAL;
    EndlessDifficulty edf = EndlessDifficulty::NORMAL;
    LevelDifficulty tdf = LevelDifficulty::NORMAL;  ///< Of the tower.
    int e = 0;                                      ///< Experience earned.
    int isN = 0;                                    ///< 1 while the match is new, and so costs energy to start.
    int rv = 0;                                     ///< Revives used.
    int plt = 0;                                    ///< Seconds played.
    int stt = 0;                                    ///< Seconds in this room.
    int inl = 0;                                    ///< The hero's level within the match.
    int isd = 0;                                    ///< 1 once the match is done.
    int hp = FULL_PERCENT;
    int shd = FULL_PERCENT;
    int dg = 0;                    ///< Rooms left before gears may drop.
    int cb = 0;                    ///< The boss of boss mode.
    std::vector<ItemPackage> its;  ///< Earnings, one package a kind.
    std::vector<ItemPackage> eqs;  ///< Equipment earned.
    std::vector<int> gs;           ///< Ids of the gears picked up.

    int m_MaxReviveTime = 0;  ///< Not saved.

private:
    void ResetProgress();
};

}  // namespace qv
