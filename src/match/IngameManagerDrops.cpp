/*
 * Decides what a dead enemy leaves on the floor and puts it there from the object pools.
 * ExecuteEnemyDeadDrop is the way in: it picks the amounts by enemy type, rolls recipe and
 * equipment, then goes on to gear, gold, food and gadium, and tries a power booster and then a
 * health booster last. The rates for gear, power and health are kept in the manager between kills,
 * rising after a miss and falling back after a drop. ResetDrops must run before the first kill,
 * which BeginMatch sees to, and the gear and booster rolls need the match record and a hero.
 */
#include <algorithm>
#include <array>

#include "combat/enemies/Enemy.h"
#include "combat/heroes/Character.h"
#include "core/pools/PrefabManager.h"
#include "data/GameData.h"
#include "data/equipment/GearData.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "match/items/GoldItem.h"
#include "match/items/ItemKinds.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

// Chances and rates are in per cent.
constexpr int FOOD_CHANCE = 25;
constexpr int GADIUM_CHANCE = 11;
constexpr float RECIPE_CHANCE = 3;
constexpr float EQUIPMENT_CHANCE = 2;
constexpr float BOSS_DROP_SCATTER = 0.5f;
constexpr float DROP_HEIGHT = 0.3f;

constexpr float GEAR_RATE = 50;
constexpr float GEAR_RATE_PER_MISS = 5;
// Stacking gears can be offered again while the hero holds them; a single gear leaves the draw
// once it is held.
constexpr std::array STACKING_GEARS = {1, 10};
constexpr std::array SINGLE_GEARS = {2, 3, 4, 5, 6, 7, 28, 29, 30, 31};
/// The indexes of the rooms in which gears fall, and what the first campaign levels drop in each.
constexpr std::array GEAR_ROOMS = {1, 3};
// One row for each level from 1, one column for each entry of GEAR_ROOMS in the same order: level
// 2 in the room with index 3 gives row 1, column 1, which is gear 7.
constexpr int FIRST_LEVELS_GEARS[][GEAR_ROOMS.size()] = {{2, 4}, {3, 7}, {6, 5}};
constexpr int CAMPAIGN_GEAR_DELAY = 1;
constexpr int ENDLESS_GEAR_DELAY = 3;

constexpr float POWER_RATE = 15;
constexpr float POWER_RATE_PER_MISS = 0.5f;
constexpr float MOST_POWER_RATE = 35;
/// By the hero's level in the match; below these, the rate grows with each miss.
constexpr int FIRST_FIXED_POWER_LEVEL = 2;
constexpr std::array FIXED_POWER_RATES = {10.f, 7.f, 3.f, 2.f};
constexpr int BEGINNER_LEVELS = 10;
constexpr float BEGINNER_POWER_FACTOR = 3;
constexpr int NEWCOMER_LEVELS = 5;
constexpr float FIRST_POWER_WAIT = 10;
constexpr float NEWCOMER_POWER_WAIT = 20;
constexpr float POWER_WAIT = 40;

constexpr float FIRST_HEALTH_RATE = 15;
// After a health booster the rate restarts here, not at FIRST_HEALTH_RATE, and needs 20 misses to
// climb from 5 to 10.
constexpr float LEAST_HEALTH_RATE = 5;
constexpr float MOST_HEALTH_RATE = 10;
constexpr float HEALTH_RATE_PER_MISS = 0.25f;

GameMode Mode() {
    return GameManager::Instance()->GetGameMode();
}

// A chance of 0 never passes and one above 100 always does, so callers may use 0 to forbid a drop
// and need not cap a multiplied rate.
bool Roll(float chance) {
    return Random::Range(0.f, 100.f) < chance;
}

bool IsLying(IngameItemType type) {
    return IngameEntityManager::Instance()->HasAnyBoosterByType(type);
}

Vec3 Scattered(Vec3 position) {
    return position + Vec3{Random::Range(-BOSS_DROP_SCATTER, BOSS_DROP_SCATTER), 0,
                           Random::Range(-BOSS_DROP_SCATTER, BOSS_DROP_SCATTER)};
}

