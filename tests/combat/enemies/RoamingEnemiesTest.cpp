/*
 * Fights one roaming enemy at a time in a simulated arena and checks how it strikes, splits,
 * charges and dies. The fixture places the enemy with full ranges and a long immunity, then
 * installs a per-frame hook that pins the hero to a spot or to an offset from the enemy. Tests run
 * the match until the enemy's state name matches, then read positions, hit points, bullets or the
 * list of living enemies. The hook is a single slot, so the latest placement of the hero replaces
 * the one before it.
 */
#include <gtest/gtest.h>

#include <set>

#include "combat/enemies/EnemyStates.h"
#include "combat/enemies/attacks/AttackKinds.h"
#include "combat/enemies/attacks/EnemyAttackBehavior.h"
#include "combat/enemies/kinds/roaming/RoamingAttackers.h"
#include "combat/enemies/kinds/roaming/RoamingChasers.h"
#include "combat/heroes/Character.h"
#include "combat/heroes/bullets/Bullet.h"
#include "combat/heroes/bullets/GroundBullets.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "match/rooms/Room.h"
#include "support/ArenaMatch.h"

namespace qv {
namespace {

// About eleven and a half days of match time, far beyond the length of these fights, so a stray
// hit cannot end one before the test lifts the immunity.
constexpr float IMMUNE_SECONDS = 1e6f;
const BigNumber FATAL_BLOW = BigNumber(1e12);
constexpr double FIGHT_SECONDS = 30;

/// The arena, with enemies that wake at once with their full ranges, and a hero who stays where the test puts it.
class RoamingEnemies : public testing::Test {
protected:
    // Returns the component of the requested kind, so a test can reach fields that only that kind
    // has. The default gives the plain Enemy, which is enough for tests that read only the shared
    // state.
    template <class Kind = Enemy>
    Ref<Kind> Put(const std::string& name, Vec3 position = {0, 0, 3}) {
        const auto enemy = m_Game.Place(name, position);
        enemy->m_UpRangeTime = 5;
        enemy->m_DetectRange = enemy->m_MaxDetectRange;
        enemy->m_AttackRange = enemy->m_MaxAttackRange;
        enemy->m_TakeDamageImmunityDuration = IMMUNE_SECONDS;
        return enemy->template GetComponent<Kind>();
    }

    /// Every frame, until another place is given.
    void HoldHeroAt(Vec3 position) {
        // The position is captured by value because the hook outlives this call. The hero is
        // looked up anew on each frame, and a frame without one is skipped.
        m_Game.m_BeforeFrame = [position] {
            if (const auto hero = ArenaMatch::Hero()) hero->Self().SetPosition(position);
        };
    }

    /// The hero keeps that offset from the enemy, every frame.
    void FollowWithHero(const Ref<Enemy>& enemy, Vec3 offset) {
        // The enemy's height is dropped before the offset is added: beside an enemy hovering at
        // height 1, an offset of {0, 0, -3} still leaves the hero on the ground.
        m_Game.m_BeforeFrame = [enemy, offset] {
            const auto hero = ArenaMatch::Hero();
            if (hero && enemy) hero->Self().SetPosition(WithY(enemy->Position(), 0) + offset);
        };
    }

    void WaitForState(const Enemy& enemy, std::string_view state, double seconds = FIGHT_SECONDS) {
        m_Game.WaitUntil([&] { return enemy.m_CurrentState == state; }, state, seconds);
    }

    // The immunity given by Put has to go first, or the blow would be ignored. The death goes
    // through OnHit, and tests look for split copies directly after this call, without running a
    // frame.
    static void Kill(const Ref<Enemy>& enemy) {
        enemy->m_TakeDamageImmunityDuration = 0;
        enemy->OnHit(FATAL_BLOW, {}, DamageType::NORMAL, DamageType2::BULLET);
    }

    // The list can still hold enemies that have died, so the dead are filtered out here. With the
    // default kind it counts enemies of every sort.
    template <class Kind = Enemy>
    static std::vector<Ref<Kind>> Living() {
        std::vector<Ref<Kind>> living;
        for (const auto& entity : IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::ENEMY)) {
            const auto kind = entity->GetComponent<Kind>();
            if (kind && !kind->IsDead()) living.push_back(kind);
        }
        return living;
    }

    /// The enemy shots that were in flight at any time until the enemy reaches the state.
    int ShotsUntilState(const Enemy& enemy, std::string_view state) {
        // Keyed by entity id, so a shot seen on forty frames counts once, and one that has already
        // vanished by the end still counts.
        std::set<int> shots;
        m_Game.WaitUntil(
            [&] {
                for (const auto& entity : IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::BULLET)) {
                    if (entity->GetComponent<Bullet>()->m_TargetType == IngameType::PLAYER) shots.insert(entity->m_ID);
                }
                // Tested after the shots are gathered, so the frame that reaches the state
                // contributes its shots too.
                return enemy.m_CurrentState == state;
            },
            state);
        return static_cast<int>(shots.size());
    }

