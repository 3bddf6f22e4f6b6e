/*
 * Defines the kinds of daily quest as fillings of one template, some with a class on top that
 * derives a target from the level. The template's onNotify settles what a notice is worth and
 * hands it to DailyQuest, which does the counting. A quest gets its target and rank either from a
 * constructor or, when loaded, from the saved quest that Retype copies over a default-made one.
 */
#pragma once

#include "profile/quests/DailyQuest.h"

namespace qv {

/// What one notice adds to a quest.
enum class PerNotice { COUNT, ONE };

/// A kind of daily quest: its saved id, the notice that it counts, its text, and what a notice adds.
template <int Id, MissionTargetID Target, int TextID, PerNotice Adds>
class DailyQuestKind : public DailyQuest {
public:
    // Retype compares this with a saved quest's id, so a changed number would make existing saves
    // load as another kind or stay untyped.
    static constexpr int ID = Id;

    DailyQuestKind() = default;
    DailyQuestKind(int target, int rank) {
        InitKind(Id, Target, TextID, target);
        r = rank;
    }

    void onNotify(MissionTargetID targetID, const std::string& info) override {
        // With ONE the text of the notice is replaced by "1", so its content cannot change the
        // amount; with COUNT it goes on as it came.
        DailyQuest::onNotify(targetID, Adds == PerNotice::ONE ? "1" : info);
    }
    std::string GetDescription() const override { return FormatDescription(); }
};

using Quest_UpgradeWeapon = DailyQuestKind<3, MissionTargetID::LEVEL_UP_WEAPON, 23, PerNotice::ONE>;
using Quest_UpgradeHelmet = DailyQuestKind<4, MissionTargetID::LEVEL_UP_HELMET, 24, PerNotice::ONE>;
using Quest_UpgradeArmor = DailyQuestKind<5, MissionTargetID::LEVEL_UP_ARMOR, 26, PerNotice::ONE>;
using Quest_CraftWeapon = DailyQuestKind<8, MissionTargetID::CRAFT_WEAPON, 27, PerNotice::ONE>;
using Quest_CraftHelmet = DailyQuestKind<9, MissionTargetID::CRAFT_HELMET, 28, PerNotice::ONE>;
using Quest_CraftArmor = DailyQuestKind<10, MissionTargetID::CRAFT_ARMOR, 30, PerNotice::ONE>;
using Quest_CraftWing = DailyQuestKind<11, MissionTargetID::CRAFT_WING, 29, PerNotice::ONE>;
using Quest_OpenNormalBox = DailyQuestKind<12, MissionTargetID::OPEN_NORMAL_BOX, 136, PerNotice::COUNT>;
using Quest_EnhanceWeapon = DailyQuestKind<13, MissionTargetID::ENHANCE_WEAPON, 172, PerNotice::ONE>;
using Quest_EnhanceHelmet = DailyQuestKind<14, MissionTargetID::ENHANCE_HELMET, 173, PerNotice::ONE>;
using Quest_EnhanceArmor = DailyQuestKind<15, MissionTargetID::ENHANCE_ARMOR, 174, PerNotice::ONE>;
using Quest_EnhanceWing = DailyQuestKind<16, MissionTargetID::ENHANCE_WING, 175, PerNotice::ONE>;
using Quest_OpenEpicBox = DailyQuestKind<17, MissionTargetID::OPEN_EPIC_BOX, 137, PerNotice::COUNT>;
using Quest_PassLevel = DailyQuestKind<18, MissionTargetID::PASSED_LEVEL, 195, PerNotice::ONE>;
using Quest_EndLess = DailyQuestKind<19, MissionTargetID::ENDLESS_PLAY_TIME, 301, PerNotice::ONE>;

// These four can also fit their target to the player's level.

class Quest_DestroyEnemy final : public DailyQuestKind<1, MissionTargetID::KILLED_ENEMY, 21, PerNotice::COUNT> {
public:
    using DailyQuestKind::DailyQuestKind;

    int GetTargetByLevel(int level) const { return ScaleTarget(level, 100, 100); }
    // The factor is worked out in whole numbers first: at level 20 it is 300 / 100 + 1 = 4, so a
    // target of 50 becomes 200, and up to level 6 it is 1. The target is multiplied in place, so a
    // second call would scale it again.
    void UpdateRequireByLevel(int level) override { tn *= level * 15 / 100 + 1; }
};

class Quest_DestroyBoss final : public DailyQuestKind<2, MissionTargetID::KILLED_BOSS, 22, PerNotice::COUNT> {
public:
    using DailyQuestKind::DailyQuestKind;

    int GetTargetByLevel(int level) const { return ScaleTarget(level, 4, 2); }
    void UpdateRequireByLevel(int level) override { tn *= level; }
};

class Quest_UpgradeWing final : public DailyQuestKind<6, MissionTargetID::LEVEL_UP_WING, 25, PerNotice::COUNT> {
public:
    using DailyQuestKind::DailyQuestKind;

    // UpdateRequireByLevel is not overridden here, so calling it leaves the target alone.
    int GetTargetByLevel(int level) const { return ScaleTarget(level, 10, 10); }
};

class Quest_WatchVideo final : public DailyQuestKind<7, MissionTargetID::WATCH_VIDEO, 48, PerNotice::COUNT> {
public:
    // Unlike the other kinds, a default-made one is already a full quest with target 1; Retype
    // still overwrites that with the saved values.
    Quest_WatchVideo() : DailyQuestKind(1, CRAZY) {}
    Quest_WatchVideo(int target, int rank) : DailyQuestKind(target, rank) {}
    // The type of the second argument picks the constructor: (2, true) means rank 2 with target 1,
    // while (2, 1) means target 2 with rank 1.
    Quest_WatchVideo(int rank, bool /*isMainQuest*/) : DailyQuestKind(1, rank) {}

    int GetTargetByLevel(int /*level*/) const { return 1; }
    std::string GetDescription() const override { return qif.GetDesFormat(); }
};

}  // namespace qv
