#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace qv {

class CraftingUI;
class UIItemCraft;
class UI_Images;

/// What the workshop's carousel and bench share.
namespace InventoryUI {

/// Lays one cell of the template under the content window for each piece that the player owns.
void LoadCraftInventory(Ref<Node> contentWindow, Ref<Node> positionSource, std::vector<Ref<Node>>& objects,
                        std::vector<Ref<UIItemCraft>>& cells, const Template& cellPrefab, Ref<UI_Images> images,
                        Ref<CraftingUI> bench);
/// Takes a weapon out of the profile, unless a hero wears it.
void RemoveItem(int inventoryID);
void LoadStars(const std::vector<Ref<Node>>& stars, int rank);
/// 3: by level, highest first; 2: by rank, highest first; 1: by rarity, lowest first; otherwise as they are.
void SortInventory(std::vector<Ref<UIItemCraft>>& cells, int key);
void RemoveChildren(Ref<Node> parent);

}  // namespace InventoryUI

}  // namespace qv
