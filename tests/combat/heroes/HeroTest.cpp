/*
 * Drives the hero of a small arena match and checks how it aims, levels, takes damage, refills its
 * shield, collects gold and dies. The fixture begins a match before each test, and a test then
 * sets the hero's fields directly and moves time on by stepping or waiting through the match.
 * Several tests share a pattern: a table of cases, a reset of the hero through Plain, one action,
 * then a comparison with figures worked out for 1000 health. A landed hit leaves the hero immune
 * for a while, so a test that needs its next hit to land clears that time first.
 */
#include <gtest/gtest.h>

#include "combat/enemies/Enemy.h"
#include "combat/heroes/Character.h"
#include "combat/heroes/CharacterParts.h"
#include "combat/heroes/CharacterStates.h"
#include "combat/heroes/effects/Effect.h"
#include "combat/heroes/weapons/Weapon.h"
#include "core/pools/SimplePool.h"
#include "data/GameData.h"
#include "engine/scene/Node.h"
#include "match/IngameManager.h"
#include "match/items/GoldItem.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "support/ArenaMatch.h"
#include "ui/shell/hud/HeroHealthBar.h"

namespace qv {
namespace {

constexpr int HERO_HP = 1000;

class Heroes : public testing::Test {
protected:
    void SetUp() override { BeginAgain(); }
    // Asked anew on each call, so after BeginAgain it gives the hero of the current match and not
    // one kept from the match before.
    static Ref<Character> Hero() { return ArenaMatch::Hero(); }

    /// A hero with round figures, no shield and nothing that cuts a hit.
    static void Plain() {
        const auto hero = Hero();
        hero->SetMaxHP(HERO_HP);
        hero->SetHP(HERO_HP);
        hero->m_ShieldPoint = hero->m_MaxShieldPoint = 0;
        hero->SetReduceIncomingDamage(0);
        hero->bonusImpactDamageReduction = hero->bonusBulletDamageReduction = 0;
        // Immunity left by an earlier hit would swallow the next one whole, so it goes back to
        // zero together with the figures.
        hero->SetImmunityTime(0);
    }
    // Counts down from HERO_HP, so it holds only after Plain has set that health: 600 left reads
    // as 400 lost.
    static int Lost() { return HERO_HP - Hero()->GetHP().ToInt(); }

    /// An enemy that stands still for its first second, at that bearing from the hero.
    Ref<Enemy> PlaceAtBearing(float yaw, float distance = 3) {
        const Vec3 spot = Hero()->Position() + DirectionOfYaw(yaw) * distance;
        const auto enemy = m_Game.Place("Enemy1", spot);
        // Waking scatters it round the spot, which would turn its bearing by as much as the aim allows.
        enemy->Self().SetPosition(spot);
        return enemy;
    }

    /// Starts a new match with the hero's fire held.
    void BeginAgain() {
        m_Game.Begin();
        // Has to follow Begin, because the weapons belong to the hero of the match that has just
        // begun.
        for (const auto& weapon : Hero()->m_Weapons) weapon->IsHoldingFire = true;
    }

