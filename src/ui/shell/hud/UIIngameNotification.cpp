#include "ui/shell/hud/UIIngameNotification.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "profile/achievements/Achievement.h"
#include "ui/equipment/widgets/UIItemReward.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr float LIFE_SECONDS = 5;
/// Between the card and the foot of the screen.
constexpr float FOOT_GAP = 6;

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

// The notice's own place is near the top of the screen, where a match has its foes and a result its figures. The card
// goes down to the foot instead: under a match's joystick, and under the buttons of the cards that end one.
void UIIngameNotification::SettleAtTheFoot() {
    const Ref<Node> card = Self().FindChild("Card");
    const Ref<RectTransform> rect = card ? card->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    rect->RebuildLayout();
    const float rise = Canvas::ScreenRect().min.y + FOOT_GAP - rect->WorldRect().min.y;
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
    SettleAtTheFoot();
}

}  // namespace qv
