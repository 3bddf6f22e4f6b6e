/*
 * Runs the victory screen: it counts up the results, offers a box and leads the player on to the
 * menu, a replay or the next choice. Setup stores the totals and resets the box before OnEnable
 * starts the routines that use them. OnUpdate keeps the box panel in step with the day's count. On
 * the way out, rating, bonus and interstitial are tried in turn, and the first that shows takes
 * over the job of leading on.
 */
#include "ui/shell/results/PopupWinLevel.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/utility/Utilss.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/IngameManager.h"
#include "profile/ProfileManager.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/equipment/heroes/UICharacterProfile.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/levels/PopupSelectLevel.h"
#include "ui/shell/modes/PopupTower.h"
#include "ui/shell/popups/PopupOutOfEnergy.h"
#include "ui/shell/popups/PopupSettings.h"
#include "ui/shell/results/MatchResult.h"
#include "ui/shell/results/PopupEndgameReward.h"
#include "ui/shell/results/UIEndGameHeroDetails.h"
#include "ui/shell/results/UIEndgameRewards.h"

namespace qv {
namespace {

constexpr float BUTTONS_DELAY = 2;
constexpr float TUTORIAL_DELAY = 0.1f;
/// The count-ups move by this share of their total, in per cent, each frame.
constexpr int COUNT_STEP_PERCENT = 5;
// The rating can be offered after levels 5, 10, 15 and so on.
constexpr int RATING_LEVELS = 5;
constexpr int DAILY_WIN_BOXES = 5;
/// After the first pass of these, the player is sent home to see what opened.
constexpr int FIRST_LEVEL = 1;
constexpr int LAST_LEVEL_OF_WORLD = 20;

constexpr int CLOSED_BOX = 0;
constexpr int OPENED_BOX = 1;

}  // namespace

REGISTER_COMPONENT(PopupWinLevel);

void PopupWinLevel::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_TextResult", m_TextResult);
    fields("m_BoxHaloFx", m_BoxHaloFx);
    fields("m_TextLevel", m_TextLevel);
    fields("m_TextEXP", m_TextEXP);
    fields("m_TextTime", m_TextTime);
    fields("m_TextKillPer", m_TextKillPer);
    fields("m_TextWinningBoxTime", m_TextWinningBoxTime);
    fields("m_TextRemainningWinBox", m_TextRemainningWinBox);
    fields("m_PanelSummary", m_PanelSummary);
    fields("m_UICharacterProfile", m_UICharacterProfile);
    fields("m_UIEndGameHeroDetails", m_UIEndGameHeroDetails);
    fields("m_UIEndGameRewards", m_UIEndGameRewards);
    fields("m_PanelTimeToNextBox", m_PanelTimeToNextBox);
    fields("m_PanelOpenBox", m_PanelOpenBox);
    fields("m_PanelButton", m_PanelButton);
    fields("m_ImagePremium", m_ImagePremium);
    fields("m_PanelBoxAmount", m_PanelBoxAmount);
    fields("m_ImageVideoBox", m_ImageVideoBox);
    fields("m_ButtonNext", m_ButtonNext);
    fields("m_ButtonReplay", m_ButtonReplay);
    fields("m_ButtonHome", m_ButtonHome);
    fields("m_ButtonAdsWinBox", m_ButtonAdsWinBox);
    fields("m_OpenPrompt", m_OpenPrompt);
    fields("m_VideoBoxSprites", m_VideoBoxSprites);
    fields("m_FreeAds", m_FreeAds);
    fields("m_NonFreeAds", m_NonFreeAds);
}

void PopupWinLevel::OnCreate() {
    m_ID = UIID::POPUP_WIN_LEVEL;
    Init(false);
    GUIManager::AddClickEvent(m_ButtonReplay, this, &PopupWinLevel::OnReplay);
    GUIManager::AddClickEvent(m_ButtonNext, this, &PopupWinLevel::OnNext);
    GUIManager::AddClickEvent(m_ButtonHome, {this, [this] { OnHome(false); }});
    GUIManager::AddClickEvent(m_ButtonAdsWinBox, this, &PopupWinLevel::OnWatchAdsWinBox);
    // The box is marked as opened by this event, so the popup does not need to know who raised it.
    EventManager::StartListening(Event::OPEN_BOX_SUCCESS, this, &PopupWinLevel::OnOpenWinBoxSuccess);
}

