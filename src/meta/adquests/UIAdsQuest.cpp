/*
 * Shows one advert quest and carries it from watching to claiming. Setup draws the whole tile from
 * the quest, and it runs again after a counted video, after a claim and on the QUEST_READY event;
 * between those calls only the waiting time is refreshed. A video moves the quest on through
 * Collect and Consume, and a claim pays out its rewards. Both save the profile before the tile is
 * redrawn.
 */
#include "meta/adquests/UIAdsQuest.h"

#include <fmt/format.h>

#include "core/events/EventManager.h"
#include "core/registries/SoundManager.h"
#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/adverts/RewardAdsManager.h"
#include "meta/boxes/PopupBox.h"
#include "meta/online/AnalysticManager.h"
#include "profile/ProfileManager.h"
#include "profile/adverts/AdsQuest.h"
#include "ui/equipment/widgets/UIItemReward.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {
namespace {

constexpr const char* QUEST_READY = "UAds";

std::string TextOf(int id) {
    return GameData::Instance()->GetGameTextByID(id);
}

}  // namespace

REGISTER_COMPONENT(UIAdsQuest);

void UIAdsQuest::Describe(Fields& fields) {
    fields("m_UIItemReward", m_UIItemReward);
    fields("m_AdsType", m_AdsType);
    fields("m_TextWaitingTime", m_TextWaitingTime);
    fields("m_TextLimit", m_TextLimit);
    fields("m_TextDescription", m_TextDescription);
    fields("m_UIProgressBar", m_UIProgressBar);
    fields("m_PanelWaiting", m_PanelWaiting);
    fields("m_Ticked", m_Ticked);
    fields("m_ButtonWatch", m_ButtonWatch);
    fields("m_ButtonClaim", m_ButtonClaim);
}

void UIAdsQuest::OnCreate() {
    GUIManager::AddClickEvent2(m_ButtonWatch, {this, [this] { OnWatch(); }});
    GUIManager::AddClickEvent2(m_ButtonClaim, {this, [this] { OnClaim(); }});
    EventManager::StartListening(QUEST_READY, this, &UIAdsQuest::SetupAgain);
}

void UIAdsQuest::SetupAgain() {
    // The event may come before a quest is set. Setup takes its pointer by value, so passing the
    // member hands over a copy and the quest stays held.
    if (m_AdsQuest) Setup(m_AdsQuest);
}

void UIAdsQuest::Setup(std::shared_ptr<AdsQuest> quest) {
    m_AdsQuest = std::move(quest);
    // Without a quest the tile keeps its last look, and the handlers below do nothing.
    if (!m_AdsQuest) return;
    const AdsQuest& q = *m_AdsQuest;
    m_TextDescription->SetText(TextOf(Text::END_BONUS_OFFER));
    m_UIItemReward->Setup(q.GetRewards());

    // A goal of one video needs no bar; a goal of 3, say, shows the progress and its text.
    const bool showsProgress = q.GetGoal() != 1;
    m_UIProgressBar->Self().SetActive(showsProgress);
    if (showsProgress) {
        m_UIProgressBar->SetProgress(q.GetProgress());
        m_UIProgressBar->SetTextProgress(q.GetProgressString());
    }
    m_TextLimit->Self().SetActive(!q.IsUnlimited());
    if (!q.IsUnlimited()) m_TextLimit->SetText(fmt::format("{} {}", TextOf(Text::DAILY_LIMIT), q.GetLimitProgress()));

    bool claim = false, watch = false, waiting = false, ticked = false;
    // The first test that holds decides, so exactly one of the four is shown. A reward ready to
    // claim comes first, and so stays claimable even when the daily limit is reached or a wait is
    // running.
    if (q.IsGoodToClaim()) {
        claim = true;
    } else if (q.IsLimited()) {
        ticked = true;
        // Hides the bar again for a quest with a larger goal, which was switched on above.
        m_UIProgressBar->Self().SetActive(false);
    } else if (q.IsWaiting()) {
        waiting = true;
    } else {
        watch = true;
    }
    m_ButtonClaim->Self().SetActive(claim);
    m_ButtonWatch->Self().SetActive(watch);
    m_PanelWaiting->SetActive(waiting);
    m_Ticked->SetActive(ticked);
}

void UIAdsQuest::OnUpdate() {
    // Changes the text alone. The waiting panel itself gives way only when Setup next runs.
    if (m_AdsQuest && m_AdsQuest->IsWaiting()) m_TextWaitingTime->SetText(m_AdsQuest->GetRemainingTime());
}

void UIAdsQuest::OnWatch() {
    if (!m_AdsQuest || !m_AdsQuest->IsReadyToWatch()) return;
    RewardAdsManager::Instance()->ShowRewardAds(m_AdsType, {this, [this] { OnWatchSuccess(); }});
}

// The advert service may report one video twice; the quest's wait makes the second report count for nothing.
void UIAdsQuest::OnWatchSuccess() {
    // The quest may have changed while the video played, so the tap's test is repeated here, and a
    // reward not yet claimed blocks further counting.
    if (!m_AdsQuest || !m_AdsQuest->IsReadyToWatch() || m_AdsQuest->IsGoodToClaim()) return;
    ProfileManager::MyProfile()->NotifyMission(MissionTargetID::WATCH_VIDEO, "1");
    m_AdsQuest->Collect();
    m_AdsQuest->Consume();
    ProfileManager::Instance()->SaveData(false);
    Setup(m_AdsQuest);
}

void UIAdsQuest::OnClaim() {
    if (!m_AdsQuest || !m_AdsQuest->IsGoodToClaim()) return;
    SoundManager::Instance()->PlayEffect(PlayEffectType::OPEN_REWAWRD);
    // Held as a copy, because the reward effect still needs it after Claim and Setup have run.
    const ItemPackage reward = m_AdsQuest->GetRewards();
    const bool isBox = m_AdsType == WatchVideoRewardType::NORMAL_BOX;
    // A normal box is not paid out here: ProcessReward opens it in the box popup instead.
    if (!isBox) ProfileManager::ProcessItemPack(reward);
    m_AdsQuest->Claim();
    ProfileManager::Instance()->SaveData(false);
    Setup(m_AdsQuest);
    if (!isBox) {
        GameManager::Instance()->BlowRewardEffect(reward, reward.GetAmount(), m_ButtonClaim->Self().Position());
        if (m_AdsType == WatchVideoRewardType::ADS_EPIC_BOX) AnalysticManager::Instance()->LogClaimAdsEpicBox();
    }
    // Called for every type, but does something only for a normal box, after the claim has been
    // saved.
    ProcessReward();
}

void UIAdsQuest::ProcessReward() {
    if (m_AdsType != WatchVideoRewardType::NORMAL_BOX) return;
    const Ref<GUIManager> screens = GUIManager::Instance();
    const Ref<PopupBox> box = screens->GetUICanvasByID<PopupBox>(UIID::POPUP_BOX);
    if (!box) return;
    box->SetupVideoBox(BoxType::NORMAL);
    screens->ShowUIPopup(box, false);
    box->StartOpen(BoxType::NORMAL, true);
}

}  // namespace qv
