/*
 * Drives the reward track shared by the endless screens: a difficulty and a page number select a
 * reward package, its milestone text and the state of the claim button. Choosing a difficulty
 * computes the page from the player's best score, stores the difficulty in GameManager and ends in
 * ChangeReward, where the page arrows lead as well. The page lives in rewardPage and the
 * difficulty in GameManager, and both must be set before the claim button is refreshed, because it
 * reads them from there. What is claimed or reached is asked of the profile each time rather than
 * kept here.
 */
#include "ui/shell/modes/PopupEndlessTrack.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text/Format.h"
#include "data/GameData.h"
#include "data/Text.h"
#include "engine/platform/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/heroes/UICharacterProfile.h"
#include "ui/equipment/heroes/UISelectHero.h"
#include "ui/equipment/widgets/UIItemReward.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/SceneNames.h"
#include "ui/shell/modes/PopupEndlessQuest.h"
#include "ui/shell/widgets/HeroChoice.h"

namespace qv {
namespace {

// The entrance of a reward cell: it shrinks from three times its size to normal within half a
// second, fading in meanwhile if it has a CanvasGroup.
constexpr float CELL_ENTRANCE = 0.5f;
constexpr float CELL_START_SCALE = 3;
/// Of a difficulty button.
constexpr int HIGHLIGHT_CHILD = 0;

std::shared_ptr<PlayerProfile> Profile() {
    return ProfileManager::MyProfile();
}

// The difficulty is held by GameManager, not by this popup, so the arrows and the claim act on
// whatever OnSelectMode stored there last.
EndlessDifficulty ShownDifficulty() {
    return GameManager::Instance()->GetEndlessDifType();
}

int Threshold(int page) {
    const std::vector<int>& stages = GameData::Instance()->m_EndlessStages;
    // Pages count from 1 and the list from 0. The page is clamped first, so with 10 stages page 10
    // reads index 9, and a page of 12 would read index 9 too.
    return stages.at(std::clamp(page, 1, static_cast<int>(stages.size())) - 1);
}

}  // namespace

REGISTER_COMPONENT(PopupEndlessTrack);

void PopupEndlessTrack::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ButtonPlay", m_ButtonPlay);
    fields("ItemReward", ItemReward);
    fields("m_CharProfile", m_CharProfile);
    fields("m_PanelSelectHero", m_PanelSelectHero);
    fields("m_PanelHero", m_PanelHero);
    fields("m_ButtonShowHide", m_ButtonShowHide);
    fields("m_GOArrow", m_GOArrow);
    fields("m_Pointer", m_Pointer);
    fields("m_ButtonLarz", m_ButtonLarz);
    fields("m_ButtonHank", m_ButtonHank);
    fields("m_ButtonFen", m_ButtonFen);
    fields("m_ButtonAda", m_ButtonAda);
    fields("m_ListChars", m_ListChars);
    fields("m_BtnMode", m_BtnMode);
    fields("m_SeasonTime", m_SeasonTime);
    fields("m_HighScore", m_HighScore);
    fields("m_ImageTitle", m_ImageTitle);
    fields("m_SpriteTitle", m_SpriteTitle);
    fields("m_ContentReward", m_ContentReward);
    fields("m_BtnNext", m_BtnNext);
    fields("m_BtnPrevious", m_BtnPrevious);
    fields("m_BtnClaim", m_BtnClaim);
    fields("m_LockObj", m_LockObj);
    fields("m_BtnRank", m_BtnRank);
    fields("m_BtnQuest", m_BtnQuest);
    fields("m_TextRequire", m_TextRequire);
    fields("duration", duration);
}

void PopupEndlessTrack::Expose(Operations& operations) {
    UICanvas::Expose(operations);
    operations("OnPlay", [this] { OnPlay(); });
}

