#include "ui/shell/hud/UIIngameNotification.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "profile/achievements/Achievement.h"
#include "ui/equipment/widgets/UIItemReward.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/UICanvas.h"
#include "ui/shell/menu/BottomTabController.h"
#include "ui/shell/menu/PanelMainMenu.h"

namespace qv {
namespace {

constexpr float LIFE_SECONDS = 5;
/// Between the card and the foot of the screen, or the top of the menu's tabs.
constexpr float FOOT_GAP = 6;

/// Whether a screen of the menu's own is drawn over its tabs.
bool IsAnyShown(const std::vector<Ref<UICanvas>>& screens, const UICanvas* besides = nullptr) {
    return std::ranges::any_of(screens, [&](const Ref<UICanvas>& screen) {
        return screen && screen.Get() != besides && screen->Self().IsActive();
    });
}

}  // namespace

REGISTER_COMPONENT(UIIngameNotification);

void UIIngameNotification::Describe(Fields& fields) {
    fields("m_Title", m_Title);
    fields("m_Detail", m_Detail);
    fields("m_Item", m_Item);
}

void UIIngameNotification::OnFirstFrame() {
    GUIManager::Instance()->SetLockNotify();
    Self().Destroy(LIFE_SECONDS);
}

// Moves with what comes and goes over the menu: a popup closed under the card bares the tabs. The card is moved by as
// much as its floor, not measured again, for it grows and shrinks as it comes and goes.
void UIIngameNotification::OnLateUpdate() {
    const float floor = Floor();
    const Ref<Node> card = Self().FindChild("Card");
    const Ref<RectTransform> rect = card ? card->GetComponent<RectTransform>() : nullptr;
    if (!rect || floor == m_Floor) return;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, floor - m_Floor));
    m_Floor = floor;
}

// Over the menu the tabs are at the foot, and the player goes on tapping them while the card is up: while no popup or
// other screen covers them, the card sits on them instead, over the foot of the page, where its lists scroll.
float UIIngameNotification::Floor() const {
    const float foot = Canvas::ScreenRect().min.y;
    if (!m_Tabs || !m_Tabs->Self().IsActive()) return foot;
    const Ref<PanelMainMenu> menu = m_Tabs->Self().GetComponentInParent<PanelMainMenu>();
    const Ref<GUIManager> screens = GUIManager::Instance();
    if (IsAnyShown(screens->CurrentOpenedPopup()) || IsAnyShown(screens->CurrentOpenedPanels(), menu.Get()))
        return foot;
    // The chosen tab stands out above the bar.
    float top = m_Tabs->Self().GetComponent<RectTransform>()->WorldRect().max.y;
    for (const Ref<Node>& tab : m_Tabs->Self().Children()) {
        const Ref<RectTransform> rect = tab->GetComponent<RectTransform>();
        if (tab->IsActive() && rect) top = std::max(top, rect->WorldRect().max.y);
    }
    return top;
}

// The notice's own place is near the top of the screen, where a match has its foes and a result its figures. The card
// goes down to the foot instead: under a match's joystick, and under the buttons of the cards that end one.
void UIIngameNotification::Settle() {
    const Ref<Node> card = Self().FindChild("Card");
    const Ref<RectTransform> rect = card ? card->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    rect->RebuildLayout();
    m_Floor = Floor();
    const float rise = m_Floor + FOOT_GAP - rect->WorldRect().min.y;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, rise));
}

void UIIngameNotification::OnDestroy() {
    if (!GameManager::HasInstance() || !GUIManager::HasInstance()) return;
    GameManager::Instance()->RemoveAchievement(achive);
    GUIManager::Instance()->UnlockNotify();
}

void UIIngameNotification::SetupAchievement(std::shared_ptr<Achievement> achievement) {
    achive = std::move(achievement);
    m_Title->SetText(achive->getDescription());
    m_Detail->SetText(achive->getProgressString());
    m_Item->Setup(achive->getReward());
    // The notice lives in one scene: a menu's tabs are found once.
    const auto tabs = Node::FindAll<BottomTabController>();
    if (!tabs.empty()) m_Tabs = tabs.front();
    Settle();
}

}  // namespace qv
