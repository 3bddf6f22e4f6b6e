/*
 * Sizes a tab, animates its two looks and carries out its selection. The controller calls `Setup`
 * once the pager has its pages, handing over a callback that deselects the whole bar. `OnSelect`
 * is the one path for taps, swipes and events. `id` counts from 0 and serves as the pager's index,
 * the `MenuPage` value and the base of the event name, so it has to match the tab's place in the
 * controller's list.
 */
#include "ui/shell/menu/BottomTabItem.h"

#include "core/events/EventManager.h"
#include "core/widgets/ScrollSnap.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "profile/ProfileManager.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/menu/BottomTabController.h"

namespace qv {
namespace {

constexpr float SELECTED_UNITS = 1.25f;
constexpr float HEIGHT = 182.8f;
constexpr float SELECTED_ICON_SCALE = 1.2f;
constexpr float SELECTED_ICON_HEIGHT = 40;
constexpr float LOOK_SECONDS = 0.25f;

}  // namespace

REGISTER_COMPONENT(BottomTabItem);

void BottomTabItem::Describe(Fields& fields) {
    fields("id", id);
    fields("target1", target1);
    fields("scroll", scroll);
    fields("btnSelect", btnSelect);
    fields("imgIcon", imgIcon);
    fields("txtTextTitle", txtTextTitle);
    fields("m_NotifyIcon", m_NotifyIcon);
    fields("m_Highlight", m_Highlight);
}

void BottomTabItem::OnUpdate() {
    // Only the quest tab drives its notify icon from here.
    if (static_cast<MenuPage>(id) != MenuPage::QUESTS) return;
    const auto profile = ProfileManager::MyProfile();
    m_NotifyIcon->SetActive(profile->IsDailyQuestReadyToClaim() || profile->HasAnyAchievementToClaim());
}

void BottomTabItem::Setup(Callback<Vec2> deselect) {
    SetupUI();
    GUIManager::AddClickEvent(btnSelect, this, &BottomTabItem::OnSelect);
    rect = GetComponent<RectTransform>();
    Deselect = std::move(deselect);
}

// Gives the selected tab 1.25 units and shares the rest among the other four, so the total stays
// the same whichever is selected. At a width of 1080 the unit is capped at 192: the total is 960,
// the selected tab gets 240 and each other (960 - 240) / 4 = 180.
void BottomTabItem::SetupUI() {
    const float unit = std::min(target1->Size().x / COUNT, WIDEST_UNIT);
    const float totalX = COUNT * unit;
    const float onSelectedX = SELECTED_UNITS * unit;
    const float onDeselectedX = (totalX - onSelectedX) / (COUNT - 1);
    vectorSelect = {onSelectedX, HEIGHT};
    vectorDeselect = {onDeselectedX, HEIGHT};
}

void BottomTabItem::OnSelect() {
    MenuController::Instance()->m_CurrentPageMenu = id;
    // Shrinks every tab, this one too, so `ScaleSelf` has to follow it.
    Deselect(vectorDeselect);
    ScaleSelf();
    scroll->ScrollTo(id);
    // The event names count from 1: `id` 2 triggers "OnOpenPanel3", which the controller turns
    // into the dashboard's page.
    EventManager::TriggerEvent("OnOpenPanel" + std::to_string(id + 1));
    OfferTutorial();
}

void BottomTabItem::ScaleSelf() {
    TweenLook(vectorSelect, true);
}

void BottomTabItem::TweenLook(Vec2 size, bool isSelected) {
    const float alpha = isSelected ? 1 : 0;
    // The selected tab takes no taps until another one is selected; `Open` can still select it
    // again.
    btnSelect->SetInteractable(!isSelected);
    UiTween::Resize(rect, size, LOOK_SECONDS);
    Tween::Scale(imgIcon->GetNode(), isSelected ? SELECTED_ICON_SCALE : 1, LOOK_SECONDS);
    Tween::LocalMove(imgIcon->GetNode(), {0, isSelected ? SELECTED_ICON_HEIGHT : 0, 0}, LOOK_SECONDS);
    UiTween::Fade(txtTextTitle, alpha, LOOK_SECONDS);
    UiTween::Fade(m_Highlight, alpha, LOOK_SECONDS);
}

void BottomTabItem::OfferTutorial() const {
    const auto profile = ProfileManager::MyProfile();
    const Ref<TutorialManager> tutorials = TutorialManager::Instance();
    // No tutorial is offered at level 0 or below, or where there is no tutorial manager.
    if (profile->lv <= 0 || !tutorials) return;
    const auto page = static_cast<MenuPage>(id);
    if (page == MenuPage::INVENTORY) {
        tutorials->TryTriggerTutorial(TutorialType::InventoryPreEquip);
    } else if (page == MenuPage::DASHBOARD && profile->IsTutorialPassed(TutorialType::InventoryPreUpgrade)) {
        tutorials->TryTriggerTutorial(TutorialType::Battle);
    }
}

}  // namespace qv
