/*
 * Shows the profile's daily quests as pooled rows beside a bonus track, and passes claims on to
 * the profile. The tab's Setup takes the list, fills and sorts the rows, then sets up the track. A
 * claim runs from the row's OnClaim to the profile, then through the tab's OnQuestClaimed to the
 * track, which pays if the claimed count has landed on a step. That count is read from the
 * profile's quest manager, not added up by the rows. UPDATE_QUEST redraws a row, and NEW_DAY
 * rebuilds the whole tab.
 */
#include "meta/quests/UIDailyQuestTab.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/kinds/MissionTargetID.h"
#include "core/registries/SoundManager.h"
#include "core/registries/SpriteManager.h"
#include "data/GameData.h"
#include "data/Text.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"
#include "profile/quests/DailyQuest.h"
#include "profile/quests/DailyQuestManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {
namespace {

std::shared_ptr<PlayerProfile> Profile() {
    return ProfileManager::MyProfile();
}

// Asked anew at each call, so that a count from before a claim can be compared with one from after
// it.
int ClaimedQuests() {
    return Profile()->GetDailyQuestManager()->GetTotalCompletedQuest();
}

}  // namespace

REGISTER_COMPONENT(UIDailyQuest);
REGISTER_COMPONENT(UIDailyQuestBonus);
REGISTER_COMPONENT(UIDailyQuestTab);

void UIDailyQuest::Describe(Fields& fields) {
    fields("m_ImgItemReward", m_ImgItemReward);
    fields("m_TxtItemReward", m_TxtItemReward);
    fields("m_TxtQuestDescription", m_TxtQuestDescription);
    fields("m_BtnClaim", m_BtnClaim);
    fields("m_ButtonWatch", m_ButtonWatch);
    fields("m_UIProgress", m_UIProgress);
    fields("m_ObjFinishChecker", m_ObjFinishChecker);
    fields("m_PanelLock", m_PanelLock);
}

void UIDailyQuest::OnCreate() {
    GUIManager::AddClickEvent(m_BtnClaim, this, &UIDailyQuest::OnClaim);
    GUIManager::AddClickEvent(m_ButtonWatch, this, &UIDailyQuest::OnWatchAds);
    // A pooled row may not have been given a quest yet, and then ignores the event. Setup takes
    // its argument by value, so the member can be passed to the method that assigns it.
    EventManager::StartListening(Event::UPDATE_QUEST, this, [this] {
        if (m_Quest) Setup(m_Quest);
    });
}

void UIDailyQuest::Setup(std::shared_ptr<DailyQuest> quest) {
    m_Quest = std::move(quest);
    if (m_Quest->rw) {
        m_ImgItemReward->SetSprite(SpriteManager::Instance()->GetItemSprite(m_Quest->rw->GetItemType()));
    }
    m_TxtItemReward->SetText(std::to_string(m_Quest->GetRewardAmount()));
    m_TxtQuestDescription->SetText(m_Quest->GetDescription());
    m_UIProgress->SetTextProgress(m_Quest->GetProgressString());
    m_UIProgress->SetProgress(m_Quest->GetProgress());
    CheckQuestComplete();
}

// Reset must come first, as a reused row may still wear the look of another quest. An unfinished
// video quest then shows the watch button instead of the claim button, and other unfinished quests
// show the claim button disabled. A completed quest has it enabled until claimed, after which the
// done mark replaces it.
void UIDailyQuest::CheckQuestComplete() {
    Reset();
    const bool isCompleted = m_Quest->IsCompleted();
    const bool isVideo = m_Quest->GetTargetID() == MissionTargetID::WATCH_VIDEO;
    m_BtnClaim->Self().SetActive(!isVideo || isCompleted);
    m_ButtonWatch->Self().SetActive(isVideo && !isCompleted);
    if (isCompleted && !m_Quest->IsClaimed()) m_BtnClaim->SetInteractable(true);
    if (isCompleted && m_Quest->IsClaimed()) {
        m_BtnClaim->Self().SetActive(false);
        m_ObjFinishChecker->SetActive(true);
    }
}

void UIDailyQuest::Reset() {
    m_BtnClaim->Self().SetActive(true);
    m_BtnClaim->SetInteractable(false);
    m_ObjFinishChecker->SetActive(false);
}

void UIDailyQuest::SetLock(bool isLocked) {
    m_PanelLock->SetActive(isLocked);
}

// A quest whose iud is below FIRST_VIP_QUEST is open at once; the others depend on
// IsActiveLastQuest. OnClaim asks this itself, so a tap on a locked row is refused whatever the
// lock panel shows.
bool UIDailyQuest::IsOpen() const {
    return m_Quest->iud < DailyQuestManager::FIRST_VIP_QUEST || Profile()->IsActiveLastQuest();
}

