/*
 * Defines achievements as data where it can: TableAchievement binds a table of steps, a notice and
 * a profile getter together at compile time, while CounterAchievement holds the behaviour they
 * share. The base asks its subclass for the counter and for the step of a level through private
 * virtual hooks, so a new table-driven kind needs only an alias. Kinds that also write a counter
 * override the two notice hooks, and kinds whose counter can move silently reread it in
 * IsCompleted. PassedLevelAchievement has no table and supplies the hooks itself.
 */
#pragma once

#include <span>

#include "profile/PlayerProfile.h"
#include "profile/achievements/Achievement.h"

namespace qv {

/// The target of one level of an achievement, and what reaching it pays.
struct AchievementStep {
    int target;
    int reward;
};

namespace AchievementSteps {

// The level is the index, counted from 0: level 0 asks for 50 and pays 5, level 20 asks for
// 1000000 and pays 300. The profile keeps a level for each achievement, so a row inserted in the
// middle changes which step a stored level means.
inline constexpr AchievementStep KILLED_ENEMY[] = {
    {50, 5},      {100, 10},    {200, 10},    {500, 10},     {1000, 15},    {2000, 15},    {4000, 20},
    {6000, 20},   {10000, 30},  {15000, 30},  {20000, 30},   {30000, 40},   {50000, 40},   {75000, 40},
    {100000, 50}, {150000, 50}, {200000, 50}, {300000, 100}, {500000, 150}, {750000, 200}, {1000000, 300}};
// Being inline at namespace scope, each table is one object in the whole program, which lets it
// serve as a reference template argument that names the same type everywhere.
inline constexpr AchievementStep KILLED_BOSS[] = {{1, 5},    {10, 10},  {50, 15},   {100, 20},  {200, 30},  {300, 40},
                                                  {500, 40}, {750, 50}, {1000, 50}, {1500, 50}, {2000, 100}};
inline constexpr AchievementStep HERO_LEVEL[] = {{5, 20},  {10, 25}, {15, 30}, {20, 35}, {25, 50}, {30, 50}, {40, 50},
                                                 {45, 50}, {50, 50}, {55, 50}, {60, 50}, {65, 50}, {70, 50}, {75, 50},
                                                 {80, 50}, {85, 50}, {90, 50}, {95, 50}, {100, 50}};
inline constexpr AchievementStep RANK_UP[] = {{2, 50}, {3, 100}, {4, 200}, {5, 300}};
inline constexpr AchievementStep LEVEL_UP[] = {{10, 10},  {25, 15},  {50, 15},   {100, 20},   {200, 20},  {350, 30},
                                               {500, 30}, {750, 50}, {1000, 75}, {1500, 100}, {2000, 150}};
// The targets match LEVEL_UP row for row but the rewards are its own: 2000 pays 200 here and 150
// there.
inline constexpr AchievementStep CRAFT[] = {{10, 10},  {25, 15},  {50, 20},    {100, 15},   {200, 20},  {350, 30},
                                            {500, 50}, {750, 75}, {1000, 100}, {1500, 150}, {2000, 200}};

}  // namespace AchievementSteps

/// An achievement whose progress is one of the profile's counters.
class CounterAchievement : public Achievement {
public:
    // Has to run after construction, as CreateAchievementByAIF does it: while the base constructor
    // runs the subclass isn't there yet, so its ReadCounter and StepOf can't be reached from it.
    void init() override;
    void onNotify(MissionTargetID notice, const std::string& info) override;
    /// Reads the counter again, and announces the achievement if that reaches its target.
    void onCollect(int amount) override;
    void onUpLevel() override;
    /// Sets the target and the reward of the current level.
    void UpdateAchievementInfo();

protected:
    // `lastLevel` is the index of the last step and not the number of steps, so four rows give 3.
    CounterAchievement(int achievementID, int startLevel, std::string des, MissionTargetID target, int lastLevel);

