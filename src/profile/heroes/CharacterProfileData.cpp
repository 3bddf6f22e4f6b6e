/*
 * Keeps a hero's level and experience and works out its totals. AddEXP and Load both run the
 * level-up loop, which is where experience turns into levels. The hero stores inventory ids only,
 * and each getter looks its piece up again in the profile in use, with null standing for an empty
 * slot. A total adds up the flat values first and then raises the sum by the percentages of gears
 * and skills.
 */
#include "profile/heroes/CharacterProfileData.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "engine/scene/Fields.h"
#include "profile/Bookkeeping.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

constexpr int WING_SLOT_LEVEL = 10;

int TopLevel() {
    return GameData::Instance()->GetTopHeroLevel();
}

/// The length of the experience bar at a level. The top level keeps the bar that led to it.
int BarLength(int level) {
    // If the top level is 50, levels 49 and 50 both read row 50. The floor of 1 keeps the progress
    // getters from dividing by zero, and a hero without experience from levelling up on a row of
    // 0.
    return std::max(1, GameData::Instance()->GetLevelRequireEXP(std::min(level + 1, TopLevel())));
}

int ConfigIDOf(const std::shared_ptr<EquipmentItemData>& piece) {
    return piece ? piece->did : -1;
}

// The weapon is not part of the outfit; its attack is read on its own in GetTotalAttackFromItem.
BigNumber SumOverOutfit(const CharacterProfileData& hero, BigNumber (EquipmentItemData::*stat)() const) {
    const std::shared_ptr<EquipmentItemData> outfit[] = {hero.GetEquippedHelmetData(), hero.GetEquippedArmorData(),
                                                         hero.GetEquippedWingData()};
    BigNumber sum;
    for (const auto& piece : outfit) {
        if (piece) sum += (*piece.*stat)();
    }
    return sum;
}

}  // namespace

BigNumber RaisedByPercent(const BigNumber& value, float percent) {
    // 200 raised by 15 gives 230.
    return value + value * (percent / 100);
}

void CharacterProfileData::Describe(Fields& fields) {
    fields("cid", cid);
    fields("lv", lv);
    fields("exp", exp);
    fields("wp", wp);
    fields("arm", arm);
    fields("hlm", hlm);
    fields("wg", wg);
}

void CharacterProfileData::Load() {
    // Copied before the level-ups, which can change both fields; afterwards the saved values would
    // be gone.
    m_PreviousEXP = exp;
    m_PreviousLevel = lv;
    ApplyLevelUps();
    UpdateGearData();
}

const CharacterDataConfig& CharacterProfileData::GetCharacterDataConfig() const {
    return GameData::Instance()->GetCharacterDataConfig(cid);
}

std::string CharacterProfileData::GetCharacterName() const {
    return GameData::GetCharacterName(cid);
}

void CharacterProfileData::AddEXP(int amount) {
    Increase(exp, amount);
    ApplyLevelUps();
}

void CharacterProfileData::ApplyLevelUps() {
    m_TargetEXP = BarLength(lv);
    // With bars of 100 and 150 ahead, level 1 with 270 experience goes to level 2 with 170 and
    // then to level 3 with 20, so one large gain can pass several levels.
    while (lv < TopLevel() && exp >= m_TargetEXP) {
        // LevelUp replaces m_TargetEXP with the next bar, so the one just filled is kept for the
        // subtraction.
        const int bar = m_TargetEXP;
        LevelUp();
        ConsumeEXP(bar);
    }
    // Only matters at the top level, where the surplus is dropped; below it the loop has already
    // left `exp` under the bar.
    exp = std::min(exp, m_TargetEXP);
}

void CharacterProfileData::LevelUp() {
    if (lv >= TopLevel()) return;
    // The next bar first: tables that lack its row stop the level-up before anything of it is done.
    m_TargetEXP = BarLength(lv + 1);
    ++lv;
    ProfileManager::MyProfile()->AddSkillPoint(1);
}

float CharacterProfileData::GetPreviousEXPProgress() const {
    return static_cast<float>(m_PreviousEXP) / static_cast<float>(BarLength(m_PreviousLevel));
}

float CharacterProfileData::GetCurrentEXPProgress() const {
    return static_cast<float>(exp) / static_cast<float>(BarLength(lv));
}

std::string CharacterProfileData::GetCurrentEXPProgressString() const {
    return fmt::format("{}/{}", exp, BarLength(lv));
}

std::string CharacterProfileData::GetCurrentEXPProgressString2() const {
    // At level 5 this is the bar of level 4, the one that was just filled, shown as full.
    return fmt::format("{0}/{0}", BarLength(lv - 1));
}

void CharacterProfileData::Equip(EquipmentType et, int inventoryID) {
    // Must come before the slot changes: UnEquip finds the old piece by the id still stored there.
    UnEquip(et);
    if (et == EquipmentType::WEAPON) wp = inventoryID;
    if (et == EquipmentType::HELMET) hlm = inventoryID;
    if (et == EquipmentType::ARMOR) arm = inventoryID;
    if (et == EquipmentType::WING) wg = inventoryID;
    // UnEquip's own refresh still saw the old id.
    UpdateGearData();
}