// The row may outlive its quest: a new day or a login replaces the list. Only a quest of today's list is claimed,
// and only once, however fast the taps come.
void UIDailyQuest::OnClaim() {
    if (!m_Quest || !m_Quest->IsReadyToClaim() || !IsOpen()) return;
    const auto& today = Profile()->GetDailyQuests();
    const Ref<UIDailyQuestTab> tab = Self().GetComponentInParent<UIDailyQuestTab>();
    if (std::ranges::find(today, m_Quest) == today.end()) {
        if (tab) tab->Setup();
        return;
    }
    SoundManager::Instance()->PlayEffect(PlayEffectType::OPEN_REWAWRD);
    // Must be read before the claim, because OnQuestClaimed pays a bonus only if the count has
    // changed. Going from 3 to 4 pays the second step; a count that stays at 4 pays nothing again.
    const int claimedBefore = ClaimedQuests();
    Profile()->ClaimDailyQuest(m_Quest->sid);
    // The quest's own flag tells whether the claim went through. If not, neither the reward effect
    // nor the bonus follows.
    if (!m_Quest->IsClaimed()) return;
    if (m_Quest->rw) {
        GameManager::Instance()->BlowRewardEffect(*m_Quest->rw, m_Quest->GetRewardAmount(),
                                                  m_ImgItemReward->Self().Position());
    }
    CheckQuestComplete();
    if (tab) tab->OnQuestClaimed(claimedBefore);
    EventManager::TriggerEvent(Event::CHECK_NOTIFY);
}

void UIDailyQuest::OnWatchAds() {
    // No video starts here: the player is led to the shop's ads tab. Popups are hidden before the
    // events go out, so that this call cannot hide what the events open.
    GUIManager::Instance()->HideAllUIPopup();
    EventManager::TriggerEvent(Event::OPEN_SHOP);
    EventManager::TriggerEvent(Event::OPEN_ADS_TAB);
}

void UIDailyQuest::OnWatchAdsSuccess() {
    Profile()->NotifyMission(MissionTargetID::WATCH_VIDEO, "1");
}

void UIDailyQuestBonus::Describe(Fields& fields) {
    fields("m_UIProgress", m_UIProgress);
    fields("m_ObjFinishChecker", m_ObjFinishChecker);
    fields("m_ImgItemRewards", m_ImgItemRewards);
    fields("m_TxtItemRewardsAmount", m_TxtItemRewardsAmount);
    fields("m_TxtResetTime", m_TxtResetTime);
}

void UIDailyQuestBonus::Setup() {
    sResetIn = GameData::Instance()->GetGameTextByID(Text::RESETS_IN);
    m_QuestList = Profile()->GetDailyQuests();
    m_Rewards = Profile()->GetDailyQuestBonusStreak();
    LoadProgress();
    LoadRewardInfo();
}

void UIDailyQuestBonus::LoadProgress() {
    m_TotalQuestFinsh = ClaimedQuests();
    // The bar takes a fraction: 3 claims give 3 * 0.125 = 0.375, and 8 fill it. The 8 in the text
    // is STEPS * QUESTS_PER_STEP written out, so a change to those constants must also reach
    // PROGRESS_PER_QUEST and both texts, here and in LoadProgressAfferClaimed.
    m_UIProgress->SetProgress(static_cast<float>(m_TotalQuestFinsh) * PROGRESS_PER_QUEST);
    m_UIProgress->SetTextProgress(fmt::format("{}/8", m_TotalQuestFinsh));
    ShowSteps(m_TotalQuestFinsh);
}

void UIDailyQuestBonus::ShowSteps(int n) {
    for (int step = 0; step < std::ssize(m_ObjFinishChecker); ++step) {
        // Marks are cumulative, at 2, 4, 6 and 8 claims: 5 claims light the first two and leave
        // the third dark.
        m_ObjFinishChecker[step]->SetActive(n >= (step + 1) * QUESTS_PER_STEP);
    }
}

void UIDailyQuestBonus::LoadRewardInfo() {
    const Ref<SpriteManager> sprites = SpriteManager::Instance();
    // Rewards, icons and labels are separate lists that may differ in length, hence a check for
    // each. A reward without an icon or label is still paid by CheckClaimReward.
    for (size_t i = 0; i < m_Rewards.size(); ++i) {
        if (i < m_ImgItemRewards.size()) m_ImgItemRewards[i]->SetSprite(sprites->GetItemSprite(m_Rewards[i].it));
        if (i < m_TxtItemRewardsAmount.size()) {
            m_TxtItemRewardsAmount[i]->SetText(std::to_string(m_Rewards[i].GetAmount()));
        }
    }
}

void UIDailyQuestBonus::OnUpdate() {
    m_TxtResetTime->SetText(sResetIn + ": " + Profile()->GetTimeToNewDay());
}

