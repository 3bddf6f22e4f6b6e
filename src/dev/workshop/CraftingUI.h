#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace qv {

class Animator;
class Button;
class CraftInfoPanel;
class Dropdown;
class PlayerProfile;
class UIItem;
class UI_Images;
class WeaponSlot;

/// The workshop's craft bench: up to four pieces, whose craft value sets the odds of each rarity.
class CraftingUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnFirstFrame() override;

    void UpdateUI();
    void SortInv();
    /// Shows the newest piece of the inventory on the completion panel.
    void ShowCompletion();
    void CompleteCraft();
    void CreateAndAddItem();
    void RemoveFirstItem();
    void ChangeBluePrint() {}
    void WeaponSelector() {}

    std::vector<Ref<UIItem>> Slots;
    int SlotsCount = 0;
    std::vector<Ref<Node>> Items;
    std::vector<Ref<UIItem>> UIItems;
    int TotalCraft = 0;
    Ref<CraftInfoPanel> CIP;
    Ref<Dropdown> DDMenu;
    Ref<WeaponSlot> CompletePanel;
    Ref<Button> CraftBut;
    Ref<Animator> m_Animator;
    Template InventoryPrefab;
    Ref<Node> ContentWindow;
    Ref<UI_Images> ui_Images;

private:
    std::shared_ptr<PlayerProfile> m_Profile;
};

}  // namespace qv
