/*
 * Places "Enemy1" walkers in an arena match and checks how an Enemy gets its level, dies, shows
 * its health bar, pays experience and is pushed back. A test takes its enemy from the fixture,
 * overwrites m_EnemyType to make it count as another kind, and calls the method under test
 * directly instead of waiting for a fight to bring it about. GameManager and the match are reached
 * through static calls, so the mode and difficulty that a test sets are shared state, which the
 * fixture puts back afterwards.
 */
#include <gtest/gtest.h>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyStates.h"
#include "combat/heroes/Character.h"
#include "combat/heroes/weapons/Weapon.h"
#include "data/GameData.h"
#include "data/enemies/EnemyDataConfig.h"
#include "engine/scene/Node.h"
#include "engine/world/Collider.h"
#include "match/IngameManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/match/MatchData.h"
#include "support/ArenaMatch.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/hud/InGameHealthBar.h"

namespace qv {
namespace {

constexpr const char* WALKER = "Enemy1";

class EnemyBase : public testing::Test {
protected:
    void SetUp() override { m_Game.Begin(); }
    // The mode and difficulty live outside the fixture's own fields. gtest calls this before it
    // destroys m_Game, so the match can still be reached here.
    void TearDown() override {
        GameManager::Instance()->SetGameMode(GameMode::CAMPAIGN);
        ArenaMatch::Match()->m_MatchData->df = LevelDifficulty::NORMAL;
    }

    Ref<Enemy> Walker(Vec3 position = {0, 0, 3}) { return m_Game.Place(WALKER, position); }
    // With the maximum fixed at 1000, ten points are one percent whatever the enemy's own data
    // say: 350 is 35 %.
    static void SetHealth(Enemy& enemy, int hp) {
        enemy.SetMaxHP(1000);
        enemy.SetHP(hp);
    }

    ArenaMatch m_Game;
};

// One enemy is used for the whole table, so each row sets everything the level may depend on
// before it asks for the level again. For creeps the rows fit a fixed step on top of the stage:
// campaign HARD 5 gives 14, tower NORMAL 2 gives 12, endless NORMAL 3 gives 18. Bosses differ: in
// the tower on HARD at floor 7 a boss has level 20 where a creep has 27.
TEST_F(EnemyBase, ItsLevelFollowsTheModeTheDifficultyAndTheStage) {
    struct Case {
        GameMode mode;
        LevelDifficulty difficulty;
        /// The level within the enemy's world, the tower's floor or the endless stages played.
        int stage;
        EnemyType type;
        int level;
    };
    const auto enemy = Walker();
    const int world = GameData::Instance()->GetEnemyData(enemy->m_EnemyID)->world;
    const EnemyType ownType = enemy->m_EnemyType;
    const auto game = GameManager::Instance();
    const auto match = ArenaMatch::Match();
    using enum LevelDifficulty;
    for (const auto& c : {
             Case{GameMode::CAMPAIGN, NORMAL, 3, EnemyType::CREEP, 3},
             Case{GameMode::CAMPAIGN, HARD, 5, EnemyType::CREEP, 14},
             Case{GameMode::CAMPAIGN, CRAZY, 1, EnemyType::MEDIUM, 20},
             Case{GameMode::CAMPAIGN, CRAZY, 7, EnemyType::BOSS, 1},
             Case{GameMode::TOWER, HARD, 7, EnemyType::CREEP, 27},
             Case{GameMode::TOWER, HARD, 7, EnemyType::BOSS, 20},
             Case{GameMode::TOWER, NORMAL, 2, EnemyType::CREEP, 12},
             Case{GameMode::ENDLESS, HARD, 3, EnemyType::BOSS, 53},
             Case{GameMode::ENDLESS, NORMAL, 3, EnemyType::CREEP, 18},
         }) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << ", difficulty " << static_cast<int>(c.difficulty)
                                        << ", stage " << c.stage << ", type " << static_cast<int>(c.type));
        game->SetGameMode(c.mode);
        match->m_MatchData->df = c.difficulty;
        game->m_TowerDiff = c.difficulty;
        game->SetEndlessDifType(c.difficulty == NORMAL ? EndlessDifficulty::NORMAL : EndlessDifficulty::HEROIC);
        // Campaign levels are numbered through all worlds, 20 to a world, so the stage must be
        // moved into the enemy's own world: stage 3 of world 2 is level 23.
        match->m_CurrentLevel = 20 * (world - 1) + c.stage;
        match->m_CurrentTowerFloor = match->m_CurrentEndlessStateCount = c.stage;
        enemy->m_EnemyType = c.type;