    ArenaMatch m_Game;
};

TEST_F(Heroes, AimTakesTheShortWayRoundNorth) {
    struct Case {
        float heroYaw, targetYaw;
        bool isAiming;
    };
    // Only the first row names Case: the list takes its element type from that one, and the braces
    // of the others are converted to it. From 355 to 3 is a turn of 8 degrees, though plain
    // subtraction gives 352; 40 degrees is too wide to count as aiming.
    for (const auto [heroYaw, targetYaw, isAiming] : {Case{355, 3, true}, {3, 355, true}, {0, 40, false}}) {
        SCOPED_TRACE(testing::Message() << heroYaw << " to " << targetYaw);
        const auto enemy = PlaceAtBearing(targetYaw);
        Hero()->m_Target = enemy;
        Hero()->Self().SetEulerAngles({0, heroYaw, 0});
        m_Game.Step();
        EXPECT_EQ(Hero()->IsAimingToTarget, isAiming);
        // Leaves no live enemy from this case for the hero to turn to in the next.
        enemy->Kill();
    }
}

// A raise stops at 5, so 4 raised by 3 gives 5 and not 7, and the weapons have to end on the same
// level as the hero. Setting a level outright has no such limit.
TEST_F(Heroes, LevelUpsStopAtTheCapButASetLevelIsTakenWhole) {
    struct Case {
        int from, raise, expected;
    };
    for (const auto [from, raise, expected] : {Case{4, 3, 5}, {5, 1, 5}, {0, 2, 2}}) {
        Hero()->SetIngameLevel(from);
        Hero()->IngameLevelUp(raise);
        EXPECT_EQ(Hero()->GetIngameLevel(), expected) << from << " + " << raise;
        for (const auto& weapon : Hero()->m_Weapons) EXPECT_EQ(weapon->GetIngameLevel(), expected);
    }
    Hero()->SetIngameLevel(7);
    EXPECT_EQ(Hero()->GetIngameLevel(), 7);
}

// Reductions multiply one after the other: an impact of 1000 with 20 and 10 per cent loses 1000 *
// 0.8 * 0.9 = 720, not 700. The same hit as a bullet ignores the impact share and loses 800. The
// shield takes what is left, so 500 against 300 points costs 200 health.
TEST_F(Heroes, AHitIsCutForNewPlayersAndByReductionsBeforeItReachesTheShield) {
    struct Case {
        int level, passed;
        float reduce, impactReduce;
        DamageType2 source;
        int shield, hit, shieldLeft, lost;
        bool hasShield;
        float immunity;
    };
    // Level and passed level are changed for each row and put back at the end. The checks in
    // between are all EXPECT, since a failed ASSERT would return at once and skip the restoring.
    const auto match = ArenaMatch::Match();
    const auto profile = ProfileManager::MyProfile();
    const int level = match->m_CurrentLevel;
    const int passed = profile->GetPassedLevel();
    Plain();
    // With a maximum of zero there is nothing to divide by, so progress has to come out as 0 and
    // not as an undefined ratio.
    EXPECT_EQ(Hero()->GetShieldProgress(), 0) << "no shield at all reads as an empty one";
    for (const auto& c : {
             Case{2, 3, 0, 0, DamageType2::NONE, 0, 1000, 0, 400, false, 1},
             Case{2, 6, 0, 0, DamageType2::NONE, 0, 500, 0, 500, false, 1},
             Case{5, 9, 20, 10, DamageType2::IMPACT, 0, 1000, 0, 720, false, 0.75f},
             Case{5, 9, 20, 10, DamageType2::BULLET, 0, 1000, 0, 800, false, 0.75f},
             Case{5, 9, 0, 0, DamageType2::NONE, 300, 500, 0, 200, false, 0.75f},
             Case{5, 9, 0, 0, DamageType2::NONE, 300, 200, 100, 0, true, 0.75f},
         }) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", hit " << c.hit << ", shield " << c.shield);
        Plain();
        match->m_CurrentLevel = c.level;
        profile->SetPassedLevel(c.passed);
        // This adds to what is there already; the value equals the row's figure only because Plain
        // has just set the reduction to 0.
        Hero()->AddReduceIncomingDamage(c.reduce);
        Hero()->bonusImpactDamageReduction = c.impactReduce;
        Hero()->m_MaxShieldPoint = 1000;
        Hero()->m_ShieldPoint = c.shield;

        Hero()->OnDamaged(c.hit, DamageType::NORMAL, c.source);
        EXPECT_EQ(Lost(), c.lost);
        EXPECT_EQ(Hero()->m_ShieldPoint.ToInt(), c.shieldLeft);
        EXPECT_EQ(Hero()->HasShield, c.hasShield);
        // Read before any frame has run, so the immunity still has its full length: 1 s on the
        // rows with level 2 and 0.75 s on those with level 5.
        EXPECT_FLOAT_EQ(Hero()->m_TakeDamageImmunityDuration, c.immunity);
        // A second hit inside the immunity is lost whole.
        const int before = Hero()->GetHP().ToInt();
        Hero()->OnDamaged(100, DamageType::NORMAL, DamageType2::NONE);
        EXPECT_EQ(Hero()->GetHP().ToInt(), before);
    }
    match->m_CurrentLevel = level;
    profile->SetPassedLevel(passed);
}

TEST_F(Heroes, TheHitBoxPassesEveryFormOfHitToTheHero) {
    const auto hitBox = Hero()->Self().GetComponentInChildren<CharacterTriggerCollision>();
    ASSERT_TRUE(hitBox);
    // The lambdas hold the hit box by reference, which is sound because they are called only
    // inside this test. Each one picks a different overload of OnHit.
    const std::function<void()> forms[] = {
        [&] { hitBox->OnHit(100); },
        [&] { hitBox->OnHit(100, {}, DamageType2::BULLET); },
        [&] { hitBox->OnHit(100, {}, DamageType::FIRE, DamageType2::BULLET); },
    };
    int form = 0;
    for (const auto& hit : forms) {
        Plain();
        // Plain leaves evasion alone, and an evaded hit would show up as no loss at all.
        Hero()->bonusEvade = 0;
        hit();
        EXPECT_EQ(Lost(), 100) << "form " << form++;
    }
}

