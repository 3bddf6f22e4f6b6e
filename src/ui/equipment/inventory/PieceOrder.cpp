#include "ui/equipment/inventory/PieceOrder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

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

namespace {

/// Each field of a key in so many bits, offset to be unsigned: far more than any rarity, kind or level.
constexpr int FIELD_BITS = 20;
constexpr int64_t FIELD_OFFSET = int64_t{1} << (FIELD_BITS - 1);

/// A key's fields but the last packed into one number that orders as they do, one after the other; empty if one
/// of them does not fit.
std::optional<uint64_t> Packed(const std::array<int, 5>& key) {
    uint64_t packed = 0;
    for (size_t i = 0; i + 1 < key.size(); ++i) {
        const int64_t field = key[i] + FIELD_OFFSET;
        if (field < 0 || field >= 2 * FIELD_OFFSET) return std::nullopt;
        packed = packed << FIELD_BITS | static_cast<uint64_t>(field);
    }
    return packed;
}

}  // namespace

void SortPieces(PieceList& pieces, SortingType order, CharacterType hero) {
    // The inventory id comes last, so that equal pieces keep their places from one sort to the next.
    const auto keyOf = [order, hero](const EquipmentItemData& piece) {
        const int group = FitsHero(piece, hero) ? 0 : 1;
        const int kind = static_cast<int>(piece.dvt);
        const int rarestFirst = -static_cast<int>(piece.GetRarity());
        const int highestFirst = -piece.lv;
        if (order == SortingType::RARITY) return std::array{group, rarestFirst, kind, highestFirst, piece.id};
        if (order == SortingType::LEVEL) return std::array{group, highestFirst, rarestFirst, kind, piece.id};
        return std::array{group, kind, highestFirst, rarestFirst, piece.id};
    };
    // A veteran's list is sorted on the way to the main menu, some 450,000 comparisons for 30,000 pieces. So each key
    // is made once, from the piece and its configuration, and packed into two numbers; and the small records of the
    // keys are sorted, the pieces moved once to their places after.
    struct Keyed {
        uint64_t fields;
        int id;
        uint32_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(pieces.size());
    bool isPacked = true;
    for (size_t i = 0; i < pieces.size() && isPacked; ++i) {
        const std::array<int, 5> key = keyOf(*pieces[i]);
        const std::optional<uint64_t> fields = Packed(key);
        isPacked = fields.has_value();
        keyed.push_back({fields.value_or(0), key.back(), static_cast<uint32_t>(i)});
    }
    if (!isPacked) {
        std::ranges::sort(pieces, {}, [&keyOf](const auto& piece) { return keyOf(*piece); });
        return;
    }
    std::ranges::sort(
        keyed, [](const Keyed& a, const Keyed& b) { return a.fields != b.fields ? a.fields < b.fields : a.id < b.id; });
    PieceList sorted;
    sorted.reserve(pieces.size());
    for (const Keyed& each : keyed) sorted.push_back(std::move(pieces[each.index]));
    pieces = std::move(sorted);
}

}  // namespace qv
