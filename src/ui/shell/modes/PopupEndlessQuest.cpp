/*
 * Lists the endless quests as pooled rows and pays out a finished quest when its claim button is
 * tapped. The popup's Setup sizes the pool and hands each used row one quest, which the row keeps
 * as a shared pointer and draws itself from. A claim ends in the row's own Setup, so the quest
 * object stays the source of what the row shows. The per-frame update refreshes the season
 * countdown only, not the rows.
 */
#include "ui/shell/modes/PopupEndlessQuest.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/registries/SpriteManager.h"
#include "data/texts/FilledText.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"
#include "profile/quests/EndlessQuest.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/menu/HUDManager.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {

REGISTER_COMPONENT(UIEndlessQuest);
REGISTER_COMPONENT(PopupEndlessQuest);

void UIEndlessQuest::Describe(Fields& fields) {
    fields("m_ImageItemReward", m_ImageItemReward);
    fields("m_TextItemReward", m_TextItemReward);
    fields("m_TextDescription", m_TextDescription);
    fields("m_ButtonClaim", m_ButtonClaim);
    fields("m_ObjFinishChecker", m_ObjFinishChecker);
    fields("m_UIProgressValue", m_UIProgressValue);
}

void UIEndlessQuest::OnFirstFrame() {
    GUIManager::AddClickEvent(m_ButtonClaim, this, &UIEndlessQuest::OnClaim);
}

// Climbs two levels up from the progress bar, so the bar has to stay nested that deep in the row;
// another hierarchy would switch a different node on and off.
Ref<Node> UIEndlessQuest::ProgressBlock() const {
    return m_UIProgressValue->Self().Parent()->Parent();
}

void UIEndlessQuest::Setup(std::shared_ptr<EndlessQuest> quest) {
    m_Quest = std::move(quest);
    const ItemPackage reward = m_Quest->GetReward();
    m_ImageItemReward->SetSprite(SpriteManager::Instance()->GetItemSprite(m_Quest->getRewardType()));
    m_TextItemReward->SetText(std::to_string(reward.GetAmount()));
    m_TextDescription->SetText(m_Quest->getDescription());
    CheckQuestComplete();
    m_UIProgressValue->SetProgress(m_Quest->GetProgress());
    m_UIProgressValue->SetTextProgress(m_Quest->GetProgressString());
}

void UIEndlessQuest::CheckQuestComplete() {
    // A row can be set up more than once, so the look left by the former state is cleared first.
    // From there an unfinished quest keeps a disabled button, a finished one gets an enabled
    // button, and a claimed one shows the finish mark without button or progress.
    Reset();
    if (m_Quest->IsCompleted() && m_Quest->IsClaimed()) {
        m_ButtonClaim->Self().SetActive(false);
        ProgressBlock()->SetActive(false);
        m_ObjFinishChecker->SetActive(true);
    } else if (m_Quest->IsCompleted()) {
        m_ButtonClaim->SetInteractable(true);
    }
}

// A quest pays once: the tap of a closing popup or a second tap finds it claimed.
void UIEndlessQuest::OnClaim() {
    if (!m_Quest || !m_Quest->IsReadyToClaim()) return;
    // Out of the menu there is no counter to fly to; the reward is paid all the same.
    if (HUDManager::Instance()) {
        // Started before the redraw below, which hides the button whose position the effect takes.
        GameManager::Instance()->BlowRewardEffect(m_Quest->GetReward(), m_Quest->GetRewardAmount(),
                                                  m_ButtonClaim->Self().Position());
    }
    m_Quest->OnClaim();
    Setup(m_Quest);
    EventManager::TriggerEvent(Event::CHECK_NOTIFY);
}

void UIEndlessQuest::Reset() {
    m_ButtonClaim->Self().SetActive(true);
    m_ButtonClaim->SetInteractable(false);
    ProgressBlock()->SetActive(true);
    m_ObjFinishChecker->SetActive(false);
}

void PopupEndlessQuest::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_TextRemainingTime", m_TextRemainingTime);
    fields("m_UIEndlessQuestPrefab", m_UIEndlessQuestPrefab);
    fields("m_QuestParent", m_QuestParent);
}

void PopupEndlessQuest::OnCreate() {
    m_ID = UIID::POPUP_ENDLESS_QUEST;
    Init(false);
}

void PopupEndlessQuest::OnUpdate() {
    m_TextRemainingTime->SetText(
        FilledText(Text::SEASON_ENDS_IN, ProfileManager::MyProfile()->GetTimeEndlessEndSeason()));
}

void PopupEndlessQuest::Setup(const std::vector<std::shared_ptr<EndlessQuest>>& quests) {
    const int count = static_cast<int>(quests.size());
    Log::Info("Total quest {}", count);
    m_UIEndlessQuests.Init(count, m_UIEndlessQuestPrefab, m_QuestParent);
    // The pool may hold more rows than there are quests: with 5 rows and 3 quests, rows 3 and 4
    // are switched off and quests[i] is not read past its end.
    for (int i = 0; i < m_UIEndlessQuests.Count(); ++i) {
        const Ref<UIEndlessQuest> row = m_UIEndlessQuests[i];
        row->Self().SetActive(i < count);
        if (i < count) row->Setup(quests[i]);
    }
}

}  // namespace qv
