#include <gtest/gtest.h>

#include <cctype>
#include <optional>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/attacks/AttackKinds.h"
#include "combat/heroes/Character.h"
#include "data/GameData.h"
#include "data/enemies/EnemyDataConfig.h"
#include "engine/world/Collider.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "match/rooms/Room.h"
#include "support/ArenaMatch.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

constexpr Vec3 PLACE{0, 0, 3};
constexpr double ACTING_SECONDS = 45;
constexpr double CORPSE_SECONDS = 8;
/// Where the hero stands, by the time since the enemy woke: first still, within reach of its shots, then following it
/// within reach of its blows, then right on it, for those that only touch. Its ranges grow during its first five
/// seconds. A hero that follows a chaser for long would lead it into the border.
struct Stance {
    double until;
    float distance;
    bool follows;
};
constexpr Stance STANCES[] = {{12, 2.4f, false}, {16, 1.1f, true}, {20, 0.2f, true}};
constexpr float IMMUNE_SECONDS = 1e6f;
/// Drones fire level from this height, and heroes' shots fly low.
constexpr float DRONE_SHOT_HEIGHT = 2;
constexpr float NEAR_THE_FLOOR = 0.5f;
const BigNumber FATAL_BLOW = BigNumber(1e12);

std::vector<std::string> EnemyTemplates() {
    Engine engine{{{Assets::ShareFolder() / "assets"}}};
    std::vector<std::string> names;
    for (const Template& each : Template::InFolder("templates/enemies")) {
        // The folder also holds the parts that enemies share, such as their warning marks.
        if (each.Read<Enemy>()) names.push_back(each.Name());
    }
    return names;
}

std::vector<Ref<Enemy>> LivingEnemies() {
    std::vector<Ref<Enemy>> living;
    for (const auto& entity : IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::ENEMY)) {
        if (const auto enemy = entity->GetComponent<Enemy>(); enemy && !enemy->IsDead()) living.push_back(enemy);
    }
    return living;
}

/// Its body, as its class has scaled it at its battle cry, stands in the way of shots at every height they fly.
void ExpectShotsAtEveryHeightMeetIt(const Enemy& enemy) {
    ASSERT_TRUE(enemy.m_Collider);
    const Shape body = enemy.m_Collider->WorldShape();
    EXPECT_LE(body.center.y - body.halfHeight, NEAR_THE_FLOOR) << "its collider floats";
    EXPECT_GT(body.center.y + body.halfHeight, DRONE_SHOT_HEIGHT) << "drones fire over its collider";
}

bool IsAHealer(const Enemy& enemy) {
    return !enemy.Self().GetComponentsInChildren<EnemyHealingSkill>().empty();
}

/// Everything that one enemy template must do in a fight, in two lives from one pool.
class EveryEnemy : public testing::TestWithParam<std::string> {
protected:
    /// Keeps the hero near the enemy, and now and then right on it, until it has been hurt.
    void ExpectItActsAndHurts(const Ref<Enemy>& enemy) {
        enemy->m_TakeDamageImmunityDuration = IMMUNE_SECONDS;
        Ref<Enemy> patient;
        if (IsAHealer(*enemy)) {
            patient = m_Game.Place("Enemy0", enemy->Position() + Vec3(1, 0, 0));
            patient->m_TakeDamageImmunityDuration = IMMUNE_SECONDS;
            patient->m_HP = patient->GetMaxHP() / 2;
        }

        const Vec3 start = enemy->Position();
        const auto startState = enemy->m_CurrentState;
        bool hasActed = false;
        bool hasHurt = false;
        BigNumber lastHP = ArenaMatch::Hero()->m_HP;
        BigNumber lastShield = ArenaMatch::Hero()->m_ShieldPoint;
        double time = 0;
        std::optional<Vec3> standing;
        m_Game.m_BeforeFrame = [&] {
            const auto hero = ArenaMatch::Hero();
            if (!hero || !enemy) return;
            time += Time::Delta();
            const double cycle = std::fmod(time, std::end(STANCES)[-1].until);
            const auto stance = std::ranges::find_if(STANCES, [&](const Stance& each) { return cycle < each.until; });
            const Vec3 near = WithY(enemy->Position(), 0) - Vec3(0, 0, stance->distance);
            if (stance->follows) standing.reset();
            if (!standing) standing = near;
            hero->Self().SetPosition(stance->follows ? near : *standing);
        };
        const bool isDone = m_Game.RunUntil(
            [&] {
                const auto hero = ArenaMatch::Hero();
                hasActed = hasActed || hasHurt || Distance(enemy->Position(), start) > 0.2f ||
                           (enemy->m_CurrentState != startState && enemy->m_CurrentState != "EnemyDelayState" &&
                            enemy->m_CurrentState != "EnemyControlState");
                hasHurt = hasHurt || hero->m_HP < lastHP || hero->m_ShieldPoint < lastShield ||
                          (patient && patient->m_HP > patient->GetMaxHP() / 2);
                lastHP = hero->m_HP;
                lastShield = hero->m_ShieldPoint;
                return hasActed && hasHurt;
            },
            ACTING_SECONDS);
        m_Game.m_BeforeFrame = nullptr;
        EXPECT_TRUE(isDone) << "acted: " << hasActed << ", hurt the hero or healed: " << hasHurt;
    }