// The first blow of 2000 against 1000 health leaves between 1 and 9 points instead of killing; the
// second one kills. From then on neither a hit nor a kill may change anything.
TEST_F(Heroes, SurviveOneKillingBlowThenDieOnceAndIgnoreWhatFollows) {
    Plain();
    Hero()->OnDamaged(HERO_HP * 2, DamageType::NORMAL, DamageType2::NONE);
    ASSERT_FALSE(Hero()->IsDead());
    EXPECT_GE(Hero()->GetHP().ToInt(), 1);
    EXPECT_LE(Hero()->GetHP().ToInt(), 9);

    // The first blow made the hero immune, and without this the second would be lost instead of
    // killing.
    Hero()->SetImmunityTime(0);
    Hero()->OnDamaged(HERO_HP * 2, DamageType::NORMAL, DamageType2::NONE);
    ASSERT_TRUE(Hero()->IsDead());
    EXPECT_TRUE(Hero()->m_StateMachine.isInState(CharacterDeadState::Instance()));
    EXPECT_EQ(Hero()->m_StateMachine.PreviousState(), CharacterWaitState::Instance());

    // Cleared again so that it is being dead, and not immunity, that makes the hero ignore the
    // hit.
    Hero()->SetImmunityTime(0);
    Hero()->OnHit(HERO_HP);
    Hero()->Kill();
    m_Game.Step();
    // A second death would have left the dead state for itself.
    EXPECT_EQ(Hero()->m_StateMachine.PreviousState(), CharacterWaitState::Instance());
    EXPECT_EQ(Hero()->GetHP().ToInt(), 0);
    EXPECT_FLOAT_EQ(Hero()->m_TakeDamageImmunityDuration, 0) << "the dead hero's timers stand still";
}

// The two bonuses are added together before they are applied: 10 and 30 per cent on 1000 give
// 1400, where applying one after the other would give 1430.
TEST_F(Heroes, AShotCarriesBothTheAttackLinesAndTheFury) {
    const auto weapon = Hero()->m_Weapons.at(0);
    weapon->m_Damage = weapon->m_BaseDamage = 1000;
    struct Case {
        float attackLines, fury;
        int damage;
    };
    for (const auto [attackLines, fury, damage] : {Case{0, 0, 1000}, {10, 0, 1100}, {0, 30, 1300}, {10, 30, 1400}}) {
        weapon->m_BonusDamage = attackLines;
        weapon->SetBonusDamage(fury);
        EXPECT_EQ(weapon->GetDamage().ToInt(), damage) << attackLines << " and " << fury;
    }

    // Half a per cent for each per cent of health lost, at 40 % of it.
    Plain();
    Hero()->SetBonusDamageFuryPerHP(0.5f);
    // Health is now 400 of 1000, so 60 per cent is lost, and 60 * 0.5 makes the 30 expected on the
    // weapon.
    Hero()->SetHP(HERO_HP * 4 / 10);
    EXPECT_FLOAT_EQ(weapon->m_BonusDamagePer, 30);
}

