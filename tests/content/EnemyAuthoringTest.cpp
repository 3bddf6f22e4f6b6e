#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/attacks/AttackKinds.h"
#include "combat/enemies/bosses/Boss.h"
#include "combat/enemies/bosses/Boss1.h"
#include "combat/enemies/bosses/Boss2.h"
#include "combat/enemies/bosses/Boss3.h"
#include "combat/enemies/bosses/Boss3Patterns.h"
#include "combat/enemies/kinds/roaming/RoamingAttackers.h"
#include "combat/enemies/kinds/standing/StandAndAttack.h"
#include "combat/enemies/kinds/tank/EnemyGoblinTank1.h"
#include "combat/enemies/minibosses/LeapingMiniBosses.h"
#include "combat/enemies/minibosses/SummonerMiniBosses.h"
#include "combat/enemies/minibosses/WanderingMiniBosses.h"
#include "combat/enemies/patterns/MiniBossPatterns.h"
#include "combat/heroes/patterns/GenericPatterns.h"
#include "data/GameData.h"
#include "data/loading/TableRow.h"
#include "engine/scene/Assets.h"
#include "engine/world/Animator.h"
#include "match/rooms/Room.h"
#include "match/rooms/kit/RoomKit.h"
#include "match/spawning/SpawnPointKinds.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

// What the code takes for granted of the enemy templates and of the rooms that place them.

std::vector<Template> EnemyTemplates() {
    std::vector<Template> enemies;
    for (const Template& each : Template::InFolder("templates/enemies")) {
        if (each.Read<Enemy>()) enemies.push_back(each);
    }
    return enemies;
}

std::vector<Ref<EnemyAttackBehavior>> WeaponsOf(const Enemy& enemy) {
    return enemy.m_AttackBehavior ? enemy.m_AttackBehavior->GetComponentsInChildren<EnemyAttackBehavior>(true)
                                  : std::vector<Ref<EnemyAttackBehavior>>();
}

/// What the tables say of one weapon slot.
struct AttackRow {
    float bulletSpeed = 0;
    std::string bulletPrefab;
};

/// Each enemy's attacks by weapon slot, by its id.
std::map<int, std::vector<AttackRow>> AttacksByEnemy() {
    std::map<int, AttackRow> attacks;
    ReadRowsUnguarded({"EnemyAttack", Assets::ReadText("tables/EnemyAttack.json")}, [&](const TableRow& row) {
        attacks[row.Int("ID")] = {row.Float("BulletSpeed", 0), row.Text("BulletPrefab", "")};
    });
    std::map<int, std::vector<AttackRow>> enemies;
    ReadRowsUnguarded({"Enemy", Assets::ReadText("tables/Enemy.json")}, [&](const TableRow& row) {
        for (const int attack : row.IntList("Attacks", ',')) enemies[row.Int("ID")].push_back(attacks[attack]);
    });
    return enemies;
}

/// Every weapon child in slot order, whatever it is switched to, with its row.
template <class Visit>
void ForEachWeaponSlot(const std::map<int, std::vector<AttackRow>>& attacks, Visit visit) {
    for (const Template& each : EnemyTemplates()) {
        const auto enemy = each.Read<Enemy>();
        if (!enemy->m_AttackBehavior || !attacks.contains(enemy->m_EnemyID)) continue;
        const auto& rows = attacks.at(enemy->m_EnemyID);
        size_t slot = 0;
        for (const auto& child : enemy->m_AttackBehavior->Children()) {
            if (slot < rows.size()) visit(each, *child, rows[slot]);
            ++slot;
        }
    }
}

/// Switched on itself and in every node up to the enemy's root.
bool IsSwitchedOn(const Node& node, const Node& root) {
    for (const Node* each = &node; each && each != &root; each = each->Parent().Get()) {
        if (!each->IsActiveSelf()) return false;
    }
    return true;
}

TEST(EnemyAuthoring, TemplatesNameTheirAnimatorAndKeepEveryWeaponActive) {
    Engine engine;
    const auto enemies = EnemyTemplates();
    ASSERT_FALSE(enemies.empty());
    for (const Template& each : enemies) {
        SCOPED_TRACE(each.Name());
        const auto enemy = each.Read<Enemy>();
        // The weapons take the animator when their stats load, before the enemy would look for one itself.
        EXPECT_TRUE(enemy->m_Animator) << "no m_Animator";
        const auto weapons = WeaponsOf(*enemy);
        EXPECT_FALSE(weapons.empty()) << "no weapon";
        for (const auto& weapon : weapons) {
            EXPECT_TRUE(IsSwitchedOn(weapon->Self(), enemy->Self())) << weapon->Self().Name() << " is inactive";
        }
    }
}