void CharacterProfileData::UnEquip(EquipmentType et) {
    if (const auto piece = ProfileManager::MyProfile()->GetEquipmentItemByInventoryID(GetEquippedInventoryID(et), et)) {
        piece->Use(false);
    }
    UpdateGearData();
}

bool CharacterProfileData::IsGoodToUnlockWingSlot() const {
    return lv >= WING_SLOT_LEVEL;
}

int CharacterProfileData::GetEquippedInventoryID(EquipmentType et) const {
    switch (et) {
        case EquipmentType::WEAPON: return wp;
        case EquipmentType::HELMET: return hlm;
        case EquipmentType::ARMOR: return arm;
        case EquipmentType::WING: return wg;
        default: return NOTHING_WORN;
    }
}

std::shared_ptr<WeaponData> CharacterProfileData::GetEquippedWeaponData() const {
    return ProfileManager::MyProfile()->GetWeaponByInventoryID(wp);
}

std::shared_ptr<HelmetData> CharacterProfileData::GetEquippedHelmetData() const {
    return ProfileManager::MyProfile()->GetHelmetByInventoryID(hlm);
}

std::shared_ptr<ArmorData> CharacterProfileData::GetEquippedArmorData() const {
    return ProfileManager::MyProfile()->GetArmorByInventoryID(arm);
}

std::shared_ptr<WingData> CharacterProfileData::GetEquippedWingData() const {
    return ProfileManager::MyProfile()->GetWingByInventoryID(wg);
}

int CharacterProfileData::GetEquippedWeaponID() const {
    return ConfigIDOf(GetEquippedWeaponData());
}

int CharacterProfileData::GetEquippedHelmetID() const {
    return ConfigIDOf(GetEquippedHelmetData());
}

int CharacterProfileData::GetEquippedArmorID() const {
    return ConfigIDOf(GetEquippedArmorData());
}

int CharacterProfileData::GetEquippedWingID() const {
    return ConfigIDOf(GetEquippedWingData());
}

std::vector<std::shared_ptr<GearData>> CharacterProfileData::GetGearDatas() const {
    const std::shared_ptr<EquipmentItemData> worn[] = {GetEquippedWeaponData(), GetEquippedHelmetData(),
                                                       GetEquippedArmorData(), GetEquippedWingData()};
    std::vector<std::shared_ptr<GearData>> gears;
    for (const auto& piece : worn) {
        if (piece) gears.insert(gears.end(), piece->gs.begin(), piece->gs.end());
    }
    return gears;
}

// Const because the list is a mutable cache, rebuilt from the worn pieces.
void CharacterProfileData::UpdateGearData() const {
    m_GearDatas = GetGearDatas();
}

float CharacterProfileData::GetStatValueFromItemGear(StatType statType) const {
    // The gear screens change a worn piece without telling its wearer.
    UpdateGearData();
    float sum = 0;
    for (const auto& gear : m_GearDatas) {
        if (gear && gear->GetGearStatType() == statType) sum += gear->GetGearValue();
    }
    return sum;
}

float CharacterProfileData::GetBonus(StatType statType) const {
    // The two percentages are added, not compounded: 10 and 5 give 15.
    return GetStatValueFromItemGear(statType) + ProfileManager::MyProfile()->GetStatValueFromSkillData(statType);
}

BigNumber CharacterProfileData::GetTotalAttackFromItem() const {
    const auto weapon = GetEquippedWeaponData();
    return weapon ? weapon->GetAttackDamage() : BigNumber();
}

BigNumber CharacterProfileData::GetTotalHPFromItem() const {
    return SumOverOutfit(*this, &EquipmentItemData::GetHP);
}

BigNumber CharacterProfileData::GetTotalShieldFromItem() const {
    return SumOverOutfit(*this, &EquipmentItemData::GetShieldPoint);
}

BigNumber CharacterProfileData::GetTotalAttack() const {
    // A base of 100 and a weapon of 60 with a bonus of 25 give 160 and then 200.
    return RaisedByPercent(GetCharacterDataConfig().GetAttack(lv) + GetTotalAttackFromItem(), GetBonus(StatType::ATK));
}

BigNumber CharacterProfileData::GetTotalHP() const {
    return RaisedByPercent(GetCharacterDataConfig().GetHP(lv) + GetTotalHPFromItem(), GetBonus(StatType::HP));
}

BigNumber CharacterProfileData::GetTotalShield() const {
    // In a match all of a hero's shield comes from what it wears.
    return RaisedByPercent(GetTotalShieldFromItem(), GetBonus(StatType::SHIELD));
}

float CharacterProfileData::GetRateOfFire() const {
    const auto weapon = GetEquippedWeaponData();
    const float rate = weapon ? weapon->GetRateOfFire() : 0;
    // Without a weapon the rate is 0 and no bonus can raise it; a rate of 2 with a bonus of 50
    // gives 3.
    return rate + rate * GetBonusAttackSpeed() / 100;
}

}  // namespace qv