void PopupWinLevel::Setup(int level, int time, int killPercent, int exp, bool isFirstPass) {
    IsFirstPass = isFirstPass;
    // A first pass brings a box of its own, so the day's count is of no interest then.
    m_PanelBoxAmount->SetActive(!isFirstPass);
    m_Level = level;
    // The popup can be set up again, and a flag left from the last victory would keep the new box
    // shut off.
    isOpenedBox = false;

    // The number means whatever the mode counts, and the word in front of it follows the mode. A
    // boss fight has neither and keeps the label as it is.
    switch (GameManager::Instance()->GetGameMode()) {
        case GameMode::CAMPAIGN:
        case GameMode::TOWER: m_TextLevel->SetText(MatchResult::Numbered(Text::LEVEL, level)); break;
        case GameMode::ENDLESS: m_TextLevel->SetText(MatchResult::Numbered(Text::STAGE, level)); break;
        case GameMode::BOSS: break;
    }

    // Only stored here; the labels start at zero and CountResults brings them up to these totals.
    m_TotalTime = time;
    m_TotalKillPer = killPercent;
    m_TextTime->SetText(Utilss::GetTimeString(0));
    m_TextKillPer->SetText("0%");
    m_PanelSummary->SetActive(true);
    MatchResult::FillHeroCard(m_UICharacterProfile);
    Log::Info("Exp {}", exp);
    m_TextEXP->SetText(fmt::format("+{}", exp));

    const auto profile = ProfileManager::MyProfile();
    m_ImageVideoBox->SetSprite(m_VideoBoxSprites[CLOSED_BOX]);
    m_FreeAds->SetActive(profile->IsFirstWatchVideo());
    m_NonFreeAds->SetActive(!profile->IsFirstWatchVideo());
    // Hidden until RevealButtons shows them, so the player cannot leave in the first moments.
    m_PanelButton->SetActive(false);
    m_ImagePremium->SetActive(profile->IsPremiumMember());
}

void PopupWinLevel::SetupRewards(const std::vector<ItemPackage>& rewards) {
    m_UIEndGameRewards->Setup(rewards);
}

void PopupWinLevel::OnEnable() {
    const auto profile = ProfileManager::MyProfile();
    if (!profile->IsTutorialPassed(TutorialType::FirstOpenVideoBox)) StartRoutine(PointAtBox());
    // Having passed either tutorial is enough to drop the pointer to the next button.
    if (!profile->IsTutorialPassed(TutorialType::WinNext) && !profile->IsTutorialPassed(TutorialType::InventoryTab)) {
        StartRoutine(PointAtNext());
    }
    // The buttons and the count-up run side by side: the buttons appear after their delay even if
    // the numbers are still moving.
    StartRoutine(RevealButtons());
    StartRoutine(CountResults());
}

Routine PopupWinLevel::PointAtBox() {
    co_await Seconds(TUTORIAL_DELAY);
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        tutorial->TryTriggerTutorial(TutorialType::FirstOpenVideoBox);
    }
}

// After the first box, the first victory leads to the menu, where the tutorial goes on.
Routine PopupWinLevel::PointAtNext() {
    // The pointer needs the box opened, the buttons visible and no other popup on top. If the box
    // is never opened the routine just keeps waiting.
    co_await Until([this] {
        return isOpenedBox && m_PanelButton->IsActive() && GUIManager::Instance()->GetCurrentPopup().Get() == this;
    });
    co_await Seconds(TUTORIAL_DELAY);
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        tutorial->TryTriggerTutorial(TutorialType::WinNext);
    }
}

Routine PopupWinLevel::RevealButtons() {
    co_await Seconds(BUTTONS_DELAY);
    m_PanelButton->SetActive(true);
}

Routine PopupWinLevel::CountResults() {
    // One after the other: the kill share stays at 0% until the time has finished counting.
    co_await CountUp(m_TextTime, m_TotalTime, [](int seconds) { return Utilss::GetTimeString(seconds); });
    co_await CountUp(m_TextKillPer, m_TotalKillPer, [](int percent) { return fmt::format("{}%", percent); });
}

// The parameters are taken by value because the routine lives on over many frames, when references
// to the caller's temporaries would no longer hold.
Routine PopupWinLevel::CountUp(Ref<Label> label, int total, std::function<std::string(int)> textOf) {
    // The step is at least 1, or small totals would never advance: 15 * 5 = 75 is under 100 and
    // gives 1, while 90 * 5 / 100 gives 4.
    const int step = total * COUNT_STEP_PERCENT < 100 ? 1 : total * COUNT_STEP_PERCENT / 100;
    int shown = 0;
    for (; shown <= total; shown += step) {
        label->SetText(textOf(shown));
        co_await EndOfFrame();
    }
    // The loop ends past the total, so the last text is cut back to it. With a total of 90 the
    // steps show 0, 4 and so on up to 88, shown ends at 92, and the label gets 90.
    label->SetText(textOf(std::min(shown, total)));
}