TEST_F(Heroes, TheShieldWaitsTwoSecondsAfterAHitThenRefillsAStepEachSecondUpToItsMaximum) {
    Plain();
    const auto hero = Hero();
    // All the figures below rest on this rate: 0.5 per cent of a maximum of 1000 is 5 points a
    // step.
    ASSERT_FLOAT_EQ(hero->m_RechargeRate, 0.5f) << "every hero's table row";
    // A step is then 5 points.
    hero->m_MaxShieldPoint = 1000;
    hero->m_ShieldPoint = 300;
    struct Case {
        double at;
        int hit, shield;
    };
    double now = 0;
    // The hit at 0 s takes 300 down to 100, and steps then come at about 2, 3 and 4 s. The hit at
    // 4.2 s takes 15 off 115 and moves the next step to about 6.2 s, which is why 6.1 s still
    // shows 100.
    for (const auto [at, hit, shield] : {
             Case{0, 200, 100},
             {1.9, 0, 100},
             {2.2, 0, 105},
             {3.2, 0, 110},
             {4.2, 0, 115},
             {4.2, 15, 100},  // a hit starts the pause over
             {6.1, 0, 100},
             {6.4, 0, 105},
         }) {
        // Rows give times from the start of the test, so only the difference is waited; the two
        // rows at 4.2 s wait nothing between them.
        m_Game.Wait(at - now);
        now = at;
        if (hit > 0) {
            hero->SetImmunityTime(0);
            hero->OnDamaged(hit, DamageType::NORMAL, DamageType2::NONE);
        }
        EXPECT_EQ(hero->m_ShieldPoint.ToInt(), shield) << at << " s";
    }
    // The last step stops at the maximum.
    hero->m_ShieldPoint = 998;
    // Long enough for one step wherever the last one fell: 998 + 5 would be 1003, so the result
    // shows the limit.
    m_Game.Wait(1.1);
    EXPECT_EQ(hero->m_ShieldPoint.ToInt(), 1000);
    EXPECT_FLOAT_EQ(hero->GetShieldProgress(), 1);
}

TEST_F(Heroes, AnEnemyItTouchesHurtsAtOnceThenEveryThreeQuartersOfASecondAndTwoHalveTheWait) {
    struct Case {
        int enemies, laterHits;
    };
    // The later hits are those of the 1.3 s after the last enemy came: at 0.75 s on one, every 0.375 s on two.
    std::vector<Ref<Enemy>> touching;
    for (const auto [enemies, laterHits] : {Case{1, 1}, {2, 3}}) {
        SCOPED_TRACE(testing::Message() << enemies << " enemies");
        BeginAgain();
        Plain();
        const auto hero = Hero();
        // Enough health for every contact to be paid in full, so that neither death nor the
        // survival of a killing blow spoils the count.
        hero->SetMaxHP(1'000'000);
        hero->SetHP(1'000'000);
        hero->bonusEvade = 0;
        // Must be emptied before the callback below is set, or it would go on moving enemies of
        // the previous match.
        touching.clear();
        // Each hit would make the hero immune for as long as the contact interval, which would hide every other
        // hit of two enemies; the test lifts that so that each contact shows. The enemies stand on the hero and
        // neither move nor strike.
        m_Game.m_BeforeFrame = [&] {
            Hero()->SetImmunityTime(0);
            for (const auto& enemy : touching) enemy->Self().SetPosition(Hero()->Position());
        };
        // Turns lost health into a number of hits. The starting health is copied when the lambda
        // is made, so it has to be made after SetHP; the current health is read on each call.
        const auto hits = [&, start = hero->GetHP().ToInt()](int damage) {
            const int lost = start - Hero()->GetHP().ToInt();
            EXPECT_EQ(lost % damage, 0) << "only contact hurts here";
            return lost / damage;
        };
        int damage = 0;
        for (int i = 0; i < enemies; ++i) {
            const auto enemy = m_Game.Place("Enemy1", hero->Position());
            enemy->SetEnabled(false);
            damage = enemy->GetDamage().ToInt();
            // The hit count divides by this damage, so a zero must stop the test here.
            ASSERT_GT(damage, 0);
            // Has to come before the wait below, since the callback holds only listed enemies
            // against the hero.
            touching.push_back(enemy);
            // One after the other's contact, so that the two do not fall in one physics step and so in one immunity.
            EXPECT_TRUE(m_Game.RunUntil([&] { return hits(damage) == i + 1; }, 0.1))
                << "each enemy hurts as it touches";
        }
        m_Game.Wait(1.3);
        EXPECT_EQ(hits(damage), enemies + laterHits);
        // The callback refers to the local list, so it is taken off before the next match begins
        // and before the list goes out of scope.
        m_Game.m_BeforeFrame = nullptr;
    }
}