    // A blow that the shield absorbs leaves the hit points alone, so a drop in either one counts:
    // a shield going from 5 to 3 is a hurt even at full health.
    static bool IsHurt(const BigNumber& hpBefore, const BigNumber& shieldBefore) {
        const auto hero = ArenaMatch::Hero();
        return hero->m_HP < hpBefore || hero->m_ShieldPoint < shieldBefore;
    }

    ArenaMatch m_Game{{.hero = CharacterType::HANK}};
};

TEST_F(RoamingEnemies, AStrikeOfTheBigRoamerTurnsFiresByItsClipAndRestartsTheRecharge) {
    const auto beetle = Put<Enemy15>("Enemy15");
    FollowWithHero(beetle, {0, 0, -3});
    WaitForState(*beetle, "EnemyAttackState");
    EXPECT_FLOAT_EQ(beetle->Self().LocalScale().x, 1.5f);

    // Counting starts as the strike opens and ends when roaming resumes, so it covers exactly one
    // strike.
    EXPECT_EQ(ShotsUntilState(*beetle, "EnemyMoveRandomState"), 5) << "the slam sends a fan of five";
    // The tolerance of 0.05 s allows for about three frames of recharge already run down since the
    // strike.
    EXPECT_NEAR(beetle->WeaponAt(0).m_CurrentRechargeTime, beetle->WeaponAt(0).GetRechargeTime(), 0.05f);
}

TEST_F(RoamingEnemies, WhileThePlayerIsDeadTheyOnlyRoam) {
    const auto beetle = Put("Enemy15");
    FollowWithHero(beetle, {0, 0, -3});
    // The hero is otherwise placed as in the strike test above, where the beetle does attack, so
    // his death is what makes the difference.
    ArenaMatch::Hero()->m_HP = 0;
    EXPECT_FALSE(m_Game.RunUntil([&] { return beetle->m_CurrentState == "EnemyAttackState"; }, 8));
}

TEST_F(RoamingEnemies, TheTreantSplitsIntoTwoHalfHealthCopiesThatSplitNoMore) {
    const auto treant = Put<Enemy7>("Enemy7");
    // Read before the death, as the measure for the copies: a treant of 200 points must leave two
    // of 100 each.
    const BigNumber fullHealth = treant->GetMaxHP();
    m_Game.Wait(1.5);
    Kill(treant);
    EXPECT_FLOAT_EQ(treant->Self().LocalScale().x, 0) << "its body vanishes";

    const auto copies = Living<Enemy7>();
    ASSERT_EQ(copies.size(), 2);
    for (const auto& copy : copies) {
        EXPECT_FLOAT_EQ(copy->Self().LocalScale().x, Enemy7::CLONE_SCALE);
        EXPECT_EQ(copy->GetMaxHP(), fullHealth / 2);
    }
    m_Game.Wait(1);
    EXPECT_FALSE(ArenaMatch::Match()->IsClearRoom);
    Kill(copies[0]);
    // Exactly one is left. Had the copy split again, the list would hold three: its sibling and
    // two new ones.
    EXPECT_EQ(Living<Enemy7>().size(), 1);
    Kill(copies[1]);
    m_Game.WaitUntilCleared(2);
}

TEST_F(RoamingEnemies, TheSlimesHalvesActAtOnceAndShrugOffTheirFirstHalfSecond) {
    const auto slime = Put<Enemy9>("Enemy9");
    const BigNumber fullHealth = slime->GetMaxHP();
    m_Game.Wait(1.5);
    Kill(slime);

    const auto halves = Living<Enemy9>();
    ASSERT_EQ(halves.size(), 2);
    for (const auto& half : halves) {
        EXPECT_FALSE(half->m_StateMachine.isInState(EnemyDelayState::Instance())) << "no start delay";
        // Each half keeps 70 percent, not 50: a slime of 200 points leaves two of 140, more
        // together than it had itself.
        EXPECT_EQ(half->GetMaxHP(), fullHealth * 0.7f);
        half->OnHit(FATAL_BLOW, {}, DamageType::NORMAL, DamageType2::BULLET);
        EXPECT_FALSE(half->IsDead()) << "immune at first";
    }
    // Just past the half second of immunity, so the same blow that failed above must now kill.
    m_Game.Wait(0.6);
    for (const auto& half : halves) {
        half->OnHit(FATAL_BLOW, {}, DamageType::NORMAL, DamageType2::BULLET);
        EXPECT_TRUE(half->IsDead());
    }
    EXPECT_TRUE(Living().empty()) << "halves do not split again";
}

