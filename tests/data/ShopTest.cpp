/*
 * Loads the game's tables and compares what the shop lookups return with known packs, VIP ranks,
 * rewards and prices. A test that needs other rows writes them into m_Tables first, because Load
 * builds the game data from what stands there. The last two tests need no tables and work on
 * single item packages.
 */
#include "data/GameDataTest.h"
#include "engine/scene/Fields.h"

namespace qv {
namespace {

using namespace testing;
using enum ItemType;
using Shop = GameDataTest;
using ItemPackages = EngineTest;

TEST_F(Shop, TheCatalogueFindsPacksInBuildingOrder) {
    const GameData& data = Load();
    EXPECT_THAT(data.GetIAPPackages(), SizeIs(46));
    EXPECT_EQ(data.GetIAPPackByID(9)->productID, "epicbox2");
    EXPECT_EQ(data.GetIAPPackByID(13)->productID, "starterpack4");
    // A sale product leads back to its regular one, here gempack5_sale to gempack5. A regular
    // product has no such link and gives an empty string.
    EXPECT_EQ(data.GetSalePackByProductID("gempack5_sale"), data.GetIAPPackageByProductID("gempack5_sale"));
    EXPECT_EQ(data.GetPrimeIdByJudgeSaleID("gempack5_sale"), "gempack5");
    EXPECT_EQ(data.GetPrimeIdByJudgeSaleID("gempack5"), "");
    EXPECT_EQ(data.GetEquipmentIAPPackage(CharacterType::HANK)->productID, "hank_pack1");
    EXPECT_EQ(data.GetEquipmentIAPPackage(CharacterType::ALL), nullptr);
}

TEST_F(Shop, StarterPacksFollowOneAnother) {
    const GameData& data = Load();
    EXPECT_EQ(data.GetNextStarterPackByProductID("starterpack4")->productID, "pack_30");
    // The last pack of the chain is its own successor, so a walk along the chain can't wait for
    // null. Null means that the product is no starter pack.
    EXPECT_EQ(data.GetNextStarterPackByProductID("pack_80")->productID, "pack_80");
    EXPECT_EQ(data.GetNextStarterPackByProductID("foodpack1"), nullptr);
    EXPECT_EQ(data.GetIndexInStarterPack("pack_30"), 4);
    EXPECT_EQ(data.GetIndexInStarterPack("foodpack1"), 0);

    const std::vector<ItemPackage> items = data.GetStarterPackByProductID("pack_50")->GetItemPacks();
    EXPECT_EQ(AmountsOf(items), (Amounts{{GEM, 6000}, {HELMET, 2}, {EPIC_BOX, 20}, {GADIUM, 15000}}));
    EXPECT_EQ(items[1].i2, ItemPackage::RANDOM_EQUIPMENT);
    EXPECT_EQ(items[1].GetRarity(), Rarity::EPIC);
}

TEST_F(Shop, VipRanksBeginAtTheirPoints) {
    const GameData& data = Load();
    // A rank begins exactly at its points: 1999 is still rank 2 and 2000 is rank 3. Negative
    // points count as rank 0.
    for (auto [points, rank] :
         {std::pair{-1, 0}, {99, 0}, {100, 1}, {1999, 2}, {2000, 3}, {999999, 9}, {5000000, 10}}) {
        EXPECT_EQ(data.GetVipRank(points), rank);
    }
    EXPECT_EQ(data.GetVIPUpperBound(0), 100);
    // Rank 0 counts as outside the tables, just like -1 and 11.
    for (int outside : {-1, 0, 11}) {
        EXPECT_EQ(data.GetVIPLowerBound(outside), 0);
        EXPECT_EQ(GameData::GetBonusGoldByVip(outside), 0);
        EXPECT_EQ(data.GetVIPdata(outside), nullptr);
        EXPECT_EQ(data.GetSeniorPrivilegeDailyPack(outside), nullptr);
    }
}

TEST_F(Shop, VipRewardsAndBenefitsAreComposedByRank) {
    m_Tables["EN"] =
        R"([{"ID": 111, "Text": "gold {0}"}, {"ID": 112, "Text": "exp {0}"}, {"ID": 113, "Text": "cost {0}"},
                         {"ID": 114, "Text": "x{0}"}, {"ID": 115, "Text": "plain {0}"}, {"ID": 328, "Text": "energy {0}"}])";
    const GameData& data = Load();