// The pool named must hold objects that carry the Item component asked for. The owner's name is
// set before BattleCry starts the item.
template <class Item>
Ref<Item> PutItem(const char* pool, Vec3 position, const std::string& ownerName) {
    const auto item = PrefabManager::Instance()->SpawnPool(pool, position)->GetComponent<Item>();
    item->SetOwnerName(ownerName);
    item->BattleCry();
    return item;
}

}  // namespace

void IngameManager::ResetDrops() {
    ClearInstageEarningItem();
    m_CurrentPowerDropRate = POWER_RATE;
    m_CurrentHpDropRate = FIRST_HEALTH_RATE;
    m_NextPowerBoosterTime = FIRST_POWER_WAIT;
}

// The equipment limit depends on m_CurrentLevel, so the level has to be set first, as StartGame
// does before it calls BeginMatch.
void IngameManager::ClearInstageEarningItem() {
    m_TotalDroppedRecipe = 0;
    m_TotalRecipe = Random::Range(1, 3);
    m_TotalDroppedEquip = 0;
    m_TotalEquip = Random::Range(0, GameData::GetMaxDroppingEquipment(m_CurrentLevel) + 1);
}

void IngameManager::ExecuteEnemyDeadDrop(Ref<Enemy> enemy) {
    const Vec3 pos = enemy->Position();
    const std::string name = enemy->Self().Name();
    const bool isFoodDue = Random::Range(0, 100) < FOOD_CHANCE;
    bool allowsBoosters = true;
    int pieces = 1;
    int gadium = 0;

    if (enemy->m_EnemyType == EnemyType::MEDIUM || enemy->m_EnemyType == EnemyType::TOWER) {
        pieces = Random::Range(2, 4);
        if (Roll(RECIPE_CHANCE)) {
            // A recipe roll that comes after the match's recipes are used up drops none, and
            // leaves the boosters their chance.
            allowsBoosters = m_TotalDroppedRecipe >= m_TotalRecipe;
            if (!allowsBoosters) DropIngameItem(IngameItemType::RECIPE, pos, name);
        } else if (Roll(EQUIPMENT_CHANCE)) {
            allowsBoosters = false;
            // Reached only when the recipe roll failed, so the real chance is 97% of 2%, or 1.94%.
            DropIngameItem(IngameItemType::EQUIPMENT, pos, name);
        } else if (Mode() == GameMode::ENDLESS && Random::Range(0, 100) < GADIUM_CHANCE) {
            gadium = Random::Range(1, 3);
        }
    } else if (enemy->m_EnemyType == EnemyType::BOSS) {
        pieces = Random::Range(8, 15);
        allowsBoosters = false;
        // The recipe and the equipment are scattered separately, up to 0.5 along x and z, so that
        // they don't lie on one spot.
        DropIngameItem(IngameItemType::RECIPE, Scattered(pos), name);
        DropIngameItem(IngameItemType::EQUIPMENT, Scattered(pos), name);
    }

    RollGear(pos, name);
    DropGold(pieces, enemy->GetIGC(), pos, name);
    if (isFoodDue && Mode() == GameMode::CAMPAIGN) DropFood(pieces, enemy->m_FoodDrop, pos, name);
    if (gadium > 0) DropGadium(1, gadium, pos, name);
    // The order matters: health is rolled only when no power booster fell, so one enemy leaves at
    // most one booster.
    if (allowsBoosters && !RollPowerBooster(pos, name)) RollHealthBooster(pos, name);
}

// While a gear lies on the floor or the delay holds, nothing is rolled and the rate stays put.
// Otherwise misses take it from 50 to 55, 60 and on.
void IngameManager::RollGear(Vec3 pos, const std::string& ownerName) {
    if (!IsReadyToDropGear() || IsLying(IngameItemType::GEAR)) return;
    if (Roll(m_CurrentGearDropRate)) {
        DropIngameItem(IngameItemType::GEAR, pos, ownerName);
    } else {
        m_CurrentGearDropRate += GEAR_RATE_PER_MISS;
    }
}

