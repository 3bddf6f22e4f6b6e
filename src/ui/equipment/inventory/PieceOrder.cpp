#include "ui/equipment/inventory/PieceOrder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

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

/// Each field of a key in so many bits, offset to be unsigned: far more than any rarity, kind or level, and the four
/// packed fields fill one number exactly.
constexpr int FIELD_BITS = 16;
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

/// A piece's place in the list, with its key packed: the fields, then the inventory id.
struct Keyed {
    uint64_t fields;
    uint32_t id;
    uint32_t index;
};

constexpr int DIGIT_BITS = 8;
constexpr uint32_t DIGIT_VALUES = uint32_t{1} << DIGIT_BITS;
constexpr int ID_DIGITS = 4, FIELD_DIGITS = 8;

using DigitCounts = std::array<uint32_t, DIGIT_VALUES>;

uint32_t DigitOf(uint64_t word, int shift) {
    return static_cast<uint32_t>(word >> shift) & (DIGIT_VALUES - 1);
}

/// Sorts the keys a byte at a time, the least significant first (the id's four, then the fields' eight), each pass
/// keeping the order of the one before. Most bytes are the same in every key of a list (a hero's pieces differ in a
/// few levels, kinds and rarities), and such a byte takes no pass: a long list is sorted in a few walks over it
/// instead of some 450,000 comparisons for 30,000 pieces.
void SortByDigits(std::vector<Keyed>& keyed) {
    std::array<DigitCounts, ID_DIGITS> idCounts{};
    std::array<DigitCounts, FIELD_DIGITS> fieldCounts{};
    for (const Keyed& each : keyed) {
        for (int digit = 0; digit < ID_DIGITS; ++digit) ++idCounts[digit][DigitOf(each.id, digit * DIGIT_BITS)];
        for (int digit = 0; digit < FIELD_DIGITS; ++digit) {
            ++fieldCounts[digit][DigitOf(each.fields, digit * DIGIT_BITS)];
        }
    }
    std::vector<Keyed> moved(keyed.size());
    const auto pass = [&](DigitCounts& count, auto digitOf) {
        if (std::ranges::find(count, keyed.size()) != count.end()) return;
        uint32_t start = 0;
        for (uint32_t& value : count) start += std::exchange(value, start);
        for (const Keyed& each : keyed) moved[count[digitOf(each)]++] = each;
        keyed.swap(moved);
    };
    for (int digit = 0; digit < ID_DIGITS; ++digit) {
        pass(idCounts[digit], [shift = digit * DIGIT_BITS](const Keyed& each) { return DigitOf(each.id, shift); });
    }
    for (int digit = 0; digit < FIELD_DIGITS; ++digit) {
        pass(fieldCounts[digit],
             [shift = digit * DIGIT_BITS](const Keyed& each) { return DigitOf(each.fields, shift); });
    }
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
    // A veteran's list is sorted on the way to the main menu. So each key is made once, from the piece and its
    // configuration, and packed into two numbers; the small records of the keys are sorted, and the pieces moved once
    // to their places after.
    std::vector<Keyed> keyed;
    keyed.reserve(pieces.size());
    bool isPacked = true;
    for (size_t i = 0; i < pieces.size() && isPacked; ++i) {
        const std::array<int, 5> key = keyOf(*pieces[i]);
        const std::optional<uint64_t> fields = Packed(key);
        isPacked = fields.has_value();
        // Flipping the sign bit orders the signed ids as unsigned numbers.
        const uint32_t id = static_cast<uint32_t>(key.back()) ^ (uint32_t{1} << 31);
        keyed.push_back({fields.value_or(0), id, static_cast<uint32_t>(i)});
    }
    if (!isPacked) {
        std::ranges::sort(pieces, {}, [&keyOf](const auto& piece) { return keyOf(*piece); });
        return;
    }
    SortByDigits(keyed);
    PieceList sorted;
    sorted.reserve(pieces.size());
    for (const Keyed& each : keyed) sorted.push_back(std::move(pieces[each.index]));
    pieces = std::move(sorted);
}

}  // namespace qv
