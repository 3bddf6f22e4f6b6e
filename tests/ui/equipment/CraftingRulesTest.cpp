/*
 * Checks two things about equipment: the dust that crafting gives back, and the order of the
 * catalogue. The first is a table of plain calls to the rules, with no game running. The second
 * needs a started game on the veteran's save and sets up the open popup twice to compare the
 * results.
 */
#include <gmock/gmock.h>

#include "data/equipment/EquipmentConfigData.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/catalogue/PopupAllItem.h"
#include "ui/equipment/crafting/CraftingRules.h"

namespace qv {
namespace {

TEST(CraftingRules, DustComesBackOnlyBelowTheBestAllowedRarity) {
    struct Case {
        Rarity result;
        CraftingRules::Rates rates;
        int dust;
        bool isRefunded;
    };
    // The sums fit 1, 5, 10 and 30 dust per point of rate, from common to legend, without the
    // result's own rarity and with each term truncated. A common result at {50, 30, 15, 5} gives
    // 30 * 5 + 15 * 10 + 5 * 30 = 450, and 33.3 * 5 counts as 166. A rarity with a rate of 0 is
    // not allowed, so epic at {0, 0, 100, 0} is already the best.
    for (const auto& [result, rates, dust, isRefunded] :
         {Case{Rarity::COMMON, {50, 30, 15, 5}, 450, true},
          {Rarity::RARE, {50, 30, 15, 5}, 50 + 150 + 150, true},
          {Rarity::LEGEND, {50, 30, 15, 5}, 0, false},
          {Rarity::COMMON, {100, 0, 0, 0}, 0, false},
          {Rarity::COMMON, {33.3f, 33.3f, 33.4f, 0}, 166 + 334, true},
          {Rarity::EPIC, {0, 0, 100, 0}, 0, false},
          // Below the best rarity, but every truncated term is 0: the refund panel still shows "+0".
          {Rarity::COMMON, {0, 0.1f, 0, 0}, 0, true}}) {
        SCOPED_TRACE(static_cast<int>(result));
        EXPECT_EQ(CraftingRules::DustRefund(result, rates), dust);
        EXPECT_EQ(CraftingRules::IsRefunded(result, rates), isRefunded);
    }
}

TEST(Catalogue, ListsTheRarestFirstAndTheSameEachTime) {
    Harness game;
    SeedFixtureProfile(game, "veteran");
    game.Start();
    OpenScreen(game, UIID::POPUP_ALL_ITEM);
    const Ref<PopupAllItem> catalogue = ScreenOf<PopupAllItem>(UIID::POPUP_ALL_ITEM);
    const auto first = catalogue->Items();
    // With an empty list the loop below would check nothing and pass.
    ASSERT_FALSE(first.empty());
    for (size_t i = 1; i < first.size(); ++i) {
        const auto key = [](const EquipmentConfigData* item) {
            // Rarity and character are negated, so their higher values come first, while the
            // equipment type rises. Items may tie on all three.
            return std::tuple(-static_cast<int>(item->GetRarity()), static_cast<int>(item->GetEquipmentType()),
                              -static_cast<int>(item->GetCharacterType()));
        };
        EXPECT_LE(key(first[i - 1]), key(first[i]));
        EXPECT_NE(first[i]->GetEquipmentType(), EquipmentType::WING);
        EXPECT_NE(first[i]->GetCharacterType(), CharacterType::ADA);
    }
    const int cells = static_cast<int>(catalogue->Self().FindDescendant("Content")->ChildCount());
    // A second setup has to replace the cells: adding to them would double the count.
    catalogue->Setup();
    EXPECT_EQ(catalogue->Items(), first);
    EXPECT_EQ(static_cast<int>(catalogue->Self().FindDescendant("Content")->ChildCount()), cells);
}

}  // namespace
}  // namespace qv
