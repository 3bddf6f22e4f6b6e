/*
 * Keeps the pieces of equipment that the profile owns and the lists by which they are found. eqi
 * is the main list; the lists by kind and the groups by hero share its objects, so a change to a
 * piece shows in all of them. InitInventoryEquipmentItem builds those lists from eqi, AddPiece
 * extends them, and the Remove methods take a piece out of them again. Wearing, levelling and
 * ranking find a piece by its inventory id, which tells pieces apart, while did names a table row
 * that many pieces may share.
 */
#include <fmt/format.h>

#include <array>
#include <set>
#include <typeinfo>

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

/// Each kind's row of the tables by configuration id, looked up once for all the pieces that share it. Owned pieces
/// name a few dozen rows with small ids, so a list by id holds them; any other id is looked up each time.
class PieceRows {
public:
    /// Null when the tables have no such piece.
    const EquipmentConfigData* Find(EquipmentType type, int did) {
        const auto kind = static_cast<size_t>(type);
        // The cast turns a kind below 0 into a huge number, so one comparison sends it to the
        // direct lookup as well.
        if (kind >= m_ByKind.size() || did < 0 || did >= LISTED_IDS) return m_Data->GetEquipmentConfigData(did, type);
        std::vector<Found>& byID = m_ByKind[kind];
        // The list grows to the highest id asked for: id 12 makes it 13 long. Growing can move the
        // entries, so the reference below is taken only afterwards.
        if (std::ssize(byID) <= did) byID.resize(static_cast<size_t>(did) + 1);
        Found& found = byID[static_cast<size_t>(did)];
        // A missing row is remembered too. isLookedUp tells that null from an id that has not been
        // asked for yet.
        if (!found.isLookedUp) found = {true, m_Data->GetEquipmentConfigData(did, type)};
        return found.row;
    }

private:
    // Bounds the memory: without it, one piece with an id of two billion would make the list that
    // long.
    static constexpr int LISTED_IDS = 4096;
    // A kind whose value is 4 or more has no list, but still gets its row by direct lookup, so
    // this limits the speed and not the answers.
    static constexpr size_t WORN_KINDS = 4;

    struct Found {
        bool isLookedUp = false;
        const EquipmentConfigData* row = nullptr;
    };

    Ref<GameData> m_Data = GameData::Instance();
    std::array<std::vector<Found>, WORN_KINDS> m_ByKind;
};

/// Tells whether a key of a few small numbers is met for the first time. The keys within the bounds given are marked
/// in a list; any other goes to a set.
template <size_t PARTS>
class FirstSeen {
public:
    using Key = std::array<int, PARTS>;

    /// Each part of a key within its bound counts from 0 to below it.
    explicit FirstSeen(const Key& bounds) : m_Bounds(bounds) {
        size_t marks = 1;
        // There is one mark for each possible key, so the bounds must have a small product: bounds
        // of 3 and 4 make 12 marks.
        for (const int bound : bounds) marks *= static_cast<size_t>(bound);
        m_Marks.resize(marks);
    }

    // Asking also marks the key, so the same key answers true once and false from then on. Callers
    // test it after the conditions that skip a piece, so that a skipped piece does not use up the
    // key.
    bool operator()(const Key& key) {
        size_t mark = 0;
        for (size_t part = 0; part < PARTS; ++part) {
            // One part outside its bound sends the whole key to the set, which gives the same
            // answer at a slower pace.
            if (key[part] < 0 || key[part] >= m_Bounds[part]) return m_Others.insert(key).second;
            // Reads the parts as digits, each in the base of its bound. With bounds 3 and 4, key
            // {2, 1} gives 2 and then 2 * 4 + 1 = 9. As each part stays below its bound, no two
            // keys share a mark.
            mark = mark * static_cast<size_t>(m_Bounds[part]) + static_cast<size_t>(key[part]);
        }
        return !std::exchange(m_Marks[mark], true);
    }

private:
    Key m_Bounds;
    // Elements are char because std::exchange needs a real reference to the element, which a
    // vector of bool does not give.
    std::vector<char> m_Marks;
    std::set<Key> m_Others;
};

// A weapon goes when it has no row or is on the list above, and a wing when it has no row. A
// helmet or armour is never dropped here.
bool IsDroppedAtLoad(const EquipmentItemData& piece, const EquipmentConfigData* row) {
    if (piece.dvt == EquipmentType::WEAPON) return !row || Contains(std::span(UNOWNABLE_WEAPONS), piece.did);
    return piece.dvt == EquipmentType::WING && !row;
}

