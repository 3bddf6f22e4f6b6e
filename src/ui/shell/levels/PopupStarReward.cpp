/*
 * Lists the star milestones and pays out their rewards. PopupStarReward builds one row per
 * milestone on its first frame, and each row keeps its own copy of the milestone. From then on the
 * rows read the profile every frame, so a claim or a new star shows up without any refresh call. A
 * claim goes from the row's button to the profile, then to the item grants, and last to the reward
 * window.
 */
#include "ui/shell/levels/PopupStarReward.h"

#include "data/GameData.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/widgets/UIItemReward.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {

REGISTER_COMPONENT(UIItemStarReward);
REGISTER_COMPONENT(PopupStarReward);

void UIItemStarReward::Describe(Fields& fields) {
    fields("m_ButtonClaim", m_ButtonClaim);
    fields("m_Ticker", m_Ticker);
    fields("m_TextClaim", m_TextClaim);
    fields("m_UIItem", m_UIItem);
    fields("m_Parent", m_Parent);
    fields("m_TotalStar", m_TotalStar);
    fields("Blocker", Blocker);
    fields("m_UIProgressValue", m_UIProgressValue);
}

void UIItemStarReward::OnFirstFrame() {
    GUIManager::AddClickEvent(m_ButtonClaim, this, &UIItemStarReward::OnClaim);
}

// Meant to be called once per row: the reward cells are added under m_Parent and earlier ones
// aren't removed. Storing the milestone in src is also what switches OnUpdate and OnClaim on, as
// both do nothing while it is empty.
void UIItemStarReward::Setup(const StarRewardConfig& milestone) {
    src = milestone;
    m_TotalStar->SetText(std::to_string(milestone.m_StarRequired));
    for (const ItemPackage& item : milestone.m_Reward) {
        const Ref<Node> cell = m_UIItem.Instantiate(m_Parent);
        cell->SetActive(true);
        cell->SetLocalPosition(Vec3(0));
        cell->SetLocalScale(1);
        cell->GetComponent<UIItemReward>()->Setup(item);
    }
}

void UIItemStarReward::OnUpdate() {
    if (!src) return;
    const auto profile = ProfileManager::MyProfile();
    const bool isClaimed = profile->IsClaimedStarReward(src->m_Id);
    m_Ticker->SetActive(isClaimed);
    Blocker->SetActive(isClaimed);
    m_TextClaim->SetActive(!isClaimed);
    m_ButtonClaim->SetInteractable(profile->IsGoodToClaimStarReward(*src));

    // The block to hide sits two levels above the bar itself, so this depends on how the row's
    // nodes are nested.
    const Ref<Node> progressBlock = m_UIProgressValue->Self().Parent()->Parent();
    // Only the milestone right after the last one recorded shows progress, which relies on ids
    // that rise by one. If the last id is 2, the row with id 3 shows the bar.
    const bool isNext = src->m_Id == profile->GetLastStarRewardID() + 1;
    progressBlock->SetActive(isNext);
    if (!isNext) return;
    const int total = profile->GetTotalStars();
    // The cast keeps the division from being done in whole numbers: 7 stars of 10 give 0.7 and the
    // text "7/10". A milestone that needs no stars counts as full, which also avoids dividing by
    // zero.
    m_UIProgressValue->SetProgress(src->m_StarRequired > 0 ? static_cast<float>(total) / src->m_StarRequired : 1.f);
    m_UIProgressValue->SetTextProgress(fmt::format("{}/{}", total, src->m_StarRequired));
}

// The button is usable only while the milestone is ready, and a closing popup takes no taps.
void UIItemStarReward::OnClaim() {
    const auto profile = ProfileManager::MyProfile();
    if (!src || !profile->IsGoodToClaimStarReward(*src)) return;
    // The claim is recorded before the items are granted, and the window afterwards shows the same
    // list that was granted.
    profile->ClaimStarReward(src->m_Id);
    for (const ItemPackage& item : src->m_Reward) ProfileManager::ProcessItemPack(item);
    GameManager::Instance()->ShowRewardPackage(
        RewardPackage(GameData::Instance()->GetGameTextByID(Text::REWARD_MESSAGE), "Star Reward Success",
                      src->m_Reward),
        0);
}

void PopupStarReward::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_UIItem", m_UIItem);
    fields("m_Panrent", m_Panrent);
    fields("m_TotalStar", m_TotalStar);
}

void PopupStarReward::OnCreate() {
    m_ID = UIID::POPUP_STARREWARD;
    Init(false);
}

void PopupStarReward::OnFirstFrame() {
    LoadQuest();
    UICanvas::OnFirstFrame();
}

void PopupStarReward::OnUpdate() {
    m_TotalStar->SetText(std::to_string(ProfileManager::MyProfile()->GetTotalStars()));
}

// Adds rows without clearing old ones, so a second call would list each milestone twice.
void PopupStarReward::LoadQuest() {
    for (const StarRewardConfig& milestone : GameData::Instance()->GetStarRewardData()) {
        m_UIItem.Make<UIItemStarReward>(m_Panrent)->Setup(milestone);
    }
}

}  // namespace qv