// The animated counterpart of LoadProgress, run on ON_CLAIM_QUEST. The text changes at once, while
// the marks and m_SaveTotal wait for the action handed to SetProgress. That action holds its own
// copy of n, so it shows the count this call read even if another claim follows. A count equal to
// m_SaveTotal has already been shown and is skipped.
void UIDailyQuestBonus::LoadProgressAfferClaimed() {
    const int n = ClaimedQuests();
    m_TotalQuestFinsh = n;
    if (n == 0) {
        ResetUI();
        return;
    }
    if (n == m_SaveTotal) return;
    m_UIProgress->SetTextProgress(fmt::format("{}/8", n));
    m_UIProgress->SetProgress(static_cast<float>(n) * PROGRESS_PER_QUEST, {this, [this, n] {
                                                                               m_SaveTotal = n;
                                                                               Log::Info("LoadProgress Bonusxxx");
                                                                               ShowSteps(n);
                                                                           }});
}

void UIDailyQuestBonus::ResetUI() {
    // Without this, a day that ended at 1 claim would make the next day's first claim look already
    // shown, and the bar would not move.
    m_SaveTotal = 0;
    m_UIProgress->ResetProgress(0);
    m_UIProgress->UpdateProgressBar(0);
    for (const Ref<Node>& mark : m_ObjFinishChecker) mark->SetActive(false);
}

void UIDailyQuestBonus::CheckClaimReward(int n) {
    // Lets through 2, 4, 6 and 8, which become steps 0 to 3, as in 6 / 2 - 1 = 2. An odd count
    // pays nothing, and 0 needs the lower bound because it passes the remainder test.
    if (n < QUESTS_PER_STEP || n > STEPS * QUESTS_PER_STEP || n % QUESTS_PER_STEP != 0) return;
    const size_t step = n / QUESTS_PER_STEP - 1;
    if (step >= m_Rewards.size()) return;
    const ItemPackage reward = m_Rewards[step];
    ProfileManager::ProcessItemPack(reward);
    ProfileManager::Instance()->SaveData(false);
    const Vec3 from = step < m_ImgItemRewards.size() ? m_ImgItemRewards[step]->Self().Position() : Self().Position();
    GameManager::Instance()->BlowRewardEffect(reward, reward.GetAmount(), from);
}

void UIDailyQuestTab::Describe(Fields& fields) {
    fields("m_UIDailyQuestParent", m_UIDailyQuestParent);
    fields("m_UIDailyQuestPrefab", m_UIDailyQuestPrefab);
    fields("m_DumpTab", m_DumpTab);
    fields("m_UIDailyQuestBonus", m_UIDailyQuestBonus);
}

void UIDailyQuestTab::OnCreate() {
    EventManager::StartListening(Event::ON_CLAIM_QUEST, this, &UIDailyQuestTab::OnClaimDailyQuest);
    EventManager::StartListening(Event::NEW_DAY, this, &UIDailyQuestTab::OnResetDailyQuest);
}

void UIDailyQuestTab::Setup() {
    const auto profile = Profile();
    m_QuestList = profile->GetDailyQuests();
    const int count = static_cast<int>(m_QuestList.size());
    m_UIDailyQuestPool.Init(count, m_UIDailyQuestPrefab, m_UIDailyQuestParent);
    for (int i = 0; i < m_UIDailyQuestPool.Count(); ++i) m_UIDailyQuestPool[i]->Self().SetActive(i < count);
    for (int i = 0; i < count; ++i) {
        const Ref<UIDailyQuest> row = m_UIDailyQuestPool[i];
        const auto& quest = m_QuestList[i];
        row->Setup(quest);
        // The lock goes by the place in the list, while IsOpen goes by the quest's iud. The two
        // must agree for the lock panel to match what OnClaim accepts.
        const bool isOpen = i < DailyQuestManager::FIRST_VIP_QUEST || profile->IsActiveLastQuest();
        row->SetLock(!isOpen);
        // Locked is tested first, so a locked quest goes to the end even when completed. From the
        // order claimed, completed, in progress, locked, the rows become completed, in progress,
        // claimed, locked.
        if (!isOpen) {
            row->Self().SetAsLastSibling();
        } else if (quest->IsClaimed()) {
            row->Self().SetAsLastSibling();
        } else if (quest->IsCompleted()) {
            row->Self().SetAsFirstSibling();
        }
    }
    // Moved only after the loop: where it shares the rows' parent, a row sent last later on would
    // land behind it.
    if (m_DumpTab) m_DumpTab->SetAsLastSibling();
    m_UIDailyQuestBonus->Setup();
}

void UIDailyQuestTab::OnClaimDailyQuest() {
    m_UIDailyQuestBonus->LoadProgressAfferClaimed();
}

void UIDailyQuestTab::OnQuestClaimed(int claimedBefore) {
    const int claimed = ClaimedQuests();
    if (claimed != claimedBefore) m_UIDailyQuestBonus->CheckClaimReward(claimed);
}

// The profile has drawn new quests: the rows take them up, so that none acts on yesterday's.
void UIDailyQuestTab::OnResetDailyQuest() {
    m_UIDailyQuestBonus->ResetUI();
    Setup();
}

}  // namespace qv