bool IngameManager::RollPowerBooster(Vec3 pos, const std::string& ownerName) {
    // Kills during the wait don't count as misses, so the rate doesn't grow meanwhile.
    if (m_NextPowerBoosterTime > 0) return false;
    const int passedLevels = ProfileManager::MyProfile()->lv;
    const int step = CurrentCharacter()->m_IngameLevel - FIRST_FIXED_POWER_LEVEL;
    // Levels 2 to 5 in the match read the table and higher ones get 0. A hero at level 3 has step
    // 1 and a rate of 7, which the beginner's factor raises to 21.
    float rate = step < 0 ? m_CurrentPowerDropRate : step < std::ssize(FIXED_POWER_RATES) ? FIXED_POWER_RATES[step] : 0;
    if (passedLevels < BEGINNER_LEVELS) rate *= BEGINNER_POWER_FACTOR;
    // Forces a miss, which still raises the stored rate below.
    if (IsLying(IngameItemType::POWER)) rate = 0;

    if (!Roll(rate)) {
        m_CurrentPowerDropRate = std::min(m_CurrentPowerDropRate + POWER_RATE_PER_MISS, MOST_POWER_RATE);
        return false;
    }
    m_NextPowerBoosterTime = passedLevels < NEWCOMER_LEVELS ? NEWCOMER_POWER_WAIT : POWER_WAIT;
    m_CurrentPowerDropRate = POWER_RATE;
    DropIngameItem(IngameItemType::POWER, pos, ownerName);
    return true;
}

void IngameManager::RollHealthBooster(Vec3 pos, const std::string& ownerName) {
    // A booster already lying, or the very first room, counts as a miss too. The clamp acts on the
    // opening rate as well: 15 holds for the first roll only, and a miss then brings it to 10.
    if (Roll(m_CurrentHpDropRate) && !IsLying(IngameItemType::HEALTH) && !IsLevel1Stage1()) {
        m_CurrentHpDropRate = LEAST_HEALTH_RATE;
        DropIngameItem(IngameItemType::HEALTH, pos, ownerName);
    } else {
        m_CurrentHpDropRate =
            std::clamp(m_CurrentHpDropRate + HEALTH_RATE_PER_MISS, LEAST_HEALTH_RATE, MOST_HEALTH_RATE);
    }
}

// The amount is the whole drop, shared equally among the pieces. The test on the count also keeps
// the division from a zero.
void IngameManager::DropGold(int piece, BigNumber amount, Vec3 pos, const std::string& ownerName) {
    if (piece > 0) DropPieces("GoldItem", piece, amount / piece, pos, ownerName);
}

void IngameManager::DropFood(int piece, int amount, Vec3 pos, const std::string& ownerName) {
    // Both numbers are integers, so 10 food in 4 pieces makes 2 each.
    if (piece > 0) DropPieces("FoodItem", piece, amount / piece, pos, ownerName);
}

void IngameManager::DropGadium(int piece, int amount, Vec3 pos, const std::string& ownerName) {
    if (piece > 0) DropPieces("GadiumItem", piece, amount / piece, pos, ownerName);
}

// Food and gadium pieces are GoldItem components too; only the pool differs. Pooled pieces are
// used again, so the old velocity is cleared before BlowUp.
void IngameManager::DropPieces(const char* pool, int pieces, BigNumber amountEach, Vec3 pos,
                               const std::string& ownerName) {
    for (int i = 0; i < pieces; ++i) {
        const auto item = PutItem<GoldItem>(pool, pos + Axis::UP * DROP_HEIGHT, ownerName);
        item->ResetVelocity();
        item->Setup(amountEach);
        item->BlowUp();
    }
}

