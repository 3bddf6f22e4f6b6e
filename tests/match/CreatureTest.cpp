/*
 * Checks what a creature does with hits, healing, buffs and death, and how its speed is worked
 * out. Dummies from MatchTest take the blows and remember the damage type, the deaths and the
 * health lost out of 1,000. Buffs are observed through a string to which TellingBuff appends a
 * word per event, so one comparison covers both the events and their order.
 */
#include "combat/heroes/buffs/Buff.h"
#include "engine/scene/Time.h"
#include "match/MatchTest.h"

namespace qv {
namespace {

using Fighters = MatchTest;

/// Writes what happens to it into a story, and can kill its owner with a tick.
class TellingBuff final : public Buff {
public:
    // Keeps a reference to the story, so the string must outlive the buff; the tests declare it
    // first.
    TellingBuff(std::string& story, BuffType type, Ref<Creature> holder) : m_Story(story) {
        buffType = type;
        owner = holder;
        m_AffectedTime = 1;
        isLinkedBuff = true;
    }

    void Update() override {
        // Runs for one second of game time. The damage is dealt in full at each update and is not
        // scaled by the time passed.
        m_AffectedTime -= Time::Delta();
        owner->OnHit(damageOverTime);
    }
    void StartBuff() override {
        m_Story += "start ";
        // It came in linked only so as not to be copied.
        isLinkedBuff = false;
    }
    void EndBuff() override { m_Story += "end "; }
    void TriggerOwnerDead() override { m_Story += "dead "; }

private:
    std::string& m_Story;
};

TEST_F(Fighters, StatLinesShapeTheDamageAndItsType) {
    using enum StatType;
    struct Case {
        LandType land;
        std::vector<StatConfig> lines;
        int damage;
        DamageType type;
    };
    // A land bonus counts only against its own kind: 100 + 20% = 120 on the ground, 100 + 30% =
    // 130 in the air. A critical hit starts from 150%, to which CRITICAL_DAMAGE adds, so 120 *
    // (1.5 + 0.3) = 216. An element outranks CRITICAL as the type, though the damage is still
    // raised to 150.
    const Case cases[] = {
        {LandType::GROUND, {}, 100, DamageType::NORMAL},
        {LandType::GROUND, {{GROUND_DAMAGE, 20}, {AIR_DAMAGE, 30}}, 120, DamageType::NORMAL},
        {LandType::FLYING, {{GROUND_DAMAGE, 20}, {AIR_DAMAGE, 30}}, 130, DamageType::NORMAL},
        {LandType::GROUND, {{GROUND_DAMAGE, 20}, {CRITICAL, 100}, {CRITICAL_DAMAGE, 30}}, 216, DamageType::CRITICAL},
        {LandType::GROUND, {{CRITICAL, 100}, {FIRE, 5}}, 150, DamageType::FIRE},
        {LandType::GROUND, {{CRITICAL, 0.9f}, {CRITICAL_DAMAGE, 30}}, 100, DamageType::NORMAL},
    };
    for (const Case& test : cases) {
        // A new fighter for each case keeps Lost() to the one hit.
        const auto fighter = PutEnemy();
        fighter->m_LandType = test.land;
        fighter->OnHit(100, test.lines, DamageType2::BULLET);
        EXPECT_EQ(fighter->Lost(), test.damage);
        EXPECT_EQ(fighter->m_LastType, test.type);
    }
}

TEST_F(Fighters, AHitFlashesForAMomentUnlessItIsEvaded) {
    const auto fighter = PutEnemy();
    fighter->bonusEvade = 100;
    fighter->OnHit(100);
    EXPECT_EQ(fighter->Lost(), 0);
    EXPECT_FALSE(fighter->m_IsShowEffect);

    fighter->bonusEvade = 0;
    fighter->OnHit(100);
    // The two waits bracket the end of the flash: it is still on at 0.2 s and over by 0.3 s.
    m_Game.Wait(0.2);
    EXPECT_TRUE(fighter->m_IsShowEffect);
    m_Game.Wait(0.1);
    EXPECT_FALSE(fighter->m_IsShowEffect);
}

TEST_F(Fighters, HealthStaysBetweenNothingAndItsMaximum) {
    const auto fighter = PutEnemy();
    fighter->SetHPper(40);
    // Adds a share of the current health, not of the maximum: 400 + 50% of 400 = 600, so 400 are
    // lost.
    fighter->AddHPPer(50);
    EXPECT_EQ(fighter->Lost(), 400);
    fighter->OnHealing(5000);
    EXPECT_EQ(fighter->Lost(), 0);
    // Raises the maximum to 1,100 and leaves the health at 1,000, hence 100 lost.
    fighter->AddMaxHPPer(10);
    EXPECT_EQ(fighter->Lost(), 100);
    fighter->ConsumeHP(5000);
    EXPECT_EQ(fighter->GetHP(), 0);
}

TEST_F(Fighters, ASecondBuffOfAKindOnlyRenewsTheFirst) {
    std::string story;
    const auto fighter = PutEnemy();
    fighter->ApplyBuff(std::make_shared<TellingBuff>(story, BuffType::FIRE, fighter));
    m_Game.Wait(0.8);
    // Resets the first buff's second at 0.8 s, so it ends at 1.8 s: still running at 1.6, over at
    // 1.9. The second buff is never started, so "start" appears once.
    fighter->ApplyBuff(std::make_shared<TellingBuff>(story, BuffType::FIRE, fighter));
    m_Game.Wait(0.8);
    EXPECT_EQ(story, "start ");
    m_Game.Wait(0.3);
    EXPECT_EQ(story, "start end ");
}

TEST_F(Fighters, DieOnceEvenByTheirOwnBuffAndThenIgnoreEverything) {
    std::string story;
    const auto fighter = PutEnemy();
    for (const BuffType type : {BuffType::FIRE, BuffType::POISON}) {
        const auto buff = std::make_shared<TellingBuff>(story, type, fighter);
        // Either buff can kill alone, so both would claim the death in the same frame if it were
        // not guarded. Both are told of it before either is ended.
        buff->damageOverTime = Dummy::FULL_HP;
        fighter->ApplyBuff(buff);
    }
    m_Game.Step();
    fighter->OnHit(1);
    fighter->Kill();
    fighter->ApplyBuff(std::make_shared<TellingBuff>(story, BuffType::ICE, fighter));

    EXPECT_EQ(fighter->m_Deaths, 1);
    EXPECT_EQ(story, "start start dead dead end end ");
}

TEST(Movement, ANegativeRateCountsOnlyBesideAPositiveOne) {
    struct Case {
        float slow, bonus, speed;
    };
    // The speed is 4 * (1 + (bonus - slow) / 100). A slow rate of -25 alone leaves 4, but beside a
    // bonus of 25 it gives 4 * 1.5 = 6. A slow rate of 150 gives -2, as there is no floor at zero.
    for (const auto [slow, bonus, speed] : {Case{25, 0, 3}, {0, 50, 6}, {-25, 0, 4}, {-25, 25, 6}, {150, 0, -2}}) {
        EXPECT_FLOAT_EQ((Movement{.moveSpeed = 4, .slowRate = slow, .bonusSpeed = bonus}).GetMoveSpeed(), speed);
    }
}

}  // namespace
}  // namespace qv
