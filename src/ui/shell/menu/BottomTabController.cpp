/*
 * Ties the tab bar, the pager and the menu's pages together. Every way to choose a page ends in
 * `BottomTabItem::OnSelect`: a tap calls it directly, while a finished drag and the
 * `Event::OPEN_*` events go through `Open`. The tab then triggers "OnOpenPanel1" to
 * "OnOpenPanel5", which come back here and go on through `OnOpen` to the menu. `Setup` must run
 * before a tab is selected.
 */
#include "ui/shell/menu/BottomTabController.h"

#include "core/events/EventManager.h"
#include "core/widgets/ScrollRectEx.h"
#include "core/widgets/ScrollSnap.h"
#include "engine/ui/RectTransform.h"
#include "profile/ProfileManager.h"
#include "ui/shell/menu/BottomTabItem.h"
#include "ui/shell/menu/PanelMainMenu.h"

namespace qv {

REGISTER_COMPONENT(BottomTabController);

void BottomTabController::Describe(Fields& fields) {
    fields("itemTabs", itemTabs);
    fields("target1", target1);
    fields("scroll", scroll);
    fields("ex", ex);
    fields("m_MainMenu", m_MainMenu);
    fields("m_ShopNotify", m_ShopNotify);
}

// The menu selects its first page in its start hook, which comes before this bar's own.
void BottomTabController::OnCreate() {
    EventManager::StartListening("OnOpenPanel1", this, &BottomTabController::OnOpenQuest);
    EventManager::StartListening("OnOpenPanel2", this, &BottomTabController::OnOpenCrafting);
    EventManager::StartListening("OnOpenPanel3", this, &BottomTabController::OnOpenMainBoard);
    EventManager::StartListening("OnOpenPanel4", this, &BottomTabController::OnOpenInventory);
    EventManager::StartListening("OnOpenPanel5", this, &BottomTabController::OnOpenShop);
    EventManager::StartListening(Event::OPEN_SHOP, this, &BottomTabController::OpenShop);
    EventManager::StartListening(Event::OPEN_MAIN_BOARD, this, &BottomTabController::OpenMainBoard);
    EventManager::StartListening(Event::OPEN_INVENTORY, this, &BottomTabController::OpenInventory);
    EventManager::StartListening(Event::OPEN_CRAFTING, this, &BottomTabController::OpenCrafting);
}

void BottomTabController::OnUpdate() {
    const auto profile = ProfileManager::MyProfile();
    m_ShopNotify->SetActive(profile->IsReadyToWatchAdsQuest() || profile->IsReadyAdsPackage());
}

void BottomTabController::Setup() {
    ex->draggedToPage.Add(this, [this](int page) { Open(static_cast<MenuPage>(page)); });
    scroll->Setup();
    for (const auto& tab : itemTabs) tab->Setup({this, [this](Vec2 size) { DeselectOther(size); }});

    // At a width of 900 the mean tab is 900 / 5 = 180, under 192, so the bar takes the layout of
    // `target1`. At 1000 it would be 200, and the bar keeps its own.
    if (target1->Size().x / BottomTabItem::COUNT < BottomTabItem::WIDEST_UNIT) {
        const Ref<RectTransform> bar = GetComponent<RectTransform>();
        bar->SetAnchors(target1->AnchorMin(), target1->AnchorMax());
        bar->SetAnchoredPosition(target1->AnchoredPosition());
        bar->SetSizeDelta(target1->SizeDelta());
    }
    // Comes last because selecting a tab uses the callback, the rect and the sizes that its
    // `Setup` stores.
    OpenMainBoard();
}

// Includes the tab being selected, which takes its wide look right afterwards.
void BottomTabController::DeselectOther(Vec2 size) {
    for (const auto& tab : itemTabs) tab->ShowDeselected(size);
}

// `MenuPage` counts from 0 and the menu from 1: SHOP is 4 here and 5 there.
void BottomTabController::OnOpen(MenuPage page) {
    m_MainMenu->OnPanelSelect(static_cast<int>(page) + 1);
}

// A negative page becomes a huge `size_t`, so the one comparison rejects both ends of the range.
void BottomTabController::Open(MenuPage page) {
    if (const auto index = static_cast<size_t>(page); index < itemTabs.size()) itemTabs[index]->OnSelect();
}

}  // namespace qv