void IngameManager::DropIngameItem(IngameItemType ingameItem, Vec3 pos, const std::string& ownerName) {
    const Vec3 place = WithY(pos, DROP_HEIGHT);
    const auto data = GameData::Instance();
    switch (ingameItem) {
        case IngameItemType::HEALTH: PutItem<IngameItem>("HealthBooster", place, ownerName); break;
        case IngameItemType::POWER: PutItem<IngameItem>("EnergyBooster", place, ownerName); break;
        case IngameItemType::RECIPE:
            PutItem<RecipeItem>("ItemRecipe", place, ownerName)
                ->InitRecipe(data->GetRandomRecipeType(), CharacterType::ALL);
            // The recipe limit isn't tested here but by the caller for medium and tower enemies. A
            // boss's recipe falls regardless, and counts towards it.
            ++m_TotalDroppedRecipe;
            break;
        case IngameItemType::EQUIPMENT: {
            // Equality is enough, since the count starts at 0 and grows by one for each piece
            // placed. A total of 0 means no equipment in this match.
            if (m_TotalEquip == m_TotalDroppedEquip) break;
            const Rarity rarity = GameData::GetDropEquipmentItemChance(m_CurrentLevel).GetRandomItem();
            const EquipmentConfigData* config = data->GetRandomEquipmentConfigByRarity(rarity);
            if (!config) break;
            PutItem<IngameEquipItem>("ItemEquip", place, ownerName)->InitEquipment(config->id, config->equipmentType);
            ++m_TotalDroppedEquip;
            break;
        }
        case IngameItemType::GEAR:
            // Set back even when ChooseGear then finds no gear for this room. The delay, however,
            // starts only once a gear has been placed.
            m_CurrentGearDropRate = GEAR_RATE;
            if (const auto gear = ChooseGear()) {
                PutItem<GearItem>("GearItem", place, ownerName)->SetupGear(gear);
                DelayDropGearStage();
            }
            break;
        default: break;
    }
}

// Null outside the gear rooms. The fixed table serves the campaign's levels 1 to 3; other levels
// and modes draw at random.
std::shared_ptr<GearData> IngameManager::ChooseGear() const {
    const auto room = std::ranges::find(GEAR_ROOMS, m_MatchData->st);
    if (room == GEAR_ROOMS.end()) return nullptr;
    const int level = m_MatchData->lv;
    if (Mode() != GameMode::CAMPAIGN || level < 1 || level > std::ssize(FIRST_LEVELS_GEARS)) return GetRandomGearData();
    return GetGear(FIRST_LEVELS_GEARS[level - 1][room - GEAR_ROOMS.begin()]);
}

// Every candidate has weight 1, and the stacking gears are added unconditionally, so the table is
// never empty even when the hero holds all the single ones.
std::shared_ptr<GearData> IngameManager::GetRandomGearData() const {
    ChanceTable<int> table;
    for (const int id : STACKING_GEARS) table.AddItem(id, 1);
    const std::vector<int>& held = CurrentCharacter()->m_GearItems;
    for (const int id : SINGLE_GEARS) {
        if (std::ranges::find(held, id) == held.end()) table.AddItem(id, 1);
    }
    return GetGear(table.GetRandomItem());
}

std::shared_ptr<GearData> IngameManager::GetGear(int gear) {
    auto data = std::make_shared<GearData>();
    data->Init(gear, DROPPED_GEAR_LEVEL);
    return data;
}

// The campaign and endless room changes each call ConsumeDropGearCooldown once. Tower and boss
// matches set no delay here.
void IngameManager::DelayDropGearStage() {
    if (Mode() == GameMode::CAMPAIGN) m_MatchData->SetDropGearDelay(CAMPAIGN_GEAR_DELAY);
    if (Mode() == GameMode::ENDLESS) m_MatchData->SetDropGearDelay(ENDLESS_GEAR_DELAY);
}

bool IngameManager::IsReadyToDropGear() const {
    return m_MatchData->IsActiveDropGear();
}

bool IngameManager::IsLevel1Stage1() const {
    return m_MatchData->lv == 1 && m_MatchData->st == 0;
}

// Called in the room changes after the half-second wait and before the next room is made, so that
// nothing from the old room is left in the new one.
void IngameManager::ClearIngameItem() {
    for (const auto& item : IngameEntityManager::Instance()->GetIngameItems()) {
        if (item) item->Deactive();
    }
}

}  // namespace qv
