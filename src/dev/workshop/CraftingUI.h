#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

namespace qv {

class Animator;
class Button;
class CraftInfoPanel;
class Dropdown;
class PlayerProfile;
class UIItemCraft;
class UI_Images;
class WeaponSlot;

/// The workshop's craft bench: up to four pieces, whose craft value sets the odds of each rarity.
class CraftingUI final : public Component {
public:
    static constexpr int SLOTS = 4;
    /// How long the bench's clip plays before the result shows.
    static constexpr float CRAFT_SECONDS = 1.2f;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnFirstFrame() override;

    void UpdateUI();
    void CalcCraftAmm();
    void CraftButton();
    void SortInv();
    /// Shows the newest piece of the inventory on the completion panel.
    void ShowCompletion();
    void CompleteCraft();
    void CreateAndAddItem();
    void RemoveFirstItem();
    void ChangeBluePrint() {}
    void WeaponSelector() {}

    std::vector<Ref<UIItemCraft>> Slots;
    int SlotsCount = 0;
    std::vector<Ref<Node>> Items;
    std::vector<Ref<UIItemCraft>> UIItems;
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
    Routine Craft();

    std::shared_ptr<PlayerProfile> m_Profile;
};

}  // namespace qv
