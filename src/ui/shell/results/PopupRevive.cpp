/*
 * Runs a countdown in which a fallen hero can be revived for gems, for a video or, before the demo
 * tutorial is passed, for nothing. Setup starts the clock and OnUpdate runs it down; at 0 it takes
 * the same path as the skip button and the match is lost. IsPauseTime holds the clock during a
 * video, and IsUnlimitedTime switches it off altogether. Each way out tells the match first and
 * then closes the popup.
 */
#include "ui/shell/results/PopupRevive.h"

#include "core/text/Format.h"
#include "data/GameData.h"
#include "data/texts/FilledText.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/world/Animator.h"
#include "match/IngameManager.h"
#include "meta/adverts/RewardAdsManager.h"
#include "profile/ProfileManager.h"
#include "services/adverts/AdvertNetwork.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

// The counter loses 0.8 a second, so the default of 5 lasts 6.25 seconds.
constexpr float COUNTDOWN_RATE = 0.8f;
// By the time the skip button appears the counter has lost 2.5 * 0.8 = 2 and stands near 3.
constexpr float SKIP_DELAY = 2.5f;
/// A watched video pays a frame or two after it has closed.
constexpr float PAYOUT_SECONDS = 0.1f;

// The values of a room marker's parameter "state".
constexpr int ROOM_PASSED = 0;
constexpr int ROOM_OF_DEATH = 1;
constexpr int ROOM_AHEAD = -1;

}  // namespace

REGISTER_COMPONENT(PopupRevive);

void PopupRevive::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ButtonGemRevive", m_ButtonGemRevive);
    fields("m_ButtonWatchRevive", m_ButtonWatchRevive);
    fields("m_ButtonSkip", m_ButtonSkip);
    fields("m_ButtonFreeRevive", m_ButtonFreeRevive);
    fields("m_TextReviveTime", m_TextReviveTime);
    fields("m_TextReviveDescription", m_TextReviveDescription);
    fields("m_TextPrice", m_TextPrice);
    fields("m_PanelConsumeButton", m_PanelConsumeButton);
    fields("m_UIStagePointAnimators", m_UIStagePointAnimators);
    fields("m_ImageTimeCircle", m_ImageTimeCircle);
    fields("m_MaxReviveTime", m_MaxReviveTime);
    fields("m_RevivePrice", m_RevivePrice);
}

void PopupRevive::OnCreate() {
    Init(false);
    GUIManager::AddClickEvent(m_ButtonGemRevive, this, &PopupRevive::OnGemRevive);
    GUIManager::AddClickEvent(m_ButtonWatchRevive, this, &PopupRevive::OnWatchRevive);
    GUIManager::AddClickEvent(m_ButtonSkip, this, &PopupRevive::OnSkip);
    GUIManager::AddClickEvent(m_ButtonFreeRevive, this, &PopupRevive::OnFreeRevive);
    // Written once at creation; a price changed later would be charged but not shown.
    m_TextPrice->SetText(std::to_string(m_RevivePrice));

    // Whoever asked for a video is not told when it is closed early or breaks down.
    AdvertNetwork::Reports& video = Engine::Get<AdvertNetwork>().video;
    // A video watched to the end is also reported as closed, and its reward comes slightly later.
    // The clock therefore waits a moment before it runs on, or it could reach 0 and lose the match
    // just ahead of the revive.
    video.closed.Add(this, [this] { StartRoutine(ResumeAfterVideo()); });
    video.showFailed.Add(this, [this](const AdvertError&) { IsPauseTime = false; });
}

void PopupRevive::OnEnable() {
    IsPauseTime = false;
    IsUnlimitedTime = !ProfileManager::MyProfile()->IsPassedDemoTutorial();
    // An earlier opening may have left the button visible, so it is hidden again before its delay
    // starts.
    m_ButtonSkip->Self().SetActive(false);
    // The free button and the paid ones exclude each other. In the free case RevealSkip is not
    // started either, so reviving is the only button left.
    m_ButtonFreeRevive->Self().SetActive(IsUnlimitedTime);
    m_PanelConsumeButton->SetActive(!IsUnlimitedTime);
    m_TextReviveTime->Self().SetActive(!IsUnlimitedTime);
    if (!IsUnlimitedTime) StartRoutine(RevealSkip());
}

