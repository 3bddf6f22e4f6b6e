/*
 * Fills one pooled row per achievement of the profile and pays out a level when its button is
 * tapped. The tab's Setup takes the list from the profile, hands each row its record and orders
 * the rows. A claim pays the reward, raises the level, saves, redraws the row through its own
 * Setup and then triggers CHECK_NOTIFY. Rows and profile share the records by pointer, and OnClaim
 * relies on that to notice a replaced profile.
 */
#include "meta/quests/UIAchievementTab.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/registries/SoundManager.h"
#include "core/registries/SpriteManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"
#include "profile/achievements/Achievement.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {

REGISTER_COMPONENT(UIAchievement);
REGISTER_COMPONENT(UIAchievementTab);

void UIAchievement::Describe(Fields& fields) {
    fields("m_ImgItemReward", m_ImgItemReward);
    fields("m_TxtItemReward", m_TxtItemReward);
    fields("m_TxtAchievementDescription", m_TxtAchievementDescription);
    fields("m_BtnClaim", m_BtnClaim);
    fields("m_ObjFinishChecker", m_ObjFinishChecker);
    fields("m_UIProgressValue", m_UIProgressValue);
}

void UIAchievement::OnCreate() {
    GUIManager::AddClickEvent(m_BtnClaim, this, &UIAchievement::OnClaim);
}

// The bar sits inside its track, and the track inside the group that also holds the count.
Ref<Node> UIAchievement::ProgressGroup() const {
    // Without a grandparent the track itself is returned. The callers use the result without a
    // null test, so the bar must have a parent.
    const Ref<Node> track = m_UIProgressValue->Self().Parent();
    return track && track->Parent() ? track->Parent() : track;
}

void UIAchievement::Setup(std::shared_ptr<Achievement> achievement) {
    m_Achievement = std::move(achievement);
    m_ImgItemReward->SetSprite(SpriteManager::Instance()->GetItemSprite(m_Achievement->getRewardType()));
    m_TxtItemReward->SetText(std::to_string(m_Achievement->getReward().GetAmount()));
    m_TxtAchievementDescription->SetText(m_Achievement->getDescription());
    CheckAchievementComplete();
    m_UIProgressValue->SetProgress(m_Achievement->getProgress());
    m_UIProgressValue->SetTextProgress(m_Achievement->getProgressString());
}

void UIAchievement::CheckAchievementComplete() {
    // Rows are reused, so the open look comes back first and each branch changes only what
    // differs. An achievement still in progress takes neither branch and keeps the disabled
    // button.
    Reset();
    if (m_Achievement->IsCompletedAll()) {
        m_BtnClaim->Self().SetActive(false);
        ProgressGroup()->SetActive(false);
        m_ObjFinishChecker->SetActive(true);
    } else if (m_Achievement->IsCompleted()) {
        m_BtnClaim->SetInteractable(true);
    }
}

void UIAchievement::Reset() {
    m_BtnClaim->Self().SetActive(true);
    m_BtnClaim->SetInteractable(false);
    ProgressGroup()->SetActive(true);
    m_ObjFinishChecker->SetActive(false);
}

// Each claim pays one level; a second tap pays again only when the next level is already reached too. A login may
// have replaced the profile under the row: its record is then not the profile's, and the list is drawn again instead.
void UIAchievement::OnClaim() {
    if (!m_Achievement) return;
    const auto& current = ProfileManager::MyProfile()->GetAchievementList();
    // The search compares pointers, not contents: a record with equal values in a newly loaded
    // profile does not match.
    if (std::ranges::find(current, m_Achievement) == current.end()) {
        if (const Ref<UIAchievementTab> tab = Self().GetComponentInParent<UIAchievementTab>()) tab->Setup();
        return;
    }
    if (m_Achievement->IsCompletedAll() || !m_Achievement->IsCompleted()) return;
    SoundManager::Instance()->PlayEffect(PlayEffectType::OPEN_REWAWRD);
    // Taken before onUpLevel, so that the payment is for the level being claimed and not for the
    // next one.
    const ItemPackage reward = m_Achievement->getReward();
    GameManager::Instance()->BlowRewardEffect(reward, m_Achievement->rewardAmount, m_BtnClaim->Self().Position());
    ProfileManager::ProcessItemPack(reward);
    m_Achievement->claimReward();
    // Records in the profile that the last level is done, before the level moves past it.
    m_Achievement->IsCompletedAll();
    m_Achievement->onUpLevel();
    // One save covers both the payment and the new level. Saved between the two, the profile could
    // hold the reward with the level still open to claim.
    ProfileManager::Instance()->SaveData(false);
    // Only this row is redrawn; it keeps its place in the list until the tab's next Setup.
    Setup(m_Achievement);
    EventManager::TriggerEvent(Event::CHECK_NOTIFY);
}

void UIAchievementTab::Describe(Fields& fields) {
    fields("m_UIAchievementPrefab", m_UIAchievementPrefab);
    fields("m_UIAchievementParent", m_UIAchievementParent);
}

void UIAchievementTab::Setup() {
    m_AchievementList = ProfileManager::MyProfile()->GetAchievementList();
    const int count = static_cast<int>(m_AchievementList.size());
    m_UIAchievementPool.Init(count, m_UIAchievementPrefab, m_UIAchievementParent);
    // The pool can hold more rows than the list needs, and the surplus is hidden: with 5 rows and
    // 3 achievements, rows 3 and 4 go inactive.
    for (int i = 0; i < m_UIAchievementPool.Count(); ++i) m_UIAchievementPool[i]->Self().SetActive(i < count);
    for (int i = 0; i < count; ++i) {
        const Ref<UIAchievement> row = m_UIAchievementPool[i];
        const auto& achievement = m_AchievementList[i];
        row->Setup(achievement);
        // Each row sent first lands above those sent before it, so claimable rows end up in
        // reverse list order. Starting from A, B, C, D with A and C claimable and D finished, the
        // result is C, A, B, D.
        if (achievement->IsCompletedAll()) {
            row->Self().SetAsLastSibling();
        } else if (achievement->IsCompleted()) {
            row->Self().SetAsFirstSibling();
        }
    }
}

}  // namespace qv