TEST_F(RoamingEnemies, AHurtSlimeChasesAtOnceFromAnyDistance) {
    HoldHeroAt({0, 0, -9});
    const auto slime = Put("Enemy9", {0, 0, 8});
    // The hero stands 17 units from where the slime is placed, so with a sight of 1 only the hit
    // can set off the chase.
    slime->m_DetectRange = 1;
    WaitForState(*slime, "EnemyMoveRandomState");
    m_Game.Step();
    slime->m_TakeDamageImmunityDuration = 0;
    slime->OnHit(BigNumber(1), {}, DamageType::NORMAL, DamageType2::BULLET);
    m_Game.Step();
    EXPECT_TRUE(slime->m_StateMachine.isInState(EnemyChaseState::Instance()));
}

// Its snowball must be in play before its own death is counted, or the room would clear with an enemy alive.
TEST_F(RoamingEnemies, TheRamLeavesASnowballThatKeepsTheRoomShut) {
    const auto ram = Put("Enemy39");
    m_Game.Wait(1.5);
    Kill(ram);
    // Read straight after the kill, with no frame in between, so the snowball must already exist
    // when the death call returns.
    const auto snowballs = Living<Enemy38>();
    ASSERT_EQ(snowballs.size(), 1);
    m_Game.Wait(2);
    EXPECT_FALSE(ArenaMatch::Match()->IsClearRoom);
    Kill(snowballs[0]);
    m_Game.WaitUntilCleared(2);
}

TEST_F(RoamingEnemies, TheRamWarnsOfItsDashThenRunsIntoTheHero) {
    const auto ram = Put<Enemy39>("Enemy39", {0, 0, 2});
    FollowWithHero(ram, {0, 0, -4});
    WaitForState(*ram, "EnemyAttackState");
    // Replaces the following hook. Otherwise the hero would keep sliding four units ahead of the
    // ram and the dash could never reach him.
    HoldHeroAt(ArenaMatch::Hero()->Position());
    m_Game.WaitUntil([&] { return ram->WarningFastMove->IsActive(); }, "the warning", 1);
    const Vec3 standing = ram->Position();
    m_Game.WaitUntil([&] { return !ram->WarningFastMove->IsActive(); }, "the dash", 2);

    const auto hero = ArenaMatch::Hero();
    // Taken only once the warning is over, so harm done earlier is not mistaken for the dash.
    const BigNumber hp = hero->m_HP;
    const BigNumber shield = hero->m_ShieldPoint;
    EXPECT_TRUE(m_Game.RunUntil([&] { return IsHurt(hp, shield); }, 2)) << "the dash hits";
    EXPECT_GT(Distance(ram->Position(), standing), 2);
}

TEST_F(RoamingEnemies, TheBombersCorpseDropsItsBombTwoSecondsLaterAtHeightOne) {
    const auto bomber = Put<Enemy20>("Enemy20");
    HoldHeroAt({0, 0, -9});
    m_Game.Wait(1.5);
    Kill(bomber);
    WaitForState(*bomber, "EnemyDeadState", 1);
    // Half of them carry a bomb.
    bomber->isSpawnBullet = true;
    // The two waits bracket the two seconds: no bomb at 1.9 s, exactly one at 2.05 s.
    m_Game.Wait(1.9);
    EXPECT_TRUE(Node::FindAll<BulletBomb>().empty());
    m_Game.Wait(0.15);
    ASSERT_EQ(Node::FindAll<BulletBomb>().size(), 1);
    EXPECT_NEAR(Node::FindAll<BulletBomb>()[0]->Position().y, 1, 0.1f);
}

