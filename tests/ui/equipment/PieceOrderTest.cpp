/*
 * Sorts the same pieces by type, rarity and level, with and without a hero, and checks each result
 * against key tuples built in the test. The pieces come from a seeded profile that is topped up so
 * that many of them tie on kind and level. The whole set of orders then runs a second time with
 * one huge level.
 */
#include <gmock/gmock.h>

#include "data/equipment/EquipmentItemData.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/inventory/PieceOrder.h"

namespace qv {
namespace {

// Each order of the table, with what fits the hero first and the inventory id breaking ties; also with a level too
// large for the packed keys, which sorts the slow way to the same order.
TEST(PieceOrder, FollowsEachSortingsKeysThenTheInventoryId) {
    Harness game;
    SeedFixtureProfile(game, "veteran");
    game.Start();
    WaitUntilSettled(game);
    PlayerProfile& profile = *ProfileManager::MyProfile();
    const std::shared_ptr<EquipmentItemData> kinds[] = {profile.GetAllWeapons().front(),
                                                        profile.GetAllHelmets().front(), profile.GetAllArmors().front(),
                                                        profile.GetAllWings().front()};
    // Kinds repeat every 4 pieces and levels every 5, running 1, 3, 5, 2, 4. The 60 pieces
    // therefore hold each of the 20 pairs three times, which leaves ties for the inventory id to
    // break.
    for (int i = 0; i < 60; ++i) {
        const int id = profile.AddEquipmentItem(kinds[i % 4]->did, kinds[i % 4]->dvt);
        profile.GetEquipmentItemByInventoryID(id)->lv = 1 + (i * 7) % 5;
    }
    const PieceList owned =
        PiecesByKind{profile.GetAllWeapons(), profile.GetAllHelmets(), profile.GetAllArmors(), profile.GetAllWings()}
            .Joined();

    for (const int hugeLevel : {0, 5'000'000}) {
        PieceList pieces = owned;
        // The list holds shared pointers, so this changes the profile's own piece for good. The
        // round with the huge level has to come last.
        if (hugeLevel) pieces[3]->lv = hugeLevel;
        for (const SortingType order : {SortingType::TYPE, SortingType::RARITY, SortingType::LEVEL}) {
            for (const CharacterType hero : {CharacterType::NONE, CharacterType::HANK}) {
                // Undoes the order left by the round before, so the sort has work to do.
                std::ranges::reverse(pieces);
                SortPieces(pieces, order, hero);
                const auto keyOf = [&](const std::shared_ptr<EquipmentItemData>& piece) {
                    const int kind = static_cast<int>(piece->dvt), rarity = static_cast<int>(piece->GetRarity());
                    const bool fits = FitsHero(*piece, hero);
                    // Negated values put the larger first, as level 5 becomes -5 and precedes -3.
                    // A piece that fits gives false, which sorts before true.
                    if (order == SortingType::RARITY) return std::tuple(!fits, -rarity, kind, -piece->lv, piece->id);
                    if (order == SortingType::LEVEL) return std::tuple(!fits, -piece->lv, -rarity, kind, piece->id);
                    return std::tuple(!fits, kind, -piece->lv, -rarity, piece->id);
                };
                EXPECT_TRUE(std::ranges::is_sorted(pieces, {}, keyOf))
                    << "order " << static_cast<int>(order) << ", hero " << static_cast<int>(hero) << ", level "
                    << hugeLevel;
                // A list that lost or doubled a piece could still be in order, so the contents are
                // compared too.
                EXPECT_THAT(pieces, testing::UnorderedElementsAreArray(owned));
            }
        }
    }
}

}  // namespace
}  // namespace qv
