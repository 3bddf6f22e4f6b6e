/*
 * Runs the craft bench over two lists of the same cell type: Slots, where pieces are laid, and
 * UIItems, the inventory's cells. CraftButton starts the Craft routine, which removes the used
 * pieces, waits for the clip and calls ShowCompletion. CompleteCraft then ends the clip, unlocks
 * the button and rebuilds the bench. Changes to the inventory show up through UpdateUI, which
 * makes the cells again and recounts the craft value.
 */
#include "dev/workshop/CraftingUI.h"

#include <algorithm>

#include "data/equipment/OwnedEquipment.h"
#include "dev/workshop/CraftInfoPanel.h"
#include "dev/workshop/InventoryUI.h"
#include "dev/workshop/UIItemCraft.h"
#include "dev/workshop/WeaponSlot.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

constexpr std::string_view PLAY_CRAFT = "PlayCraft";
constexpr int NEW_WEAPONS = 5;

}  // namespace

REGISTER_COMPONENT(CraftingUI);

void CraftingUI::Describe(Fields& fields) {
    fields("Slots", Slots);
    fields("CIP", CIP);
    fields("DDMenu", DDMenu);
    fields("CompletePanel", CompletePanel);
    fields("CraftBut", CraftBut);
    fields("m_Animator", m_Animator);
    fields("InventoryPrefab", InventoryPrefab);
    fields("ContentWindow", ContentWindow);
    fields("ui_Images", ui_Images);
}

void CraftingUI::Expose(Operations& operations) {
    operations("CraftButton", [this] { CraftButton(); });
    operations("SortInv", [this] { SortInv(); });
    operations("CompleteCraft", [this] { CompleteCraft(); });
    operations("CreateAndAddItem", [this] { CreateAndAddItem(); });
    operations("RemoveFirstItem", [this] { RemoveFirstItem(); });
    operations("ChangeBluePrint", [this] { ChangeBluePrint(); });
    operations("WeaponSelector", [this] { WeaponSelector(); });
}

void CraftingUI::OnFirstFrame() {
    m_Profile = ProfileManager::MyProfile();
    UpdateUI();
}

// The cells are made again, so the slots let go of the pieces that the old cells had laid there.
void CraftingUI::UpdateUI() {
    for (const Ref<UIItemCraft>& slot : Slots) {
        slot->InUse = false;
        // CalcCraftAmm takes a slot without a sprite for an empty one, so clearing the picture
        // also takes the piece out of the total.
        slot->m_ImageItem->SetSprite("");
    }
    SlotsCount = 0;
    InventoryUI::LoadCraftInventory(ContentWindow, ContentWindow, Items, UIItems, InventoryPrefab, ui_Images, this);
    CalcCraftAmm();
}

void CraftingUI::CalcCraftAmm() {
    TotalCraft = 0;
    for (const Ref<UIItemCraft>& slot : Slots) {
        // The picture decides here, not InUse.
        if (!slot->m_ImageItem->Sprite().empty()) TotalCraft += slot->CraftValue();
    }
    if (CIP) CIP->RefreshCIP(TotalCraft);
}

void CraftingUI::CraftButton() {
    // A bench with no piece on it starts nothing.
    if (std::ranges::none_of(Slots, [](const Ref<UIItemCraft>& slot) { return slot->InUse; })) return;
    // Locked until CompleteCraft, so that the button does not start a second craft while the clip
    // plays.
    if (CraftBut) CraftBut->SetInteractable(false);
    StartRoutine(Craft());
}

Routine CraftingUI::Craft() {
    if (m_Animator) m_Animator->SetBool(PLAY_CRAFT, true);
    // The pieces leave the inventory before the wait, while the cells are not rebuilt until
    // CompleteCraft.
    for (const Ref<UIItemCraft>& cell : UIItems) {
        if (cell->InUse) InventoryUI::RemoveItem(cell->m_InventoryID);
    }
    // The routine gives way here and goes on after CRAFT_SECONDS, so the result shows once the
    // clip has played.
    co_await Seconds(CRAFT_SECONDS);
    ShowCompletion();
}

void CraftingUI::SortInv() {
    // Without a dropdown the inventory is sorted by key 0.
    const int key = DDMenu ? DDMenu->Value() : 0;
    Log::Info("DD value is {}", key);
    InventoryUI::SortInventory(UIItems, key);
    Log::Info("Sorted Inv");
}

void CraftingUI::ShowCompletion() {
    const auto& inventory = ProfileManager::MyProfile()->eqi;
    // The empty check guards back(), and the cast gives null when the last piece is not a weapon;
    // in both cases no result is shown.
    const auto weapon = inventory.empty() ? nullptr : std::dynamic_pointer_cast<WeaponData>(inventory.back());
    if (!CompletePanel || !weapon) return;
    CompletePanel->Self().SetActive(true);
    CompletePanel->Show(*weapon, ui_Images ? ui_Images->WeaponImages : std::vector<std::string>{});
}

void CraftingUI::CompleteCraft() {
    if (m_Animator) m_Animator->SetBool(PLAY_CRAFT, false);
    if (CraftBut) CraftBut->SetInteractable(true);
    if (CompletePanel) CompletePanel->Self().SetActive(false);
    // Copied, since each removal may reach back into the bench.
    const std::vector<Ref<UIItemCraft>> cells = UIItems;
    // Used cells are taken off their slots before UpdateUI, which replaces the cells.
    for (const Ref<UIItemCraft>& cell : cells) {
        if (cell->InUse) cell->RemoveFromSlot();
    }
    UpdateUI();
}

void CraftingUI::CreateAndAddItem() {
    // The weapons are added together, so one rebuild serves them all.
    for (int i = 0; i < NEW_WEAPONS; ++i) ProfileManager::MyProfile()->AddNewWeapon(1, 1, 1);
    UpdateUI();
}

void CraftingUI::RemoveFirstItem() {
    if (UIItems.empty()) return;
    InventoryUI::RemoveItem(UIItems.front()->m_InventoryID);
    UpdateUI();
}

}  // namespace qv
