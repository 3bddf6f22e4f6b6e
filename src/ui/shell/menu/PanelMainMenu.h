#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class BottomTabController;
class LayoutFixCellSize;
class UITab;

/// The main menu: five pages side by side in a pager, above the tab bar.
class PanelMainMenu final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnFirstFrame() override;
    void OnEnable() override;

    /// Makes the pages a frame each, so that no frame builds them all, then sets up the pager and the tab bar. It goes
    /// on from the pages already made.
    Routine InitPanel();
    /// All its pages are made, and the dashboard's is open. A page that could not be made is an empty one.
    bool IsBuilt() const { return m_IsBuilt; }
    /// Pages count from 1 here.
    void OnPanelSelect(int id);
    void ShowPanelUpgrade();
    void ShowLevelSelect();
    void ShowWorldSelect();
    void OpenPopupBox();

private:
    Ref<Button> m_ButtonUpgrade, m_ButtonLevelSelect, m_ButtonWorldSelect;
    Template m_QuestPanel, m_CraftingPanel, m_InventoryPanel, m_ShopPanel;
    Ref<Node> m_DashboadPanel;
    Ref<BottomTabController> btc;
    /// Those made so far, in the pager's order.
    std::vector<Ref<Node>> m_Pages;
    std::vector<Ref<UITab>> m_UIMainTabs;
    std::vector<Ref<LayoutFixCellSize>> list;
    Template m_FlyingRewardPrefab;
    RoutineHandle m_Building;
    bool m_HasBegun = false;
    bool m_IsBuilt = false;
};

}  // namespace qv
