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
        ASSERT_FALSE(rows.empty());
        for (const WeaponConfigData* row : rows)
            for (const int rank : {1, TOP_RANK}) {
                SCOPED_TRACE(row->name + " (" + std::to_string(row->id) + ") at rank " + std::to_string(rank));
                game.Begin({.hero = hero, .weapon = row->id, .weaponRank = rank, .enemies = {"Enemy2", "Enemy3"}});
                ASSERT_EQ(ArenaMatch::Hero()->m_CharacterType, hero);
                ASSERT_EQ(ArenaMatch::Hero()->m_Weapons.front()->m_WeaponDataConfig->id, row->id);
                ASSERT_EQ(game.m_Enemies.size(), 2u);
                EXPECT_FALSE(ArenaMatch::Match()->IsClearRoom);
                game.SetBot(true);
                game.WaitUntilCleared(60);
                game.SetBot(false);
                EXPECT_FALSE(ArenaMatch::Hero()->IsDead());
            }
    }
}

}  // namespace
}  // namespace qv
