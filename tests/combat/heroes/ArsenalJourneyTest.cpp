/*
 * Plays matches through ArenaMatch to check heroes together with their weapons. The first test
 * walks ARSENALS, begins a match for each weapon row at rank 1 and at TOP_RANK, and has the bot
 * clear the room. The other two stage no fight: they set levels by hand and read damage, spread
 * and weapon counts from the hero and its weapons. Hero and weapon references are fetched again
 * after each Begin, because they belong to the match it has set up.
 */
#include <gtest/gtest.h>

#include "combat/heroes/Character.h"
#include "combat/heroes/CharacterKinds.h"
#include "combat/heroes/weapons/Weapon.h"
#include "combat/heroes/weapons/WeaponKinds.h"
#include "data/GameData.h"
#include "data/equipment/EquipmentConfigData.h"
#include "match/IngameManager.h"
#include "support/ArenaMatch.h"

namespace qv {
namespace {

constexpr int TOP_RANK = 5;

// Ties a hero to the GameData getter of its weapon table. The getter is a pointer to a const
// member function, so it has to be called on a GameData instance.
struct Arsenal {
    CharacterType hero;
    GameData::WeaponList (GameData::*weapons)() const;
};

constexpr Arsenal ARSENALS[] = {
    {CharacterType::LARZ, &GameData::GetLarz_WeaponDataConfig},
    {CharacterType::HANK, &GameData::GetHank_WeaponDataConfig},
    {CharacterType::FENRIR, &GameData::GetFenrir_WeaponDataConfig},
    {CharacterType::ADA, &GameData::GetAda_WeaponDataConfig},
};

// Every row of every hero's table, in the bot's hands, against enemies that shoot back.
TEST(Arsenal, WithEachHeroAndEachWeaponTheBotClearsARoom) {
    ArenaMatch game;
    game.Begin();
    for (const auto& [hero, weapons] : ARSENALS) {
        const GameData::WeaponList rows = ((*GameData::Instance()).*weapons)();
        // With an empty table the loops below would pass without a single fight.
        ASSERT_FALSE(rows.empty());
        for (const WeaponConfigData* row : rows)
            for (const int rank : {1, TOP_RANK}) {
                SCOPED_TRACE(row->name + " (" + std::to_string(row->id) + ") at rank " + std::to_string(rank));
                game.Begin({.hero = hero, .weapon = row->id, .weaponRank = rank, .enemies = {"Enemy2", "Enemy3"}});
                ASSERT_EQ(ArenaMatch::Hero()->m_CharacterType, hero);
                ASSERT_EQ(ArenaMatch::Hero()->m_Weapons.front()->m_WeaponDataConfig->id, row->id);
                ASSERT_EQ(game.m_Enemies.size(), 2u);
                // Were the room clear already, the wait below could end at once and the weapon
                // would prove nothing.
                EXPECT_FALSE(ArenaMatch::Match()->IsClearRoom);
                game.SetBot(true);
                game.WaitUntilCleared(60);
                game.SetBot(false);
                EXPECT_FALSE(ArenaMatch::Hero()->IsDead());
            }
    }
}

// Divides as doubles, so compare the result with a tolerance and never pass a zero whole.
double Share(BigNumber part, BigNumber whole) {
    return part.ToDouble() / whole.ToDouble();
}

TEST(Arsenal, HeroKindsScaleTheirDamageByInMatchLevelAndCarryTheirWeaponsInPairs) {
    ArenaMatch game;
    struct Case {
        CharacterType hero;
        size_t weapons;
        std::vector<std::pair<int, double>> shares;
    };
    // Shares pair an in-match level with m_Damage over m_TotalBaseDamage. They are absolute, not
    // added up: HANK has 0.30 at level 0, 0.45 at 3, and 0.55 at both 5 and 7. An empty list
    // leaves only the weapon count to check, as for LARZ.
    for (const auto& [hero, weapons, shares] :
         {Case{CharacterType::LARZ, 1, {}}, Case{CharacterType::HANK, 1, {{0, 0.30}, {3, 0.45}, {5, 0.55}, {7, 0.55}}},
          Case{CharacterType::FENRIR, 2, {{0, 0.50}, {1, 0.40}, {4, 0.45}, {6, 0.45}}},
          Case{CharacterType::ADA, 2, {}}}) {
        SCOPED_TRACE(static_cast<int>(hero));
        game.Begin({.hero = hero});
        Character& character = *ArenaMatch::Hero();
        EXPECT_EQ(character.m_Weapons.size(), weapons);
        for (const auto& [level, share] : shares) {
            character.SetIngameLevel(level);
            EXPECT_NEAR(Share(character.m_Damage, character.m_TotalBaseDamage), share, 1e-6) << "level " << level;
        }
        // The ratio is turned round here: 0.5 means that m_Damage is twice m_TotalBaseDamage.
        if (hero == CharacterType::ADA) {
            EXPECT_NEAR(Share(character.m_TotalBaseDamage, character.m_Damage), 0.5, 1e-6);
        }
    }
}

TEST(Arsenal, WeaponKindsFollowTheOwnersLevelAndRank) {
    ArenaMatch game;
    game.Begin({.hero = CharacterType::FENRIR});
    Weapon& cannon = *ArenaMatch::Hero()->m_Weapons.front();
    const BigNumber start = cannon.m_Damage;
    for (int level = 1; level <= 5; ++level) cannon.ExecuteIngameLevel(level);
    // Only the gain since the start is measured, so the damage held before level 1 drops out: a
    // gain of 35 on a base of 100 gives 0.35.
    EXPECT_NEAR(Share(cannon.m_Damage - start, cannon.m_BaseDamage), 0.35, 1e-6);
    EXPECT_EQ(cannon.m_SpreadAmount, 2);

    game.Begin({.hero = CharacterType::LARZ});
    Weapon& rifle = *ArenaMatch::Hero()->m_Weapons.front();
    rifle.AddDamagePercent(50);
    rifle.ExecuteIngameLevel(3);
    // The whole damage is compared this time, with the percentage added before the level: 125 on a
    // base of 100.
    EXPECT_NEAR(Share(rifle.m_Damage, rifle.m_BaseDamage), 1.25, 1e-6);

    game.Begin({.hero = CharacterType::HANK, .weapon = 1});
    Weapon& shotgun = *ArenaMatch::Hero()->m_Weapons.front();
    const BigNumber before = shotgun.m_Damage;
    shotgun.ExecuteIngameLevel(6);
    EXPECT_EQ(shotgun.m_SpreadAmount, 4);
    // Level 6 may change the spread alone, hence the exact comparison.
    EXPECT_EQ(shotgun.m_Damage, before);

    game.Begin({.hero = CharacterType::HANK, .weapon = 4, .weaponRank = 3});
    EXPECT_EQ(ArenaMatch::Hero()->m_Weapons.front()->m_SpreadAmount, 8);
}

}  // namespace
}  // namespace qv