        // The order matters: this call works out m_LevelFromDifficulty, which the next line passes
        // on to load the enemy's values.
        enemy->InitLevelDifficulty(c.difficulty);
        enemy->LoadDataConfig(enemy->m_LevelFromDifficulty);
        EXPECT_EQ(enemy->GetLevel(), c.level);
        // Even at level 1 an enemy must pay at least one of each, so neither amount may be rounded
        // down to nothing.
        EXPECT_GE(enemy->GetIGC().ToDouble(), 1);
        EXPECT_GE(enemy->GetFoodDrop(), 1);
    }
    enemy->m_EnemyType = ownType;
}

TEST_F(EnemyBase, ADeathTouchKillsOnlyAnOrdinaryEnemyAndLeavesNoHealth) {
    struct Case {
        EnemyType type;
        bool dies;
    };
    // Neither line is certain by itself, but 60 and 40 add up to 100. The creep's sure death below
    // therefore rests on the lines being summed.
    const StatConfig touch[] = {{StatType::DEATH_TOUCH, 60, 0}, {StatType::DEATH_TOUCH, 40, 0}};
    for (const auto [type, dies] :
         {Case{EnemyType::CREEP, true}, {EnemyType::MEDIUM, false}, {EnemyType::BOSS, false}}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto enemy = Walker();
        enemy->m_EnemyType = type;
        // An evaded hit would bring no death touch either, so chance is taken out of the case.
        enemy->bonusEvade = 0;
        SetHealth(*enemy, 1000);
        // One point of damage cannot kill an enemy with 1000 health, so a death here comes from
        // the touch.
        enemy->OnHit(1, touch, DamageType::NORMAL, DamageType2::BULLET);
        EXPECT_EQ(enemy->IsDead(), dies);
        if (dies) {
            // A dead enemy with health left would never open the room's gate.
            EXPECT_EQ(enemy->GetHP().ToInt(), 0);
            EXPECT_TRUE(enemy->m_StateMachine.isInState(EnemyDyingState::Instance()));
        } else {
            // Where the touch has no effect, the hit that carried it still does its ordinary
            // damage.
            EXPECT_LT(enemy->GetHP().ToInt(), 1000);
            enemy->Kill();
        }
        enemy->m_EnemyType = EnemyType::CREEP;
    }
}

