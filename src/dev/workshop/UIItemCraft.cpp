/*
 * Moves pieces on and off the crafting bench and works out what a piece is worth. A piece is not
 * moved itself: AddToSlot copies its data into a free slot, and the shared SlotID lets
 * RemoveFromSlot find that slot again. Both keep the bench's SlotsCount in step with the slots'
 * InUse flags and then have the bench work out its total again.
 */
#include "dev/workshop/UIItemCraft.h"

#include <algorithm>
#include <array>

#include "dev/workshop/CraftingUI.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace qv {
namespace {

struct CraftSteps {
    float base, perRank, perLevel;
};

/// By rarity, from common.
constexpr std::array<CraftSteps, 4> CRAFT_STEPS{{{250, 125, 5}, {500, 250, 10}, {1500, 375, 15}, {2000, 500, 20}}};

}  // namespace

REGISTER_COMPONENT(UIItemCraft);

void UIItemCraft::Describe(Fields& fields) {
    UIItem::Describe(fields);
    fields("SlotID", SlotID);
    fields("Blocker", Blocker);
}

void UIItemCraft::Expose(Operations& operations) {
    UIItem::Expose(operations);
    operations("AddToSlot", [this] { AddToSlot(); });
    operations("RemoveFromSlot", [this] { RemoveFromSlot(); });
}

void UIItemCraft::AddToSlot() {
    // A piece already on the bench stays as it is, so a second tap can't fill another slot with
    // it.
    if (!CUI || InUse) return;
    const Ref<CraftingUI> bench = CUI;
    const auto slot = std::ranges::find_if(bench->Slots, [](const Ref<UIItemCraft>& each) { return !each->InUse; });
    if (bench->SlotsCount > CraftingUI::SLOTS - 1 || slot == bench->Slots.end()) {
        Log::Info("Slots Full");
        return;
    }
    const Ref<UIItemCraft> taken = *slot;
    taken->InUse = true;
    taken->SlotID = SlotID;
    taken->Setup(m_InventoryID, m_DeviceID, m_EquipmentType, m_Rarity, m_CharacterType, m_Level, m_Rank);
    ++bench->SlotsCount;
    Log::Info("AddObjectToSlot {} {}", Self().Name(), slot - bench->Slots.begin());
    // Comes after the slot has been filled and counted, so that the total takes in the new piece.
    bench->CalcCraftAmm();
    InUse = true;
    if (Blocker) Blocker->SetActive(true);
}

void UIItemCraft::RemoveFromSlot() {
    if (!CUI) return;
    const Ref<CraftingUI> bench = CUI;
    for (const Ref<UIItemCraft>& slot : bench->Slots) {
        if (!slot->InUse || slot->SlotID != SlotID) continue;
        slot->InUse = false;
        // An empty slot has no picture, so it adds nothing to the total.
        slot->m_ImageItem->SetSprite("");
        --bench->SlotsCount;
        Log::Info("RemovedFromSlot");
        break;
    }
    bench->CalcCraftAmm();
    InUse = false;
    if (Blocker) Blocker->SetActive(false);
}

int UIItemCraft::CraftValue() {
    const int rarity = static_cast<int>(m_Rarity);
    // Rarities count from 1 while the table counts from 0. A rarity outside the table leaves the
    // three values as they were.
    if (rarity >= 1 && rarity <= std::ssize(CRAFT_STEPS)) {
        const CraftSteps& steps = CRAFT_STEPS[rarity - 1];
        BaseValue = steps.base;
        RarityV = steps.perRank;
        LvValue = steps.perLevel;
    }
    // The first rank adds nothing. Rarity 2, rank 3 and level 10 give 500 + 250 * 2 + 10 * 10 =
    // 1100.
    const int value =
        static_cast<int>(BaseValue + RarityV * static_cast<float>(m_Rank - 1) + LvValue * static_cast<float>(m_Level));
    Log::Info("Craft Value for {}is {}", Self().Name(), value);
    return value;
}

}  // namespace qv
