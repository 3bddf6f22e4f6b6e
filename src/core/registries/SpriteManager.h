#pragma once

#include <string>
#include <vector>

#include "core/kinds/CharacterType.h"
#include "core/kinds/EquipmentType.h"
#include "core/kinds/ItemType.h"
#include "core/kinds/Rarity.h"
#include "core/kinds/StatType.h"
#include "core/managers/SingleInstance.h"

namespace qv {

/// The picture of one stat, where it does not follow the naming rule.
struct StatSprite {
    StatType statType = StatType::NONE;
    std::string sprite;

    void Describe(Fields& fields);
};

/// The picture of one item type, where it does not follow the naming rule.
struct ItemSprite {
    ItemType itemType = ItemType::GOLD;
    std::string sprite;

    void Describe(Fields& fields);
};

/// Finds the pictures that data chooses, by the naming rules in docs/content.md. Each look-up answers the name of a
/// sprite that exists, or an empty one.
class SpriteManager final : public Component, public SingleInstance<SpriteManager> {
public:
    std::string m_GoldIcon;
    std::string m_GemIcon;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    std::string GetEquipmentItemSprite(int id, ItemType type, int rank) const;
    std::string GetEquipmentItemSprite(int id, EquipmentType type, int rank) const;
    std::string GetEquipmentItemSprite(const std::string& name, EquipmentType type, int rank) const;
    std::string GetEquipmentItemSprite(const std::string& name) const;
    std::string GetWeaponItemSprite(const std::string& name) const;
    std::string GetSpecialAbilitySprite(const std::string& name) const;
    std::string GetDroneIconSprite(const std::string& name) const;
    std::string GetDroneIconSprite(int droneID) const;
    /// By its place, counted from 0; the first for a place past the end.
    std::string GetCourierItemSprite(int place) const;
    std::string GetCharacterSprite(CharacterType type) const;
    std::string GetCharacterSprite(const std::string& name) const;
    std::string GetQuestRewardSprite(const std::string& name) const;
    std::string GetStatSprite(StatType type) const;
    std::string GetStatIconSprite(StatType type) const;
    std::string GetItemSprite(ItemType type) const;
    std::string GetSkillSprite(const std::string& spriteName) const;
    std::string GetGearSprite(const std::string& spriteName) const;
    std::string GetGearBorderSprite(Rarity rarity) const;
    /// The highest badge for a rank past it.
    std::string GetVIPSprite(int vip) const;
    /// Of the world that the profile has selected.
    std::string GetWorldSprite() const;

private:
    std::vector<StatSprite> m_StatSprites;
    std::vector<StatSprite> m_StatIconSprites;
    std::vector<ItemSprite> m_ItemSprites;
};

}  // namespace qv
