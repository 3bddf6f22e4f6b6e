#include <gtest/gtest.h>

#include <map>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/attacks/AttackKinds.h"
#include "combat/enemies/bosses/Boss.h"
#include "combat/enemies/kinds/roaming/RoamingAttackers.h"
#include "combat/enemies/kinds/standing/StandAndAttack.h"
#include "combat/enemies/kinds/tank/EnemyGoblinTank1.h"
#include "combat/heroes/patterns/GenericPatterns.h"
#include "data/GameData.h"
#include "data/loading/TableRow.h"
#include "engine/scene/Assets.h"
#include "match/rooms/Room.h"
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

}  // namespace
}  // namespace qv