/// The piece as its kind, bound to its row. A piece read as the bare record is copied into one of its kind, which takes
/// its place.
template <class Piece, class Config>
std::shared_ptr<Piece> OfItsKind(std::shared_ptr<EquipmentItemData>& piece, const EquipmentConfigData& row) {
    std::shared_ptr<Piece> typed;
    // Compares the exact type of the object, not the kind it claims in dvt.
    if (const EquipmentItemData& held = *piece; typeid(held) == typeid(Piece)) {
        typed = std::static_pointer_cast<Piece>(piece);
    } else {
        typed = std::make_shared<Piece>();
        // Only the common record is copied; whatever Piece adds keeps its default until the row is
        // set below.
        static_cast<EquipmentItemData&>(*typed) = held;
        // piece refers to the caller's pointer, so replacing it here makes the caller's list hold
        // the same object that is returned.
        piece = typed;
    }
    // The cast is not checked, so the row must have been looked up under the piece's own kind and
    // Config must be the row type of that kind.
    typed->SetConfigData(static_cast<const Config*>(&row));
    return typed;
}

template <class Piece>
std::shared_ptr<Piece> FindPiece(const PlayerProfile::SharedList<Piece>& pieces, int inventoryID) {
    // Null when no piece in the list has the id.
    return FindFirst(pieces, [inventoryID](const Piece& piece) { return piece.id == inventoryID; });
}

// The list comes by value, so erasing from it leaves the profile's own list whole.
template <class Piece>
PlayerProfile::SharedList<Piece> NotWorn(PlayerProfile::SharedList<Piece> pieces) {
    std::erase_if(pieces, [](const auto& piece) { return piece->IsUsing(); });
    return pieces;
}

}  // namespace

void PlayerProfile::InitInventoryEquipmentItem() {
    // All lists are emptied first, so the method can run again without listing a piece twice.
    m_WeaponData.clear();
    m_HelmetData.clear();
    m_ArmorData.clear();
    m_WingData.clear();
    for (auto* group :
         {&m_Larz_EquipmentItems, &m_Hank_EquipmentItems, &m_Fenrir_EquipmentItems, &m_Ada_EquipmentItems}) {
        group->ClearAll();
    }

    // A piece read ahead is already of its kind, and one read here as the bare record becomes one; either way its row
    // is looked up once and handed to it. The pieces that are kept close up in their order as the walk goes.
    PieceRows rows;
    std::array<size_t, static_cast<size_t>(EquipmentType::WING) + 1> ofKind{};
    for (const auto& piece : eqi) {
        // These counts only size the lists in advance. A kind beyond WING is not counted, as it
        // has no list.
        if (const auto kind = static_cast<size_t>(piece->dvt); kind < ofKind.size()) ++ofKind[kind];
    }
    m_WeaponData.reserve(ofKind[static_cast<size_t>(EquipmentType::WEAPON)]);
    m_HelmetData.reserve(ofKind[static_cast<size_t>(EquipmentType::HELMET)]);
    m_ArmorData.reserve(ofKind[static_cast<size_t>(EquipmentType::ARMOR)]);
    m_WingData.reserve(ofKind[static_cast<size_t>(EquipmentType::WING)]);
    auto kept = eqi.begin();
    for (auto& piece : eqi) {
        const EquipmentConfigData* row = rows.Find(piece->dvt, piece->did);
        // Skipping the piece leaves kept where it is, so a later piece takes the slot or the final
        // erase cuts it off.
        if (IsDroppedAtLoad(*piece, row)) continue;
        if (!row) {
            // A helmet or armour without a row stays in the save, in case its row comes back, but no screen could
            // show it.
            if (const EquipmentItemData& held = *piece; typeid(held) != typeid(EquipmentItemData)) {
                // The copy holds only the common record, so the entry is plain data again and
                // stands in no list by kind. If its row is back at a later load, OfItsKind makes
                // it a full piece once more.
                piece = std::make_shared<EquipmentItemData>(held);
            }
        } else {
            IndexPiece(piece, *row);
        }
        // Until a piece is dropped, both are the same slot and nothing has to move. If B is
        // dropped from A, B, C, then C moves into the second slot and the erase below removes the
        // third.
        if (&*kept != &piece) *kept = std::move(piece);
        ++kept;
    }
    eqi.erase(kept, eqi.end());
}

