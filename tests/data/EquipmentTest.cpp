/*
 * Replaces single equipment tables with a few handmade rows, loads them and checks the figures
 * that owned pieces and gears work out from them. A test fills m_Tables first, through
 * EquipmentTable, AddGearRow or plain JSON, and calls Load after that, since Load copies the texts
 * as they are at that moment. Tables that a test leaves alone keep their shipped content, which is
 * why many handmade ids lie at 901 and above.
 */
#include "data/GameDataTest.h"
#include "engine/scene/Fields.h"

namespace qv {
namespace {

using namespace testing;

class Equipment : public GameDataTest {
protected:
    /// A gear whose value is `step` times its level.
    void AddGearRow(int id, StatType stat, float step, int weight = 1, const char* kinds = "0") {
        // `weight` is the gear's share in random draws and `kinds` a comma separated list of the
        // equipment kinds that it fits.
        Json row = Json::MakeObject(
            {{"ID", id}, {"StatType", static_cast<int>(stat)}, {"RatePoint", weight}, {"EquipmentType", kinds}});
        row.Set("DesID", Text::STAT_ATK);
        for (int level = 1; level <= GearData::MAX_LEVEL; ++level) row.Set("Lv" + std::to_string(level), step * level);
        // The rows pile up in m_Gears and the whole table is written again on each call, so the
        // first call drops the shipped gears and later calls add to the handmade ones.
        m_Gears.Push(row);
        m_Tables["GearStat"] = m_Gears.Dump();
    }

    static std::shared_ptr<GearData> Gear(int id, int level) {
        auto gear = std::make_shared<GearData>();
        gear->Init(id, level);
        return gear;
    }

    /// Weapons 901 to 904 are common to legend.
    void UseOneWeaponOfEachRarity() {
        m_Tables["LarzWeapon"] = EquipmentTable(R"([{"ID": 901, "Rarity": 1}, {"ID": 902, "Rarity": 2},
                                                    {"ID": 903, "Rarity": 3}, {"ID": 904, "Rarity": 4}])");
    }

private:
    Json m_Gears;
};

TEST_F(Equipment, RowsAreFiledByHeroAndOnlyOnce) {
    // Id 9 stands in two tables. Larz's row is kept and Hank's is refused with the single
    // complaint, which leaves Hank with 3 and, from the sub weapons, 5.
    m_Tables["LarzWeapon"] = EquipmentTable(R"([{"ID": 9, "Character": 1}, {"ID": 2, "Character": 1}])");
    m_Tables["HankWeapon"] = EquipmentTable(R"([{"ID": 9, "Character": 2}, {"ID": 3, "Character": 2}])");
    m_Tables["AdaWeapon"] = EquipmentTable(R"([{"ID": 4, "Character": 4}])");
    m_Tables["SubWeapon"] = EquipmentTable(R"([{"ID": 5, "Character": 2}])");
    const GameData& data = Load();

    EXPECT_THAT(IdsOf(data.GetActiveLarz_WeaponDataConfig()), ElementsAre(9, 2));
    EXPECT_THAT(IdsOf(data.GetHank_WeaponDataConfig()), ElementsAre(3, 5));
    // The active lists are narrower: sub weapon 5 is missing from Hank's, and Ada's is empty
    // although weapon 4 is loaded.
    EXPECT_THAT(IdsOf(data.GetActiveHank_WeaponDataConfig()), ElementsAre(3));
    EXPECT_THAT(IdsOf(data.GetAda_WeaponDataConfig()), ElementsAre(4));
    EXPECT_THAT(data.GetActiveAda_WeaponDataConfig(), IsEmpty());
    EXPECT_THAT(Complaints(), SizeIs(1));

    std::set<int> dropped;
    // Rows without a Rarity cell count as common. A hundred draws from three weapons make it all
    // but certain that each turns up, while 4 and 5 must stay out.
    for (int i = 0; i < 100; ++i) dropped.insert(data.GetRandomWeaponConfigDataByRarity(Rarity::COMMON, false)->id);
    EXPECT_THAT(dropped, ElementsAre(2, 3, 9));
    EXPECT_EQ(data.GetRandomWeaponConfigDataByRarity(Rarity::EPIC, false), nullptr);
}

TEST_F(Equipment, BadRankCellsRejectTheirRow) {
    // Rows 901 to 904 are refused for a trailing bar, an empty rank cell, a trailing bar in
    // SubWeapons and a word in place of a weapon type. With one helmet and one drone weapon below
    // that makes six complaints. Row 905 is kept: its unknown lower case stat becomes NONE and the
    // unreadable third part 0.
    m_Tables["SubWeapon"] = EquipmentTable(R"([{"ID": 901, "Rank_1": "ATK:1|"}, {"ID": 902, "Rank_3": ""},
        {"ID": 903, "SubWeapons": "1|"}, {"ID": 904, "WeaponType": "rifle"}, {"ID": 905, "Rank_1": "atk:1:x|CRIT:5"}])");
    m_Tables["HelmetAda"] = EquipmentTable(R"([{"ID": 901, "Rank_2": "HP:5|SHIELD:3"}])");
    m_Tables["DroneWeapon"] = EquipmentTable(R"([{"ID": 1, "incDamage": 1.5}])");
    const GameData& data = Load();