    EXPECT_THAT(data.GetVIPdata(2)->m_listInfors, ElementsAre("gold 25", "exp 15", "energy 20"));
    EXPECT_THAT(data.GetVIPdata(7)->m_listInfors, ElementsAre("gold 100", "exp 40", "cost 20", "x2", "plain {0}"));
    EXPECT_EQ(AmountsOf(data.GetVIPdata(5)->m_listPacks), (Amounts{{GEM, 150}, {WEAPON_RECIPE, 2}, {ARMOR_RECIPE, 1}}));

    const auto daily = [&](int vip) { return AmountsOf(data.GetSeniorPrivilegeDailyPack(vip)->m_ItemPackages); };
    EXPECT_EQ(daily(1), (Amounts{{GEM, 1000}}));
    // Two gem rewards stay separate entries, 150 and 1000, rather than one of 1150.
    EXPECT_EQ(daily(3), (Amounts{{GEM, 150}, {GEM, 1000}}));
    EXPECT_EQ(daily(6), (Amounts{{GEM, 1000}, {GEM, 300}, {WEAPON_RECIPE, 2}, {ARMOR_RECIPE, 2}, {HELMET_RECIPE, 1}}));
}

TEST_F(Shop, AdvertOffersKeepTheirLastAmountsPastTheTables) {
    m_Tables["PassLevel"] = R"([{"ID": 1, "GoldAds": "2K"}, {"ID": 2, "GoldAds": 3000}])";
    const GameData& data = Load();
    struct Case {
        int passed, gold, food;
    };
    // With 0 passed the first row applies, where 2K means 2000, and past the last row its 3000 is
    // kept. Food is still 250 at 10 passed and 300 at 11.
    for (auto [passed, gold, food] : {Case{0, 2000, 250}, {10, 3000, 250}, {11, 3000, 300}, {500, 3000, 650}}) {
        EXPECT_EQ(data.GetGoldAdsSalePackages(passed).at(2).ip.GetAmount(), gold);
        EXPECT_EQ(GameData::GetFoodAdsSalePackages(passed).at(2).ip.GetAmount(), food);
    }
}

TEST_F(Shop, LargerGoldTradesGetABetterRate) {
    m_Tables["PassLevel"] = R"([{"ID": 1, "GoldAds": 2000}])";
    const GameData& data = Load();
    struct Case {
        int pack, gems, passed, gold;
    };
    // At the row's 2000 gold per 100 gems, 1000 gems would give 20000; the larger trade adds 15%
    // and gives 23000. With 0 passed, 100 gems give 10000 instead of the row's 2000.
    for (auto [pack, gems, passed, gold] :
         {Case{1, 100, 1, 2000}, {3, 1000, 1, 23000}, {7, 50, 1, 1000}, {1, 100, 0, 10000}}) {
        EXPECT_NEAR(data.GetTradingGoldByLevel(pack, gems, passed).ToDouble(), gold, 0.01);
    }
}

TEST_F(ItemPackages, ARandomAmountIsDrawnOnceAndThenMultiplied) {
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) {
        ItemPackage item;
        item.initRandomAmount(5, 8);
        item.k = 2;
        item.SetModifiedRatio(1.25f);
        const int amount = item.GetAmount();
        EXPECT_EQ(item.GetAmount(), amount);
        drawn.insert(amount);
    }
    // The upper bound is left out, so 5, 6 or 7 is drawn. Times 2 and 1.25 these are 12.5, 15 and
    // 17.5, cut to 12, 15 and 17; an 8 would have added 20.
    EXPECT_THAT(drawn, ElementsAre(12, 15, 17));
}

TEST_F(ItemPackages, KeepTheirSavedForm) {
    ItemPackage item;
    item.initRecipe(RecipeType::Armor, CharacterType::HANK, 3);
    const std::string saved = R"({"itc":null,"it":9,"am":3,"rc":{"tp":1,"ct":2,"am":3},"k":1,"i2":2,"i3":0,"i4":0,)"
                              R"("i5":0,"sp":null,"iD":0,"iR":0,"iK":0})";
    EXPECT_EQ(ToJson(item).Dump(), saved);

    // Starting from a different package shows that reading overwrites it: a differing field that
    // FromJson left alone would show in the dump.
    ItemPackage read(GEM, 1, "gem");
    FromJson(Json::Parse(saved), read, DataForm::SAVED);
    EXPECT_EQ(ToJson(read).Dump(), saved);
}

}  // namespace
}  // namespace qv
