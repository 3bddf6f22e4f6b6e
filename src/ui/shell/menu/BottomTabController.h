#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class BottomTabItem;
class PanelMainMenu;
class RectTransform;
class ScrollRectEx;
class ScrollSnap;

/// The main menu's pages, from left to right.
enum class MenuPage { QUESTS, CRAFTING, DASHBOARD, INVENTORY, SHOP };

/// The main menu's tab bar. A page is selected by a tap on its tab, by a swipe or by an event.
class BottomTabController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void Setup();
    /// Gives every tab the unselected look.
    void DeselectOther(Vec2 size);

    // A tab was selected: its page is set up.
    void OnOpenQuest() { OnOpen(MenuPage::QUESTS); }
    void OnOpenCrafting() { OnOpen(MenuPage::CRAFTING); }
    void OnOpenMainBoard() { OnOpen(MenuPage::DASHBOARD); }
    void OnOpenInventory() { OnOpen(MenuPage::INVENTORY); }
    void OnOpenShop() { OnOpen(MenuPage::SHOP); }

    // Select a tab, as a tap on it does.
    void OpenQuest() { Open(MenuPage::QUESTS); }
    void OpenCrafting() { Open(MenuPage::CRAFTING); }
    void OpenMainBoard() { Open(MenuPage::DASHBOARD); }
    void OpenInventory() { Open(MenuPage::INVENTORY); }
    void OpenShop() { Open(MenuPage::SHOP); }
    /// The shop picks its own section.
    void OpenShopGold() {}

    Ref<ScrollSnap> scroll;

private:
    void OnOpen(MenuPage page);
    void Open(MenuPage page);

    std::vector<Ref<BottomTabItem>> itemTabs;
    Ref<RectTransform> target1;
    Ref<ScrollRectEx> ex;
    Ref<PanelMainMenu> m_MainMenu;
    Ref<Node> m_ShopNotify;
};

}  // namespace qv
