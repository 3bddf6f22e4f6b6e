/*
 * Takes the price of a loot box, be it an owned box, gems or a watched video, and then has
 * PopupBox open it. UIButtonBox holds what the buttons share: the click, the look of the owned
 * count and the payment in gems. Payment always comes before StartOpen or StartOpenX10, which
 * charge nothing themselves, and a false from PayGems ends the tap with nothing opened. With
 * IsOutSide set, the normal, epic and legend buttons charge nothing and just show the inner panel.
 */
#include "meta/boxes/UIButtonBox.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/adverts/RewardAdsManager.h"
#include "meta/boxes/PopupBox.h"
#include "profile/ProfileManager.h"
#include "profile/adverts/AdsQuest.h"
#include "ui/shell/GUIManager.h"

namespace qv {

REGISTER_COMPONENT(UIButtonBoxNormal);
REGISTER_COMPONENT(UIButtonBoxEpic);
REGISTER_COMPONENT(UIButtonBoxLegend);
REGISTER_COMPONENT(UIButtonBoxVideo);
REGISTER_COMPONENT(UIButtonX10);

void UIButtonBox::Describe(Fields& fields) {
    fields("IsOutSide", IsOutSide);
    fields("m_Button", m_Button);
    fields("m_TextAmount", m_TextAmount);
    fields("m_PanelOpen", m_PanelOpen);
    fields("m_PanelOpenByGem", m_PanelOpenByGem);
    fields("IsShowAmount", IsShowAmount);
    fields("m_PopupBox", m_PopupBox);
}

void UIButtonBox::OnFirstFrame() {
    GUIManager::AddClickEvent(m_Button, this, &UIButtonBox::OpenBox);
}

void UIButtonBox::ShowOwned(int owned, const std::string& amountText) {
    if (m_TextAmount) {
        // With none owned the count is hidden unless IsShowAmount is set. The two panels below
        // exclude each other: 0 owned shows the gem price, 1 or more shows the plain open.
        m_TextAmount->Self().SetActive(IsShowAmount || owned > 0);
        m_TextAmount->SetText(amountText);
    }
    if (m_PanelOpen) m_PanelOpen->SetActive(owned > 0);
    if (m_PanelOpenByGem) m_PanelOpenByGem->SetActive(owned <= 0);
}

// True means the gems are already gone, so the caller must go on to open. False means the balance
// is untouched and the message is up.
bool UIButtonBox::PayGems(int gems) {
    const auto profile = ProfileManager::MyProfile();
    if (!profile->IsEnoughtGem(gems)) {
        m_PopupBox->ShowOutOfGem();
        return false;
    }
    m_PopupBox->Deactive3DObject(true);
    profile->ConsumeGem(gems);
    return true;
}

void UIButtonBoxNormal::Describe(Fields& fields) {
    UIButtonBox::Describe(fields);
    fields("m_TxtTimeRefill", m_TxtTimeRefill);
}

void UIButtonBoxNormal::UpdateLook() {
    const auto profile = ProfileManager::MyProfile();
    if (m_TxtTimeRefill) m_TxtTimeRefill->SetText(profile->GetLootBoxVideoCoolDown());
    ShowOwned(profile->GetBoxNormalAmount(), std::to_string(profile->GetBoxNormalAmount()));
}

void UIButtonBoxNormal::OpenBox() {
    if (IsOutSide) return m_PopupBox->OpenInner(BoxType::NORMAL);
    const auto profile = ProfileManager::MyProfile();
    // An owned box is spent first; the 50 gems are asked for only when the profile has none to
    // open.
    if (profile->CanOpenNormalBox()) {
        profile->ConsumeBoxNormal(1);
    } else if (!PayGems(PopupBox::NORMAL_BOX_GEMS)) {
        return;
    }
    // False keeps the screen up afterwards: the back button returns to the cards.
    m_PopupBox->StartOpen(BoxType::NORMAL, false);
}

void UIButtonBoxEpic::UpdateLook() {
    const int owned = ProfileManager::MyProfile()->GetBoxEpicAmount();
    ShowOwned(owned, std::to_string(owned));
}

void UIButtonBoxEpic::OpenBox() {
    if (IsOutSide) return m_PopupBox->OpenInner(BoxType::EPIC);
    const auto profile = ProfileManager::MyProfile();
    if (profile->CanOpenEpicBox()) {
        profile->ConsumeBoxEpic(1);
    } else if (!PayGems(PopupBox::EPIC_BOX_GEMS)) {
        return;
    }
    m_PopupBox->StartOpen(BoxType::EPIC, false);
}

void UIButtonBoxLegend::Describe(Fields& fields) {
    UIButtonBox::Describe(fields);
    fields("m_TextKeyAmount", m_TextKeyAmount);
}

void UIButtonBoxLegend::UpdateLook() {
    const auto profile = ProfileManager::MyProfile();
    if (m_TextAmount) m_TextAmount->SetText(fmt::format("x{}", profile->GetBoxLegendAmount()));
    if (m_TextKeyAmount) m_TextKeyAmount->SetText(fmt::format("x{}", profile->GetBoxLegendKeyAmount()));
    // Outside, the button only leads to the panel, so it stays live without a box to open.
    m_Button->SetInteractable(IsOutSide || profile->CanOpenLegendBox());
}

void UIButtonBoxLegend::OpenBox() {
    if (IsOutSide) return m_PopupBox->OpenInner(BoxType::LEGEND);
    const auto profile = ProfileManager::MyProfile();
    // A legend box has no gem price, so without one the tap simply ends.
    if (!profile->CanOpenLegendBox()) return;
    profile->ConsumeBoxLegend(1);
    m_PopupBox->StartOpen(BoxType::LEGEND, false);
}

void UIButtonBoxVideo::Describe(Fields& fields) {
    UIButtonBox::Describe(fields);
    fields("m_TxtTimeRefill", m_TxtTimeRefill);
}

void UIButtonBoxVideo::UpdateLook() {
    const auto video = ProfileManager::MyProfile()->GetAdsQuestNormalBox();
    const bool isWaiting = video && video->IsWaiting();
    if (m_TxtTimeRefill) m_TxtTimeRefill->SetText(isWaiting ? video->GetRemainingTime() : "");
    // Without a quest the button is dead and the time is blank; the time shows only while the
    // quest waits.
    m_Button->SetInteractable(video && video->IsReadyToWatch());
}

void UIButtonBoxVideo::OpenBox() {
    const auto video = ProfileManager::MyProfile()->GetAdsQuestNormalBox();
    if (!video || !video->IsReadyToWatch()) return;
    // No failure action is passed, so a missing or abandoned video leaves the quest and the boxes
    // as they were.
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::NORMAL_BOX,
                                                {this, [this] { OnWatchVideoSuccess(); }});
}

