#include "ui/shell/hud/InGameHealthBarManager.h"

#include "combat/enemies/bosses/Boss.h"
#include "combat/heroes/Character.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/IngameManager.h"

namespace qv {

REGISTER_COMPONENT(InGameHealthBarManager);

void InGameHealthBarManager::Describe(Fields& fields) {
    fields("m_BossHealthBarPanel", m_BossHealthBarPanel);
    fields("m_BossImageBar", m_BossImageBar);
    fields("m_BossTextState", m_BossTextState);
    fields("m_IGOHealthBarPanel", m_IGOHealthBarPanel);
    fields("m_IGOImageBar", m_IGOImageBar);
}

void InGameHealthBarManager::OnUpdate() {
    const Ref<Character> hero = IngameManager::Instance()->CurrentCharacter();
    if (!hero) return;
    const Ref<Node> target = hero->m_TargetedDestructibleObject;
    m_Boss = target ? target->GetComponent<Boss>() : nullptr;
    m_InGameObject = target && !m_Boss ? target->GetComponent<IngameObject>() : nullptr;

    m_IGOHealthBarPanel->SetActive(static_cast<bool>(m_InGameObject));
    if (m_InGameObject) m_InGameObjectHealthBarInfor.m_CurrentPercent = m_InGameObject->GetCurrentHpPercentage();
    m_BossHealthBarPanel->SetActive(static_cast<bool>(m_Boss));
    if (m_Boss) m_InGameObjectBossHealthBarInfor.m_CurrentPercent = m_Boss->GetBossCurrentHpPercentage();

    m_BossImageBar->SetLocalScale({m_InGameObjectBossHealthBarInfor.m_CurrentPercent / 100, 1, 1});
    m_IGOImageBar->SetFillAmount(m_InGameObjectHealthBarInfor.m_CurrentPercent / 100);
}

}  // namespace qv
