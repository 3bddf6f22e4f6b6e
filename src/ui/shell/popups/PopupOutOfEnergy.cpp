/*
 * Refills energy for gems or a watched video, and in a second popup gives a bonus box for a video.
 * The energy popup redraws its texts and buttons from the profile in OnUpdate, and its press
 * handlers test the profile again before acting. For videos, both popups pass OnWatchVideoSuccess
 * to RewardAdsManager as a callback, and the profile changes there, not at the press.
 */
#include "ui/shell/popups/PopupOutOfEnergy.h"

#include "core/events/EventManager.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/adverts/RewardAdsManager.h"
#include "meta/online/AnalysticManager.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

// How the analytics tell the two refills apart.
constexpr int BOUGHT_BY_VIDEO = 1;
constexpr int BOUGHT_BY_GEMS = 2;

}  // namespace

REGISTER_COMPONENT(PopupOutOfEnergy);
REGISTER_COMPONENT(PopupOfferVideo);

void PopupOutOfEnergy::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_TextTimeToNextAdd", m_TextTimeToNextAdd);
    fields("m_TextCurrentEnergy", m_TextCurrentEnergy);
    fields("m_ButtonWatch", m_ButtonWatch);
    fields("m_ButtonGem", m_ButtonGem);
    fields("m_GemPrice", m_GemPrice);
    fields("m_FullNote", m_FullNote);
    fields("m_NextAdd", m_NextAdd);
}

void PopupOutOfEnergy::OnCreate() {
    m_ID = UIID::POPUP_OUT_OF_ENERGY;
    Init(false);
    GUIManager::AddClickEvent(m_ButtonGem, this, &PopupOutOfEnergy::OnBuyEnergyByGem);
    GUIManager::AddClickEvent(m_ButtonWatch, this, &PopupOutOfEnergy::OnWatchVideo);
}

// A full store has no room for either refill, which would otherwise take the gems for nothing.
void PopupOutOfEnergy::OnUpdate() {
    const auto profile = ProfileManager::MyProfile();
    const bool isFull = profile->IsMaxEnergy();
    m_TextTimeToNextAdd->SetText(profile->GetTimeToNextAddEnergy());
    // These two nodes may be absent. The labels and buttons are used without a check, so they must
    // be set.
    if (m_NextAdd) m_NextAdd->SetActive(!isFull);
    if (m_FullNote) m_FullNote->SetActive(isFull);
    m_ButtonGem->SetInteractable(!isFull && profile->IsEnoughtGem(m_GemPrice));
    m_ButtonWatch->SetInteractable(!isFull);
    m_TextCurrentEnergy->SetText(std::to_string(profile->GetCurrentEnergy()));
}

void PopupOutOfEnergy::OnBuyEnergyByGem() {
    const auto profile = ProfileManager::MyProfile();
    // The button shows the state of the last OnUpdate, so room and gems are tested again before
    // paying. IsClosing keeps a second press from buying again while the popup goes away.
    if (IsClosing || profile->IsMaxEnergy() || !profile->IsEnoughtGem(m_GemPrice)) return;
    profile->ConsumeGem(m_GemPrice);
    profile->AddEnergyToMax();
    OnClose();
    AnalysticManager::Instance()->LogBuyEnergy(BOUGHT_BY_GEMS);
}

void PopupOutOfEnergy::OnWatchVideo() {
    if (IsClosing || ProfileManager::MyProfile()->IsMaxEnergy()) return;
    // Nothing is granted yet and the popup is not closed here; both happen in OnWatchVideoSuccess.
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::OUT_OF_ENERGY,
                                                {this, [this] { OnWatchVideoSuccess(); }});
}

void PopupOutOfEnergy::OnWatchVideoSuccess() {
    // A video adds the fixed VIDEO_ENERGY, 10, whereas gems fill the store to its maximum.
    ProfileManager::MyProfile()->AddEnergy(VIDEO_ENERGY, true);
    OnClose();
    AnalysticManager::Instance()->LogBuyEnergy(BOUGHT_BY_VIDEO);
}

void PopupOfferVideo::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("IsConsume", IsConsume);
}

void PopupOfferVideo::Expose(Operations& operations) {
    UICanvas::Expose(operations);
    // OnCreate adds no click handler for this popup, so this named operation is how a button can
    // reach OnWatchVideo.
    operations("OnWatchVideo", [this] { OnWatchVideo(); });
}

// The popup closes at once; the reward comes when the video has been watched.
void PopupOfferVideo::OnWatchVideo() {
    if (IsClosing) return;
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::WIN_BOX,
                                                {this, [this] { OnWatchVideoSuccess(); }});
    OnClose();
}

void PopupOfferVideo::OnWatchVideoSuccess() {
    Log::Info("Watch success");
    const auto profile = ProfileManager::MyProfile();
    // The win box is used up here rather than at the press, so asking for a video costs nothing by
    // itself. The end-of-game reward below is consumed whatever IsConsume says.
    if (IsConsume) profile->ConsumeWinningBox();
    profile->ConsumeEndGameReward();
    GameManager::Instance()->OnOpenBoxVideoReward(BoxType::VIDEO);
    // Raised last, so that listeners find the profile already changed and the box already
    // requested.
    EventManager::TriggerEvent(Event::OPEN_BOX_SUCCESS);
}

}  // namespace qv
