#pragma once

#include "data/equipment/EquipmentConfigData.h"
#include "data/equipment/EquipmentItemData.h"

namespace qv {

/// An owned weapon.
class WeaponData final : public EquipmentItemData {
public:
    void init(int configID, int level, int rank) override;
    void initWeapon(int configID, int level, int rank, const WeaponConfigData* config);
    void LoadConfigData() override;
    /// Takes the row that `LoadConfigData` would look up, found once for all the pieces that share it.
    void SetConfigData(const WeaponConfigData* config) { m_WeaponConfigData = config; }
    int GetCharacterID() const override;
    CharacterType GetCharacterType() const override;
    Rarity GetRarity() const override;

    /// Null when no weapon has the id.
    const WeaponConfigData* GetConfigData() const { return m_WeaponConfigData; }
    float GetRateOfFire() const;
    BigNumber GetAttackDamage() const;

private:
    const WeaponConfigData* m_WeaponConfigData = nullptr;
};

/// What an owned helmet, armour and wing have in common: HP, shield and rank lines.
class OutfitData : public EquipmentItemData {
public:
    void init(int configID, int level, int rank) override;
    void LoadConfigData() override;
    /// Takes the row that `LoadConfigData` would look up, found once for all the pieces that share it.
    void SetConfigData(const OutfitConfigData* config) { m_ConfigData = config; }
    int GetCharacterID() const override;
    CharacterType GetCharacterType() const override;
    Rarity GetRarity() const override;
    BigNumber GetShieldPoint() const override;
    BigNumber GetHP() const override;
    std::vector<StatConfig> GetStatConfigByRank() const override;

protected:
    explicit OutfitData(EquipmentType type) { dvt = type; }
    void InitOutfit(int configID, int level, int rank, const OutfitConfigData* config);

private:
    const OutfitConfigData* m_ConfigData = nullptr;
};

/// An owned helmet.
class HelmetData final : public OutfitData {
public:
    HelmetData() : OutfitData(EquipmentType::HELMET) {}
    void initHelmet(int configID, int level, int rank, const HelmetConfigData* config);
    const HelmetConfigData* GetHelmetDataConfig() const;
};

/// An owned armour.
class ArmorData final : public OutfitData {
public:
    ArmorData() : OutfitData(EquipmentType::ARMOR) {}
    void initArmor(int configID, int level, int rank, const ArmorConfigData* config);
    const ArmorConfigData* GetArmorDataConfig() const;
};

/// An owned wing, which any hero can wear.
class WingData final : public OutfitData {
public:
    WingData() : OutfitData(EquipmentType::WING) {}
    void initWing(int configID, int level, int rank, const WingConfigData* config);
    CharacterType GetCharacterType() const override { return CharacterType::ALL; }
    const WingConfigData* GetWingDataConfig() const;
};

}  // namespace qv
