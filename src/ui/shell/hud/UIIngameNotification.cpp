#include "ui/shell/hud/UIIngameNotification.h"

#include "engine/ui/Label.h"
#include "profile/achievements/Achievement.h"
#include "ui/equipment/widgets/UIItemReward.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr float LIFE_SECONDS = 5;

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
}

}  // namespace qv