bool PopupWinLevel::HasBox() const {
    // A first pass has its box even when the day's count is used up.
    return ProfileManager::MyProfile()->GetRemainingWinningBox() > 0 || IsFirstPass;
}

void PopupWinLevel::OnUpdate() {
    // Asked anew each frame, because the count can change while the screen is open: the wait may
    // end, or a box may be taken.
    const bool hasBox = HasBox();
    m_PanelTimeToNextBox->SetActive(!hasBox);
    m_PanelOpenBox->SetActive(hasBox);
    const auto profile = ProfileManager::MyProfile();
    if (hasBox) {
        // The button stays visible after opening but takes no more presses, so the same victory
        // gives no second box.
        m_ButtonAdsWinBox->SetInteractable(!isOpenedBox);
        m_OpenPrompt->SetActive(!isOpenedBox);
    } else {
        m_TextWinningBoxTime->SetText(profile->GetNextTimeToWinningBoxReady());
    }
    m_TextRemainningWinBox->SetText(fmt::format("{}/{}", profile->GetRemainingWinningBox(), DAILY_WIN_BOXES));
}

void PopupWinLevel::OnClose() {
    // Closed twice (a back press while it fades), it would lead on twice.
    if (IsClosing) return;
    // Closing counts as pressing home, so a back press can still bring up the rating or the bonus
    // but no interstitial.
    UICanvas::OnClose();
    OnHome(false);
}

void PopupWinLevel::OnWatchAdsWinBox() {
    if (isOpenedBox) return;
    // The very first box is opened directly, without the video offer and without a look at the
    // day's count.
    if (ProfileManager::MyProfile()->IsFirstWatchVideo()) {
        // Set before the box is handed over, so that a further press during the opening is turned
        // away by the check above.
        isOpenedBox = true;
        GameManager::Instance()->OnOpenBoxVideoReward(BoxType::VIDEO);
        m_ImageVideoBox->SetSprite(m_VideoBoxSprites[OPENED_BOX]);
        return;
    }
    // The offer only opens here; isOpenedBox stays false until the success event arrives, so a
    // declined offer can be opened again.
    if (!HasBox()) return;
    ShowBoxOffer();
}

void PopupWinLevel::OnOpenWinBoxSuccess() {
    isOpenedBox = true;
    m_ImageVideoBox->SetSprite(m_VideoBoxSprites[OPENED_BOX]);
}

void PopupWinLevel::OnWatchVideoSuccess() {
    Log::Info("Watch success");
    if (!IsFirstPass) ProfileManager::MyProfile()->ConsumeWinningBox();
    GameManager::Instance()->OnOpenBoxVideoReward(BoxType::VIDEO);
    // Sent after the box has been handed over; OnOpenWinBoxSuccess answers it with the flag and
    // the open sprite.
    EventManager::TriggerEvent(Event::OPEN_BOX_SUCCESS);
}

void PopupWinLevel::OnHome(bool isShowInter) {
    // Once a popup is shown this method must stop, because that popup's callback now leads to the
    // menu; going on would change the scene underneath it.
    if (OfferRating()) return;
    if (OfferBonus({GameManager::Instance(), [] { GameManager::Instance()->ChangeToMainMenu(); }})) return;
    if (isShowInter) return MatchResult::AfterInterstitial({this, [this] { OnGoToMainMenu(); }});
    OnGoToMainMenu();
}

