/*
 * Opens loot boxes and claims a gift against short handmade tables and checks what comes out. The
 * tables go in first, then LoadWithPlayer loads them and creates the profile whose passed level
 * steers gold and hero choice. Results that depend on chance are checked over many draws, as a set
 * of outcomes or as a count with a tolerance.
 */
#include "data/GameDataTest.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

using namespace testing;
using enum ItemType;

class LootBoxes : public GameDataTest {
protected:
    // MyProfile is asked for only after the ProfileManager node exists. Tables must be replaced
    // before this call, as it also loads them.
    GameData& LoadWithPlayer(int passedLevel) {
        GameData& data = Load();
        Make(R"({"DateTimeManager": {}})");
        Make(R"({"ProfileManager": {}})");
        ProfileManager::MyProfile()->lv = passedLevel;
        return data;
    }

    static const EquipmentConfigData& PieceOf(const ItemPackage& item) {
        const EquipmentConfigData* piece = GameData::Instance()->GetEquipmentConfigData(item.i2, item.it);
        // Throwing ends the test with a clear message where a null piece would otherwise be
        // dereferenced.
        if (!piece) throw std::runtime_error("the reward is no piece of equipment");
        return *piece;
    }

    // Collects the heroes over 100 draws, so that a hero who can be drawn is very unlikely to be
    // missed.
    static std::set<CharacterType> HeroesDrawn(bool isCheckPassedLevel) {
        std::set<CharacterType> heroes;
        for (int i = 0; i < 100; ++i) {
            const auto* armor =
                GameData::Instance()->GetRandomArmorConfigDataByRarity(Rarity::RARE, isCheckPassedLevel);
            heroes.insert(armor->characterType);
        }
        return heroes;
    }
};

TEST_F(LootBoxes, BoxGoldGrowsInSinglePrecision) {
    for (auto [level, expected] : {std::pair<int, std::set<int>>{1, {1001, 1002}}, {14, {8812, 8813, 8814}}}) {
        std::set<int> rolled;
        for (int i = 0; i < 100; ++i) rolled.insert(GameData::GetFixedVideoBoxGold(level));
        // The sets must match exactly: a value outside the range fails, and so does an allowed one
        // that never comes up.
        EXPECT_EQ(rolled, expected);
    }
}

TEST_F(LootBoxes, EachKindHoldsItsGoldItsPieceAndItsDraws) {
    // The first row has no Chance and is never drawn, so each draw gives three helmet recipes from
    // the second.
    m_Tables["NormalBox"] = m_Tables["EpicBox"] = m_Tables["LegendBox"] =
        R"([{"ID": 1, "ItemID": 1, "Amount": 9}, {"ID": 2, "ItemID": 8, "Amount": 3, "Chance": 1}])";
    const GameData& data = LoadWithPlayer(11);
    const auto recipes = Pair(HELMET_RECIPE, 3);

    // An epic box holds gold, a rare piece and one draw; the legend box below holds no gold, a
    // legend piece and four draws.
    const std::vector<ItemPackage> epic = data.GetRandomLootBoxReward(BoxType::EPIC);
    ASSERT_THAT(AmountsOf(epic), ElementsAre(Pair(GOLD, AllOf(Ge(6510), Le(6512))), Pair(_, 1), recipes));
    EXPECT_EQ(PieceOf(epic[1]).rarity, Rarity::RARE);
    EXPECT_EQ(epic[2].GetRecipe()->tp, RecipeType::Helmet);
    EXPECT_EQ(epic[2].GetRecipeCharacterType(), CharacterType::ALL);
    EXPECT_EQ(epic[2].i2, 0);

    const std::vector<ItemPackage> legend = data.GetRandomLootBoxReward(BoxType::LEGEND);
    ASSERT_THAT(AmountsOf(legend), ElementsAre(Pair(_, 1), recipes, recipes, recipes, recipes));
    EXPECT_EQ(PieceOf(legend[0]).rarity, Rarity::LEGEND);

    int withGold = 0;
    for (int i = 0; i < 400; ++i) withGold += data.GetRandomLootBoxReward(BoxType::NORMAL).at(0).it == GOLD;
    // Gold should open about half of the normal boxes. For 400 even chances the standard deviation
    // is 10, so the tolerance of 40 seldom fails by luck.
    EXPECT_NEAR(withGold, 200, 40);
}