// Lists a piece by kind and by hero, but leaves adding it to eqi to the caller. It does not look
// for the piece first, so it must run once per piece. piece is taken by reference because
// OfItsKind may put a new object in its place.
void PlayerProfile::IndexPiece(std::shared_ptr<EquipmentItemData>& piece, const EquipmentConfigData& row) {
    // Wings belong to no hero.
    const auto group = [&] { return GetCharacterEquipmentGroup(static_cast<int>(row.characterType)); };
    switch (piece->dvt) {
        case EquipmentType::WEAPON: {
            const auto weapon = OfItsKind<WeaponData, WeaponConfigData>(piece, row);
            m_WeaponData.push_back(weapon);
            // The hero comes from the table row. A row that names none of the four heroes leaves
            // the piece in the list of its kind only.
            if (auto* hero = group()) hero->weaponDatas.push_back(weapon);
            break;
        }
        case EquipmentType::HELMET: {
            const auto helmet = OfItsKind<HelmetData, OutfitConfigData>(piece, row);
            m_HelmetData.push_back(helmet);
            if (auto* hero = group()) hero->helmetDatas.push_back(helmet);
            break;
        }
        case EquipmentType::ARMOR: {
            const auto armor = OfItsKind<ArmorData, OutfitConfigData>(piece, row);
            m_ArmorData.push_back(armor);
            if (auto* hero = group()) hero->armorDatas.push_back(armor);
            break;
        }
        case EquipmentType::WING: m_WingData.push_back(OfItsKind<WingData, OutfitConfigData>(piece, row)); break;
        default: break;
    }
}

// Turns bare records into objects of their kinds without needing the tables; the rows are bound
// later by InitInventoryEquipmentItem. Null entries and kinds that are not worn stay as they are.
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
    const int levels = GameData::GetEquipItemMaxLevel(EquipmentItemData::MAX_RANK);
    const Ref<GameData> data = GameData::Instance();
    // The extra 2 leaves room for the level after the last: if the last were 60, level 61 would
    // still have a mark.
    FirstSeen<2> priced({static_cast<int>(EquipmentType::WING) + 1, levels + 2});
    for (const auto& piece : eqi) {
        // The level is corrected first, so that the test for the last level and the price lookup
        // use the level that the piece keeps.
        piece->FixLevel();
        if (piece->IsMaxLevel() || !priced({static_cast<int>(piece->GetEquipmentType()), piece->lv + 1})) continue;
        data->GetEquipmentPrice(piece->GetEquipmentType(), piece->GetEquipmentID(), piece->lv + 1, piece->GetRarity());
    }
}

// The fusing screen shows what a piece is worth as material and what its next rank costs, and the gear screen the
// price of each gear's next level: a table without them would fuse for nothing, or hide the price.
// Each rarity, rank and level, and each gear's level, is looked up once however many pieces share it.
void PlayerProfile::RequireEquipmentRows() const {
    const int levels = GameData::GetEquipItemMaxLevel(EquipmentItemData::MAX_RANK);
    const Ref<GameData> data = GameData::Instance();
    PieceRows rows;
    // Each bound is one above the highest value, since rarity, rank and level may reach their
    // maximum and a part has to stay below its bound.
    FirstSeen<3> fused({static_cast<int>(Rarity::LEGEND) + 1, EquipmentItemData::MAX_RANK + 1, levels + 1});
    FirstSeen<1> gearLevels({GearData::MAX_LEVEL + 1});
    for (const auto& piece : eqi) {
        // The rarity that the piece answers is its row's.
        const EquipmentConfigData* row = rows.Find(piece->dvt, piece->did);
        // Helmets and armour that were kept without a row are still in eqi, but have no rarity to
        // check.
        if (!row) continue;
        const Rarity rarity = row->rarity;
        // The key holds rarity and rank, so the fuse cost below, which depends on just those two,
        // is also checked for each pair that occurs.
        if (fused({static_cast<int>(rarity), piece->rk, piece->lv})) {
            if (!data->GetFuseDataConfig(rarity, piece->rk, piece->lv)) {
                throw MissingRowError(
                    fmt::format("there is no fuse value for rarity {} rank {}", static_cast<int>(rarity), piece->rk));
            }
            // A piece at the highest rank has no next rank, so no cost is expected for it.
            if (!piece->IsMaxRank() && !data->GetFuseCostData(rarity, piece->rk + 1)) {
                throw MissingRowError(fmt::format("there is no fuse cost for rarity {} rank {}",
                                                  static_cast<int>(rarity), piece->rk + 1));
            }
        }
        for (const auto& gear : piece->gs) {
            const int next = gear->l + 1;
            // Three gears at level 4 look up the cost of level 5 once. A gear at its last level is
            // passed over before its next level is marked.
            if (!gear->IsMax() && gearLevels({next}) && !data->GetGearCost(next)) {
                ThrowMissingRow("gear cost for level", next);
            }
        }
    }
}

int PlayerProfile::GenerateNextInventoryID() {
    // nivt holds the last id given out. It is raised before it is answered and is not lowered when
    // a piece is removed, so ids are not used again.
    Increase(nivt);
    return nivt;
}