// Nothing but the mortar saves the hero's place for the shell, so another cannon would aim at the origin.
TEST(EnemyAuthoring, OnlyTheMortarsCannonAimsAtASavedPlace) {
    Engine engine;
    int cannons = 0;
    for (const Template& each : EnemyTemplates()) {
        const auto enemy = each.Read<Enemy>();
        for (const auto& weapon : WeaponsOf(*enemy)) {
            if (weapon->Self().GetComponentsInChildren<SpCannonShot>(true).empty()) continue;
            ++cannons;
            EXPECT_TRUE(enemy.As<Enemy8>() && weapon.As<EAB_CannonShot>())
                << each.Name() << "'s " << weapon->Self().Name() << " needs SpCannonRandomShot";
        }
    }
    EXPECT_GT(cannons, 0) << "the mortar's cannon is found";
}

// A timed point wakes its enemy with a delay, which skips the start-up of bosses, mini-bosses and the tank: the boss
// would pick a skill from an empty list, a summoner would summon every frame and the tank would stand for ever.
TEST(EnemyAuthoring, BossesMiniBossesAndTheTankAppearOnlyAtPointsWithoutADelay) {
    Engine engine;
    int placements = 0;
    for (const Template& each : Template::InFolder("")) {
        const auto room = each.Read<Room>();
        if (!room) continue;
        for (const auto& point : room->m_SpawnPoints) {
            const Template& enemy = point->enemyPrefab;
            if (!enemy) continue;
            const bool needsItsStart = enemy.Read<Boss>() || enemy.Read<EnemyGoblinTank1>();
            placements += needsItsStart;
            EXPECT_FALSE(needsItsStart && point.As<TimedSpawnPoint>())
                << each.Name() << " places " << enemy.Name() << " at a timed point";
        }
    }
    EXPECT_GT(placements, 0) << "rooms that place a boss are found";
}

// Every kind measures its reach by weapon 0 and gates its other weapons by that, so a longer weapon further down the
// list would never get to use the difference.
TEST(EnemyAuthoring, WeaponZeroReachesAtLeastAsFarAsEveryOtherWeapon) {
    Engine engine;
    std::map<int, float> ranges;
    ReadRowsUnguarded({"EnemyAttack", Assets::ReadText("tables/EnemyAttack.json")},
                      [&](const TableRow& row) { ranges[row.Int("ID")] = row.Float("RangeAttack", 0); });
    int enemies = 0;
    ReadRowsUnguarded({"Enemy", Assets::ReadText("tables/Enemy.json")}, [&](const TableRow& row) {
        ++enemies;
        const std::string name = row.Text("Name", "");
        const std::vector<int> attacks = row.IntList("Attacks", ',');
        ASSERT_FALSE(attacks.empty()) << name;
        ASSERT_TRUE(ranges.contains(attacks.front())) << name << " names attack " << attacks.front();
        const float cap = ranges[attacks.front()];
        for (const int attack : attacks) {
            ASSERT_TRUE(ranges.contains(attack)) << name << " names attack " << attack;
            EXPECT_LE(ranges[attack], cap) << name << "'s attack " << attack << " reaches past weapon 0";
        }
    });
    EXPECT_GT(enemies, 0);
}

// A lobbed shell takes its speed as a time scale of its arc, so a speed meant for a straight shot throws it across the
// arena in a blink.
TEST(EnemyAuthoring, ShellsFlyTheirArcsAtOneToTwiceTheirNaturalPace) {
    Engine engine;
    constexpr float LEAST_PACE = 0.8f, MOST_PACE = 2.5f;
    int shells = 0;
    ForEachWeaponSlot(AttacksByEnemy(), [&](const Template& enemy, const Node& weapon, const AttackRow& row) {
        const bool lobs = !weapon.GetComponentsInChildren<SpCannonShot>(true).empty() ||
                          !weapon.GetComponentsInChildren<SpCannonRandomShot>(true).empty();
        if (!lobs) return;
        ++shells;
        EXPECT_GE(row.bulletSpeed, LEAST_PACE) << enemy.Name() << "'s " << weapon.Name();
        EXPECT_LE(row.bulletSpeed, MOST_PACE) << enemy.Name() << "'s " << weapon.Name();
    });
    EXPECT_GT(shells, 0);
}