TEST_F(LootBoxes, OnlyTheFirstVideoBoxHoldsARareWeaponForLarz) {
    m_Tables["VideoBox"] = R"([{"ID": 1, "ItemID": 13, "Amount": 1, "Chance": 1, "Rarity": 3}])";
    const GameData& data = LoadWithPlayer(0);

    // The first box ignores the table, which offers only epic armor. The second follows it, so the
    // order of the two calls matters.
    const std::vector<ItemPackage> first = data.GetRandomLootBoxReward(BoxType::VIDEO);
    ASSERT_EQ(AmountsOf(first), (Amounts{{GOLD, 5000}, {WEAPON, 1}}));
    EXPECT_EQ(PieceOf(first[1]).rarity, Rarity::RARE);
    EXPECT_EQ(PieceOf(first[1]).characterType, CharacterType::LARZ);

    const std::vector<ItemPackage> second = data.GetRandomLootBoxReward(BoxType::VIDEO);
    ASSERT_THAT(AmountsOf(second), ElementsAre(Pair(GOLD, AnyOf(1001, 1002)), Pair(ARMOR, 1)));
    EXPECT_EQ(PieceOf(second[1]).rarity, Rarity::EPIC);
}

TEST_F(LootBoxes, ADrawWithNothingToGiveAddsNothing) {
    // No piece has rarity 9, so the draw comes to nothing and only the gold and the fixed piece
    // remain.
    m_Tables["EpicBox"] = R"([{"ID": 1, "ItemID": 11, "Amount": 1, "Chance": 1, "Rarity": 9}])";
    m_Tables["LegendBox"] = "[]";
    const GameData& data = LoadWithPlayer(1);
    EXPECT_THAT(data.GetRandomLootBoxReward(BoxType::EPIC), SizeIs(2));
    // With an empty table the four draws add nothing and the fixed piece stands alone.
    EXPECT_THAT(data.GetRandomLootBoxReward(BoxType::LEGEND), SizeIs(1));
}

TEST_F(LootBoxes, ABeginnerFindsOnlyEquipmentForLarz) {
    using enum CharacterType;
    LoadWithPlayer(9);
    const auto profile = ProfileManager::MyProfile();
    EXPECT_THAT(HeroesDrawn(true), ElementsAre(LARZ));
    EXPECT_THAT(HeroesDrawn(false), ElementsAre(LARZ, HANK));

    profile->lv = 10;
    EXPECT_THAT(HeroesDrawn(true), ElementsAre(LARZ, HANK));

    // Going back to level 9 shows that owning Hank is enough by itself to bring his equipment into
    // the draw.
    profile->lv = 9;
    profile->UnlockCharacter(HANK, false);
    EXPECT_THAT(HeroesDrawn(true), ElementsAre(LARZ, HANK));
}

TEST_F(LootBoxes, ClaimingAGiftMarksItsDayAndGrantsIt) {
    // Both months get the same gift, so the result does not hang on the month in which the test
    // runs.
    m_Tables["DG_Month_1"] = m_Tables["DG_Month_2"] = R"([{"Day": 1, "Item": 21, "Amount": 70}])";
    const GameData& data = LoadWithPlayer(1);
    const auto profile = ProfileManager::MyProfile();
    const int gadiumBefore = profile->dst;

    data.GetDailyGiftPack().at(0)->OnClaim();

    EXPECT_THAT(profile->CaDG, ElementsAre(1));
    EXPECT_EQ(profile->dst - gadiumBefore, 70);
}

}  // namespace
}  // namespace qv