TEST_F(EnemyBase, ABarFloatsOverItForFiveSecondsAfterEachHitItSurvivesButNoneAfterAFirstHitKill) {
    const auto hero = ArenaMatch::Hero();
    // The hits must be the test's own: another one in between would show the bar again and start
    // its five seconds anew.
    for (const auto& weapon : hero->m_Weapons) weapon->IsHoldingFire = true;
    hero->SetImmunityTime(1e6f);
    const auto bars = [] { return Node::FindAll<InGameHealthBar>().size(); };
    // Hiding switches off the "Health" child while the bar itself lives on, so a valid reference
    // does not yet mean a visible bar.
    const auto isShown = [](const Ref<InGameHealthBar>& bar) {
        return bar->Self().FindChild("Health")->IsActiveSelf();
    };
    // Clears evasion and immunity before every hit, so that a second hit soon after the first
    // still counts.
    const auto hit = [](Enemy& enemy, int damage) {
        enemy.bonusEvade = 0;
        enemy.SetImmunityTime(0);
        enemy.OnHit(damage, {}, DamageType::NORMAL, DamageType2::BULLET);
    };

    struct Case {
        int damage;
        bool hasBar;
    };
    // The edge lies at the full health of 1000: a blow of exactly 1000 kills and makes no bar,
    // while 999 leaves one point and a bar.
    for (const auto [damage, hasBar] : {Case{1000, false}, {5000, false}, {999, true}}) {
        SCOPED_TRACE(damage);
        const auto enemy = Walker();
        SetHealth(*enemy, 1000);
        const size_t before = bars();
        hit(*enemy, damage);
        EXPECT_EQ(static_cast<bool>(enemy->m_EnemyHealthBar), hasBar);
        // Bars are counted over the whole scene, so the count from before the hit is taken off.
        EXPECT_EQ(bars() - before, hasBar ? 1u : 0u);
        if (hasBar) EXPECT_TRUE(isShown(enemy->m_EnemyHealthBar));
        enemy->Kill();
    }

    // Shown again by each later hit, hidden 5 s after the last, and gone with its enemy.
    const auto enemy = Walker();
    SetHealth(*enemy, 1000);
    hit(*enemy, 100);
    const Ref<InGameHealthBar> bar = enemy->m_EnemyHealthBar;
    ASSERT_TRUE(bar);
    m_Game.Wait(3);
    hit(*enemy, 100);
    EXPECT_EQ(enemy->m_EnemyHealthBar, bar) << "one bar for all its hits";
    // The hits fall at 0 s and 3 s. This wait ends at 7.9 s, past the first hit's five seconds but
    // within the second's, which end at 8 s. The next wait reaches 8.1 s.
    m_Game.Wait(4.9);
    EXPECT_TRUE(isShown(bar));
    m_Game.Wait(0.2);
    ASSERT_TRUE(bar) << "a hidden bar stays with its enemy";
    EXPECT_FALSE(isShown(bar));
    enemy->Kill();
    m_Game.Step();
    // The reference held here does not keep the bar alive; it turns empty once the bar is
    // destroyed with its enemy.
    EXPECT_FALSE(bar);
}

// The tests hand this collider to OnTriggerEnter themselves, so it needs the tag but no place or
// shape.
Ref<Collider> MapBorder() {
    const Ref<Node> border = Node::Create("Border");
    border->SetTag("MapBorder");
    return border->AddComponent<Collider>();
}

TEST_F(EnemyBase, PaysItsExperienceOnceHoweverOftenItIsFinished) {
    const auto match = ArenaMatch::Match();
    const auto profile = ProfileManager::MyProfile();
    const auto enemy = Walker();
    // With no experience to pay, the final comparison would hold for any number of payments.
    ASSERT_GT(enemy->m_EXP, 0);
    const int bonus = profile->GetBonusEXPByVip() + profile->GetBonusEXPByPremiumMember();
    // The bonus percentage is made a float before the division, as 25 / 100 in integers would be
    // 0. The extra is then cut to a whole number: 7 experience with a 25 % bonus earns 7 + 1 = 8.
    const int earned = enemy->m_EXP + static_cast<int>(static_cast<float>(bonus) / 100 * enemy->m_EXP);
    const StatConfig touch[] = {{StatType::DEATH_TOUCH, 100, 0}};
    const int before = match->GetInstageEXP();

    enemy->Kill();
    // Three more endings follow the first, each by another way: a fatal hit with a sure death
    // touch, the border, and a second Kill.
    enemy->OnHit(1'000'000, touch, DamageType::NORMAL, DamageType2::BULLET);
    enemy->OnTriggerEnter(*MapBorder());
    enemy->Kill();
    EXPECT_EQ(match->GetInstageEXP() - before, earned);
}

TEST_F(EnemyBase, TheMapBorderKillsSmallEnemiesEvenWhileImmune) {
    const auto edge = MapBorder();
    struct Case {
        EnemyType type;
        bool dies;
    };
    for (const auto [type, dies] :
         {Case{EnemyType::CREEP, true}, {EnemyType::MEDIUM, true}, {EnemyType::TOWER, false}}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto enemy = Walker();
        enemy->m_EnemyType = type;
        enemy->SetImmunityTime(1e6f);
        enemy->OnTriggerEnter(*edge);
        EXPECT_EQ(enemy->IsDead(), dies);
        // Death and empty health must go together: the small ones end with none left, and the
        // tower keeps some.
        EXPECT_EQ(enemy->GetHP() <= 0, dies);
        enemy->m_EnemyType = EnemyType::CREEP;
        if (!dies) enemy->Kill();
    }
}