void PopupEndlessTrack::OnFirstFrame() {
    GUIManager::AddClickEvent(m_ButtonPlay, {this, [this] { OnPlay(); }});
    GUIManager::AddClickEvent(m_ButtonClose, {this, [this] { OnClose(); }});
    GUIManager::AddClickEvent(m_ButtonShowHide, this, &PopupEndlessTrack::ShowSelection);
    const auto bindHero = [this](Ref<Button> button, CharacterType hero) {
        // The hero is captured by value, since the click handler runs long after bindHero has
        // returned.
        GUIManager::AddClickEvent(button, {this, [this, hero] { OnSelect(hero); }});
    };
    bindHero(m_ButtonLarz, CharacterType::LARZ);
    bindHero(m_ButtonHank, CharacterType::HANK);
    bindHero(m_ButtonFen, CharacterType::FENRIR);
    bindHero(m_ButtonAda, CharacterType::ADA);
    // Index 0 is normal and index 1 heroic; OnSelectMode relies on the same order when it moves
    // the highlight.
    GUIManager::AddClickEvent(m_BtnMode[0], this, &PopupEndlessTrack::OnSelectNormal);
    GUIManager::AddClickEvent(m_BtnMode[1], this, &PopupEndlessTrack::OnSelectHeroic);
    GUIManager::AddClickEvent(m_BtnNext, this, &PopupEndlessTrack::OnNext);
    GUIManager::AddClickEvent(m_BtnPrevious, this, &PopupEndlessTrack::OnPrevious);
    GUIManager::AddClickEvent(m_BtnClaim, this, &PopupEndlessTrack::OnClaim);
    GUIManager::AddClickEvent(m_BtnRank, this, &PopupEndlessTrack::OnOpenEndlessRank);
    GUIManager::AddClickEvent(m_BtnQuest, this, &PopupEndlessTrack::OnOpenEndlessQuest);
}

void PopupEndlessTrack::OnUpdate() {
    m_SeasonTime->SetText(SeasonTime());
}

void PopupEndlessTrack::Activate() {
    // Set again by OnDisable, so this block runs on the first activation after each time the popup
    // was hidden, and not when Activate is called again while it is shown.
    if (isOnEnable) {
        isOnEnable = false;
        rewardPage = CalculateNextRewardPosition(EndlessDifficulty::NORMAL);
        UpdateArrowButton();
    }
    // Each activation starts on the normal track, which also resets the difficulty stored in
    // GameManager.
    OnSelectNormal();
    OnSelect(Profile()->GetSelectedCharacterType());
    SetUpChars();
}

void PopupEndlessTrack::OnDisable() {
    isOnEnable = true;
    // Folded without animation as the popup goes away, so it opens next time with the hero panel
    // closed and the flag in step with it.
    if (IsShowingSelection) FoldHeroPanel(false, false);
}

int PopupEndlessTrack::CalculateNextRewardPosition(EndlessDifficulty difficulty) const {
    const int best = Profile()->GetEndlessHighScore(difficulty);
    const std::vector<int>& stages = GameData::Instance()->m_EndlessStages;
    // Relies on the stages being in ascending order. With stages 10, 20 and 30, a best of 20 gives
    // page 2, as a milestone just reached is still shown, while 21 gives page 3. A best of 31
    // passes them all and stays on the last page, 3.
    const auto reached = std::ranges::find_if(stages, [best](int stage) { return stage >= best; });
    if (reached == stages.end()) return static_cast<int>(stages.size());
    return static_cast<int>(reached - stages.begin()) + 1;
}

void PopupEndlessTrack::ShowArrows(bool isNextShown, bool isPreviousShown) {
    m_BtnNext->Self().SetActive(isNextShown);
    m_BtnPrevious->Self().SetActive(isPreviousShown);
}

void PopupEndlessTrack::UpdateArrowButton() {
    ShowArrows(rewardPage != LAST_PAGE, rewardPage != FIRST_PAGE);
}

void PopupEndlessTrack::OnSelectNormal() {
    // The page has to be set before OnSelectMode, which passes rewardPage on to ChangeReward.
    rewardPage = CalculateNextRewardPosition(EndlessDifficulty::NORMAL);
    UpdateArrowButton();
    OnSelectMode(static_cast<int>(EndlessDifficulty::NORMAL));
}

