/*
 * Changes and answers the profile's stores of gold, gems, energy, boxes and smaller currencies.
 * Gold is a BigNumber with a text copy, the plain counts go through the shared helpers Increase,
 * TrySpend and Decrease, and energy and the loot box video are left to the refill timers ET and
 * LBT. Changes to gold, gems and energy fire an update event here, while dust, gadium, courier
 * food and boxes change silently. Spending gold, gems or energy is also announced by a second
 * event.
 */
#include "core/Keys.h"
#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "profile/Bookkeeping.h"
#include "profile/PlayerProfile.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

/// By VIP rank; the last holds for all higher ranks.
constexpr int MAX_ENERGY[] = {100, 120, 140, 160};
constexpr int EPIC_BOX_STREAK = 10;

// The amount is put into GameManager first, because the event carries only its name and a listener
// has to find the amount there.
void AnnounceSpending(const BigNumber& amount, const char* event) {
    GameManager::Instance()->SetTempResourceConsume(amount);
    EventManager::TriggerEvent(event);
}

}  // namespace

bool PlayerProfile::IsEnoughGold(const BigNumber& price) const {
    return m_Coin >= price;
}

void PlayerProfile::AddGold(const BigNumber& amount) {
    m_Coin += amount;
    // ic is the text of m_Coin, so it is rewritten after each change to keep the two equal.
    ic = m_Coin.ToString();
    EventManager::TriggerEvent(Event::UPDATE_GOLD);
}

// With 50 gold and an amount of 80 nothing is taken and nothing is announced, yet UPDATE_GOLD
// still fires. The caller is not told, so it asks IsEnoughGold beforehand if the outcome matters.
void PlayerProfile::ConsumeGold(BigNumber amount) {
    if (IsEnoughGold(amount)) {
        m_Coin -= amount;
        ic = m_Coin.ToString();
        if (amount > 0) AnnounceSpending(amount, Event::ON_CONSUME_GOLD);
    }
    EventManager::TriggerEvent(Event::UPDATE_GOLD);
}

void PlayerProfile::AddGem(int amount) {
    Increase(cc, amount);
    EventManager::TriggerEvent(Event::UPDATE_GEM);
}

void PlayerProfile::ConsumeGem(int amount) {
    // Spending 0 may succeed, but is not announced as a spending.
    if (TrySpend(cc, amount) && amount > 0) AnnounceSpending(amount, Event::ON_CONSUME_GEM);
    EventManager::TriggerEvent(Event::UPDATE_GEM);
}

void PlayerProfile::AddDust(int amount) {
    Increase(dt, amount);
}

void PlayerProfile::ConsumeDust(int amount) {
    Decrease(dt, amount);
}

void PlayerProfile::AddGadium(int amount) {
    Increase(dst, amount);
}

void PlayerProfile::ConsumeGadium(int amount) {
    Decrease(dst, amount);
}

void PlayerProfile::AddCourierFood(int amount) {
    Increase(cf, amount);
}

void PlayerProfile::ConsumeCourierFood(int amount) {
    TrySpend(cf, amount);
}

int PlayerProfile::GetCurrentEnergy() const {
    return ET.GetCurrentValue();
}

int PlayerProfile::GetMaxEnery() const {
    return ET.GetMaxValue();
}

bool PlayerProfile::IsMaxEnergy() const {
    return ET.IsMaxValue();
}

bool PlayerProfile::IsEnoughEnergy(int amount) const {
    return GetCurrentEnergy() >= amount;
}

std::string PlayerProfile::GetCurrentEnergyProgress() const {
    return ET.GetCurrentValueProgress();
}

std::string PlayerProfile::GetTimeToNextAddEnergy() const {
    return ET.GetTimeToNextAdd(5, "");
}

double PlayerProfile::GetTimeToFullEnergy() const {
    return ET.GetTimeToFullfill();
}

void PlayerProfile::AddEnergy(int amount, bool isCapMax) {
    ET.Add(amount, isCapMax);
    EventManager::TriggerEvent(Keys::key_energy_time);
}

void PlayerProfile::AddEnergyToMax() {
    ET.AddToMax();
    EventManager::TriggerEvent(Keys::key_energy_time);
}

void PlayerProfile::ConsumeEnergy(int amount) {
    ET.Consume(amount);
    EventManager::TriggerEvent(Keys::key_energy_time);
    SaveDataToLocal(false);
    AnnounceSpending(amount, Event::ON_CONSUME_ENERGY);
}

void PlayerProfile::UpdateEnergy(int vipRank) {
    if (vipRank == 0) return;
    // Rank 1 gives 120 and rank 3 gives 160; rank 7 is held to index 3 and also gives 160. Rank 0
    // has returned above, leaving the maximum as it was.
    ET.SetMaxValue(MAX_ENERGY[std::clamp<int>(vipRank, 0, std::ssize(MAX_ENERGY) - 1)]);
    EventManager::TriggerEvent(Keys::key_energy_time);
}

void PlayerProfile::AddBoxNormal(int amount) {
    Increase(nb, amount);
}

void PlayerProfile::AddBoxEpic(int amount) {
    Increase(eb, amount);
}

void PlayerProfile::AddBoxLegend(int amount) {
    Log::Info("Here");
    Increase(lb, amount);
}

void PlayerProfile::AddBoxLegendKey(int amount) {
    Increase(lbk, amount);
}

bool PlayerProfile::CanOpenLegendBox() const {
    return lb > 0 || lbk >= GameData::LEGEND_BOX_KEY_PRICE;
}

void PlayerProfile::ConsumeBoxNormal(int amount) {
    TrySpend(nb, amount);
}

void PlayerProfile::ConsumeBoxEpic(int amount) {
    TrySpend(eb, amount);
}

void PlayerProfile::ConsumeBoxLegend(int amount) {
    // A box goes first, and the key price is taken only when the boxes do not cover the amount,
    // matching the two ways that CanOpenLegendBox accepts.
    if (!TrySpend(lb, amount)) TrySpend(lbk, GameData::LEGEND_BOX_KEY_PRICE);
}

void PlayerProfile::IncreaseOpennedNormalBox(int amount) {
    Increase(onb, amount);
}

void PlayerProfile::IncreaseOpennedEpicBox(int amount) {
    Increase(oeb, amount);
}

void PlayerProfile::IncreaseEpicBoxStreak() {
    Increase(ebo);
}

int PlayerProfile::GetRemainingEpicOpened() const {
    // After 3 boxes it answers 7, and IsEpicBoxStreakComplete turns true when it reaches 0.
    return EPIC_BOX_STREAK - ebo;
}

bool PlayerProfile::IsEpicBoxStreakComplete() const {
    return ebo >= EPIC_BOX_STREAK;
}

bool PlayerProfile::IsGoodToWatchLootBoxVideo() const {
    return LBT.GetCurrentValue() > 0;
}

void PlayerProfile::ConsumeLootBoxVideo() {
    LBT.Consume(1);
}

std::string PlayerProfile::GetLootBoxVideoCoolDown() const {
    return LBT.GetTimeToNextAdd(3, "");
}

int PlayerProfile::GetTimeToNextAddLootBox() const {
    return LBT.tta;
}

}  // namespace qv
