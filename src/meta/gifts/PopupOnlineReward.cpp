/*
 * Shows the rewards for today's online time and pays each one when its time has been reached. The
 * popup makes a row for each package on its first Setup and refills the same rows afterwards. A
 * row asks the profile whether to show its button or its tick, and asks again on ONLINE_TIME_GOAL,
 * on NEW_DAY and after a claim. The row keeps no claimed flag of its own, so the profile alone
 * decides.
 */
#include "meta/gifts/PopupOnlineReward.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/registries/SpriteManager.h"
#include "core/utility/Utilss.h"
#include "data/GameData.h"
#include "engine/render/flat/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

std::shared_ptr<PlayerProfile> Profile() {
    return ProfileManager::MyProfile();
}

}  // namespace

REGISTER_COMPONENT(UIOnlineRewardItem);
REGISTER_COMPONENT(PopupOnlineReward);

void UIOnlineRewardItem::Describe(Fields& fields) {
    fields("m_ImgItem", m_ImgItem);
    fields("m_TxtAmount", m_TxtAmount);
    fields("m_TxtTime", m_TxtTime);
    fields("m_TxtClaim", m_TxtClaim);
    fields("m_BtnClaim", m_BtnClaim);
    fields("m_TickClaimed", m_TickClaimed);
}

void UIOnlineRewardItem::OnCreate() {
    // The rows are not tested each frame, so this event is what brings up the button when a goal
    // is reached while the popup is open.
    EventManager::StartListening(Event::ONLINE_TIME_GOAL, this, &UIOnlineRewardItem::CheckReward);
    // Today's claims are cleared at a new day, and the rows must not go on showing yesterday's ticks.
    EventManager::StartListening(Event::NEW_DAY, this, &UIOnlineRewardItem::CheckReward);
    GUIManager::AddClickEvent(m_BtnClaim, this, &UIOnlineRewardItem::OnClaim);
}

void UIOnlineRewardItem::Setup(const OnlineRewardPackage& pack) {
    m_ID = pack.id;
    m_RequiredTime = pack.requiredTime;
    m_Item = pack.item;
    m_TxtAmount->SetText("x" + std::to_string(m_Item.GetAmount()));
    m_TxtTime->SetText(Utilss::GetTimeStringFromSecond2(m_RequiredTime));
    if (m_ImgItem) m_ImgItem->SetSprite(SpriteManager::Instance()->GetItemSprite(m_Item.GetItemType()));
    m_TickClaimed->SetActive(false);
    // Comes last, as it tests the id and the time set above.
    CheckReward();
}

// A claimed row shows the tick, an unclaimed one whose time is reached shows the button, and one
// still waiting shows neither. For a goal of 600 seconds, 599 shows nothing and 600 shows the
// button.
void UIOnlineRewardItem::CheckReward() {
    // Id 0 marks a row that has no package yet: the listeners are bound in OnCreate, so an event
    // can arrive before Setup. A package must therefore not use 0 as its id.
    if (m_ID == 0) return;
    const auto profile = Profile();
    m_BtnClaim->Self().SetActive(false);
    const bool isClaimed = profile->IsClaimedOnlineRewards(m_ID);
    m_TickClaimed->SetActive(isClaimed);
    if (!isClaimed) m_BtnClaim->Self().SetActive(m_RequiredTime <= profile->GetCurrentOnlineTime());
}

// The button hides once it has paid, but a second tap can land first: the claim is tested again.
void UIOnlineRewardItem::OnClaim() {
    const auto profile = Profile();
    if (m_ID == 0 || profile->IsClaimedOnlineRewards(m_ID) || m_RequiredTime > profile->GetCurrentOnlineTime()) return;
    // Marked before it is paid, and saved after both, so the mark and the items go into the same
    // save.
    profile->ClaimOnlineReward(m_ID);
    ProfileManager::ProcessItemPack(m_Item);
    ProfileManager::Instance()->SaveData(false);
    CheckReward();
}

void PopupOnlineReward::Describe(Fields& fields) {
    fields("m_TxtTitle", m_TxtTitle);
    fields("m_TxtOnlineTime", m_TxtOnlineTime);
    fields("m_BtnClose", m_BtnClose);
    fields("m_RootOnlineItems", m_RootOnlineItems);
    fields("m_OnlineItemPrefab", m_OnlineItemPrefab);
    fields("sTitle", sTitle);
    fields("sTime", sTime);
}

void PopupOnlineReward::OnCreate() {
    const Ref<GameData> data = GameData::Instance();
    if (sTitle.empty()) sTitle = data->GetGameTextByID(Text::ONLINE_REWARD);
    if (sTime.empty()) sTime = data->GetGameTextByID(Text::ONLINE_TODAY);
    if (m_TxtTitle) m_TxtTitle->SetText(ToCapitals(sTitle));
    GUIManager::AddClickEvent(m_BtnClose, this, &PopupOnlineReward::OnClose);
    // Follows the texts above, because Setup ends by writing sTime to the screen.
    Setup();
}

void PopupOnlineReward::OnEnable() {
    // An enable that came before OnCreate would otherwise build the rows while sTime may still be
    // empty.
    if (m_IsInitUI) Setup();
}

void PopupOnlineReward::Setup() {
    const std::vector<OnlineRewardPackage>& packages = GameData::Instance()->GetOnlineRewardPackages();
    if (!m_IsInitUI) {
        m_IsInitUI = true;
        for (size_t i = 0; i < packages.size(); ++i) {
            const Ref<Node> row = m_OnlineItemPrefab.Instantiate(m_RootOnlineItems);
            row->SetLocalPosition(Vec3(0));
            row->SetLocalScale(1);
            m_OnlineRewardItems.push_back(row->GetComponent<UIOnlineRewardItem>());
        }
    }
    // Rows are made only on the first Setup, so the second bound keeps a longer list of packages
    // from running past them.
    for (size_t i = 0; i < packages.size() && i < m_OnlineRewardItems.size(); ++i) {
        m_OnlineRewardItems[i]->Setup(packages[i]);
    }
    UpdateCurrentTime();
}

void PopupOnlineReward::UpdateCurrentTime() {
    m_TxtOnlineTime->SetText(sTime + ": " + Utilss::GetTextCoolDown2(Profile()->GetCurrentOnlineTime()));
}

void PopupOnlineReward::OnUpdate() {
    UpdateCurrentTime();
}

// This is a plain Component and not a UICanvas, so closing just hides its node; the rows stay for
// the next enable.
void PopupOnlineReward::OnClose() {
    Self().SetActive(false);
}

}  // namespace qv