Routine PopupRevive::RevealSkip() {
    co_await Seconds(SKIP_DELAY);
    m_ButtonSkip->Self().SetActive(true);
}

Routine PopupRevive::ResumeAfterVideo() {
    co_await Seconds(PAYOUT_SECONDS);
    IsPauseTime = false;
}

void PopupRevive::OnUpdate() {
    // The check for 0 keeps the loss from being reported again in later frames, and the one for
    // fading keeps a popup that is closing after a revive from still losing the match.
    if (IsPauseTime || IsUnlimitedTime || m_ReviveTime <= 0 || IsFadingOut()) return;
    m_ReviveTime -= COUNTDOWN_RATE * Time::Delta();
    SetTimeCircle(m_ReviveTime);
}

void PopupRevive::Setup() {
    // Must come before SetTimeCircle, which fills the circle from this member and takes only the
    // text and the check for 0 from its argument. The maximum has to be above 0: it is the divisor
    // there, and a start at 0 would lose at once.
    m_ReviveTime = m_MaxReviveTime;
    SetTimeCircle(m_MaxReviveTime);
    UpdateReviveGemStatus();

    const Ref<IngameManager> match = IngameManager::Instance();
    const GameMode mode = GameManager::Instance()->GetGameMode();
    // The markers' common parent shows or hides the whole row, so the list must hold at least one
    // marker.
    m_UIStagePointAnimators.front()->Self().Parent()->SetActive(mode == GameMode::CAMPAIGN);
    if (mode == GameMode::CAMPAIGN) {
        ShowRooms(match->GetCurrentRoomID(), match->GetTotalRoom());
    } else if (mode == GameMode::ENDLESS) {
        m_TextReviveDescription->SetText(FilledText(Text::REVIVE_ENDLESS_STAGE, match->m_CurrentEndlessStateCount));
    }
}

void PopupRevive::ShowRooms(int room, int totalRooms) {
    for (int i = 0; i < std::ssize(m_UIStagePointAnimators); ++i) {
        const Ref<Animator> marker = m_UIStagePointAnimators[i];
        marker->Self().SetActive(i < totalRooms);
        // Rooms count from 1 and markers from 0, hence i + 1. In room 3 of 5 markers 0 and 1 are
        // passed, 2 is the room of death, 3 and 4 lie ahead, and further ones are hidden.
        marker->SetInteger("state", i + 1 < room ? ROOM_PASSED : i + 1 == room ? ROOM_OF_DEATH : ROOM_AHEAD);
    }
    // In the last room the number ahead is 0, so another text is used; in room 3 of 5 the number
    // is 2.
    const int text = room == totalRooms ? Text::REVIVE_LAST_ROOM : Text::REVIVE_ROOMS_AHEAD;
    m_TextReviveDescription->SetText(Format(GameData::Instance()->GetGameTextByID(text), totalRooms - room));
}

void PopupRevive::UpdateReviveGemStatus() {
    // OnGemRevive charges the price without asking again and relies on this button being disabled
    // when the gems fall short.
    m_ButtonGemRevive->SetInteractable(ProfileManager::MyProfile()->IsEnoughtGem(m_RevivePrice));
}

void PopupRevive::SetTimeCircle(float time) {
    m_ImageTimeCircle->SetFillAmount(m_ReviveTime / m_MaxReviveTime);
    m_TextReviveTime->SetText(std::to_string(ToInt(time)));
    if (time <= 0) OnSkip();
}

void PopupRevive::OnGemRevive() {
    ProfileManager::MyProfile()->ConsumeGem(m_RevivePrice);
    Revive();
}

void PopupRevive::OnWatchRevive() {
    // Set before the request: if the failure callback came back at once, setting it afterwards
    // would leave the clock stopped.
    IsPauseTime = true;
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::REVIVE,
                                                {this, [this] { OnWatchReviveSuccess(); }},
                                                {this, [this] { IsPauseTime = false; }});
}

void PopupRevive::Revive() {
    IngameManager::Instance()->Revive();
    OnClose();
}

void PopupRevive::OnSkip() {
    IngameManager::Instance()->LoseLevel();
    OnClose();
}

}  // namespace qv
