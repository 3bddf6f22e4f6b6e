#include "ui/equipment/inventory/PieceOrder.h"

#include <algorithm>
#include <array>

#include "data/equipment/EquipmentItemData.h"
#include "data/equipment/OwnedEquipment.h"

namespace qv {

PieceList PiecesByKind::Joined() const {
    PieceList pieces(weapons.begin(), weapons.end());
    pieces.insert(pieces.end(), helmets.begin(), helmets.end());
    pieces.insert(pieces.end(), armors.begin(), armors.end());
    pieces.insert(pieces.end(), wings.begin(), wings.end());
    return pieces;
}

bool FitsHero(const EquipmentItemData& piece, CharacterType hero) {
    const CharacterType wearer = piece.GetCharacterType();
    return hero == CharacterType::NONE || wearer == CharacterType::ALL || wearer == hero;
}

void SortPieces(PieceList& pieces, SortingType order, CharacterType hero) {
    // The inventory id comes last, so that equal pieces keep their places from one sort to the next.
    const auto keyOf = [order, hero](const std::shared_ptr<EquipmentItemData>& piece) {
        const int group = FitsHero(*piece, hero) ? 0 : 1;
        const int kind = static_cast<int>(piece->dvt);
        const int rarestFirst = -static_cast<int>(piece->GetRarity());
        const int highestFirst = -piece->lv;
        if (order == SortingType::RARITY) return std::array{group, rarestFirst, kind, highestFirst, piece->id};
        if (order == SortingType::LEVEL) return std::array{group, highestFirst, rarestFirst, kind, piece->id};
        return std::array{group, kind, highestFirst, rarestFirst, piece->id};
    };
    // A piece's rarity and wearer are looked up in its configuration, so each key is made once and not at every
    // comparison: a veteran's list is sorted on the way to the main menu.
    using Keyed = std::pair<decltype(keyOf(pieces.front())), std::shared_ptr<EquipmentItemData>>;
    std::vector<Keyed> keyed;
    keyed.reserve(pieces.size());
    for (std::shared_ptr<EquipmentItemData>& piece : pieces) keyed.emplace_back(keyOf(piece), std::move(piece));
    std::ranges::sort(keyed, {}, &Keyed::first);
    for (size_t i = 0; i < keyed.size(); ++i) pieces[i] = std::move(keyed[i].second);
}

}  // namespace qv
