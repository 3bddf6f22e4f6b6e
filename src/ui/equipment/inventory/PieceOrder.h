#pragma once

#include <memory>
#include <vector>

#include "core/kinds/CharacterType.h"

namespace qv {

class ArmorData;
class EquipmentItemData;
class HelmetData;
class WeaponData;
class WingData;

enum class SortingType { TYPE = 0, RARITY = 1, LEVEL = 2 };

using PieceList = std::vector<std::shared_ptr<EquipmentItemData>>;

/// Owned pieces by kind. Any list may be left out.
struct PiecesByKind {
    /// Weapons, helmets, armours, then wings.
    PieceList Joined() const;

    std::vector<std::shared_ptr<WeaponData>> weapons = {};
    std::vector<std::shared_ptr<HelmetData>> helmets = {};
    std::vector<std::shared_ptr<ArmorData>> armors = {};
    std::vector<std::shared_ptr<WingData>> wings = {};
};

/// Whether that hero can wear it. Everything fits `NONE`.
bool FitsHero(const EquipmentItemData& piece, CharacterType hero);
/// What fits the hero comes first.
void SortPieces(PieceList& pieces, SortingType order, CharacterType hero = CharacterType::NONE);

}  // namespace qv
