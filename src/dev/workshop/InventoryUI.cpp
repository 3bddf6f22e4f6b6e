#include "dev/workshop/InventoryUI.h"

#include <algorithm>

#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/widgets/UIItem.h"

namespace qv {
namespace {

enum SortKey { BY_RARITY = 1, BY_RANK = 2, BY_LEVEL = 3 };

}  // namespace

void InventoryUI::LoadCraftInventory(Ref<Node> contentWindow, Ref<Node> positionSource, std::vector<Ref<Node>>& objects,
                                     std::vector<Ref<UIItem>>& cells, const Template& cellPrefab, Ref<UI_Images> images,
                                     Ref<CraftingUI> bench) {
    RemoveChildren(contentWindow);
    objects.clear();
    cells.clear();
    PlayerProfile& profile = *ProfileManager::MyProfile();
    for (size_t i = 0; i < profile.eqi.size(); ++i) {
        const Ref<Node> cell = cellPrefab.Instantiate(positionSource->Position(), Quat(1, 0, 0, 0), contentWindow);
        objects.push_back(cell);
        if (const Ref<UIItem> item = cell->GetComponent<UIItem>()) cells.push_back(item);
    }
    profile.SaveDataToLocal();
}

void InventoryUI::RemoveItem(int inventoryID) {
    ProfileManager::MyProfile()->RemoveWeapon(inventoryID);
}

void InventoryUI::LoadStars(const std::vector<Ref<Node>>& stars, int rank) {
    for (const Ref<Node>& star : stars) star->SetActive(false);
    for (int i = 0; i < rank && i < static_cast<int>(stars.size()); ++i) stars[i]->SetActive(true);
}

void InventoryUI::SortInventory(std::vector<Ref<UIItem>>& cells, int key) {
    const auto order = [key](const UIItem& cell) {
        if (key == BY_LEVEL) return -cell.m_Level;
        if (key == BY_RANK) return -cell.m_Rank;
        if (key == BY_RARITY) return static_cast<int>(cell.m_Rarity);
        return 0;
    };
    // Cells that tie keep their order.
    std::vector<std::pair<int, int>> keys;
    for (size_t i = 0; i < cells.size(); ++i) keys.emplace_back(order(*cells[i]), static_cast<int>(i));
    std::ranges::sort(keys);
    std::vector<Ref<UIItem>> sorted;
    for (const auto& [_, index] : keys) sorted.push_back(cells[index]);
    cells = std::move(sorted);
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Self().Parent()->SetSiblingIndex(static_cast<int>(i));
}

void InventoryUI::RemoveChildren(Ref<Node> parent) {
    for (const Ref<Node>& child : parent->Children()) {
        if (child->Name() != parent->Name()) child->Destroy();
    }
}

}  // namespace qv
