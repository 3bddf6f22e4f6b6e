/*
 * Puts a hero's weapon, helmet, armor and wing on and turns their data into stats. The weapon and
 * the pieces go on first: PutOn adds each piece's points, and the data pointers kept on the way
 * are what InitEquipmentGear later walks for gears. InitBonusStats reads what InitSkillData stored
 * and ends with percentages of the maximum, so it belongs after the pieces.
 */
#include "combat/heroes/Character.h"
#include "combat/heroes/equipment/EquipmentManager.h"
#include "combat/heroes/equipment/Outfit.h"
#include "combat/heroes/weapons/Weapon.h"
#include "data/GameData.h"
#include "data/equipment/OwnedEquipment.h"
#include "engine/platform/Log.h"
#include "engine/world/Animator.h"

namespace qv {
namespace {

constexpr float SINGLE_WEAPON_YAW = -5;
constexpr int FENRIR_GEAR = 4;
constexpr int FENRIR_GEAR_LEVEL = 10;

}  // namespace

// The data is stored first because TakeUpWeapon reads m_WeaponData. SetIngameLevel is virtual, so
// for Hank this ends with m_Damage at 30 per cent of his base.
void Character::InitWeapon(const Template& weaponPrefab, std::shared_ptr<WeaponData> weaponData,
                           const WeaponConfigData& config) {
    m_WeaponData = std::move(weaponData);
    TakeUpWeapon(weaponPrefab, config, m_WeaponHolderPoint1, SINGLE_WEAPON_YAW)->AddDamage(GetDamage());
    InitAttackRange(config.attackRange);
    SetIngameLevel(0);
}

// Needs m_WeaponData to be set, since it is dereferenced unchecked. Each call appends to
// m_Weapons, so a hero with two holders calls it twice with the same data.
Ref<Weapon> Character::TakeUpWeapon(const Template& prefab, const WeaponConfigData& config, Ref<Node> holder,
                                    float yaw) {
    const auto weapon = prefab.Make<Weapon>(holder);
    weapon->Self().SetLocalPosition(Vec3(0));
    weapon->Self().SetLocalScale(1);
    weapon->Self().SetLocalEulerAngles({0, yaw, 0});
    weapon->Init(m_WeaponData->id, m_WeaponData->lv, m_WeaponData->rk, this, m_WeaponData);
    weapon->InitWeapon(config);
    m_Weapons.push_back(weapon);
    return weapon;
}

void Character::InitHelmet(const std::shared_ptr<HelmetData>& helmetData) {
    if (!helmetData) return;
    m_HelmetData = helmetData;
    const Template prefab =
        EquipmentManager::Instance()->GetHelmetEquipmentPrefab(helmetData->did, helmetData->GetCharacterType());
    m_Helmet = PutOn(prefab, m_EquipmentParent, "Head", helmetData).As<Helmet>();
    m_Animator->Rebind();
}

void Character::InitArmor(const std::shared_ptr<ArmorData>& armorData) {
    if (!armorData) return;
    m_ArmorData = armorData;
    const Template prefab =
        EquipmentManager::Instance()->GetArmorEquipmentPrefab(armorData->did, armorData->GetCharacterType());
    m_Armor = PutOn(prefab, m_EquipmentParent, "MainBody", armorData).As<Armor>();
    m_Animator->Rebind();
}

// Without a holder even the data is not kept, so the wing then gives neither points nor gears.
void Character::InitWing(const std::shared_ptr<WingData>& wingData) {
    if (!wingData || !m_WingHolder) return;
    m_WingData = wingData;
    const Template prefab = EquipmentManager::Instance()->GetWingPrefab(wingData->did);
    m_Wing = PutOn(prefab, m_WingHolder, "Wing", wingData).As<Wing>();
}

// The stats count even when there is no prefab; only the look is missing and the result is null.
// The item itself must not be null.
Ref<Outfit> Character::PutOn(const Template& prefab, Ref<Node> parent, const char* name,
                             const std::shared_ptr<EquipmentItemData>& item) {
    const Ref<Outfit> outfit = prefab ? prefab.Make<Outfit>(parent) : nullptr;
    if (outfit) {
        outfit->Self().SetName(name);
        outfit->Init(item->did, item->lv, item->rk, this, item);
    }
    // Maximum before current: AddShieldPoint caps at the maximum, so 50 points added to a hero at
    // 0 of 0 would be lost in the reverse order.
    AddMaxHP(item->GetHP());
    AddHP(item->GetHP());
    AddMaxShieldPoint(item->GetShieldPoint());
    AddShieldPoint(item->GetShieldPoint());
    for (const StatConfig& line : item->GetStatConfigByRank()) ExecuteBonusStat(line);
    return outfit;
}

void Character::InitSkillData(std::vector<SkillData> skills) {
    m_SkillData = std::move(skills);
}

void Character::InitEquipmentGear() {
    if (m_CharacterType == CharacterType::FENRIR) {
        GearData innate;
        innate.Init(FENRIR_GEAR, FENRIR_GEAR_LEVEL);
        OnAddGear(innate);
    }
    const EquipmentItemData* worn[] = {m_WeaponData.get(), m_HelmetData.get(), m_ArmorData.get(), m_WingData.get()};
    for (const EquipmentItemData* item : worn) {
        if (!item) continue;
        for (const auto& gear : item->GetGearDatas()) {
            if (gear) OnAddGear(*gear);
        }
    }
}

// Clearing covers only the list of configs. The percentages at the end work on the raised maximum,
// so a second call would raise it again.
void Character::InitBonusStats() {
    m_SkillStatConfigs.clear();
    for (const SkillData& learned : m_SkillData) {
        if (learned.p <= 0) continue;
        const SkillOnBoard* cell = GameData::Instance()->GetCharacterSkill(learned.id);
        const SkillConfig* skill = cell ? cell->SkillConfig() : nullptr;
        if (!skill) {
            Log::Error("the learned skill {} is not on the board", learned.id);
            continue;
        }
        const float value = skill->GetValue(learned.p);
        AddStatToCharacter(skill->statType, value);
        AddSkillStatConfigs(skill->statType, value);
    }
    // With a shield of 200 of 200 and a bonus of 10, the maximum becomes 220, then 10 per cent of
    // 220 is added and the resulting 222 is capped.
    AddMaxHPPer(m_BonusMaxHP);
    AddHPPer(m_BonusMaxHP);
    AddMaxShieldPer(m_BonusMaxShield);
    AddShieldPer(m_BonusMaxShield);
}

}  // namespace qv
