#include "dev/workshop/CraftingUI.h"

#include "data/equipment/OwnedEquipment.h"
#include "dev/workshop/CraftInfoPanel.h"
#include "dev/workshop/InventoryUI.h"
#include "dev/workshop/WeaponSlot.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/world/Animator.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/widgets/UIItem.h"

namespace qv {
namespace {

constexpr std::string_view PLAY_CRAFT = "PlayCraft";
constexpr int NEW_WEAPONS = 5;

}  // namespace

REGISTER_COMPONENT(CraftingUI);

void CraftingUI::Describe(Fields& fields) {
    fields("Slots", Slots);
    fields("SlotsCount", SlotsCount);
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

void CraftingUI::UpdateUI() {
    InventoryUI::LoadCraftInventory(ContentWindow, ContentWindow, Items, UIItems, InventoryPrefab, ui_Images, this);
}

void CraftingUI::SortInv() {
    const int key = DDMenu ? DDMenu->Value() : 0;
    Log::Info("DD value is {}", key);
    InventoryUI::SortInventory(UIItems, key);
    Log::Info("Sorted Inv");
}

void CraftingUI::ShowCompletion() {
    const auto& inventory = ProfileManager::MyProfile()->eqi;
    const auto weapon = inventory.empty() ? nullptr : std::dynamic_pointer_cast<WeaponData>(inventory.back());
    if (!CompletePanel || !weapon) return;
    CompletePanel->Self().SetActive(true);
    CompletePanel->Show(*weapon, ui_Images ? ui_Images->WeaponImages : std::vector<std::string>{});
}

void CraftingUI::CompleteCraft() {
    if (m_Animator) m_Animator->SetBool(PLAY_CRAFT, false);
    if (CraftBut) CraftBut->SetInteractable(true);
    if (CompletePanel) CompletePanel->Self().SetActive(false);
    UpdateUI();
}

void CraftingUI::CreateAndAddItem() {
    for (int i = 0; i < NEW_WEAPONS; ++i) ProfileManager::MyProfile()->AddNewWeapon(1, 1, 1);
    UpdateUI();
}

void CraftingUI::RemoveFirstItem() {
    // A bench cell stands for the piece at its own place in the inventory.
    const auto& inventory = ProfileManager::MyProfile()->eqi;
    if (UIItems.empty() || inventory.empty()) return;
    InventoryUI::RemoveItem(inventory.front()->id);
    UpdateUI();
}

}  // namespace qv
