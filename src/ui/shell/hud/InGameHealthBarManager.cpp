#include "ui/shell/hud/InGameHealthBarManager.h"

#include "combat/enemies/bosses/Boss.h"
#include "combat/heroes/Character.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/IngameManager.h"

namespace qv {
namespace {

/// How long the boss bar stays up after the hero's sights lose the boss, in seconds.
constexpr float BOSS_BAR_HOLD = 0.25f;

}  // namespace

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
    const Ref<Boss> targetedBoss = target ? target->GetComponent<Boss>() : nullptr;
    // A boss that leaps over the hero, or passes behind a pillar as he runs, leaves his sights for a frame or two: its
    // bar stays up through that rather than blink.
    m_BossUnseenTime = targetedBoss ? 0 : m_BossUnseenTime + Time::Delta();
    const bool isHeld = !target && m_Boss && !m_Boss->IsDead() && m_BossUnseenTime < BOSS_BAR_HOLD;
    if (!isHeld) m_Boss = targetedBoss;
    m_InGameObject = target && !m_Boss ? target->GetComponent<IngameObject>() : nullptr;

    m_IGOHealthBarPanel->SetActive(static_cast<bool>(m_InGameObject));
    if (m_InGameObject) m_InGameObjectHealthBarInfor.m_CurrentPercent = m_InGameObject->GetCurrentHpPercentage();
    m_BossHealthBarPanel->SetActive(static_cast<bool>(m_Boss));
    if (m_Boss) m_InGameObjectBossHealthBarInfor.m_CurrentPercent = m_Boss->GetBossCurrentHpPercentage();

    m_BossImageBar->SetLocalScale({m_InGameObjectBossHealthBarInfor.m_CurrentPercent / 100, 1, 1});
    m_IGOImageBar->SetFillAmount(m_InGameObjectHealthBarInfor.m_CurrentPercent / 100);
}

}  // namespace qv