// These patterns set their bullets down where they act, without launching them, so a bullet keeps whatever flight it
// had last. Taken from a pool that launched weapons share, it would fly off along an old path.
TEST(EnemyAuthoring, BulletsThatArePlacedAndNotLaunchedHaveAPoolOfTheirOwn) {
    Engine engine;
    std::map<std::string, std::vector<std::string>> placedBy, launchedBy;
    ForEachWeaponSlot(AttacksByEnemy(), [&](const Template& enemy, const Node& weapon, const AttackRow& row) {
        const bool places = !weapon.GetComponentsInChildren<Boss3Sp7>(true).empty() ||
                            !weapon.GetComponentsInChildren<MiniBoss22Sp2>(true).empty() ||
                            !weapon.GetComponentsInChildren<MiniBoss8Sp3>(true).empty() ||
                            !weapon.GetComponentsInChildren<MiniBoss14Sp1>(true).empty();
        (places ? placedBy : launchedBy)[row.bulletPrefab].push_back(enemy.Name() + "'s " + weapon.Name());
    });
    size_t placingWeapons = 0;
    for (const auto& [bullet, placers] : placedBy) {
        placingWeapons += placers.size();
        EXPECT_FALSE(launchedBy.contains(bullet))
            << bullet << " is placed by " << placers.front() << " and launched by " << launchedBy[bullet].front();
    }
    EXPECT_GE(placingWeapons, 4u);
}

// Nothing in code switches the laser's reach on: its clip does, or the beam never hurts.
TEST(EnemyAuthoring, TheLaserSwitchesItsReachOnFromItsClip) {
    Engine engine;
    const auto animator = Template::Require("Bullet_Laser").Read<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_THAT(animator->EventNames(), testing::Contains("ActiveCollider"));
    EXPECT_THAT(animator->EventNames(), testing::Contains("DeactiveCollider"));
}

// These kinds dash and leap in straight lines across the arena, and fire at its fixed points, so the room must have
// floor all round its middle.
TEST(EnemyAuthoring, ArenasOfBossesThatUseTheirRoomsFixedPointsAreOpenFloorRoundTheOrigin) {
    Engine engine;
    constexpr float REACH_X = 9, NEAR_Z = -10, FAR_Z = 9;
    constexpr std::string_view OPEN_MARKS = "., S";
    int arenas = 0;
    for (const Template& each : Template::InFolder("")) {
        const auto room = each.Read<Room>();
        const auto kit = each.Read<RoomKit>();
        if (!room || !kit) continue;
        const bool needsTheWholeFloor = std::ranges::any_of(room->m_SpawnPoints, [](const auto& point) {
            const Template& enemy = point->enemyPrefab;
            return enemy && (enemy.Read<Boss1>() || enemy.Read<Boss2>() || enemy.Read<Boss3>() ||
                             enemy.Read<MiniBoss7>() || enemy.Read<MiniBoss9>() || enemy.Read<MiniBoss11>() ||
                             enemy.Read<MiniBoss13>() || enemy.Read<MiniBoss21>());
        });
        if (!needsTheWholeFloor) continue;
        ++arenas;
        SCOPED_TRACE(each.Name());
        const RoomGrid& grid = kit->Grid();
        EXPECT_GT(grid.InnerReach().x, REACH_X);
        EXPECT_GT(grid.InnerReach().y, -NEAR_Z);
        for (int row = 0; row < grid.Rows(); ++row) {
            for (int column = 0; column < grid.Columns(); ++column) {
                const Cell cell{column, row};
                const Vec3 center = grid.CenterOf(cell);
                const bool isInTheMiddle = std::abs(center.x) <= REACH_X && center.z >= NEAR_Z && center.z <= FAR_Z;
                const bool isOpen =
                    grid.Is(cell, OPEN_MARKS) || std::islower(static_cast<unsigned char>(grid.At(cell)));
                EXPECT_TRUE(!isInTheMiddle || isOpen)
                    << "'" << grid.At(cell) << "' at x " << center.x << ", z " << center.z;
            }
        }
    }
    EXPECT_GT(arenas, 0) << "arenas of such bosses are found";
}

}  // namespace
}  // namespace qv
