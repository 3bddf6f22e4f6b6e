#include "dev/workshop/InventoryUI.h"

#include <algorithm>

#include "data/equipment/OwnedEquipment.h"
#include "dev/workshop/CraftingUI.h"
#include "dev/workshop/UIItemCraft.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/EquipmentUi.h"

namespace qv {
namespace {

enum SortKey { BY_RARITY = 1, BY_RANK = 2, BY_LEVEL = 3 };

/// The object made from the bench's template, which holds the cell on itself or on a child.
Ref<Node> CellObject(const UIItemCraft& cell) {
    const Ref<Node> node = cell.GetNode();
    const CraftingUI* bench = cell.CUI.Get();
    return bench && bench->ContentWindow && node->Parent() != bench->ContentWindow ? node->Parent() : node;
}

}  // namespace

void InventoryUI::LoadCraftInventory(Ref<Node> contentWindow, Ref<Node> positionSource, std::vector<Ref<Node>>& objects,
                                     std::vector<Ref<UIItemCraft>>& cells, const Template& cellPrefab,
                                     Ref<UI_Images> images, Ref<CraftingUI> bench) {
    RemoveChildren(contentWindow);
    objects.clear();
    cells.clear();
    PlayerProfile& profile = *ProfileManager::MyProfile();
    for (size_t i = 0; i < profile.eqi.size(); ++i) {
        const Ref<Node> cell = cellPrefab.Instantiate(positionSource->Position(), Quat(1, 0, 0, 0), contentWindow);
        objects.push_back(cell);
        const Ref<UIItemCraft> item = cell->GetComponent<UIItemCraft>();
        if (!item) continue;
        item->SlotID = static_cast<int>(i);
        item->CUI = bench;
        // The cell shows its piece, so that its craft value and the orders of the bench have something to go by.
        EquipmentUi::ShowPiece(item, *profile.eqi[i]);
        // A worn piece is never spent, so it looks out of reach.
        item->ActiveItem(!profile.eqi[i]->IsUsing());
        cells.push_back(item);
    }
    profile.SaveDataToLocal();
}

void InventoryUI::RemoveItem(int inventoryID) {
    PlayerProfile& profile = *ProfileManager::MyProfile();
    const auto weapon = profile.GetWeaponByInventoryID(inventoryID);
    // A hero would be left with nothing in its hands.
    if (!weapon || weapon->IsUsing()) return;
    profile.RemoveWeapon(weapon);
}

void InventoryUI::LoadStars(const std::vector<Ref<Node>>& stars, int rank) {
    for (const Ref<Node>& star : stars) star->SetActive(false);
    for (int i = 0; i < rank && i < static_cast<int>(stars.size()); ++i) stars[i]->SetActive(true);
}

void InventoryUI::SortInventory(std::vector<Ref<UIItemCraft>>& cells, int key) {
    const auto order = [key](const UIItem& cell) {
        if (key == BY_LEVEL) return -cell.m_Level;
        if (key == BY_RANK) return -cell.m_Rank;
        if (key == BY_RARITY) return static_cast<int>(cell.m_Rarity);
        return 0;
    };
    // Cells that tie keep their order.
    std::vector<std::pair<int, int>> keys;
    keys.reserve(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) keys.emplace_back(order(*cells[i]), static_cast<int>(i));
    std::ranges::sort(keys);
    std::vector<Ref<UIItemCraft>> sorted;
    sorted.reserve(keys.size());
    for (const auto& [_, index] : keys) sorted.push_back(cells[index]);
    cells = std::move(sorted);
    for (size_t i = 0; i < cells.size(); ++i) CellObject(*cells[i])->SetSiblingIndex(static_cast<int>(i));
}

void InventoryUI::RemoveChildren(Ref<Node> parent) {
    for (const Ref<Node>& child : parent->Children()) {
        if (child->Name() != parent->Name()) child->Destroy();
    }
}

}  // namespace qv