void PopupWinLevel::OnNext() {
    const auto profile = ProfileManager::MyProfile();
    const Ref<IngameManager> match = IngameManager::Instance();
    // Asks the match itself and not the member set by Setup; with no match left it counts as a
    // repeat.
    const bool isFirstPass = match && match->IsFirstPass;
    // A replay does not count: with profile->lv at 20, only a first pass sends the player home,
    // and winning an older level again goes on as usual.
    if ((profile->lv == FIRST_LEVEL || profile->lv == LAST_LEVEL_OF_WORLD) && isFirstPass) return OnHome(false);
    if (OfferRating()) return;
    const Action nextChoice = NextLevelChoice();
    // Endless has to leave before the lines below, since its nextChoice is empty and must not be
    // run.
    if (GameManager::Instance()->GetGameMode() == GameMode::ENDLESS) {
        if (profile->IsGoodToShowEndGameReward())
            return GUIManager::Instance()->ShowUIPopup(UIID::POPUP_END_GAME_REWARDS, false);
        // Only the developer's win ends an endless run this way, and its way on is home.
        return OnGoToMainMenu();
    }
    // The action is passed as a copy, so nextChoice is still whole when no bonus is offered.
    if (OfferBonus(nextChoice)) return;
    // Only the campaign puts an interstitial before the next choice; tower and boss go straight
    // on.
    if (GameManager::Instance()->GetGameMode() == GameMode::CAMPAIGN) return MatchResult::AfterInterstitial(nextChoice);
    nextChoice();
}

Action PopupWinLevel::NextLevelChoice() {
    switch (GameManager::Instance()->GetGameMode()) {
        case GameMode::TOWER: return {this, [this] { OnOpenTowerPopup(); }};
        case GameMode::BOSS: return {this, [this] { OnOpenBossModePopup(); }};
        case GameMode::CAMPAIGN: return {this, [this] { OnOpenLevelMap(); }};
        case GameMode::ENDLESS: break;
    }
    // There is no next level to choose in endless mode, so callers have to expect an empty action.
    return nullptr;
}

bool PopupWinLevel::OfferRating() {
    // Level 10 passes the first test and level 7 does not; the profile can still say no.
    if (m_Level % RATING_LEVELS != 0 || !ProfileManager::MyProfile()->IsGoodToShowRateGame()) return false;
    const auto rating = GUIManager::Instance()->GetUICanvasByID<PopupRateGame>(UIID::POPUP_RATE);
    // False tells the caller that nothing was shown and that it must lead on itself.
    if (!rating) return false;
    // The rating leads to the menu even when the player had pressed next, so the next choice is
    // dropped in that case.
    rating->SetCallback({this, [this] { OnGoToMainMenu(); }});
    GUIManager::Instance()->ShowUIPopup(rating, false);
    return true;
}

bool PopupWinLevel::OfferBonus(Action onClosed) {
    if (!ProfileManager::MyProfile()->IsGoodToShowEndGameReward()) return false;
    const auto bonus = GUIManager::Instance()->GetUICanvasByID<PopupEndgameReward>(UIID::POPUP_END_GAME_REWARDS);
    if (!bonus) return false;
    // The draw and the callback must be in place before the popup shows; from here on the bonus
    // popup runs onClosed, and the caller must not.
    bonus->Setup(std::move(onClosed));
    GUIManager::Instance()->ShowUIPopup(bonus, false);
    return true;
}

void PopupWinLevel::OnReplay() {
    MatchResult::Replay();
}

void PopupWinLevel::OnGoToMainMenu() {
    GameManager::Instance()->ChangeToMainMenu();
}

// A box is taken from the day's count only on a repeated win.
void PopupWinLevel::ShowBoxOffer() {
    const auto offer = GUIManager::Instance()->GetUICanvasByID<PopupOfferVideo>(UIID::POPUP_OFFER_VIDEO);
    if (!offer) return;
    // The argument is true only for a repeated win.
    offer->Setup(!IsFirstPass);
    GUIManager::Instance()->ShowUIPopup(offer, false);
}

void PopupWinLevel::OnOpenLevelMap() {
    const auto levels = GUIManager::Instance()->GetUICanvasByID<PopupSelectLevel>(UIID::POPUP_SELECT_LEVEL);
    if (!levels) return;
    // Filled before it is shown, so the map opens with the progress just made.
    levels->Setup();
    GUIManager::Instance()->ShowUIPopup(levels, false);
}

void PopupWinLevel::OnOpenTowerPopup() {
    const Ref<PopupTower> tower = GUIManager::Instance()->GetUICanvasByID<PopupTower>(UIID::POPUP_TOWER);
    if (!tower) return;
    tower->Setup();
    GUIManager::Instance()->ShowUIPopup(tower, false);
}

void PopupWinLevel::OnOpenBossModePopup() {
    // When boss mode cannot be played now, no popup opens and the victory screen stays.
    if (!ProfileManager::MyProfile()->IsGoodToPlayBossMode()) return;
    GUIManager::Instance()->ShowUIPopup(UIID::POPUP_BOSSMODE, false);
}

}  // namespace qv
