/*
 * Turns what game data knows, such as an identifier, a kind or a rank, into a sprite name and
 * checks that name against the engine's Sprites. A missing sprite gives an empty string, either
 * with an error in the log (Expected) or silently (IfExists). The equipment overloads hand over to
 * one another, from item type to equipment type to data name, and the check comes at the end of
 * that chain. Stat and item pictures look first in the lists that Describe exposes and then build
 * a name from the enum.
 */
#include "core/registries/SpriteManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/render/flat/Sprites.h"
#include "engine/scene/Engine.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

constexpr int TOP_VIP_RANK = 10;

bool Exists(const std::string& name) {
    return Engine::Get<Sprites>().Exists(name);
}

// Says nothing about a missing sprite, unlike Expected, so the empty answer is the caller's only
// sign that there is no picture.
std::string IfExists(const std::string& name) {
    return Exists(name) ? name : "";
}

std::string Expected(const std::string& name) {
    if (Exists(name)) return name;
    Log::Error("No sprite is named \"{}\"", name);
    return "";
}

/// `MOVE_SPEED` after "ico-stat-" gives "ico-stat-move-speed".
template <class Kind>
std::string NameAfter(std::string prefix, Kind kind) {
    // The letter is unsigned because std::tolower is undefined for a negative char.
    for (const unsigned char letter : EnumName(kind))
        prefix += letter == '_' ? '-' : static_cast<char>(std::tolower(letter));
    return prefix;
}

// The first entry of that kind decides, even when its sprite does not exist: the name built from
// prefix and kind is tried only when no entry is listed. An entry with a misspelt sprite therefore
// hides a picture that follows the naming rule, and nothing is logged.
template <class Entry, class Kind>
std::string ListedOrNamed(const std::vector<Entry>& entries, Kind Entry::* key, Kind kind, const char* prefix) {
    const auto entry = std::ranges::find(entries, kind, key);
    return IfExists(entry == entries.end() ? NameAfter(prefix, kind) : entry->sprite);
}

}  // namespace

REGISTER_COMPONENT(SpriteManager);

void StatSprite::Describe(Fields& fields) {
    fields("statType", statType);
    fields("sprite", sprite);
}

void ItemSprite::Describe(Fields& fields) {
    fields("itemType", itemType);
    fields("sprite", sprite);
}

// The class has no other way to fill the three private lists, so the exceptions to the naming rule
// come in through these fields.
void SpriteManager::Describe(Fields& fields) {
    fields("m_GoldIcon", m_GoldIcon);
    fields("m_GemIcon", m_GemIcon);
    fields("m_StatSprites", m_StatSprites);
    fields("m_StatIconSprites", m_StatIconSprites);
    fields("m_ItemSprites", m_ItemSprites);
}

void SpriteManager::OnCreate() {
    ClaimInstance();
}

// Only the five wearable item types have a counterpart here; any other type gives an empty string
// without a log entry.
std::string SpriteManager::GetEquipmentItemSprite(int id, ItemType type, int rank) const {
    switch (type) {
        case ItemType::WEAPON: return GetEquipmentItemSprite(id, EquipmentType::WEAPON, rank);
        case ItemType::HELMET: return GetEquipmentItemSprite(id, EquipmentType::HELMET, rank);
        case ItemType::ARMOR: return GetEquipmentItemSprite(id, EquipmentType::ARMOR, rank);
        case ItemType::WING: return GetEquipmentItemSprite(id, EquipmentType::WING, rank);
        case ItemType::COURIER: return GetEquipmentItemSprite(id, EquipmentType::COURIER, rank);
        default: return "";
    }
}

std::string SpriteManager::GetEquipmentItemSprite(int id, EquipmentType type, int rank) const {
    return GetEquipmentItemSprite(GameData::GetEquipmentItemSpriteName(id, type), type, rank);
}