TEST_F(RoamingEnemies, TheSeerAimsShowsItsLineHoldsAndThenFires) {
    const auto seer = Put<Enemy16>("Enemy16");
    FollowWithHero(seer, {0, 0, -3});
    EXPECT_NEAR(seer->Position().y, 1, 0.01f) << "it hovers";
    WaitForState(*seer, "EnemyAttackState");
    // The cast is unchecked and relies on the seer's first weapon being this kind.
    const auto& beam = static_cast<EAB_Enemy16&>(seer->WeaponAt(0));

    struct Moment {
        double at;
        bool isAiming, isFiring;
    };
    // The turn takes 0.3 to 0.7 s, then a second in which the line shows, a hold of 0.4 s and 1.8 s of fire.
    double time = 0;
    bool hasSeenLineBeforeFire = false;
    bool hasFired = false;
    while (seer->m_CurrentState == "EnemyAttackState" && time < 5) {
        m_Game.Step();
        time += 1.0 / 60;
        // A line that first shows on the same frame as the fire does not count as a warning.
        if (beam.m_PreLine->IsActive() && !beam.m_FireLine->IsActive()) hasSeenLineBeforeFire = true;
        if (beam.m_FireLine->IsActive()) {
            EXPECT_TRUE(hasSeenLineBeforeFire);
            EXPECT_GT(time, 1.3) << "it aims for its turn and a second, and holds";
            hasFired = true;
        }
    }
    EXPECT_TRUE(hasFired);
    // The shortest attack adds up to 0.3 + 1 + 0.4 + 1.8 = 3.5 s. The bound leaves a tenth of a
    // second for frame rounding.
    EXPECT_GT(time, 3.4);
    EXPECT_FALSE(beam.m_PreLine->IsActive());
    EXPECT_FALSE(beam.m_FireLine->IsActive());
}

TEST_F(RoamingEnemies, TheBoarGathersSpeedUpToThreeTimesItsWalk) {
    const auto boar = Put<Enemy32>("Enemy32", {0, 0, 8});
    // Within its detect range, but farther than it starts to run from: a hero beyond that range would wait on the
    // guard's wander to bring it near.
    HoldHeroAt({0, 0, -2});
    // Read before the charge begins, so that both limits below are measured against the walking
    // speed.
    const float walk = boar->m_Movement.maxSpeed;
    float fastest = 0;
    m_Game.WaitUntil(
        [&] {
            // Speed is sampled only while the boar runs. The wait ends at the first sample above
            // twice the walk, and that sample is then held against the cap.
            if (boar->IsRun) fastest = std::max(fastest, boar->m_Movement.moveSpeed);
            return fastest > 2 * walk;
        },
        "a charge", FIGHT_SECONDS);
    EXPECT_LE(fastest, Enemy32::TOP_SPEED_FACTOR * walk);
    WaitForState(*boar, "EnemyAttackState");
    EXPECT_FALSE(boar->IsRun) << "a strike ends the charge";
}

TEST_F(RoamingEnemies, TheGunnerFiresItsTwoWeaponsInTurn) {
    const auto gunner = Put<Enemy36>("Enemy36");
    FollowWithHero(gunner, {0, 0, -4});
    std::vector<int> fired;
    for (int strike = 0; strike < 3; ++strike) {
        WaitForState(*gunner, "EnemyAttackState");
        fired.push_back(gunner->attackID);
        // Waits for the strike to end, or the next pass would read the same strike again.
        WaitForState(*gunner, "EnemyMoveRandomState");
    }
    // Either weapon may open: a start with 1 must give 1, 0, 1 and a start with 0 must give 0, 1,
    // 0.
    EXPECT_EQ(fired, (std::vector<int>{fired[0], 1 - fired[0], fired[0]}));
}

TEST_F(RoamingEnemies, TheStrawmanStrikesFromAsFarAsItSees) {
    const auto strawman = Put<Enemy23>("Enemy23", {0, 0, 8});
    HoldHeroAt({0, 0, -9.5f});
    strawman->m_DetectRange = 30;
    WaitForState(*strawman, "EnemyAttackState");
    // The strike is open although the hero is outside the first weapon's range, which shows that
    // sight alone started it.
    EXPECT_FALSE(strawman->IsPlayerInRangeAttack(0));
}

TEST_F(RoamingEnemies, AShrunkenWispNeverChases) {
    const auto wisp = Put<Enemy27>("Enemy27");
    FollowWithHero(wisp, {0, 0, -3});
    EXPECT_NEAR(wisp->Position().y, 1.5f, 0.01f);
    wisp->Self().SetLocalScale(0.9f);
    EXPECT_FALSE(m_Game.RunUntil([&] { return wisp->m_CurrentState == "EnemyChaseState"; }, 15));
    // Nothing but the size changes here, so the chase that follows shows that the shrinking alone
    // held it back.
    wisp->Self().SetLocalScale(1);
    WaitForState(*wisp, "EnemyChaseState");
}

TEST_F(RoamingEnemies, TheImpsChaseNeverGivesUp) {
    const auto imp = Put<Enemy10>("Enemy10");
    FollowWithHero(imp, {0, 0, -9});
    WaitForState(*imp, "EnemyChaseState");
    // It no longer sees the hero, who stays out of its reach.
    imp->m_DetectRange = 0;
    // The hook moves the hero along nine units off on each frame, so the imp cannot end the chase
    // by catching him.
    m_Game.Wait(2);
    EXPECT_EQ(imp->m_CurrentState, "EnemyChaseState");
}

}  // namespace
}  // namespace qv
