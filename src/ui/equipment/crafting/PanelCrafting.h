/*
 * Holds the state of the crafting page: the current recipe, the chosen cells, the fee, the drop
 * rates, the finished piece and a refund that has yet to be granted. The piece list works closely
 * with it: after a change of sort order the list refills its cells and then calls `OnSelectRecipe`
 * with the page's own `CurrentRecipe`. Work that spans several frames is declared as a `Routine`,
 * so its results are kept in members and not in locals of one call.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/BigNumber.h"
#include "core/kinds/Rarity.h"
#include "data/items/Recipe.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "ui/equipment/crafting/CraftingRules.h"
#include "ui/equipment/crafting/UIPanelItemCraftList.h"
#include "ui/shell/widgets/UITab.h"

namespace qv {

class Animator;
class Button;
class CraftingSlot;
class EquipmentItemData;
class Image;
class Label;
class UIItem;
class UIItemCraftAndSlot;
class UIItemRecipe;
class UIStat;

/// The main menu's workshop: four spare pieces of one kind, a recipe and a fee make one new piece of that kind.
class PanelCrafting final : public UITab {
public:
    static constexpr int LEVEL_REQUIRED = 8;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

    void Setup() override;
    void UpdateCraftingUI();
    // With `NOW` the list fills its first share of cells within the call; with `NEXT_FRAME` no
    // cell holds a piece until a frame later, so a lookup right after the call finds nothing.
    void UpdateInventory(UIPanelItemCraftList::FirstShare first = UIPanelItemCraftList::FirstShare::NOW);
    // The argument may be a reference to `m_CurrentRecipe` itself, as it is when the list changes
    // its sort order, so don't reset that member before the argument has been read.
    void OnSelectRecipe(const Recipe& recipe);
    void ActivePanelChooseRecipe(const Recipe& recipe);
    void OnSelectItem(UIItemCraftAndSlot& cell);
    void OnDesectItem(UIItemCraftAndSlot& cell);
    void OnSlotClick(UIItemCraftAndSlot& slotCell);
    void ResetSlot();
    void Craft();
    int AddDust(Rarity rarity, const CraftingRules::Rates& rates);
    void OnConfirmYes();
    void OnConfirmNo() {}
    void OnConfirmOK() {}
    void OnCloseComplete();

    const Recipe& CurrentRecipe() const { return m_CurrentRecipe; }
    const BigNumber& CraftingFee() const { return craftingFee; }
    const CraftingRules::Rates& Rates() const { return m_rates; }
    // Taken from the list of chosen cells itself, so there is no separate counter to keep in step.
    int SelectedCount() const { return static_cast<int>(m_UIItemSlotList.size()); }
    // Returns a reference to the member, so a caller that needs the piece after the next craft
    // should copy the pointer.
    const std::shared_ptr<EquipmentItemData>& Reward() const { return m_Reward; }

private:
    // Holds its own copy of the rates, so a later change to `m_rates` can't alter a refund that is
    // still waiting.
    struct PendingDust {
        Rarity rarity;
        CraftingRules::Rates rates;
    };

    void ListenToEvents();
    void SelectCell(UIItemCraftAndSlot& cell, CraftingSlot& slot);
    void DeselectCell(UIItemCraftAndSlot& cell);
    void ShowCraftReady(bool isReady);
    void CalculateCraftingFee();
    void UpdateDropRateStatus();
    std::vector<Ref<UIItemCraftAndSlot>> ChosenCells() const;
    void Warn(int messageID);
    void GrantPendingDust();
    Routine Craft2();
    Routine SetupNewItem();
    Routine ShowStats();
    Routine AddRecipeCells(std::vector<Recipe> choices);
    Routine ListAfterArrival();

    Recipe m_CurrentRecipe{RecipeType::Weapon, CharacterType::ALL, 0};
    std::vector<Ref<UIItemCraftAndSlot>> m_UIItemSlotList;
    std::vector<Ref<CraftingSlot>> m_SlotsPhysic;
    int m_MaximumSlot = 4;
    BigNumber craftingFee;
    CraftingRules::Rates m_rates{};
    CraftingRules::Rates m_ratesUI{};
    std::shared_ptr<EquipmentItemData> m_Reward;
    /// The refund of the craft being shown, until it is granted.
    std::optional<PendingDust> m_PendingDust;
    bool isLockDownAll = false;
    /// While `ResetSlot` tells every cell that it is no longer chosen.
    bool m_IsEmptying = false;
    /// Whether the spare pieces have been handed to the list since the page was made.
    bool m_IsListed = false;
    Ease type = Ease::IN_OUT_SINE;

    Ref<UIPanelItemCraftList> m_UIPanelItemCraftList;
    Ref<Button> m_ButtonCraft, m_ButtonCloseComplete;
    std::vector<Ref<Label>> m_TextRates;
    Ref<Label> m_TextFee, m_TextDust, m_TextDustRefund, m_TextRequire;
    Ref<Node> m_PanelFee, m_PanelDustRefund, m_PanelLock, m_PanelChooseRecipe, m_RecipeContent;
    Template m_UIItemRecipePrefab;
    Ref<UIItemRecipe> m_RecipeSlot;
    Ref<Node> m_PanelComplete, m_Blocker;
    Ref<UIItem> m_NewItem;
    std::vector<Ref<Image>> m_Lights;
    /// Each line has an "Icon" and a "Value".
    std::vector<Ref<UIStat>> m_UIStats;
    Ref<Animator> m_Animator;
};

}  // namespace qv
