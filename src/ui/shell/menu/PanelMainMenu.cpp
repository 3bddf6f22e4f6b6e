#include "ui/shell/menu/PanelMainMenu.h"

#include <array>

#include "core/pools/SimplePool.h"
#include "core/widgets/ScrollSnap.h"
#include "engine/scene/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/levels/PopupSelectLevel.h"
#include "ui/shell/menu/BottomTabController.h"
#include "ui/shell/widgets/UITab.h"

namespace qv {
namespace {

constexpr int FLYING_REWARDS = 10;

}  // namespace

REGISTER_COMPONENT(PanelMainMenu);

void PanelMainMenu::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ButtonUpgrade", m_ButtonUpgrade);
    fields("m_ButtonLevelSelect", m_ButtonLevelSelect);
    fields("m_ButtonWorldSelect", m_ButtonWorldSelect);
    fields("m_QuestPanel", m_QuestPanel);
    fields("m_CraftingPanel", m_CraftingPanel);
    fields("m_InventoryPanel", m_InventoryPanel);
    fields("m_ShopPanel", m_ShopPanel);
    fields("m_DashboadPanel", m_DashboadPanel);
    fields("btc", btc);
    fields("m_FlyingRewardPrefab", m_FlyingRewardPrefab);
}

void PanelMainMenu::Expose(Operations& operations) {
    UICanvas::Expose(operations);
    operations("ShowPanelUpgrade", [this] { ShowPanelUpgrade(); });
    operations("ShowWorldSelect", [this] { ShowWorldSelect(); });
    operations("OpenPopupBox", [this] { OpenPopupBox(); });
}

void PanelMainMenu::OnFirstFrame() {
    if (m_ButtonLevelSelect) GUIManager::AddClickEvent(m_ButtonLevelSelect, this, &PanelMainMenu::ShowLevelSelect);
    m_HasBegun = true;
    m_Building = StartRoutine(InitPanel());
}

// Put away before it was whole, the menu stopped making its pages; shown again, it goes on from where it stopped.
void PanelMainMenu::OnEnable() {
    UICanvas::OnEnable();
    if (m_HasBegun && !m_IsBuilt && !m_Building.IsRunning()) m_Building = StartRoutine(InitPanel());
}

Routine PanelMainMenu::InitPanel() {
    const Ref<Node> row = m_Content->GetNode();
    // In the pager's order; the dashboard's page is the scene's own.
    const std::array<const Template*, 5> order = {&m_QuestPanel, &m_CraftingPanel, nullptr, &m_InventoryPanel,
                                                  &m_ShopPanel};
    while (m_Pages.size() < order.size()) {
        const Template* page = order[m_Pages.size()];
        if (!page) {
            m_Pages.push_back(m_DashboadPanel);
            continue;
        }
        co_await NextFrame();
        Ref<Node> made;
        if (!Guarded("making a page of the main menu", this, [&] { made = page->Instantiate(row); })) {
            // A page that cannot be made is left out, and its tab shows an empty page: the others work as ever.
            made = Node::Create(page->Name(), row);
            made->AddComponent<RectTransform>();
        }
        m_Pages.push_back(made);
    }
    co_await NextFrame();
    Guarded("setting up the main menu's tabs", this, [this] {
        for (const Ref<Node>& page : m_Pages) {
            page->SetAsLastSibling();
            list.push_back(page->GetOrAddComponent<LayoutFixCellSize>());
            m_UIMainTabs.push_back(page->GetOrAddComponent<UITab>());
        }
        btc->scroll->InitItem(list);
        btc->Setup();
        if (m_FlyingRewardPrefab) SimplePool::Preload(m_FlyingRewardPrefab, FLYING_REWARDS, "Effect_Reward");
    });
    // Whole or not, it is as whole as it will be.
    m_IsBuilt = true;
}

void PanelMainMenu::OnPanelSelect(int id) {
    for (int page = 1; const Ref<UITab>& tab : m_UIMainTabs) {
        if (page++ == id) {
            tab->Setup();
        } else {
            tab->Deactive();
        }
    }
}

void PanelMainMenu::ShowPanelUpgrade() {
    GUIManager::Instance()->ShowUIPanel(UIID::POPUP_FUSE);
}

// Set up first, as every opener of the level select does.
void PanelMainMenu::ShowLevelSelect() {
    const Ref<GUIManager> screens = GUIManager::Instance();
    const Ref<PopupSelectLevel> levels = screens->GetUICanvasByID<PopupSelectLevel>(UIID::POPUP_SELECT_LEVEL);
    if (!levels) return;
    levels->Setup();
    screens->ShowUIPopup(levels, false);
}

void PanelMainMenu::ShowWorldSelect() {
    GUIManager::Instance()->ShowUIPanel(UIID::POPUP_SELECT_WORLD);
}

void PanelMainMenu::OpenPopupBox() {
    GUIManager::Instance()->ShowUIPanel(UIID::POPUP_BOX);
}

}  // namespace qv
