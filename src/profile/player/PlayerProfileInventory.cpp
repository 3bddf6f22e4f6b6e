#include <fmt/format.h>

#include <set>
#include <tuple>

#include "data/GameData.h"
#include "data/loading/Lookup.h"
#include "engine/platform/Log.h"
#include "engine/scene/EnumNames.h"
#include "profile/Bookkeeping.h"
#include "profile/PlayerProfile.h"

namespace qv {
namespace {

/// These weapons have table rows, but cannot be owned.
constexpr int UNOWNABLE_WEAPONS[] = {1001, 1002, 1003};

/// Null for a kind that is not worn.
std::shared_ptr<EquipmentItemData> MakePiece(EquipmentType type) {
    switch (type) {
        case EquipmentType::WEAPON: return std::make_shared<WeaponData>();
        case EquipmentType::HELMET: return std::make_shared<HelmetData>();
        case EquipmentType::ARMOR: return std::make_shared<ArmorData>();
        case EquipmentType::WING: return std::make_shared<WingData>();
        default: return nullptr;
    }
}

bool HasTableRow(const EquipmentItemData& piece) {
    return GameData::Instance()->GetEquipmentConfigData(piece.did, piece.dvt) != nullptr;
}

bool IsDroppedAtLoad(const std::shared_ptr<EquipmentItemData>& piece) {
    if (piece->dvt == EquipmentType::WEAPON)
        return !HasTableRow(*piece) || Contains(std::span(UNOWNABLE_WEAPONS), piece->did);
    return piece->dvt == EquipmentType::WING && !HasTableRow(*piece);
}

template <class Piece>
std::shared_ptr<Piece> FindPiece(const PlayerProfile::SharedList<Piece>& pieces, int inventoryID) {
    return FindFirst(pieces, [inventoryID](const Piece& piece) { return piece.id == inventoryID; });
}

template <class Piece>
PlayerProfile::SharedList<Piece> NotWorn(PlayerProfile::SharedList<Piece> pieces) {
    std::erase_if(pieces, [](const auto& piece) { return piece->IsUsing(); });
    return pieces;
}

}  // namespace

void PlayerProfile::InitInventoryEquipmentItem() {
    m_WeaponData.clear();
    m_HelmetData.clear();
    m_ArmorData.clear();
    m_WingData.clear();
    for (auto* group :
         {&m_Larz_EquipmentItems, &m_Hank_EquipmentItems, &m_Fenrir_EquipmentItems, &m_Ada_EquipmentItems}) {
        group->ClearAll();
    }

    std::erase_if(eqi, IsDroppedAtLoad);
    const bool areOfTheirKinds = std::exchange(m_ArePiecesOfTheirKinds, false);
    for (auto& piece : eqi) {
        // A helmet or armour without a row stays in the save, in case its row comes back, but no screen could show it.
        if (!HasTableRow(*piece)) {
            if (areOfTheirKinds) piece = std::make_shared<EquipmentItemData>(*piece);
            continue;
        }
        if (!areOfTheirKinds) {
            const auto typed = MakePiece(piece->dvt);
            if (!typed) continue;
            *typed = *piece;
            piece = typed;
        } else if (const EquipmentItemData& read = *piece; typeid(read) == typeid(EquipmentItemData)) {
            continue;
        }
        piece->LoadConfigData();
        IndexPiece(piece);
    }
}

void PlayerProfile::MakePiecesOfTheirKinds(std::vector<std::shared_ptr<EquipmentItemData>>& pieces) {
    for (auto& piece : pieces) {
        if (!piece) continue;
        const auto typed = MakePiece(piece->dvt);
        if (!typed) continue;
        *typed = std::move(*piece);
        piece = typed;
    }
}

// A piece's details show the price of its next level, so a table that lacks it is refused here rather than met in play.
// Pieces share a few levels, so the price of each kind's next level is looked up once for all that reach it.
void PlayerProfile::FixItem() {
    const Ref<GameData> data = GameData::Instance();
    std::set<std::pair<EquipmentType, int>> priced;
    for (const auto& piece : eqi) {
        piece->FixLevel();
        if (piece->IsMaxLevel() || !priced.insert({piece->GetEquipmentType(), piece->lv + 1}).second) continue;
        data->GetEquipmentPrice(piece->GetEquipmentType(), piece->GetEquipmentID(), piece->lv + 1, piece->GetRarity());
    }
}

// The fusing screen shows what a piece is worth as material and what its next rank costs, and the gear screen the
// price of each gear's next level: a table without them would fuse for nothing, or hide the price.
// Each rarity, rank and level, and each gear's level, is looked up once however many pieces share it.
void PlayerProfile::RequireEquipmentRows() const {
    const Ref<GameData> data = GameData::Instance();
    std::set<std::tuple<Rarity, int, int>> fused;
    std::set<int> gearLevels;
    for (const auto& piece : eqi) {
        if (!HasTableRow(*piece)) continue;
        const Rarity rarity = piece->GetRarity();
        if (fused.insert({rarity, piece->rk, piece->lv}).second) {
            if (!data->GetFuseDataConfig(rarity, piece->rk, piece->lv)) {
                throw MissingRowError(
                    fmt::format("there is no fuse value for rarity {} rank {}", static_cast<int>(rarity), piece->rk));
            }
            if (!piece->IsMaxRank() && !data->GetFuseCostData(rarity, piece->rk + 1)) {
                throw MissingRowError(fmt::format("there is no fuse cost for rarity {} rank {}",
                                                  static_cast<int>(rarity), piece->rk + 1));
            }
        }
        for (const auto& gear : piece->gs) {
            const int next = gear->l + 1;
            if (!gear->IsMax() && gearLevels.insert(next).second && !data->GetGearCost(next)) {
                ThrowMissingRow("gear cost for level", next);
            }
        }
    }
}

void PlayerProfile::IndexPiece(const std::shared_ptr<EquipmentItemData>& piece) {
    if (const auto weapon = std::dynamic_pointer_cast<WeaponData>(piece)) {
        AddWeaponToList(weapon);
        AddWeaponToCharacter(weapon);
    } else if (const auto helmet = std::dynamic_pointer_cast<HelmetData>(piece)) {
        AddHelmetToList(helmet);
        AddHelmetToCharacter(helmet);
    } else if (const auto armor = std::dynamic_pointer_cast<ArmorData>(piece)) {
        AddArmorToList(armor);
        AddArmorToCharacter(armor);
    } else if (const auto wing = std::dynamic_pointer_cast<WingData>(piece)) {
        AddWingToList(wing);
    }
}

int PlayerProfile::GenerateNextInventoryID() {
    Increase(nivt);
    return nivt;
}

int PlayerProfile::AddPiece(EquipmentType type, int did, int level, int rank) {
    const auto piece = MakePiece(type);
    if (!piece) return CharacterProfileData::NOTHING_WORN;
    piece->init(did, level, rank);
    if (!HasTableRow(*piece)) {
        Log::Error("There is no {} with the id {}", EnumName(type), did);
        return CharacterProfileData::NOTHING_WORN;
    }
    piece->SetInventoryID(GenerateNextInventoryID());
    AddEquipmentItemToInventory(piece);
    IndexPiece(piece);
    return piece->id;
}

int PlayerProfile::AddNewWeaponn(int did, int level, int rank) {
    return AddPiece(EquipmentType::WEAPON, did, level, rank);
}

int PlayerProfile::AddNewHelmet(int id, int level, int rank) {
    return AddPiece(EquipmentType::HELMET, id, level, rank);
}

int PlayerProfile::AddNewArmor(int id, int level, int rank) {
    return AddPiece(EquipmentType::ARMOR, id, level, rank);
}

int PlayerProfile::AddNewWing(int id, int level, int rank) {
    return AddPiece(EquipmentType::WING, id, level, rank);
}

int PlayerProfile::AddEquipmentItem(int id, EquipmentType equipmentType) {
    return AddPiece(equipmentType, id, 1, 1);
}

void PlayerProfile::SetupHackInventory() {
    for (const int id : {2, 3, 4}) AddEquipmentItem(id, EquipmentType::WEAPON);
    for (const int id : {3, 4, 5}) AddEquipmentItem(id, EquipmentType::ARMOR);
    for (const int id : {3, 4, 5}) AddEquipmentItem(id, EquipmentType::HELMET);
}

// By value on purpose: callers hand in entries of the very lists that these erase from, and the copy keeps the
// piece alive until the last list has let it go.
// NOLINTBEGIN(performance-unnecessary-value-param)
void PlayerProfile::AddWeaponToCharacter(std::shared_ptr<WeaponData> weapon) {
    if (auto* group = GetCharacterEquipmentGroup(weapon->GetCharacterID())) group->AddWeapon(weapon);
}

void PlayerProfile::AddHelmetToCharacter(std::shared_ptr<HelmetData> helmet) {
    if (auto* group = GetCharacterEquipmentGroup(helmet->GetCharacterID())) group->AddHelmet(helmet);
}

void PlayerProfile::AddArmorToCharacter(std::shared_ptr<ArmorData> armor) {
    if (auto* group = GetCharacterEquipmentGroup(armor->GetCharacterID())) group->AddArmor(armor);
}

void PlayerProfile::RemoveWeapon(std::shared_ptr<WeaponData> weaponData) {
    if (!weaponData) return;
    RemoveEquipmentItemFromInventory(weaponData);
    RemoveWeaponFromWeaponInventory(weaponData);
    RemoveWeaponFromCharacterInventory(weaponData);
}

void PlayerProfile::RemoveHelmet(std::shared_ptr<HelmetData> helmetData) {
    if (!helmetData) return;
    RemoveEquipmentItemFromInventory(helmetData);
    RemoveHelmetFromHelmetInventory(helmetData);
    RemoveHelmetFromCharacterInventory(helmetData);
}

void PlayerProfile::RemoveArmor(std::shared_ptr<ArmorData> armorData) {
    if (!armorData) return;
    RemoveEquipmentItemFromInventory(armorData);
    RemoveArmorFromArmorInventory(armorData);
    RemoveArmorFromCharacterInventory(armorData);
}

void PlayerProfile::RemoveAccessory(std::shared_ptr<WingData> wingData) {
    if (!wingData) return;
    RemoveEquipmentItemFromInventory(wingData);
    RemoveAccessoryFromAccessoryInventory(wingData);
}

void PlayerProfile::RemoveEquipmentItem(std::shared_ptr<EquipmentItemData> item) {
    if (item) RemoveEquipmentItem(item->id, item->dvt);
}

void PlayerProfile::RemoveEquipmentItem(int inventoryID, EquipmentType equipmentType) {
    if (equipmentType == EquipmentType::WEAPON) RemoveWeapon(inventoryID);
    if (equipmentType == EquipmentType::HELMET) RemoveHelmet(inventoryID);
    if (equipmentType == EquipmentType::ARMOR) RemoveArmor(inventoryID);
    if (equipmentType == EquipmentType::WING) RemoveWing(inventoryID);
}

void PlayerProfile::RemoveEquipmentItemFromInventory(std::shared_ptr<EquipmentItemData> item) {
    std::erase(eqi, GetEquipmentItemByInventoryID(item->id));
}

void PlayerProfile::RemoveWeaponFromWeaponInventory(std::shared_ptr<WeaponData> weapon) {
    std::erase(m_WeaponData, weapon);
}

void PlayerProfile::RemoveHelmetFromHelmetInventory(std::shared_ptr<HelmetData> helmet) {
    std::erase(m_HelmetData, helmet);
}

void PlayerProfile::RemoveArmorFromArmorInventory(std::shared_ptr<ArmorData> armor) {
    std::erase(m_ArmorData, armor);
}

void PlayerProfile::RemoveAccessoryFromAccessoryInventory(std::shared_ptr<WingData> wing) {
    std::erase(m_WingData, wing);
}

void PlayerProfile::RemoveWeaponFromCharacterInventory(std::shared_ptr<WeaponData> weapon) {
    if (auto* group = GetCharacterEquipmentGroup(weapon->GetCharacterID())) group->RemoveWeapon(weapon);
}

void PlayerProfile::RemoveHelmetFromCharacterInventory(std::shared_ptr<HelmetData> helmet) {
    if (auto* group = GetCharacterEquipmentGroup(helmet->GetCharacterID())) group->RemoveHelmet(helmet);
}

void PlayerProfile::RemoveArmorFromCharacterInventory(std::shared_ptr<ArmorData> armor) {
    if (auto* group = GetCharacterEquipmentGroup(armor->GetCharacterID())) group->RemoveArmor(armor);
}
// NOLINTEND(performance-unnecessary-value-param)

void PlayerProfile::Wear(EquipmentType type, int cid, int inventoryID) {
    const auto hero = GetCharacterProfile(cid);
    const auto piece = GetEquipmentItemByInventoryID(inventoryID, type);
    if (!hero || !piece) return;
    hero->Equip(type, inventoryID);
    piece->Use(true);
}

void PlayerProfile::EquipItem(EquipmentType equipmentType, CharacterType characterType, int inventoryID) {
    Wear(equipmentType, equipmentType == EquipmentType::WING ? sldc : static_cast<int>(characterType), inventoryID);
    SaveDataToLocal(false);
}

void PlayerProfile::SetLockCombine(int inventoryID, bool isLock) {
    if (const auto piece = GetEquipmentItemByInventoryID(inventoryID)) piece->SetLockCombine(isLock);
}

void PlayerProfile::LevelUpItem(int inventoryID, EquipmentType et) {
    const auto piece = GetEquipmentItemByInventoryID(inventoryID, et);
    if (!piece) return;
    piece->LevelUp(1);
    if (et == EquipmentType::WEAPON) MarkLevelUpWeapon();
    if (et == EquipmentType::HELMET) MarkLevelUpHelmet();
    if (et == EquipmentType::ARMOR) MarkLevelUpArmor();
    if (et == EquipmentType::WING) MarkLevelUpWing();
}

void PlayerProfile::LevelUpWeapon(int inventoryID) {
    LevelUpItem(inventoryID, EquipmentType::WEAPON);
}

void PlayerProfile::LevelUpHelmet(int inventoryID) {
    LevelUpItem(inventoryID, EquipmentType::HELMET);
}

void PlayerProfile::LevelUpArmor(int inventoryID) {
    LevelUpItem(inventoryID, EquipmentType::ARMOR);
}

void PlayerProfile::LevelUpWing(int inventoryID) {
    LevelUpItem(inventoryID, EquipmentType::WING);
}

void PlayerProfile::IncreaseUpgradeTime() {
    Increase(ugrd);
}

void PlayerProfile::RankUpItem(int inventoryID, EquipmentType equipmentType) {
    if (equipmentType == EquipmentType::WEAPON) RankUpWeapon(inventoryID);
    if (equipmentType == EquipmentType::HELMET) RankUpHelmet(inventoryID);
    if (equipmentType == EquipmentType::ARMOR) RankUpArmor(inventoryID);
    if (equipmentType == EquipmentType::WING) RankUpWing(inventoryID);
    SaveDataToLocal(false);
}

void PlayerProfile::RankUpWeapon(int inventoryID) {
    RankUpPiece(GetWeaponByInventoryID(inventoryID), hwr, MissionTargetID::WEAPON_RANK);
}

void PlayerProfile::RankUpHelmet(int inventoryID) {
    RankUpPiece(GetHelmetByInventoryID(inventoryID), hhr, MissionTargetID::HELMET_RANK);
}

void PlayerProfile::RankUpArmor(int inventoryID) {
    RankUpPiece(GetArmorByInventoryID(inventoryID), har, MissionTargetID::ARMOR_RANK);
}

void PlayerProfile::RankUpWing(int inventoryID) {
    RankUpPiece(GetWingByInventoryID(inventoryID), hwgr, MissionTargetID::WING_RANK);
}

void PlayerProfile::RankUpPiece(const std::shared_ptr<EquipmentItemData>& piece, int& highestRank,
                                MissionTargetID notice) {
    if (!piece) return;
    piece->RankUp(1);
    highestRank = std::max(highestRank, piece->rk);
    NotifyMission(notice, "1");
}

std::shared_ptr<EquipmentItemData> PlayerProfile::GetEquipmentItemByInventoryID(int iID) const {
    return FindPiece(eqi, iID);
}

std::shared_ptr<EquipmentItemData> PlayerProfile::GetEquipmentItemByInventoryID(int iID, EquipmentType type) const {
    switch (type) {
        case EquipmentType::WEAPON: return GetWeaponByInventoryID(iID);
        case EquipmentType::HELMET: return GetHelmetByInventoryID(iID);
        case EquipmentType::ARMOR: return GetArmorByInventoryID(iID);
        case EquipmentType::WING: return GetWingByInventoryID(iID);
        default: return nullptr;
    }
}

std::shared_ptr<WeaponData> PlayerProfile::GetWeaponByInventoryID(int id) const {
    return FindPiece(m_WeaponData, id);
}

std::shared_ptr<HelmetData> PlayerProfile::GetHelmetByInventoryID(int id) const {
    return FindPiece(m_HelmetData, id);
}

std::shared_ptr<ArmorData> PlayerProfile::GetArmorByInventoryID(int id) const {
    return FindPiece(m_ArmorData, id);
}

std::shared_ptr<WingData> PlayerProfile::GetWingByInventoryID(int id) const {
    return FindPiece(m_WingData, id);
}

PlayerProfile::SharedList<WeaponData> PlayerProfile::GetAllUnUsingWeapons() const {
    return NotWorn(m_WeaponData);
}

PlayerProfile::SharedList<HelmetData> PlayerProfile::GetAllUnUsingHelmets() const {
    return NotWorn(m_HelmetData);
}

PlayerProfile::SharedList<ArmorData> PlayerProfile::GetAllUnUsingArmors() const {
    return NotWorn(m_ArmorData);
}

PlayerProfile::SharedList<WingData> PlayerProfile::GetAllUnUsingWings() const {
    return NotWorn(m_WingData);
}

PlayerProfile::SharedList<WeaponData> PlayerProfile::GetWeapons(CharacterType ct) const {
    const auto* group = GetCharacterEquipmentGroup(static_cast<int>(ct));
    return group ? group->weaponDatas : SharedList<WeaponData>();
}

PlayerProfile::SharedList<HelmetData> PlayerProfile::GetHelmets(CharacterType ct) const {
    const auto* group = GetCharacterEquipmentGroup(static_cast<int>(ct));
    return group ? group->helmetDatas : SharedList<HelmetData>();
}

PlayerProfile::SharedList<ArmorData> PlayerProfile::GetArmors(CharacterType ct) const {
    const auto* group = GetCharacterEquipmentGroup(static_cast<int>(ct));
    return group ? group->armorDatas : SharedList<ArmorData>();
}

const PlayerProfile::SharedList<WeaponData>& PlayerProfile::GetWeaponsByCharacterID(int characterID) const {
    const auto* group = GetCharacterEquipmentGroup(characterID);
    if (!group) throw std::out_of_range(fmt::format("no hero has the id {}", characterID));
    return group->weaponDatas;
}

const CharacterEquipmentGroup* PlayerProfile::GetCharacterEquipmentGroup(int characterID) const {
    switch (static_cast<CharacterType>(characterID)) {
        case CharacterType::LARZ: return &m_Larz_EquipmentItems;
        case CharacterType::HANK: return &m_Hank_EquipmentItems;
        case CharacterType::FENRIR: return &m_Fenrir_EquipmentItems;
        case CharacterType::ADA: return &m_Ada_EquipmentItems;
        default: return nullptr;
    }
}

CharacterEquipmentGroup* PlayerProfile::GetCharacterEquipmentGroup(int characterID) {
    return const_cast<CharacterEquipmentGroup*>(std::as_const(*this).GetCharacterEquipmentGroup(characterID));
}

}  // namespace qv