// Answers the inventory id of the new piece, or NOTHING_WORN when the kind is not worn or the
// tables have no such piece. Both refusals come before an id is drawn, so they change nothing in
// the inventory.
int PlayerProfile::AddPiece(EquipmentType type, int did, int level, int rank) {
    auto piece = MakePiece(type);
    if (!piece) return CharacterProfileData::NOTHING_WORN;
    piece->init(did, level, rank);
    const EquipmentConfigData* row = GameData::Instance()->GetEquipmentConfigData(did, type);
    if (!row) {
        Log::Error("There is no {} with the id {}", EnumName(type), did);
        return CharacterProfileData::NOTHING_WORN;
    }
    piece->SetInventoryID(GenerateNextInventoryID());
    AddEquipmentItemToInventory(piece);
    // MakePiece has already made the object of its kind, so IndexPiece keeps it instead of
    // replacing it, and the inventory and the other lists share one object.
    IndexPiece(piece, *row);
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
    // A new piece starts at level 1 and rank 1.
    return AddPiece(equipmentType, id, 1, 1);
}

void PlayerProfile::SetupHackInventory() {
    // These are handed out as new pieces with new ids on each call, whatever the player already
    // owns.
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

// Takes the weapon out of the three places that hold it: eqi, the list of its kind and its hero's
// group. eqi is searched by id, but the list by kind compares pointers, so the caller has to pass
// the profile's own object and not a copy of it.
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

// Wings stand in no hero's group, so two lists are enough here.
void PlayerProfile::RemoveAccessory(std::shared_ptr<WingData> wingData) {
    if (!wingData) return;
    RemoveEquipmentItemFromInventory(wingData);
    RemoveAccessoryFromAccessoryInventory(wingData);
}

void PlayerProfile::RemoveEquipmentItem(std::shared_ptr<EquipmentItemData> item) {
    if (item) RemoveEquipmentItem(item->id, item->dvt);
}

// At most one of these tests holds, and a kind that is not worn removes nothing.
void PlayerProfile::RemoveEquipmentItem(int inventoryID, EquipmentType equipmentType) {
    if (equipmentType == EquipmentType::WEAPON) RemoveWeapon(inventoryID);
    if (equipmentType == EquipmentType::HELMET) RemoveHelmet(inventoryID);
    if (equipmentType == EquipmentType::ARMOR) RemoveArmor(inventoryID);
    if (equipmentType == EquipmentType::WING) RemoveWing(inventoryID);
}

void PlayerProfile::RemoveEquipmentItemFromInventory(std::shared_ptr<EquipmentItemData> item) {
    // The lookup answers a pointer of its own, so the value that erase compares with is not an
    // entry that it moves or destroys meanwhile.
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
    // Both have to be found before either changes, because wearing is recorded twice: the hero
    // keeps the inventory id and the piece keeps its own mark, which NotWorn reads.
    if (!hero || !piece) return;
    hero->Equip(type, inventoryID);
    piece->Use(true);
}

void PlayerProfile::EquipItem(EquipmentType equipmentType, CharacterType characterType, int inventoryID) {
    // A wing goes to the selected hero, whatever characterType says; other kinds go to the hero
    // named.
    Wear(equipmentType, equipmentType == EquipmentType::WING ? sldc : static_cast<int>(characterType), inventoryID);
    SaveDataToLocal(false);
}

void PlayerProfile::SetLockCombine(int inventoryID, bool isLock) {
    if (const auto piece = GetEquipmentItemByInventoryID(inventoryID)) piece->SetLockCombine(isLock);
}

// The piece is sought only among its kind, so a helmet's id passed with WEAPON finds nothing and
// neither levels nor marks change. Nothing is saved here, unlike in RankUpItem, so that is left to
// the caller.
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
    // Saved once after the rank-up; the methods for the single kinds do not save by themselves.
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

// highestRank is the profile's record for the kind and only ever rises: a piece going from rank 2
// to 3 leaves a record of 5 as it is. The mission is notified of each rank-up, record or not.
void PlayerProfile::RankUpPiece(const std::shared_ptr<EquipmentItemData>& piece, int& highestRank,
                                MissionTargetID notice) {
    if (!piece) return;
    piece->RankUp(1);
    highestRank = std::max(highestRank, piece->rk);
    NotifyMission(notice, "1");
}

// Searches all of eqi, so it also finds a helmet or armour kept without a row, which the lookup by
// kind below does not.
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
    // The caller gets a copy of the list, empty for an unknown hero, while the pieces in it are
    // still the profile's own.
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
    // The answer is a reference to the profile's own list, so there is no empty list to hand out
    // for an unknown id, and it throws instead. Adding or removing a weapon of this hero changes
    // the list that the caller holds.
    if (!group) throw std::out_of_range(fmt::format("no hero has the id {}", characterID));
    return group->weaponDatas;
}

// Null for a number that is none of the four heroes, so callers test the answer before using it.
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
    // as_const picks the const overload; without it the method would call itself without end.
    // Casting const away is allowed because the profile is not const here.
    return const_cast<CharacterEquipmentGroup*>(std::as_const(*this).GetCharacterEquipmentGroup(characterID));
}

}  // namespace qv