    EXPECT_THAT(Complaints(), SizeIs(6));
    EXPECT_THAT(data.GetWeaponDataConfig(905).rankStat1,
                ElementsAre(FieldsAre(StatType::NONE, 1, 0), FieldsAre(StatType::CRITICAL, 5, 0)));
    // The two lookups treat a missing id differently: this one throws, while
    // GetEquipmentConfigData returns null, also for a type such as GOLD that is no equipment.
    EXPECT_THROW(data.GetWeaponDataConfig(901), std::out_of_range);
    for (ItemType type : {ItemType::WEAPON, ItemType::HELMET, ItemType::ARMOR, ItemType::WING, ItemType::GOLD}) {
        EXPECT_EQ(data.GetEquipmentConfigData(901, type), nullptr);
    }
}

TEST_F(Equipment, AWeaponsAttackCountsOnlyLeadingAttackLinesOfReachedRanks) {
    m_Tables["SubWeapon"] = EquipmentTable(R"([{"ID": 901, "Damage": 100, "incDamage": 10,
        "Rank_1": "ATK:10", "Rank_2": "ATK:10|CRIT:5", "Rank_3": "CRIT:5|ATK:50", "Rank_4": "ATK:30"}])");
    AddGearRow(1, StatType::ATTACK_POINT, 3);
    Load();

    // Level 3 lifts the damage from 100 to 120 and the gear adds 2 * 3 = 6, so rank 0 gives 126.
    // Ranks 1 and 2 add 10% each of the 120, hence 150. Rank 3 adds nothing because its attack
    // line comes second. Rank 9 lies past the last rank and counts them all: 50% of 120 is 60,
    // hence 186.
    for (auto [rank, attack] : {std::pair{0, 126}, {2, 150}, {3, 150}, {9, 186}}) {
        const auto weapon = Owned<WeaponData>(901, 3, rank);
        weapon->ApplyGear(Gear(1, 2), 1);
        EXPECT_NEAR(weapon->GetAttackDamage().ToDouble(), attack, 1e-3) << rank;
    }
}

TEST_F(Equipment, AnOutfitAddsFlatGearsThenItsFirstPercentGear) {
    m_Tables["Wing"] = EquipmentTable(R"([{"ID": 1, "Character": 1, "HP": 7, "Attack": 100, "IncreaseHP": 10.4,
                                           "Shield": 40, "IncShield": 0, "Rank_2": "EV:3"}])");
    AddGearRow(1, StatType::HP_POINT, 30);
    AddGearRow(2, StatType::HP, 50);
    AddGearRow(3, StatType::SHIELD, 25);
    Load();
    const auto wing = Owned<WingData>(1, 3, 2);
    // An empty slot and the unknown gear 99 are passed over. The second HP gear, worth 450%, must
    // not count since one HP percent gear comes before it.
    wing->gs = {Gear(1, 1), nullptr, Gear(99, 1), Gear(2, 1), Gear(2, 9), Gear(3, 1)};

    // The filled Attack cell takes the place of HP 7: 100 plus two levels of 10, the 10.4 losing
    // its fraction, is 120. The flat gear makes it 150 and 50% more is 225.
    EXPECT_EQ(wing->GetHP().ToInt(), 225);
    // 40 plus 25% is 50; an IncShield of 0 lets the levels add nothing.
    EXPECT_EQ(wing->GetShieldPoint().ToInt(), 50);
    EXPECT_THAT(wing->GetStatConfigByRank(), ElementsAre(_, FieldsAre(StatType::EVADE, 3, 0)));
    EXPECT_EQ(wing->GetCharacterID(), 1);
    EXPECT_EQ(wing->GetCharacterType(), CharacterType::ALL);
    // A piece whose id has no row yields 0 instead of throwing.
    EXPECT_EQ(Owned<WingData>(99, 3, 2)->GetHP().ToInt(), 0);
}

TEST_F(Equipment, ASavedPieceIsRepairedAndOpensItsGearSlotsInTurn) {
    Load();
    HelmetData piece;
    FromJson(Json::Parse(R"({"did": 51, "lv": 200, "rk": 7, "gs": [{"i": 1, "l": 3}], "id": 4})"), piece,
             DataForm::SAVED);
    piece.FixLevel();
    // Level 200 comes down to 120 and rank 7 to 5. The whole string is compared, so the order of
    // the fields and the defaults for absent ones count too.
    EXPECT_EQ(ToJson(piece).Dump(),
              R"({"dvt":1,"did":51,"lv":120,"rk":5,"rv":0,"us":0,"lc":0,"gs":[{"i":1,"l":3}],"id":4})");

    // A slot opens once the ones before it are filled, so one gear opens slot 2 but not slot 3.
    EXPECT_TRUE(piece.IsGoodToUnlockGearSlot(2));
    EXPECT_FALSE(piece.IsGoodToUnlockGearSlot(3));
    piece.ApplyGear(Gear(2, 1), 2);
    // Slot 1 is already taken, so this replaces its gear and adds no further one.
    piece.ApplyGear(Gear(3, 1), 1);
    EXPECT_EQ(piece.GetGearData(1)->i, 3);
    EXPECT_TRUE(piece.IsGoodToUnlockGearSlot(3));
    // Filled slots are not enough: at rank 2 the third slot is closed again.
    piece.rk = 2;
    EXPECT_FALSE(piece.IsGoodToUnlockGearSlot(3));
}