// The advert service may report one video twice; the quest's wait makes the second report open nothing.
void UIButtonBoxVideo::OnWatchVideoSuccess() {
    const auto profile = ProfileManager::MyProfile();
    // Looked up again rather than captured at the tap, so the test sees the state at the end of
    // the video.
    const auto video = profile->GetAdsQuestNormalBox();
    if (!video || !video->IsReadyToWatch()) return;
    profile->ConsumeLootBoxVideo();
    // Opened as NORMAL, so it draws normal rewards in the normal panel; the VIDEO type belongs to
    // the box after a game.
    m_PopupBox->StartOpen(BoxType::NORMAL, false);
    video->Collect();
    video->Consume();
    video->Claim();
}

void UIButtonX10::Describe(Fields& fields) {
    UIButtonBox::Describe(fields);
    fields("type", type);
    fields("isGem", isGem);
}

// Ten cost as much as nine: 450 gems against 10 × 50 = 500, and 2700 against 10 × 300 = 3000.
int UIButtonX10::PriceOf(BoxType type) {
    switch (type) {
        case BoxType::NORMAL: return PopupBox::NORMAL_X10_GEMS;
        case BoxType::EPIC: return PopupBox::EPIC_X10_GEMS;
        default: return 0;
    }
}

void UIButtonX10::OpenBox() {
    const auto profile = ProfileManager::MyProfile();
    // Owned boxes are spent and opened at once, while the gem path asks for confirmation first.
    if (!isGem) {
        const int owned = type == BoxType::NORMAL ? profile->GetBoxNormalAmount()
                          : type == BoxType::EPIC ? profile->GetBoxEpicAmount()
                                                  : profile->GetBoxLegendAmount();
        // The button greys out below ten, but a tap of the same frame may come first.
        if (owned < PopupBox::BOXES_AT_ONCE) return;
        switch (type) {
            case BoxType::NORMAL: profile->ConsumeBoxNormal(PopupBox::BOXES_AT_ONCE); break;
            case BoxType::EPIC: profile->ConsumeBoxEpic(PopupBox::BOXES_AT_ONCE); break;
            default: profile->ConsumeBoxLegend(PopupBox::BOXES_AT_ONCE); break;
        }
        return m_PopupBox->StartOpenX10(type);
    }
    // Tested before the question, so that a player short of gems gets the message at once.
    if (!profile->IsEnoughtGem(PriceOf(type))) return m_PopupBox->ShowOutOfGem();
    // Hidden while the question covers the screen; both answers bring the models back.
    m_PopupBox->Deactive3DObject(false);
    GUIManager::Instance()->ShowConfirmConsumeGem({this, [this] { OnConfirmGem(); }},
                                                  {this, [this] { m_PopupBox->Deactive3DObject(true); }});
}

// The balance may have changed while the question was open: it is tested again before anything is opened.
void UIButtonX10::OnConfirmGem() {
    m_PopupBox->Deactive3DObject(true);
    // Tests and takes the gems in one step. If they no longer suffice, ShowOutOfGem hides the
    // models again for its own message.
    if (!PayGems(PriceOf(type))) return;
    m_PopupBox->StartOpenX10(type);
}

}  // namespace qv
