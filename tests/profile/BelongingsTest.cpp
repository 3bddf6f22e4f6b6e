/*
 * Checks how the profile takes in, spends and improves what the player owns: currencies, boxes,
 * packages, purchases, heroes, skills, equipment and couriers. Each test starts the game with a
 * new or a given profile, calls the profile or ProfileManager directly, and reads the result from
 * the fields, the saved JSON or the events heard. A new profile has one hero, LARZ with id 1, who
 * wears a weapon, a helmet and an armour with inventory ids 1, 2 and 3, and many of the expected
 * numbers build on that.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "profile/ProfileTest.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

using namespace testing;
using Belongings = ProfileTest;

// The experience needed to get from the level before to this one, so going from level 1 to 3 takes
// the values for 2 and 3.
int RequiredEXP(int level) {
    return GameData::Instance()->GetLevelRequireEXP(level);
}

TEST_F(Belongings, GoldAndGemsReportOnlyRealPayments) {
    Play();
    Profile()->AddGold(2500);
    Profile()->AddGem(10);
    // Listening starts after the gold and gems are added, so that their own updates are not in the
    // list.
    Heard heard{"OnConsumeGold", "UpdateGold", "OnConsumeGem", "UpdateGem"};
    // One more than the 2500 held, so nothing is paid. Such a call, like one for 0 gems, still
    // sends the update event but no consume event, and only the last payment of 2500 is counted.
    Profile()->ConsumeGold(2501);
    Profile()->ConsumeGem(11);
    Profile()->ConsumeGem(0);
    Profile()->ConsumeGold(Profile()->m_Coin);
    EXPECT_THAT(heard.events, ElementsAre("UpdateGold", "UpdateGem", "UpdateGem", "OnConsumeGold", "UpdateGold"));
    EXPECT_EQ(GameManager::Instance()->GetTempResourceConume(), 2500);
    EXPECT_EQ(Profile()->ic, "0");
    EXPECT_EQ(Profile()->GetGem(), 10);
}

TEST_F(Belongings, ALegendBoxTakesBoxesFirstAndThenKeys) {
    Play();
    struct Case {
        int boxes, keys, opened, boxesLeft, keysLeft;
    };
    // Two boxes cover one opening, so a box goes and the keys stay at 45. Without boxes the keys
    // pay, falling by 20 from 45 to 25. Three boxes are too few for ten, so they stay and the keys
    // pay. With 19 keys, one short, nothing is taken.
    for (const Case& each : {Case{2, 45, 1, 1, 45}, {0, 45, 1, 0, 25}, {3, 20, 10, 3, 0}, {0, 19, 1, 0, 19}}) {
        Profile()->lb = each.boxes;
        Profile()->lbk = each.keys;
        Profile()->ConsumeBoxLegend(each.opened);
        EXPECT_EQ(std::pair(Profile()->lb, Profile()->lbk), std::pair(each.boxesLeft, each.keysLeft));
    }
}

TEST_F(Belongings, EachKindOfPackageReachesItsOwnStock) {
    Play();
    using enum ItemType;
    const auto profile = Profile();
    // Each type is paired with a pointer to the field that it must fill, so one loop body can
    // check them all.
    for (const auto& [type, stock] : {std::pair{GEM, &profile->cc},
                                      {NORMAL_BOX, &profile->nb},
                                      {EPIC_BOX, &profile->eb},
                                      {LEGEND_BOX, &profile->lb},
                                      {LEGEND_KEY, &profile->lbk},
                                      {FOOD, &profile->cf},
                                      {GADIUM, &profile->dst},
                                      {ENERGY, &profile->ET.cv}}) {
        ItemPackage pack(type, 3);
        // The k of 2 multiplies the amount of 3, so both the returned package and the stock must
        // show 6.
        pack.k = 2;
        const int before = *stock;
        EXPECT_EQ(ProfileManager::ProcessItemPack(pack).am, 6);
        EXPECT_EQ(*stock, before + 6) << static_cast<int>(type);
    }
    ProfileManager::ProcessItemPack({HELMET_RECIPE, 2});
    ProfileManager::ProcessItemPack({HELMET_RECIPE, 4});
    // The two packages add up to 6 recipes. Asking for 7 is more than there are, so none are
    // taken.
    profile->ConsumeRecipe({RecipeType::Helmet, CharacterType::ALL, 0}, 7);
    EXPECT_EQ(profile->GetRecipeAmount(RecipeType::Helmet, CharacterType::ALL), 6);

    // The whole profile is compared as text, so a change to any saved field would show. These
    // types are handed back but add nothing here.
    const std::string before = profile->ToJsonString();
    for (const ItemType type : {DUST, COURIER, EQUIPMENT, X2_ALL})
        EXPECT_EQ(ProfileManager::ProcessItemPack({type, 5}).it, type);
    EXPECT_EQ(profile->ToJsonString(), before);
}

TEST_F(Belongings, AnEquipmentPackageGivesOnePlainPiece) {
    Play();
    ItemPackage pack(ItemType::ARMOR, 3);
    // The package asks for 3 pieces with a 4 and a 9, yet a single piece with lv 1 and rk 1 comes
    // out. Its did is rolled, and the returned package reports it in i2.
    pack.initEquipItemRewards(EquipmentType::ARMOR, ItemPackage::RANDOM_EQUIPMENT, Rarity::EPIC, 4, 9);
    const ItemPackage granted = ProfileManager::ProcessItemPack(pack);
    const auto spare = Profile()->GetAllUnUsingArmors();
    ASSERT_EQ(spare.size(), 1u);
    EXPECT_EQ(spare[0]->GetRarity(), Rarity::EPIC);
    EXPECT_THAT((std::array{spare[0]->did, spare[0]->lv, spare[0]->rk}), ElementsAre(granted.i2, 1, 1));
}

TEST_F(Belongings, APurchaseGrantsItsPackAndItsVipPoints) {
    Play();
    Heard heard{"TurnOffLoading", "BuyIAPSuccess", "UpdateShop"};
    const auto pack = GameData::Instance()->GetIAPPackageByProductID("gempack2");
    // Added to the game's own package data before the purchase, which reads the same entry. Unlike
    // the armour package above, an amount of 3 gives three pieces here.
    pack->m_ItemPackages.emplace_back(ItemType::WEAPON, 3).i2 = 51;
    ProfileManager::Instance()->OnBuyIAPSuccess("gempack2");
    EXPECT_EQ(Profile()->GetGem(), pack->GetDefaultEarn());
    EXPECT_EQ(Profile()->GetAllUnUsingWeapons().size(), 3u);
    EXPECT_EQ(Profile()->GetVipPoint(), pack->vipPoint);
    EXPECT_THAT(heard.events, ElementsAre("TurnOffLoading", "BuyIAPSuccess", "UpdateShop"));

    // A product that the game does not know grants nothing that is checked here, but it is still
    // listed among the purchases in bp.
    for (const char* product : {"priority", "double_gold_month", "unheard_of"})
        ProfileManager::Instance()->OnBuyIAPSuccess(product);
    EXPECT_EQ(Profile()->GetJuniorRemaining(), 29);
    EXPECT_EQ(Profile()->GetPremiumMemberProductID(), "double_gold_month");
    EXPECT_THAT(Profile()->bp, ElementsAre("gempack2", "priority", "double_gold_month", "unheard_of"));
}

TEST_F(Belongings, AnUnlockedHeroWearsItsBaseEquipment) {
    Play();
    Profile()->UnlockCharacter(CharacterType::HANK, true);
    // LARZ is already there in a new profile, so unlocking him again must leave sldc at 2.
    Profile()->UnlockCharacter(CharacterType::LARZ, true);
    EXPECT_EQ(Saved()["sldc"].AsInt(), 2);
    // The pieces of the second hero take the next inventory ids, 4 to 6, and a wg of -1 means that
    // no wing is worn.
    EXPECT_EQ(Saved()["ucpd"].At(1).Dump(), R"({"cid":2,"lv":1,"exp":0,"wp":4,"arm":6,"hlm":5,"wg":-1})");
    EXPECT_EQ(Profile()->GetCharacterEquipmentGroup(2)->GetTotalItems(), 3);
    EXPECT_TRUE(std::ranges::all_of(Profile()->eqi, &EquipmentItemData::IsUsing));
}

TEST_F(Belongings, ExperienceRaisesLevelsUpToTheTablesLastRow) {
    Play();
    const auto hero = Profile()->GetCharacterProfile(CharacterType::LARZ);
    // Enough for two levels and one point over: the hero ends at level 3 with 1 left, and each
    // level gained adds one to sp.
    Profile()->AddExpToCharacter(1, RequiredEXP(2) + RequiredEXP(3) + 1);
    EXPECT_THAT((std::array{hero->lv, hero->exp, Profile()->sp}), ElementsAre(3, 1, 2));

    // Adding the largest int again and again must neither overflow nor pass the table's end. From
    // level 1 to the top there are top - 1 levels, hence that many sp.
    for (int i = 0; i < 3; ++i) Profile()->AddExpToCharacter(1, std::numeric_limits<int>::max());
    const int top = GameData::Instance()->GetTopHeroLevel();
    EXPECT_EQ(std::pair(hero->lv, Profile()->sp), std::pair(top, top - 1));
    EXPECT_EQ(hero->GetCurrentEXPProgress(), 1);
}

TEST_F(Belongings, ASkillOpensTheNextOfItsBranchAndStopsAtTwenty) {
    Play();
    // 22 is still closed because 21 has not been raised yet, so the call returns 0.
    EXPECT_EQ(Profile()->UpgradeSkillDataByID(22), 0);
    // The first raise of a skill adds the next one to the end of the list. 21 is raised twice to
    // show that 22 is not added a second time.
    for (const int id : {21, 21, 22, 23, 24}) Profile()->UpgradeSkillDataByID(id);
    std::vector<int> ids;
    for (const auto& skill : Profile()->GetSkillTreeData()) ids.push_back(skill->id);
    EXPECT_THAT(ids, ElementsAre(11, 21, 31, 22, 23, 24));

    // The call returns the new level. The remainder gives 1 to 20 as they are and 0 for the 21st
    // try, which must be refused.
    for (int level = 1; level <= 21; ++level) EXPECT_EQ(Profile()->UpgradeSkillDataByID(11), level % 21);
    const SkillOnBoard* cell = GameData::Instance()->GetCharacterSkill(11);
    EXPECT_EQ(Profile()->GetStatValueFromSkillData(cell->GetSkillStatType()), cell->GetSkillValue(20));
}

TEST_F(Belongings, AHerosTotalsFollowTheGearsOfWhatItWears) {
    Play();
    const auto hero = Profile()->GetCharacterProfile(CharacterType::LARZ);
    const double plain = hero->GetTotalAttack().ToDouble();
    const auto gear = std::make_shared<GearData>();
    // Looks for the first gear that raises attack. The limit makes the test fail instead of
    // looping for ever if there is none.
    for (int id = 0; gear->GetGearStatType() != StatType::ATK; ++id) {
        ASSERT_LT(id, 1000);
        gear->Init(id, 10);
    }
    hero->GetEquippedWeaponData()->ApplyGear(gear, 1);
    // The gear's value is a percentage: a value of 10 would give 1.1 times the plain attack. The
    // figure that the profile gives for the hero leaves gears out.
    EXPECT_NEAR(hero->GetTotalAttack().ToDouble(), plain * (1 + gear->GetGearValue() / 100), 0.01);
    EXPECT_NEAR(Profile()->GetAttackFromCharacter(CharacterType::LARZ).ToDouble(), plain, 0.01);

    // Must be read before the change, because afterwards the hero returns the new weapon.
    const auto old = hero->GetEquippedWeaponData();
    Profile()->EquipItem(EquipmentType::WEAPON, CharacterType::LARZ, Profile()->AddNewWeapon(51, 1, 1));
    EXPECT_FALSE(old->IsUsing());
    EXPECT_NEAR(hero->GetTotalAttack().ToDouble(), plain, 0.01);
}

TEST_F(Belongings, CraftingGivesTheRolledRarityForTheHeroAsked) {
    Play();
    // The third share is the one for EPIC. The test counts on the tiny first share never coming up
    // in its 20 rolls.
    const std::array<float, 4> onlyEpic = {0.009f, 0, 0.5f, 0};
    for (const auto type : {EquipmentType::WEAPON, EquipmentType::HELMET, EquipmentType::ARMOR, EquipmentType::WING}) {
        for (const int hero : {-1, 1, 2, 3, 4}) {
            const int id = Profile()->AddRandomEquipment(type, static_cast<CharacterType>(hero), onlyEpic);
            const auto piece = Profile()->GetEquipmentItemByInventoryID(id, type);
            EXPECT_EQ(piece->GetRarity(), Rarity::EPIC);
            // A hero of -1 leaves the choice open, and wings are not tied to the hero asked for.
            if (hero > 0 && type != EquipmentType::WING) EXPECT_EQ(piece->GetCharacterID(), hero);
            Profile()->RemoveEquipmentItem(piece);
        }
    }
    EXPECT_EQ(GameManager::Instance()->GetCraftRarity(), Rarity::EPIC);
    EXPECT_EQ(Profile()->eqi.size(), 3u);
    EXPECT_EQ(Profile()->GetCharacterEquipmentGroup(1)->GetTotalItems(), 3);
    EXPECT_THAT(Profile()->GetAllWings(), IsEmpty());
    // Ids are not used again after a removal: 3 worn pieces and 4 x 5 crafted ones make 23, so the
    // next is 24.
    EXPECT_EQ(Profile()->AddNewHelmet(51, 1, 1), 24);
}

TEST_F(Belongings, ImprovingAPieceIsSavedAndCounted) {
    Play();
    const int helmet = Profile()->GetCharacterProfile(1)->hlm;
    Profile()->LevelUpItem(helmet, EquipmentType::HELMET);
    // The id belongs to a helmet, so asking for it as armour must change nothing, and tua stays 0.
    Profile()->LevelUpItem(helmet, EquipmentType::ARMOR);
    Profile()->RankUpItem(helmet, EquipmentType::HELMET);
    const Json saved = Saved();
    EXPECT_EQ(std::pair(saved["eqi"].At(1)["lv"].AsInt(), saved["eqi"].At(1)["rk"].AsInt()), std::pair(2, 2));
    EXPECT_THAT((std::array{saved["tuh"].AsInt(), saved["tua"].AsInt(), saved["hhr"].AsInt()}), ElementsAre(1, 0, 2));
    EXPECT_TRUE(Profile()->HasAnyAchievementToClaim());
}

TEST_F(Belongings, PiecesWithoutARowAreDroppedOrKeptAndTheirWearerGetsTheBasePiece) {
    PlayWith(R"({"nivt": 6, "ucpd": [{"cid": 1, "wp": 1, "hlm": 2, "arm": 3, "wg": 4}], "eqi": [
        {"id": 1, "dvt": 0, "did": 1002, "lv": 1, "rk": 1, "us": 1}, {"id": 2, "dvt": 1, "did": 9999, "lv": 1, "rk": 1, "us": 1},
        {"id": 3, "dvt": 2, "did": 51, "lv": 200, "rk": 7, "us": 1}, {"id": 4, "dvt": 3, "did": 9999, "lv": 1, "rk": 1, "us": 1},
        {"id": 5, "dvt": 0, "did": 9999, "lv": 1, "rk": 1}, {"id": 6, "dvt": 4, "did": 1, "lv": 1, "rk": 1}]})");
    std::vector<int> ids;
    for (const auto& piece : Profile()->eqi) ids.push_back(piece->id);
    // Weapons 1 and 5 and wing 4 have no row and are dropped, while helmet 2 is kept but no longer
    // worn. The base weapon and helmet that take their place get the ids 7 and 8, following on
    // from nivt.
    EXPECT_THAT(ids, ElementsAre(2, 3, 6, 7, 8));
    const auto hero = Profile()->GetCharacterProfile(1);
    EXPECT_THAT((std::array{hero->GetEquippedWeaponID(), hero->GetEquippedHelmetID(), hero->wg}),
                ElementsAre(51, 51, -1));
    // The saved lv of 200 is cut to the highest one allowed, 120.
    EXPECT_EQ(hero->GetEquippedArmorData()->GetLevelProgressString(), "120/120");
}

// Ids that rise all the way are told apart from the rest without sorting them, so the order of the ids matters here.
TEST_F(Belongings, OfPiecesThatShareAnInventoryIdOnlyTheFirstIsKeptWhateverTheOrder) {
    struct Case {
        std::vector<int> ids, kept;
    };
    // The worn weapon, helmet and armour are 1, 2 and 3; the other pieces are helmets.
    for (const auto& [ids, kept] : {Case{{3, 1, 2, 5, 4}, {3, 1, 2, 5, 4}}, Case{{1, 2, 3, 4, 4}, {1, 2, 3, 4}},
                                    Case{{1, 2, 3, 5, 4, 5}, {1, 2, 3, 5, 4}}, Case{{4, 1, 2, 3, 4}, {4, 1, 2, 3}}}) {
        SCOPED_TRACE(fmt::format("{}", ids));
        std::vector<std::string> pieces;
        for (const int id : ids) {
            // Ids 1, 2 and 3 become kinds 0, 1 and 2, and higher ids become kind 1, the helmet.
            const int kind = id <= 3 ? id - 1 : 1;
            pieces.push_back(fmt::format(R"({{"id": {}, "dvt": {}, "did": 51, "lv": 1, "rk": 1}})", id, kind));
        }
        // Clears what the case before has saved, so that each list is loaded into a fresh
        // installation.
        Reinstall();
        PlayWith(fmt::format(R"({{"eqi": [{}]}})", fmt::join(pieces, ", ")));
        std::vector<int> held;
        for (const auto& piece : Profile()->eqi) held.push_back(piece->id);
        EXPECT_EQ(held, kept);
        // The repair mark must be set only if a piece was dropped: the first case is out of order
        // but has no double, so it stays unset.
        EXPECT_EQ(Profile()->WasRepaired(), kept.size() < ids.size());
    }
}

TEST_F(Belongings, ACourierKeepsItsLevelAndStopsAtTen) {
    Play();
    Profile()->LevelUpCourier(1);
    // There is no courier 99, so this must do nothing.
    Profile()->LevelUpCourier(99);
    Restart();
    EXPECT_EQ(Profile()->GetEquipedCourierData()->lv, 2);
    // From level 2, twelve raises would lead to 14; the level stops at 10.
    for (int i = 0; i < 12; ++i) Profile()->LevelUpCourier(1);
    EXPECT_EQ(Profile()->GetCourierData()[0].lv, 10);
    Profile()->UnEquipCourier();
    EXPECT_EQ(Profile()->GetEquipedCourierData(), nullptr);
}

}  // namespace
}  // namespace qv