// For 100 gold, a gear bonus of 7.9 adds 7, the first rank adds 20 and the premium another 100,
// which makes 227. Seven food stay 7 under the same rank and gear, and become 14 with the premium.
TEST_F(Heroes, GoldItPicksUpGainsTheVipPremiumAndWholeGearBonusesButFoodOnlyThePremium) {
    // A gold piece; one of food differs only in its kind.
    const auto lay = [](IngameItemType kind, int amount) {
        const auto piece = SimplePool::Spawn(Template::Require("GoldItem"), Hero()->Position() + Vec3(6, 0, 0))
                               ->GetComponent<GoldItem>();
        piece->m_ItemType = kind;
        piece->Setup(amount);
        piece->BattleCry();
        return piece;
    };
    ASSERT_EQ(GameData::GetBonusGoldByVip(1), 20) << "the first rank's gold bonus, which the rows assume";
    struct Case {
        IngameItemType kind;
        int amount, vip;
        bool isPremium;
        float gearBonus;
        int paid;
    };
    for (const auto [kind, amount, vip, isPremium, gearBonus, paid] : {
             Case{IngameItemType::GOLD, 100, 0, false, 0, 100},
             {IngameItemType::GOLD, 100, 0, false, 7.9f, 107},
             {IngameItemType::GOLD, 100, 1, false, 7.9f, 127},
             {IngameItemType::GOLD, 100, 1, true, 7.9f, 227},
             {IngameItemType::FOOD, 7, 1, false, 7.9f, 7},
             {IngameItemType::FOOD, 7, 1, true, 7.9f, 14},
         }) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " " << amount << ", vip " << vip << ", premium "
                                        << isPremium << ", gear bonus " << gearBonus);
        // A new match for each row, because the sum at the end runs over all the rewards the match
        // has recorded.
        BeginAgain();
        const auto profile = ProfileManager::MyProfile();
        profile->m_VipRank = vip;
        profile->SetPremium(PremiumMember::WEEK, isPremium);
        Hero()->bonusGoldDrop = gearBonus;
        const bool isGold = kind == IngameItemType::GOLD;
        // Only the difference before and after is compared, so what the profile already holds does
        // not matter.
        const auto held = [&] { return isGold ? profile->GetGold().ToInt() : profile->GetCourierFood(); };
        const int before = held();

        Hero()->PickUpItem(lay(kind, amount));
        EXPECT_EQ(held() - before, paid);
        int recorded = 0;
        for (const ItemPackage& package : ArenaMatch::Match()->GetInstageRewards())
            recorded += package.GetItemType() == (isGold ? ItemType::GOLD : ItemType::FOOD) ? package.GetAmount() : 0;
        EXPECT_EQ(recorded, paid) << "what the match's results count";
    }
}

TEST_F(Heroes, ItsBarShowsOnAHitAndHidesFiveSecondsAfterTheLast) {
    Plain();
    Ref<HeroHealthBar> bar;
    // The bar is hidden at this point, so the search has to reach inactive nodes too.
    for (const Ref<Node>& root : Node::Roots()) {
        if (!bar) bar = root->GetComponentInChildren<HeroHealthBar>(true);
    }
    ASSERT_TRUE(bar);
    struct Case {
        double at;
        bool isHit, isShown;
    };
    double now = 0;
    // The hit at 3 s moves the hiding from 5.1 to 8 s. Had the lost hit at 3.3 s counted, the bar
    // would stay until 8.3 s and the row at 8.1 s would fail.
    for (const auto [at, isHit, isShown] : {
             Case{0, false, false},
             {0.1, true, true},
             {3, true, true},
             {3.3, true, true},  // inside the last hit's immunity, so lost and no reason to stay longer
             {7.9, false, true},
             {8.1, false, false},
             {14, false, false},
         }) {
        m_Game.Wait(at - now);
        now = at;
        if (isHit) Hero()->OnDamaged(100, DamageType::NORMAL, DamageType2::NONE);
        EXPECT_EQ(bar->Self().IsActive(), isShown) << at << " s";
    }
}

// The effect lives for 0.5 s. After 0.2 s it must still stand where the enemy was last, and after
// 0.6 s it must be gone.
TEST_F(Heroes, AnEffectOutlivesTheFighterItFollows) {
    const auto enemy = PlaceAtBearing(90);
    const Ref<Node> mark = ArenaMatch::Match()->PutEffect("Effect_PickupHealthUp", enemy->Position());
    ASSERT_TRUE(mark);
    const auto effect = mark->GetComponent<Effect>();
    effect->Setup(0.5f);
    effect->SetFollow(enemy);
    m_Game.Step();
    // Taken while the enemy still exists, as there is nothing to ask for it after Destroy.
    const Vec3 left = enemy->Position();
    enemy->Self().Destroy();
    m_Game.Wait(0.2);
    EXPECT_LT(Distance(mark->Position(), left), 0.01f);
    m_Game.Wait(0.4);
    EXPECT_FALSE(mark->IsActive());
}

}  // namespace
}  // namespace qv
