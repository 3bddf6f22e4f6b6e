/*
 * Keeps the profile's heroes, skill tree and couriers, and answers the stats that come from them.
 * Unlocking a hero creates his record, hands him base equipment through the inventory, selects him
 * and saves. Stats are put together from the hero's level, his worn pieces, the learned skills and
 * the tables of GameData. The Require methods walk what the player owns and throw when the tables
 * lack a row that a screen will need. Couriers live in two lists: cu pairs owned ids with levels,
 * and cuc holds the configurations that UpdateCourier brings to those levels.
 */
#include <fmt/format.h>

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/loading/Lookup.h"
#include "engine/platform/Log.h"
#include "meta/online/AnalysticManager.h"
#include "profile/Bookkeeping.h"
#include "profile/PlayerProfile.h"

namespace qv {
namespace {

/// The ids of a branch of the skill tree follow each other.
constexpr int FIRST_SKILLS[] = {11, 21, 31};
constexpr int SKILLS_PER_BRANCH = 4;

// From 11 it answers 12 and from 13 it answers 14; 14 ends its branch, so it has no next skill,
// and neither has an id outside the tree.
std::optional<int> NextSkillOfBranch(int id) {
    for (const int first : FIRST_SKILLS) {
        if (id >= first && id < first + SKILLS_PER_BRANCH - 1) return id + 1;
    }
    return std::nullopt;
}

// Null when the skill is not learned. GetSkillDataByID logs that case, while adding and upgrading
// take it as an ordinary answer and therefore search through here.
std::shared_ptr<SkillData> FindSkill(const PlayerProfile& profile, int id) {
    return FindFirst(profile.sds, [id](const SkillData& skill) { return skill.id == id; });
}

}  // namespace

void PlayerProfile::UnlockCharacter(CharacterType characterType, bool useTracking) {
    if (IsUnlockCharacter(characterType)) return;
    const auto hero = std::make_shared<CharacterProfileData>();
    hero->Init(characterType);
    hero->Load();
    // He has to be in the list before the equipment is given, because Wear looks him up there and
    // does nothing for a hero it cannot find.
    ucpd.push_back(hero);
    for (const EquipmentType type : {EquipmentType::WEAPON, EquipmentType::HELMET, EquipmentType::ARMOR}) {
        GiveBaseEquipment(characterType, type);
    }
    if (useTracking) AnalysticManager::Instance()->LogUnlockCharacter(characterType);
    SelectCharacter(characterType);
    SaveDataToLocal(false);
}

void PlayerProfile::GiveBaseEquipment(CharacterType hero, EquipmentType type) {
    const CharacterBaseEquipment& base = GameData::Instance()->GetCharacterBaseEquipment(hero);
    // A kind other than weapon or helmet falls through to armour, so this is meant for the three
    // kinds that UnlockCharacter passes.
    const int did = type == EquipmentType::WEAPON   ? base.weapon
                    : type == EquipmentType::HELMET ? base.helmet
                                                    : base.armor;
    Wear(type, static_cast<int>(hero), AddEquipmentItem(did, type));
}

// A hero whom the tables lack, or give no health at a level he can reach, would start a match already lost, so the
// start is refused. A hero who can still be unlocked is held to the same, since he may be bought in this session.
void PlayerProfile::LoadCharacters() {
    for (const auto& hero : ucpd) hero->Load();
    const Ref<GameData> data = GameData::Instance();
    for (const CharacterType hero :
         {CharacterType::LARZ, CharacterType::HANK, CharacterType::FENRIR, CharacterType::ADA}) {
        if (IsUnlockCharacter(hero) || data->GetUnlockCharacterCondition(hero).isActive) data->RequireHeroHealth(hero);
    }
}

bool PlayerProfile::IsUnlockCharacter(CharacterType characterType) const {
    return GetCharacterProfile(characterType) != nullptr;
}

void PlayerProfile::SelectCharacter(CharacterType characterType) {
    sldc = static_cast<int>(characterType);
    EventManager::TriggerEvent(Event::UPDATE_CHARACTER_PROFILE);
}

std::shared_ptr<CharacterProfileData> PlayerProfile::GetCharacterProfile(CharacterType characterType) const {
    return FindFirst(ucpd, [characterType](const CharacterProfileData& hero) { return hero.cid == characterType; });
}

std::shared_ptr<CharacterProfileData> PlayerProfile::GetCharacterProfile(int cid) const {
    return GetCharacterProfile(static_cast<CharacterType>(cid));
}

int PlayerProfile::GetCharacterLevel(CharacterType characterType) const {
    const auto hero = GetCharacterProfile(characterType);
    // Level 0 stands for a hero who is not unlocked.
    return hero ? hero->lv : 0;
}

int PlayerProfile::GetHighestHeroLevel() const {
    int highest = 0;
    for (const auto& hero : ucpd) highest = std::max(highest, hero->lv);
    return highest;
}

void PlayerProfile::AddExpToCharacter(int characterID, int amount) {
    if (const auto hero = GetCharacterProfile(characterID)) hero->AddEXP(amount);
    // Fires even when the hero is not owned and no experience was added.
    EventManager::TriggerEvent(Event::UPDATE_EXP);
}

std::shared_ptr<WeaponData> PlayerProfile::GetSelectedWeaponByCharacter(int characterID) const {
    const auto hero = GetCharacterProfile(characterID);
    return hero ? GetWeaponByInventoryID(hero->wp) : nullptr;
}

BigNumber PlayerProfile::GetTotalHpFromEquipment(CharacterType characterType) const {
    const auto hero = GetCharacterProfile(characterType);
    return hero ? hero->GetTotalHPFromItem() : BigNumber();
}

float PlayerProfile::GetStatValueFromGearData(StatType statType, CharacterType characterType) const {
    const auto hero = GetCharacterProfile(characterType);
    return hero ? hero->GetStatValueFromItemGear(statType) : 0;
}

BigNumber PlayerProfile::GetAttackFromCharacter(CharacterType characterType) const {
    const Ref<GameData> data = GameData::Instance();
    const CharacterDataConfig& config = data->GetCharacterDataConfig(characterType);
    if (const auto hero = GetCharacterProfile(characterType)) {
        // The skill bonus applies to the sum of the hero's own attack and that of his items, not
        // to his own attack alone.
        return RaisedByPercent(config.GetAttack(hero->lv) + hero->GetTotalAttackFromItem(),
                               GetStatValueFromSkillData(StatType::ATK));
    }
    // A locked hero is shown as he would start: level 1 with his base weapon at level 1, and
    // without the skill bonus.
    const int baseWeapon = data->GetCharacterBaseEquipment(characterType).weapon;
    return config.GetAttack(1) + data->GetWeaponDataConfig(baseWeapon).GetBaseAttackDamage(1);
}

void PlayerProfile::AddSkillPoint(int amount) {
    Increase(sp, amount);
}

void PlayerProfile::SpendSkillPoint(int amount) {
    TrySpend(sp, amount);
}

void PlayerProfile::AddFirstSkills() {
    // AddSkillData leaves a known skill as it is, so running this again resets no points.
    for (const int id : FIRST_SKILLS) AddSkillData({id, 0});
}

bool PlayerProfile::IsSkillOfTree(int id) {
    // Accepts 11 to 14, 21 to 24 and 31 to 34.
    return std::ranges::any_of(FIRST_SKILLS, [id](int first) { return id >= first && id < first + SKILLS_PER_BRANCH; });
}

// The skill screen shows each learned skill's cell, the price of its next point, and the cell that point opens.
void PlayerProfile::RequireSkillRows() const {
    const Ref<GameData> data = GameData::Instance();
    const auto requireCell = [&](int id) {
        const SkillOnBoard* cell = data->GetCharacterSkill(id);
        if (!cell) ThrowMissingRow("skill-tree cell for skill", id);
        if (!cell->SkillConfig()) ThrowMissingRow("skill for the skill-tree cell of skill", id);
    };
    for (const auto& skill : sds) {
        requireCell(skill->id);
        // A full skill has no next point, so it needs neither a price nor the cell after it.
        if (skill->p >= SkillConfig::MAX_LEVEL) continue;
        // A skill with 2 points needs the price of level 3.
        if (!data->GetTalentUpgradePriceConfig(skill->p + 1)) ThrowMissingRow("price for skill level", skill->p + 1);
        if (const std::optional<int> next = NextSkillOfBranch(skill->id)) requireCell(*next);
    }
}

void PlayerProfile::AddSkillData(const SkillData& data) {
    if (!FindSkill(*this, data.id)) sds.push_back(std::make_shared<SkillData>(data));
}

std::shared_ptr<SkillData> PlayerProfile::GetSkillDataByID(int id) const {
    const auto skill = FindSkill(*this, id);
    if (!skill) Log::Info("Skill data null with id {}", id);
    return skill;
}

// Answers the new number of points, or 0 when the skill is unknown or full and nothing has
// changed.
int PlayerProfile::UpgradeSkillDataByID(int id) {
    const auto skill = FindSkill(*this, id);
    if (!skill || skill->p >= SkillConfig::MAX_LEVEL) return 0;
    ++skill->p;
    // The first point opens the next skill of the branch with 0 points; later points find it
    // there, and AddSkillData keeps what it has.
    if (const std::optional<int> next = NextSkillOfBranch(id)) AddSkillData({*next, 0});
    return skill->p;
}

float PlayerProfile::GetStatValueFromSkillData(StatType statType) const {
    for (const auto& skill : sds) {
        const SkillOnBoard* cell = GameData::Instance()->GetCharacterSkill(skill->id);
        // The first learned skill with this stat decides the answer; the values of several are not
        // added together.
        if (cell && cell->GetSkillStatType() == statType) return cell->GetSkillValue(skill->p);
    }
    return 0;
}

void PlayerProfile::UnlockCourier(int id) {
    if (HasCourier(id)) return;
    cu.emplace_back(id, 1);
    UpdateCourier();
}

void PlayerProfile::UpdateCourier() {
    // The whole list is taken anew from GameData, then the owned levels are applied on top;
    // couriers that are not owned stay as GameData gives them.
    cuc = GameData::Instance()->GetAllCourierConfigData();
    for (const CourierData& owned : cu) {
        if (const auto config = GetCourierByID(owned.id)) config->Update(owned.lv);
    }
}

// The courier screen shows the food for an owned courier's next level, which its food list holds from the second
// level's row on.
void PlayerProfile::RequireCourierRows() const {
    const Ref<GameData> data = GameData::Instance();
    for (const CourierData& owned : cu) {
        const auto config = GetCourierByID(owned.id);
        if (!config || owned.lv >= config->m_MaxLevel) continue;
        for (int level = 2; level <= owned.lv + 1; ++level) data->GetUpgradePetPrice(level);
        // The list starts at level 2, so the food for level lv + 1 is at index lv - 1. A courier
        // at level 3 needs at least 3 entries, for levels 2, 3 and 4.
        if (config->m_Foods.size() < static_cast<size_t>(owned.lv))
            ThrowMissingRow("courier price for level", owned.lv + 1);
    }
}

PlayerProfile::SharedList<CourierDataConfig> PlayerProfile::GetAllCourier() {
    // Refreshed first, so the answer carries the current levels. The list is a copy, but its
    // entries are shared with the profile.
    UpdateCourier();
    return cuc;
}

bool PlayerProfile::HasCourier(int id) const {
    return std::ranges::find(cu, id, &CourierData::id) != cu.end();
}

std::shared_ptr<CourierDataConfig> PlayerProfile::GetCourierByID(int id) const {
    return FindFirst(cuc, [id](const CourierDataConfig& config) { return config.id == id; });
}

void PlayerProfile::LevelUpCourier(int id) {
    const auto config = GetCourierByID(id);
    if (!config) return;
    config->LevelUp();
    for (CourierData& owned : cu) {
        if (owned.id != id) continue;
        // The configuration does the levelling and its result is copied back, so cu holds the
        // level that the configuration arrived at. The refresh at the end then reads that level
        // from cu.
        owned.lv = config->lv;
        AnalysticManager::Instance()->LogUpgradePet(id);
    }
    UpdateCourier();
}

}  // namespace qv