// The rank matters for weapons alone: the name "sword" at rank 3 becomes "sword_3", while the
// other four types look up the bare name.
std::string SpriteManager::GetEquipmentItemSprite(const std::string& name, EquipmentType type, int rank) const {
    switch (type) {
        case EquipmentType::WEAPON: return GetWeaponItemSprite(fmt::format("{}_{}", name, rank));
        case EquipmentType::HELMET:
        case EquipmentType::ARMOR:
        case EquipmentType::WING:
        case EquipmentType::COURIER: return GetEquipmentItemSprite(name);
        default: return "";
    }
}

std::string SpriteManager::GetEquipmentItemSprite(const std::string& name) const {
    return Expected(name);
}

std::string SpriteManager::GetWeaponItemSprite(const std::string& name) const {
    return Expected(name);
}

std::string SpriteManager::GetSpecialAbilitySprite(const std::string& name) const {
    return Expected(name);
}

std::string SpriteManager::GetDroneIconSprite(const std::string& name) const {
    return Expected(name);
}

std::string SpriteManager::GetDroneIconSprite(int droneID) const {
    return GetDroneIconSprite(fmt::format("ico-drone-{}", droneID));
}

// Places count from 0 and courier identifiers from 1, so place 0 asks for courier 1. Exists is
// used directly to keep a place past the end out of the error log; only a missing first courier is
// reported. The rank of 1 has no effect, since couriers ignore it.
std::string SpriteManager::GetCourierItemSprite(int place) const {
    const std::string name = GameData::GetEquipmentItemSpriteName(place + 1, EquipmentType::COURIER);
    return Exists(name) ? name : GetEquipmentItemSprite(1, EquipmentType::COURIER, 1);
}

// The enum's name is appended with its case and underscores unchanged, unlike the names that
// NameAfter builds.
std::string SpriteManager::GetCharacterSprite(CharacterType type) const {
    return GetCharacterSprite("ico-avatar-" + EnumName(type));
}

std::string SpriteManager::GetCharacterSprite(const std::string& name) const {
    return Expected(name);
}

std::string SpriteManager::GetQuestRewardSprite(const std::string& name) const {
    return Expected(name);
}

// Stats have two separate lists and prefixes, so an exception listed here does not change the
// answer of GetStatIconSprite.
std::string SpriteManager::GetStatSprite(StatType type) const {
    return ListedOrNamed(m_StatSprites, &StatSprite::statType, type, "img-stat-");
}

std::string SpriteManager::GetStatIconSprite(StatType type) const {
    return ListedOrNamed(m_StatIconSprites, &StatSprite::statType, type, "ico-stat-");
}

std::string SpriteManager::GetItemSprite(ItemType type) const {
    return ListedOrNamed(m_ItemSprites, &ItemSprite::itemType, type, "ico-item-");
}

std::string SpriteManager::GetSkillSprite(const std::string& spriteName) const {
    return IfExists(spriteName);
}

std::string SpriteManager::GetGearSprite(const std::string& spriteName) const {
    return IfExists(spriteName);
}

std::string SpriteManager::GetGearBorderSprite(Rarity rarity) const {
    // Relies on COMMON being the lowest and LEGEND the highest rarity in the enum. A value outside
    // that range gets the common border, so a rarity added beyond LEGEND needs this bound moved.
    const bool isKnown = rarity >= Rarity::COMMON && rarity <= Rarity::LEGEND;
    return Expected(NameAfter("img-gear-border-", isKnown ? rarity : Rarity::COMMON));
}

// Ranks are held between 0 and 10: 12 gives "ico-vip-10" and -1 gives "ico-vip-0".
std::string SpriteManager::GetVIPSprite(int vip) const {
    return Expected(fmt::format("ico-vip-{}", std::clamp(vip, 0, TOP_VIP_RANK)));
}

std::string SpriteManager::GetWorldSprite() const {
    return Expected(fmt::format("img-world-{}", ProfileManager::MyProfile()->GetSelectedWorld()));
}

}  // namespace qv