// Each line multiplies what the one before it left: 1000 becomes 1200, then 1440. Adding the
// percentages would give 1400. Against a creep both lines count for nothing.
TEST_F(EnemyBase, BossDamageLinesCompoundOnlyOnBosses) {
    const auto enemy = Walker();
    const StatConfig lines[] = {{StatType::DAMAGE_TO_BOSS, 20, 0}, {StatType::DAMAGE_TO_BOSS, 20, 0}};
    struct Case {
        EnemyType type;
        size_t count;
        int damage;
    };
    for (const auto [type, count, damage] :
         {Case{EnemyType::BOSS, 1, 1200}, {EnemyType::BOSS, 2, 1440}, {EnemyType::CREEP, 2, 1000}}) {
        enemy->m_EnemyType = type;
        DamageType damageType = DamageType::NORMAL;
        EXPECT_EQ(enemy->ExecuteDamage(1000, StatLines(lines, count), damageType).ToInt(), damage);
    }
    enemy->m_EnemyType = EnemyType::CREEP;
}

TEST_F(EnemyBase, OnlyAWalkingLightEnemyIsPushedBack) {
    struct Case {
        EnemyType type;
        bool isChasing, isPushed;
    };
    for (const auto [type, isChasing, isPushed] : {Case{EnemyType::CREEP, true, true},
                                                   {EnemyType::CREEP, false, false},
                                                   {EnemyType::BOSS, true, false},
                                                   {EnemyType::TOWER, true, false}}) {
        const auto enemy = Walker();
        enemy->m_EnemyType = type;
        if (isChasing) {
            // The state is forced, so the case does not depend on when the enemy would start to
            // chase or attack by itself.
            enemy->m_StateMachine.ChangeState(EnemyChaseState::Instance());
        } else {
            enemy->m_StateMachine.ChangeState(EnemyAttackState::Instance());
        }
        enemy->OnPushBack({1, 0, 0}, 30);
        EXPECT_EQ(enemy->IsPushBack, isPushed) << static_cast<int>(type) << (isChasing ? " chasing" : " attacking");
        if (isPushed) {
            // The push's length may vary, so the test checks its range and not one value.
            EXPECT_GE(enemy->m_PushingBackTime, 0.05f);
            EXPECT_LE(enemy->m_PushingBackTime, 0.08f);
        }
        enemy->m_EnemyType = EnemyType::CREEP;
        enemy->Kill();
    }
}

TEST_F(EnemyBase, TurnsTakeLongerTheWiderTheyAreAndStagesReadTheirBand) {
    const auto enemy = Walker();
    // Facing yaw 0, the enemy has to turn by exactly the angle at which the target is placed.
    enemy->Self().SetEulerAngles({0, 0, 0});
    struct Case {
        float degrees, seconds;
    };
    // The samples lie a degree to either side of the steps at 30 and 90, so rounding in the angle
    // cannot tip a case over.
    for (const auto [degrees, seconds] : {Case{0, 0.3f}, {29, 0.3f}, {31, 0.5f}, {89, 0.5f}, {91, 0.7f}, {180, 0.7f}}) {
        const Vec3 target = enemy->Position() + DirectionOfYaw(degrees) * 4.f;
        EXPECT_FLOAT_EQ(enemy->GetTurningTimeByTarget(target), seconds) << degrees;
    }

    SetHealth(*enemy, 350);
    // 350 of 1000 is 35 %, and the band runs from 50 down to 20: (35 - 20) / (50 - 20) is 50 %.
    // With 0 as the last argument the answer is 0.
    EXPECT_FLOAT_EQ(enemy->GetHPCurrentPercentByState(50, 20, 2), 50);
    EXPECT_FLOAT_EQ(enemy->GetHPCurrentPercentByState(50, 20, 0), 0);
}

}  // namespace
}  // namespace qv