TEST_F(Equipment, FuseWorthGrowsWithRarityRankAndLevel) {
    UseOneWeaponOfEachRarity();
    Load();
    struct Case {
        int weapon, level, rank, worth;
    };
    for (auto [id, level, rank, worth] :
         {Case{901, 1, 1, 500}, {902, 2, 2, 1800}, {903, 0, 1, 700}, {904, 1, 5, 22125}}) {
        EXPECT_EQ(Owned<WeaponData>(id, level, rank)->GetFuseWorth(), worth);
    }
}

TEST_F(Equipment, AGearIsDrawnOnlyForItsKindsAndNeverTwice) {
    AddGearRow(1, StatType::ATK, 0.1f, 5, "0,1");
    AddGearRow(2, StatType::ATK, 1, 0, "0");
    AddGearRow(3, StatType::ATK, 1, 5, "1");
    const GameData& data = Load();

    // Only gear 1 can come up for a weapon: gear 2 has weight 0 and gear 3 fits kind 1 alone. Once
    // gear 1 is excluded the result is null, not gear 2.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(data.GetRandomGear(EquipmentType::WEAPON, {})->id, 1);
    EXPECT_EQ(data.GetRandomGear(EquipmentType::WEAPON, {1}), nullptr);
    EXPECT_EQ(Gear(1, 3)->GetGearDescription(), "Attack +0.3%");
    // A level above the table reads the value of level 20, but level 0 has no column and throws.
    EXPECT_EQ(Gear(2, 25)->GetGearValue(), 20);
    EXPECT_THROW(Gear(2, 0)->GetGearValue(), std::out_of_range);
}

TEST_F(Equipment, RarerPiecesPayASurchargeOnEachLevel) {
    m_Tables["ArmorPrice"] = R"([{"ID": 2, "Price": 1000}])";
    const GameData& data = Load();
    // The surcharge on the price of 1000 is 0, 15, 30 and 50 percent from common to legend.
    for (auto [rarity, price] :
         {std::pair{Rarity::COMMON, 1000}, {Rarity::RARE, 1150}, {Rarity::EPIC, 1300}, {Rarity::LEGEND, 1500}}) {
        EXPECT_NEAR(data.GetEquipmentPrice(EquipmentType::ARMOR, 0, 2, rarity).ToDouble(), price, 1e-3);
    }
    // A level without a price row throws, whereas a drone costs 0 whatever the level asked for
    // here.
    EXPECT_THROW(data.GetEquipmentPrice(EquipmentType::ARMOR, 0, 3, Rarity::RARE), std::out_of_range);
    EXPECT_EQ(data.GetEquipmentPrice(EquipmentType::DRONE, 0, 3, Rarity::RARE).ToInt(), 0);
}

TEST_F(Equipment, CraftingBlendsTheRowsOfItsMaterials) {
    UseOneWeaponOfEachRarity();
    // A row is found by its position, five ranks for each of four rarities: common rank 1 is row 0
    // and rare rank 2 is row 5 + 1 = 6. Row 1 lacks its Rank and the 21st row is one too many,
    // which gives the two complaints.
    std::vector<Json> rows(21, Json::Parse(R"({"Rank": 1, "Legend": 1})"));
    rows[0] = Json::Parse(R"({"Rank": 1, "Common": 80, "Rare": 20})");
    rows[1] = Json::Parse(R"({"Common": 1})");
    rows[6] = Json::Parse(R"({"Rank": 1, "Rare": 60, "Epic": 40})");
    m_Tables["Crafting"] = Json::MakeArray(rows).Dump();
    const GameData& data = Load();
    const auto common = Owned<WeaponData>(901, 1, 1), rare = Owned<WeaponData>(902, 1, 2);

    EXPECT_THAT(Complaints(), SizeIs(2));
    // The rates are the mean over the materials: common (80 + 0) / 2 = 40, rare (20 + 60) / 2 =
    // 40, epic (0 + 40) / 2 = 20.
    EXPECT_THAT(data.GetRarityDropRate({common, rare, common, rare}), Pointwise(FloatEq(), {40.f, 40.f, 20.f, 0.f}));
    EXPECT_NE(data.GetRarityDropRateUI({common}), data.GetRarityDropRate({common}));
    // Common rank 2 would use the refused row 1, so the lookup throws rather than returning zeros.
    EXPECT_THROW(data.GetRarityDropRate({Owned<WeaponData>(901, 1, 2)}), std::out_of_range);
    EXPECT_EQ(data.GetCraftingFee({common, rare, Owned<WeaponData>(903, 1, 3), Owned<WeaponData>(904, 1, 1)}),
              BigNumber(1058500));
}

}  // namespace
}  // namespace qv