    /// For a counter that also moves without a notice.
    bool RereadAndTest();

private:
    virtual int ReadCounter(PlayerProfile& profile) const = 0;
    // Callers must keep `stepLevel` between 0 and the last level, since the table version indexes
    // without a check.
    virtual AchievementStep StepOf(int stepLevel) const = 0;
    // A kind that keeps this 0 and the empty AddToCounter leaves the profile's counter to other
    // code and just reads it.
    virtual int AmountOfNotice(const std::string& /*info*/) const { return 0; }
    virtual void AddToCounter(PlayerProfile& /*profile*/, int /*amount*/) const {}
};

/// A kind of achievement: the notice that it hears, the counter that it reads, and the table of its levels.
template <MissionTargetID Target, int (PlayerProfile::*Counter)() const, const auto& Steps>
class TableAchievement : public CounterAchievement {
public:
    // The last level comes from the table's size, so adding a row at the end needs no second
    // change.
    TableAchievement(int achievementID, int startLevel, std::string des)
        : CounterAchievement(achievementID, startLevel, std::move(des), Target, std::ssize(Steps) - 1) {}

private:
    int ReadCounter(PlayerProfile& profile) const override { return (profile.*Counter)(); }
    AchievementStep StepOf(int stepLevel) const override { return Steps[stepLevel]; }
};

// An alias fixes the table and adds no class; the four kinds stay distinct types because their
// notice and getter differ.
template <MissionTargetID Target, int (PlayerProfile::*Counter)() const>
using RankUpAchievement = TableAchievement<Target, Counter, AchievementSteps::RANK_UP>;
using RankUpWeaponAchievement = RankUpAchievement<MissionTargetID::WEAPON_RANK, &PlayerProfile::GetWeaponHighestRank>;
using RankUpHelmetAchievement = RankUpAchievement<MissionTargetID::HELMET_RANK, &PlayerProfile::GetHelmetHighestRank>;
using RankUpArmorAchievement = RankUpAchievement<MissionTargetID::ARMOR_RANK, &PlayerProfile::GetArmorHighestRank>;
using RankUpWingAchievement = RankUpAchievement<MissionTargetID::WING_RANK, &PlayerProfile::GetWingHighestRank>;

template <MissionTargetID Target, int (PlayerProfile::*Counter)() const>
using UpgradeAchievement = TableAchievement<Target, Counter, AchievementSteps::LEVEL_UP>;
using LevelUpWeaponAchievement =
    UpgradeAchievement<MissionTargetID::LEVEL_UP_WEAPON, &PlayerProfile::GetTotalUpgradeWeaponLevel>;
using LevelUpHelmetAchievement =
    UpgradeAchievement<MissionTargetID::LEVEL_UP_HELMET, &PlayerProfile::GetTotalUpgradeHelmetLevel>;
using LevelUpArmorAchievement =
    UpgradeAchievement<MissionTargetID::LEVEL_UP_ARMOR, &PlayerProfile::GetTotalUpgradeArmorLevel>;
using LevelUpWingAchievement =
    UpgradeAchievement<MissionTargetID::LEVEL_UP_WING, &PlayerProfile::GetTotalUpgradeWingLevel>;

template <MissionTargetID Target, int (PlayerProfile::*Counter)() const>
using CraftAchievement = TableAchievement<Target, Counter, AchievementSteps::CRAFT>;
using CraftWeaponAchievement = CraftAchievement<MissionTargetID::CRAFT_WEAPON, &PlayerProfile::GetTotalCraftWeaponTime>;
using CraftHelmetAchievement = CraftAchievement<MissionTargetID::CRAFT_HELMET, &PlayerProfile::GetTotalCraftHelmetTime>;
using CraftArmorAchievement = CraftAchievement<MissionTargetID::CRAFT_ARMOR, &PlayerProfile::GetTotalCraftArmorTime>;
using CraftWingAchievement = CraftAchievement<MissionTargetID::CRAFT_WING, &PlayerProfile::GetTotalCraftWingTime>;

/// Nothing but this achievement adds to the profile's total of kills.
class KilledEnemyAchievement final
    : public TableAchievement<MissionTargetID::KILLED_ENEMY, &PlayerProfile::GetTotalKilledEnemy,
                              AchievementSteps::KILLED_ENEMY> {
public:
    using TableAchievement::TableAchievement;

private:
    int AmountOfNotice(const std::string& info) const override;
    void AddToCounter(PlayerProfile& profile, int amount) const override { profile.AddKilledEnemy(amount); }
};

/// Nothing but this achievement adds to the profile's total of bosses.
class KilledBossAchievement final
    : public TableAchievement<MissionTargetID::KILLED_BOSS, &PlayerProfile::GetTotalKilledBoss,
                              AchievementSteps::KILLED_BOSS> {
public:
    using TableAchievement::TableAchievement;

private:
    // One notice is one boss, whatever its text says.
    int AmountOfNotice(const std::string& /*info*/) const override { return 1; }
    void AddToCounter(PlayerProfile& profile, int amount) const override { profile.AddKilledBoss(amount); }
};

/// Follows the highest level among the heroes.
class LevelUpHeroAchievement final
    : public TableAchievement<MissionTargetID::LEVEL_UP_HERO, &PlayerProfile::GetHighestHeroLevel,
                              AchievementSteps::HERO_LEVEL> {
public:
    using TableAchievement::TableAchievement;

    // Each question reads the profile again, so a hero's new level is seen even if no notice came.
    bool IsCompleted() override { return RereadAndTest(); }
};

/// Pays gold for every five levels passed in the selected world.
class PassedLevelAchievement final : public CounterAchievement {
public:
    PassedLevelAchievement(int achievementID, int startLevel, std::string des);

    bool IsCompleted() override { return RereadAndTest(); }

private:
    int ReadCounter(PlayerProfile& profile) const override;
    AchievementStep StepOf(int stepLevel) const override;
};

}  // namespace qv