void PopupEndlessTrack::OnSelectHeroic() {
    rewardPage = CalculateNextRewardPosition(EndlessDifficulty::HEROIC);
    // The arrows are set here instead of through UpdateArrowButton, so that a derived screen can
    // keep its previous arrow on page 1. A tap on it there is clamped from 0 back to 1.
    ShowArrows(rewardPage != LAST_PAGE, IsPreviousAlwaysShownOnHeroic() || rewardPage != FIRST_PAGE);
    OnSelectMode(static_cast<int>(EndlessDifficulty::HEROIC));
}

void PopupEndlessTrack::OnSelectMode(int difficulty) {
    Log::Info("OnSelectMode");
    const auto chosen = static_cast<EndlessDifficulty>(difficulty);
    // Stored before ChangeReward runs, because UpdateClaimButton reads the difficulty back from
    // GameManager rather than from a parameter.
    GameManager::Instance()->SetEndlessDifType(chosen);
    // Any value above 1 lights the second button.
    const int highlighted = std::min(difficulty, 1);
    for (int i = 0; i < std::ssize(m_BtnMode); ++i) {
        m_BtnMode[i]->Self().Child(HIGHLIGHT_CHILD)->SetActive(i == highlighted);
    }
    // There are just two title sprites, so the index is used only for the two difficulties of the
    // track; for another value the title and the high score keep what they showed.
    if (chosen == EndlessDifficulty::NORMAL || chosen == EndlessDifficulty::HEROIC) {
        m_ImageTitle->SetSprite(m_SpriteTitle[difficulty]);
        m_HighScore->SetText(fmt::format("{} {}", GameData::Instance()->GetGameTextByID(Text::STAGE),
                                         Profile()->GetEndlessHighScore(chosen)));
    }
    ChangeReward(chosen, rewardPage);
}

// The page passed in has to equal rewardPage: it picks the items, while the milestone text and the
// claim button go by the member. The callers here pass rewardPage itself.
void PopupEndlessTrack::ChangeReward(EndlessDifficulty difficulty, int page) {
    const auto* items = GameData::Instance()->GetEndlessItemPackage(difficulty, page);
    RemoveChildren(m_ContentReward);
    // Cells of the page shown before must not keep arriving on this one.
    m_Showing.Stop();
    // A missing package becomes an empty list, so the page simply shows no cells. Otherwise the
    // items are copied, and the routine holds its own list while it runs over several frames.
    m_Showing = StartRoutine(Show(items ? *items : std::vector<ItemPackage>()));
    m_TextRequire->SetText(Format(GameData::Instance()->GetGameTextByID(Text::REACH_ROUND), Threshold(rewardPage)));
    UpdateClaimButton();
}

// Takes the list by value on purpose: a coroutine keeps its value parameters across suspensions,
// whereas a reference could outlive the caller's temporary. One cell is made per frame, so the
// entrances overlap, each starting a frame after the one before.
Routine PopupEndlessTrack::Show(std::vector<ItemPackage> items) {
    for (const ItemPackage& item : items) {
        CreateSpriteByItem(item);
        co_await NextFrame();
    }
}

void PopupEndlessTrack::CreateSpriteByItem(const ItemPackage& item) {
    const Ref<Node> cell = ItemReward.Instantiate(m_ContentReward);
    cell->SetLocalPosition(Vec3(0));
    cell->SetActive(true);
    cell->SetLocalScale(CELL_START_SCALE);
    Tween::Scale(cell, 1, CELL_ENTRANCE).SetEase(Ease::IN_OUT_QUAD);
    // The CanvasGroup is optional and only adds the fade, but the UIItemReward below is needed on
    // the template's root, as it is used without a check.
    if (const Ref<CanvasGroup> group = cell->GetComponent<CanvasGroup>()) {
        group->SetAlpha(0);
        UiTween::Fade(group, 1, CELL_ENTRANCE);
    }
    cell->GetComponent<UIItemReward>()->Setup(item);
}

void PopupEndlessTrack::RemoveChildren(Ref<Node> holder) {
    for (const Ref<Node>& child : holder->Children()) {
        // A child bearing the same name as its holder is spared; all others are removed.
        if (child->Name() != holder->Name()) child->DestroyNow();
    }
}

