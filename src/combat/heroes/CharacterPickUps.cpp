/*
 * Applies what the hero touches: a gate passes the room, an item is sorted by its type in
 * PickUpItem. Loot goes two ways, into the player's profile and into the match's list of stage
 * earnings, while health, energy, power and gears act on the hero in the running match. The panel
 * may be absent, so each use of it is guarded and the pickup counts without it.
 */
#include "combat/heroes/Character.h"
#include "combat/heroes/effects/Effect.h"
#include "core/registries/SoundManager.h"
#include "data/equipment/GearData.h"
#include "engine/world/Collider.h"
#include "match/IngameManager.h"
#include "match/items/ItemKinds.h"
#include "match/items/MiscItem.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/hud/PanelIngame.h"
#include "ui/shell/hud/UI_Player.h"

namespace qv {
namespace {

constexpr const char* HEALTH_EFFECT = "Effect_PickupHealthUp";
constexpr const char* ENERGY_EFFECT = "Effect_PickupEnergyUp";
constexpr const char* TREASURE_EFFECT = "Effect_PickupLevelUp";
constexpr Vec3 PICKUP_EFFECT_ANGLES{-90, 0, 0};

/// Empty when the match runs without one.
Ref<PanelIngame> Panel() {
    return GUIManager::Instance()->GetPanelIngame();
}

// The effect is only decoration: when none is put, the pickup goes on without it.
void ShowPickUp(const char* effectName, Character& hero) {
    const Ref<Node> effect = IngameManager::Instance()->PutEffect(effectName, hero.Position());
    if (!effect) return;
    effect->SetLocalEulerAngles(PICKUP_EFFECT_ANGLES);
    effect->GetComponent<Effect>()->SetFollow(&hero);
}

// The 100.0 keeps the division fractional, as 20 / 100 in whole numbers would be 0. An amount of
// 50 with a bonus of 20 per cent gives 60.
int WithPremiumBonus(BigNumber amount) {
    const int whole = amount.ToInt();
    return whole + ToInt(ProfileManager::MyProfile()->GetBonusGoldByPremiumMember() / 100.0 * whole);
}

// The three bonuses are added up, not compounded: 10, 20 and 5 per cent turn 200 into 270. The
// profile and the stage earnings get the same raised amount, and the panel shows the running total
// that comes back.
void CollectGold(BigNumber amount, int heroBonus) {
    const auto profile = ProfileManager::MyProfile();
    const int percent = profile->GetBonusGoldByVip() + profile->GetBonusGoldByPremiumMember() + heroBonus;
    const BigNumber gold = amount + amount * percent / 100;
    profile->AddGold(gold);
    const BigNumber total = IngameManager::Instance()->AddInstageEarningItem(ItemType::GOLD, gold);
    if (const auto panel = Panel()) panel->SetGold(total);
}

// Expects the amount with the premium bonus already in it; PickUpItem adds that before the call.
void CollectFood(int amount) {
    ProfileManager::MyProfile()->AddCourierFood(amount);
    const BigNumber total = IngameManager::Instance()->AddInstageEarningItem(ItemType::FOOD, amount);
    if (const auto panel = Panel()) panel->SetFood(total);
}

void CollectGadium(int amount) {
    ProfileManager::MyProfile()->AddGadium(amount);
    IngameManager::Instance()->AddInstageEarningItem(ItemType::GADIUM, amount);
}

void CollectRecipe(RecipeType type, CharacterType hero) {
    ProfileManager::MyProfile()->AddRecipe(type, hero, 1);
    ItemPackage package;
    package.initRecipe(type, hero, 1);
    IngameManager::Instance()->AddInstageEarningItem(package);
}

void CollectEquipment(int id, EquipmentType type) {
    ProfileManager::MyProfile()->AddEquipmentItem(id, type);
    ItemPackage package;
    package.initEquipItem(type, id, 1, 1);
    IngameManager::Instance()->AddInstageEarningItem(package);
}

// Raises the target instead of setting it, so two quick pickups of 10 move it by 20. The player
// bar is checked apart from the panel, since either may be missing.
void ShowEnergyGain(int points) {
    const auto panel = Panel();
    if (!panel || !panel->m_UIPlayer) return;
    panel->m_UIPlayer->sTimer = 0;
    panel->m_UIPlayer->m_TargetShield += static_cast<float>(points);
}

}  // namespace

void Character::OnTriggerEnter(Collider& other) {
    if (other.Self().HasTag("Gate")) IngameManager::Instance()->PassRoom();
}

// What m_Value means depends on the type: a percentage of maximum HP for HEALTH, points for
// ENERGY, a RecipeType for RECIPE and an id for EQUIPMENT, with m_Value2 as the second key. The
// casts are unchecked, so the item must carry valid enum numbers.
void Character::PickUpItem(Ref<IngameItem> item) {
    const int value = item->m_Value;
    switch (item->m_ItemType) {
        case IngameItemType::HEALTH:
            AddHPPercent(value);
            ShowPickUp(HEALTH_EFFECT, *this);
            break;
        case IngameItemType::ENERGY:
            AddEnergy(value);
            ShowPickUp(ENERGY_EFFECT, *this);
            ShowEnergyGain(value);
            break;
        case IngameItemType::POWER:
            IngameLevelUp(value);
            ShowPickUp(ENERGY_EFFECT, *this);
            IngameManager::Instance()->PutPowerUpEffect(this, Position());
            break;
        case IngameItemType::RECIPE:
            CollectRecipe(static_cast<RecipeType>(value), static_cast<CharacterType>(item->m_Value2));
            ShowPickUp(TREASURE_EFFECT, *this);
            break;
        case IngameItemType::EQUIPMENT:
            CollectEquipment(value, static_cast<EquipmentType>(item->m_Value2));
            ShowPickUp(TREASURE_EFFECT, *this);
            break;
        case IngameItemType::GEAR:
            // The result of As is used without a check, so an item marked GEAR has to be a
            // GearItem, just as MISC below needs a MiscItem.
            OnGetGearItem(item.As<GearItem>()->GetGearData());
            ShowPickUp(TREASURE_EFFECT, *this);
            break;
        // Gold takes its bonuses inside CollectGold, which also counts VIP and the hero's own.
        // Food and gadium get the premium bonus alone.
        case IngameItemType::GOLD: CollectGold(item->GetAmount(), ToInt(bonusGoldDrop)); break;
        case IngameItemType::FOOD: CollectFood(WithPremiumBonus(item->GetAmount())); break;
        case IngameItemType::GADIUM: CollectGadium(WithPremiumBonus(item->GetAmount())); break;
        case IngameItemType::MISC: OnGetMicsItem(item.As<MiscItem>()->m_Item); break;
        default: break;
    }
    SoundManager::Instance()->PickUpItem(item->m_ItemType);
}

// Gems and gold are credited to the profile at face value, with none of the bonuses of
// CollectGold. A package of another type is only entered in the stage earnings.
void Character::OnGetMicsItem(const ItemPackage& package) {
    if (package.GetItemType() == ItemType::GEM) ProfileManager::MyProfile()->AddGem(package.GetAmount());
    if (package.GetItemType() == ItemType::GOLD) ProfileManager::MyProfile()->AddGold(package.GetAmount());
    IngameManager::Instance()->AddInstageEarningItem(package);
}

// Records the gear with the match, shows it if there is a panel, then puts it into effect through
// OnAddGear, as InitEquipmentGear does for worn gears. The profile is not touched, and gear must
// not be null.
void Character::OnGetGearItem(const std::shared_ptr<GearData>& gear) {
    IngameManager::Instance()->AddGearData(gear->i);
    if (const auto panel = Panel()) panel->AddGearItem(gear);
    OnAddGear(*gear);
}

}  // namespace qv
