#include "ui/shell/menu/PanelMainMenu.h"

#include <array>

#include "core/pools/SimplePool.h"
#include "core/widgets/ScrollSnap.h"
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
    StartRoutine(InitPanel());
}

Routine PanelMainMenu::InitPanel() {
    const Ref<Node> row = m_Content->GetNode();
    // In the pager's order; the dashboard's page is the scene's own.
    const std::array<const Template*, 5> order = {&m_QuestPanel, &m_CraftingPanel, nullptr, &m_InventoryPanel,
                                                  &m_ShopPanel};
    std::vector<Ref<Node>> pages;
    for (const Template* page : order) {
        if (!page) {
            pages.push_back(m_DashboadPanel);
            continue;
        }
        co_await NextFrame();
        pages.push_back(page->Instantiate(row));
    }
    co_await NextFrame();
    for (const Ref<Node>& page : pages) {
        page->SetAsLastSibling();
        list.push_back(page->GetOrAddComponent<LayoutFixCellSize>());
        m_UIMainTabs.push_back(page->GetOrAddComponent<UITab>());
    }
    btc->scroll->InitItem(list);
    btc->Setup();
    if (m_FlyingRewardPrefab) SimplePool::Preload(m_FlyingRewardPrefab, FLYING_REWARDS, "Effect_Reward");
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