void PopupEndlessTrack::OnNext() {
    rewardPage = std::clamp(rewardPage + 1, FIRST_PAGE, LAST_PAGE);
    UpdateArrowButton();
    ChangeReward(ShownDifficulty(), rewardPage);
}

void PopupEndlessTrack::OnPrevious() {
    rewardPage = std::clamp(rewardPage - 1, FIRST_PAGE, LAST_PAGE);
    UpdateArrowButton();
    ChangeReward(ShownDifficulty(), rewardPage);
}

void PopupEndlessTrack::UpdateClaimButton() {
    const auto profile = Profile();
    const EndlessDifficulty difficulty = ShownDifficulty();
    const bool isClaimed = profile->IsClaimedEndlessReward(difficulty, rewardPage);
    const bool isReached = profile->IsGoodToClaimEndlessReward(difficulty, rewardPage);
    // Three states come out of the two flags: a page not reached shows the lock and a disabled
    // button, a reached one has the button enabled, and a claimed one has neither lock nor usable
    // button.
    m_BtnClaim->SetInteractable(isReached && !isClaimed);
    m_LockObj->SetActive(!isReached);
}

// The button is usable only for a reached page not yet claimed; a second tap finds it claimed.
void PopupEndlessTrack::OnClaim() {
    const auto profile = Profile();
    const EndlessDifficulty difficulty = ShownDifficulty();
    if (profile->IsClaimedEndlessReward(difficulty, rewardPage) ||
        !profile->IsGoodToClaimEndlessReward(difficulty, rewardPage)) {
        return;
    }
    // The claim is recorded before the items are handed out, so from here on the check above turns
    // down a repeated call for this page.
    profile->ClaimEndlessReward(difficulty, rewardPage);
    m_BtnClaim->SetInteractable(false);
    m_LockObj->SetActive(false);
    if (const auto* items = GameData::Instance()->GetEndlessItemPackage(difficulty, rewardPage)) {
        for (const ItemPackage& item : *items) ProfileManager::ProcessItemPack(item);
    }
}

void PopupEndlessTrack::OnSelect(CharacterType hero) {
    HeroChoice::Choose(hero, {m_ButtonLarz, m_ButtonHank, m_ButtonFen, m_ButtonAda}, m_Pointer, m_CharProfile);
}

void PopupEndlessTrack::SetUpChars() {
    for (const Ref<UISelectHero>& hero : m_ListChars) hero->Setup();
}

void PopupEndlessTrack::ShowSelection() {
    FoldHeroPanel(!IsShowingSelection, true);
}

void PopupEndlessTrack::FoldHeroPanel(bool isShown, bool isAnimated) {
    IsShowingSelection = isShown;
    // The tween of the previous fold is handed in and replaced by the one returned, so m_Fold has
    // to be kept between calls.
    m_Fold = HeroChoice::Fold({m_GOArrow, m_PanelSelectHero, m_PanelHero}, isShown, isAnimated, duration, m_Fold, this);
}

void PopupEndlessTrack::OnOpenEndlessRank() {
    GUIManager::Instance()->ShowUIPopup(UIID::POPUP_RANK_ENDLESS, false);
}

void PopupEndlessTrack::OnOpenEndlessQuest() {
    const Ref<GUIManager> screens = GUIManager::Instance();
    const auto quests = screens->GetUICanvasByID<PopupEndlessQuest>(UIID::POPUP_ENDLESS_QUEST);
    if (!quests) return;
    // Filled before it is shown, so the popup opens with the current quests in its rows.
    quests->Setup(Profile()->GetEndlessQuests());
    screens->ShowUIPopup2(quests, false);
}

void PopupEndlessTrack::OnClose() {
    // In the campaign scene closing means going back to the main menu; elsewhere the popup closes
    // in the usual way.
    if (GameManager::Instance()->m_CurrentSceneName == SceneName::CAMPAIGN) {
        OnHome();
    } else {
        UICanvas::OnClose();
    }
}

void PopupEndlessTrack::OnHome() {
    GameManager::Instance()->ChangeToMainMenu();
}

}  // namespace qv
