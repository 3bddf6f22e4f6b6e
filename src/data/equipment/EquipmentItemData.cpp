/*
 * Holds the state of one owned piece and derives its level cap, gear bonuses, fuse worth and
 * rank-up cost from it. The rank drives much of this: it picks the level cap, opens gear slots and
 * scales the fuse worth. Rarity comes through the virtual `GetRarity`, so a derived kind decides
 * it, while the base answers COMMON.
 */
#include "data/equipment/EquipmentItemData.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/GameData.h"
#include "engine/scene/Fields.h"

namespace qv {

namespace {

/// What the rank adds to a piece's fuse worth; nothing at the last rank.
int FuseRankBase(int rank) {
    constexpr int BY_RANK[] = {100, 300, 700, 1500, 3100};
    return rank >= 0 && rank < std::ssize(BY_RANK) ? BY_RANK[rank] : 0;
}

// Each step doubles the part above 100: 200 becomes 300, 500, then 900.
int DoubleByRank(int worth, int rank) {
    for (int step = 0; step < rank; ++step) worth = ToInt(2.0 * worth - 100);
    return worth;
}

}  // namespace

// The save made while the profile loads takes these fields apart from the piece (`PiecesAsTheyStand`), so a field added
// here is added there too.
void EquipmentItemData::Describe(Fields& fields) {
    fields("dvt", dvt);
    fields("did", did);
    fields("lv", lv);
    fields("rk", rk);
    fields("rv", rv);
    fields("us", us);
    fields("lc", lc);
    fields("gs", gs);
    fields("id", id);
}

// Rank points, combine lock, gears and inventory id are left as they were, so calling this on a
// used piece carries them over.
void EquipmentItemData::init(int configID, int level, int rank) {
    did = configID;
    lv = level;
    rk = rank;
    us = 0;
}

BigNumber EquipmentItemData::GetShieldPoint() const {
    return {};
}

BigNumber EquipmentItemData::GetHP() const {
    return {};
}

int EquipmentItemData::GetMaxLevel() const {
    return GameData::GetEquipItemMaxLevel(rk);
}

void EquipmentItemData::FixLevel() {
    // The rank is capped first because the level cap is read from it.
    rk = std::min(rk, MAX_RANK);
    lv = std::min(lv, GetMaxLevel());
}

float EquipmentItemData::GetLevelProgress() const {
    return static_cast<float>(lv) / static_cast<float>(GetMaxLevel());
}

std::string EquipmentItemData::GetLevelProgressString() const {
    return fmt::format("{}/{}", lv, GetMaxLevel());
}

std::shared_ptr<GearData> EquipmentItemData::GetGearData(int slotID) const {
    return slotID >= 1 && slotID <= std::ssize(gs) ? gs[slotID - 1] : nullptr;
}

void EquipmentItemData::ApplyGear(std::shared_ptr<GearData> gear, int slotID) {
    // The gear goes to the end when the slot is not there yet, so slots must be filled in order;
    // slot 0 makes `at` throw.
    if (std::ssize(gs) < slotID) {
        gs.push_back(std::move(gear));
    } else {
        gs.at(slotID - 1) = std::move(gear);
    }
}

float EquipmentItemData::GetGearValue(StatType statType) const {
    for (const auto& gear : gs) {
        if (gear && gear->GetGearStatType() == statType) return gear->GetGearValue();
    }
    return 0;
}

bool EquipmentItemData::IsGoodToUnlockGearSlot(int slotID) const {
    // Slot 3, for example, needs a gear in slot 2 and rank 3.
    return slotID == 1 || (GetGearData(slotID - 1) && rk >= slotID);
}

int EquipmentItemData::GetFuseWorth() const {
    int worth = m_FuseWorth;
    switch (GetRarity()) {
        case Rarity::COMMON: worth = FuseRankBase(rk) + 100; break;
        case Rarity::RARE: worth = DoubleByRank(200, rk) + FuseRankBase(rk); break;
        case Rarity::EPIC: worth = DoubleByRank(400, rk); break;
        case Rarity::LEGEND: worth = DoubleByRank(650, rk); break;
    }
    // Integer division drops the remainder: LEGEND at rank 0 and level 10 gives 650 + 162 * 10 =
    // 2270.
    const int eachLevel = worth / 4;
    m_FuseWorth = worth + ToInt(static_cast<float>(eachLevel) * static_cast<float>(lv));
    return m_FuseWorth;
}

int EquipmentItemData::GetMaxRankValue() const {
    switch (GetRarity()) {
        case Rarity::COMMON: return 9000;
        case Rarity::RARE: return 13500;
        case Rarity::EPIC: return 22500;
        case Rarity::LEGEND: return 33750;
    }
    return 0;
}

float EquipmentItemData::GetNextRankAmount(int rank) const {
    // The four steps take 1, 2, 4 and 8 shares.
    constexpr int SHARES = 15;
    const int share = GetMaxRankValue() / SHARES;
    // COMMON has shares of 600, so ranks 0 to 3 cost 600, 1200, 2400 and 4800, which add up to
    // 9000.
    return static_cast<float>(rank >= 1 && rank <= 3 ? share << rank : share);
}

}  // namespace qv