    /// Kills it, its copies and whatever it leaves behind, and expects its death to count once. Notes the bodies of all
    /// that died.
    void ExpectItDiesOnce(const Ref<Enemy>& enemy) {
        m_Bodies.push_back(enemy->GetNode());
        const auto room = ArenaMatch::Match()->m_CurrentRoom;
        const int kills = room->m_CurrentKillAmount;
        enemy->m_TakeDamageImmunityDuration = 0;
        enemy->OnHit(FATAL_BLOW, {}, DamageType::NORMAL, DamageType2::BULLET);
        enemy->OnHit(FATAL_BLOW, {}, DamageType::NORMAL, DamageType2::BULLET);
        EXPECT_TRUE(enemy->IsDead());
        EXPECT_EQ(room->m_CurrentKillAmount, kills + 1);

        // Copies and leftovers may be immune for a moment after they appear.
        const bool isEmpty = m_Game.RunUntil([this] {
            for (const auto& other : LivingEnemies()) {
                m_Bodies.push_back(other->GetNode());
                other->m_TakeDamageImmunityDuration = 0;
                other->OnHit(FATAL_BLOW, {}, DamageType::NORMAL, DamageType2::BULLET);
            }
            return LivingEnemies().empty();
        });
        EXPECT_TRUE(isEmpty) << LivingEnemies().size() << " still live";
        m_Game.WaitUntilCleared(CORPSE_SECONDS);
    }

    void GoToTheNextRoom() {
        ArenaMatch::Match()->PassRoom();
        m_Game.WaitUntil([] { return !ArenaMatch::Match()->IsClearRoom; }, "the next room");
        m_Game.WaitUntil(
            [&] { return std::ranges::none_of(m_Bodies, [](const auto& body) { return body->IsActive(); }); },
            "the corpses' return to their pools", CORPSE_SECONDS);
    }

    ArenaMatch m_Game{{.hero = CharacterType::HANK}};
    std::vector<Ref<Node>> m_Bodies;
};

TEST_P(EveryEnemy, FightsDiesAndOpensTheGateInTwoLivesFromOnePool) {
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(testing::Message() << "life " << life);
        if (life == 2) GoToTheNextRoom();
        const auto enemy = m_Game.Place(GetParam(), PLACE);
        const auto* row = GameData::Instance()->GetEnemyData(enemy->m_EnemyID);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(enemy->m_EnemyAttackBehaviors.size(), row->attacks.size()) << "weapons against attacks of its row";
        if (life == 1) ExpectShotsAtEveryHeightMeetIt(*enemy);
        if (life == 2)
            EXPECT_TRUE(std::ranges::count(m_Bodies, enemy->GetNode()) > 0) << "it is not a body used before";
        ExpectItActsAndHurts(enemy);
        ExpectItDiesOnce(enemy);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryEnemy, testing::ValuesIn(EnemyTemplates()), [](const auto& info) {
    std::string name = info.param;
    for (char& letter : name) {
        if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '_';
    }
    return name;
});

}  // namespace
}  // namespace qv
