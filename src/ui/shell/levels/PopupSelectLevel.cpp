/*
 * Runs the campaign's level map, where the player picks a level, a difficulty and a hero, and
 * starts the match. Setup builds the map of the selected world and gives it a callback, through
 * which a tapped level arrives at OnSelectLevel. That stores the level, enables or disables Play
 * and offers the difficulties that the level's stars have opened. The difficulty is not kept here
 * but in the game manager, from which OnPlay reads it back. Opening the popup preselects a level,
 * so the map has to be built by then for that to happen.
 */
#include "ui/shell/levels/PopupSelectLevel.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/registries/SpriteManager.h"
#include "core/text/Format.h"
#include "data/GameData.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "meta/online/AnalysticManager.h"
#include "profile/ProfileManager.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/equipment/heroes/UICharacterProfile.h"
#include "ui/equipment/heroes/UISelectHero.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/SceneNames.h"
#include "ui/shell/levels/PopupSelectWorld.h"
#include "ui/shell/levels/UIWorldLevel.h"
#include "ui/shell/popups/PopupMessage.h"
#include "ui/shell/widgets/HeroChoice.h"

namespace qv {
namespace {

// The world's number completes the name: world 2 uses "UI/UIWorldMap/UIWorld_2".
constexpr const char* WORLD_MAP_TEMPLATE = "UI/UIWorldMap/UIWorld_";
constexpr float TUTORIAL_DELAY = 0.1f;
/// Children of a difficulty button.
constexpr int HIGHLIGHT_CHILD = 0;
// Both indices rely on the order of the button's children. Reordering those in the layout would
// switch the wrong child on and off.
constexpr int LOCK_CHILD = 3;

std::shared_ptr<PlayerProfile> Profile() {
    return ProfileManager::MyProfile();
}

}  // namespace

REGISTER_COMPONENT(PopupSelectLevel);

void PopupSelectLevel::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_WorldParent", m_WorldParent);
    fields("m_WorldTitle", m_WorldTitle);
    fields("m_LevelFocus", m_LevelFocus);
    fields("m_ButtonPlay", m_ButtonPlay);
    fields("duration", duration);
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
    fields("m_BtnSelectWorld", m_BtnSelectWorld);
    fields("m_BtnMode", m_BtnMode);
    fields("m_BtnStarReward", m_BtnStarReward);
    fields("m_ImageWorld", m_ImageWorld);
}

void PopupSelectLevel::OnCreate() {
    m_ID = UIID::POPUP_SELECT_LEVEL;
    Init(false);
}

void PopupSelectLevel::OnFirstFrame() {
    EventManager::StartListening(Event::UPDATE_UI_LEVEL, this, &PopupSelectLevel::Setup);
    // Only a shown map plays on a double tap.
    EventManager::StartListening(Event::DOUBLE_CLICK_ENTER, this, [this] {
        if (Self().IsActive()) OnPlay();
    });
    GUIManager::AddClickEvent(m_ButtonPlay, this, &PopupSelectLevel::OnPlay);
    GUIManager::AddClickEvent(m_ButtonClose, this, &PopupSelectLevel::OnClose);
    GUIManager::AddClickEvent(m_ButtonShowHide, this, &PopupSelectLevel::ShowSelection);
    const auto bindHero = [this](Ref<Button> button, CharacterType hero) {
        // The hero is captured by value, since the click comes long after this method has
        // returned.
        GUIManager::AddClickEvent(button, {this, [this, hero] { OnSelect(hero); }});
    };
    bindHero(m_ButtonLarz, CharacterType::LARZ);
    bindHero(m_ButtonHank, CharacterType::HANK);
    bindHero(m_ButtonFen, CharacterType::FENRIR);
    bindHero(m_ButtonAda, CharacterType::ADA);
    GUIManager::AddClickEvent(m_BtnSelectWorld, this, &PopupSelectLevel::OnSelectWorld);
    GUIManager::AddClickEvent(m_BtnMode[0], this, &PopupSelectLevel::OnSelectNormal);
    GUIManager::AddClickEvent(m_BtnMode[1], this, &PopupSelectLevel::OnSelectHard);
    GUIManager::AddClickEvent(m_BtnMode[2], this, &PopupSelectLevel::OnSelectCrazy);
    GUIManager::AddClickEvent(m_BtnStarReward, this, &PopupSelectLevel::OnClickStarReward);
}

// Each time it is shown, also again when a popup above it closes.
void PopupSelectLevel::OnStartOpen() {
    UICanvas::OnStartOpen();
    const auto profile = Profile();
    // Needs a built map, and leaves the choice of level alone until the tutorial for this screen
    // is passed.
    if (m_UIWorldLevel && profile->IsTutorialPassed(TutorialType::BattleSelectLevel)) {
        Store& store = Engine::Get<Store>();
        const Ref<GUIManager> screens = GUIManager::Instance();
        int level = profile->slv;
        // Either flag replaces the profile's own selection by the level after the last one passed.
        // The stored flag is cleared at once, so it does this for one opening only; later openings
        // return to the profile's selection.
        if (screens->IsShowHighestLevel() || store.GetInt(FIRST_PASS_KEY) == 1) {
            screens->SetFirstOpenLevel(false);
            store.SetInt(FIRST_PASS_KEY, 0);
            const int world = profile->GetSelectedWorld();
            // Capped, because a world passed to its end has no next level: its last one is chosen
            // again.
            level = std::min(profile->GetPassedLevelByWorld(world) + 1, GameData::GetWorldLevelMaxByID(world));
        }
        // The level may belong to another world than the map on show, so it is brought into the
        // map's range before the map and the stars are asked about it.
        level = OnTheMap(level);
        m_UIWorldLevel->SelectLevel(level);
        OnSelectMode(profile->GetStarByLevel(level));
    }
    StartRoutine(OfferSelectTutorial());
    OnSelect(profile->GetSelectedCharacterType());
    SetUpChars();
}

void PopupSelectLevel::OnDisable() {
    // Folded without animation, as the popup is going out of view. The next opening then starts
    // with the hero panel folded.
    if (IsShowingSelection) FoldHeroPanel(false, false);
}

Routine PopupSelectLevel::OfferSelectTutorial() {
    co_await Seconds(TUTORIAL_DELAY);
    // The manager is fetched after the wait, not before, and may be absent by then.
    if (const Ref<TutorialManager> tutorials = TutorialManager::Instance()) {
        tutorials->TryTriggerTutorial(TutorialType::BattleSelectLevel);
    }
}

// Levels are numbered on through the worlds, with each earlier world counted at the size of the
// first. If that size were 20 and the map of world 2 had 15 levels, the range would be 21 to 35:
// level 3 becomes 21 and level 40 becomes 35. A missing or empty map counts as one level, which
// keeps the upper bound from falling below the lower, as std::clamp requires.
int PopupSelectLevel::OnTheMap(int level) const {
    const int first = (m_WorldID - 1) * GameData::WORLD1_NUMBER_OF_LEVEL + 1;
    const int count = m_UIWorldLevel ? static_cast<int>(m_UIWorldLevel->Levels().size()) : 1;
    return std::clamp(level, first, first + std::max(count, 1) - 1);
}

// May be called again at any time through the level event. The map is rebuilt only when the world
// has changed; otherwise the same map is set up again with the current state of the profile.
void PopupSelectLevel::Setup() {
    const int world = Profile()->GetSelectedWorld();
    if (world != m_WorldID) {
        m_WorldID = world;
        if (m_UIWorldLevel) m_UIWorldLevel->Self().DestroyNow();
        // Cleared before the search, so that a world without a template leaves no map rather than
        // a reference to the destroyed one. The other methods check for this.
        m_UIWorldLevel = nullptr;
        m_WorldTitle->SetText(GameData::Instance()->GetWorldNameByID(world));
        if (const Template map = Template::Find(WORLD_MAP_TEMPLATE + std::to_string(world))) {
            const Ref<Node> built = map.Instantiate(m_WorldParent);
            built->SetLocalScale(1);
            built->SetLocalPosition(Vec3(0));
            m_UIWorldLevel = built->GetComponent<UIWorldLevel>();
        }
    }
    if (m_UIWorldLevel) m_UIWorldLevel->Setup({this, [this](int level) { OnSelectLevel(level); }});
    // Passed on after each rebuild, since the focus would otherwise go on using the former map.
    m_LevelFocus->m_UIWorldLevel = m_UIWorldLevel;
    m_ImageWorld->SetSprite(SpriteManager::Instance()->GetWorldSprite());
}

void PopupSelectLevel::OnSelectLevel(int level) {
    // The difficulty buttons and OnPlay work on this level, so it has to be stored before either
    // is used.
    m_CurrentLevel = level;
    m_ButtonPlay->SetInteractable(Profile()->IsGoodToPlayLevel(m_WorldID, level));
    UpdateButtonSelectMode(level);
}

// A difficulty is open when its index is not above the level's stars. With 1 star the buttons 0
// and 1 are open and 2 is locked, and the hardest open one, 1, is chosen at once.
void PopupSelectLevel::UpdateButtonSelectMode(int level) {
    const int stars = Profile()->GetStarByLevel(level);
    for (int i = 0; i < std::ssize(m_BtnMode); ++i) {
        if (i > stars) {
            LockBtn(m_BtnMode[i]);
        } else {
            ActiveBtn(m_BtnMode[i]);
        }
    }
    OnSelectMode(stars);
}

void PopupSelectLevel::OnSelectMode(int difficulty) {
    // Callers pass a star count as the difficulty, and a count beyond the last difficulty would
    // match no button.
    const int chosen = std::min(difficulty, static_cast<int>(LevelDifficulty::CRAZY));
    GameManager::Instance()->SetDifType(static_cast<LevelDifficulty>(chosen));
    // Button indices are compared with the values of the enum, so the buttons must be listed in
    // the enum's order.
    for (int i = 0; i < std::ssize(m_BtnMode); ++i) m_BtnMode[i]->Self().Child(HIGHLIGHT_CHILD)->SetActive(i == chosen);
}

bool PopupSelectLevel::IsUnlockMode(int level, LevelDifficulty difficulty) const {
    return Profile()->GetStarByLevel(level) >= static_cast<int>(difficulty);
}

void PopupSelectLevel::OnSelectNormal() {
    OnSelectMode(static_cast<int>(LevelDifficulty::NORMAL));
}

// The button of a locked difficulty can still be tapped, as the lock is only a picture on it. The
// tap then explains what is needed and leaves the chosen difficulty as it was.
void PopupSelectLevel::OnSelectHard() {
    if (IsUnlockMode(m_CurrentLevel, LevelDifficulty::HARD)) {
        OnSelectMode(static_cast<int>(LevelDifficulty::HARD));
    } else {
        ShowRequireModePopup(LevelDifficulty::HARD);
    }
}

void PopupSelectLevel::OnSelectCrazy() {
    if (IsUnlockMode(m_CurrentLevel, LevelDifficulty::CRAZY)) {
        OnSelectMode(static_cast<int>(LevelDifficulty::CRAZY));
    } else {
        ShowRequireModePopup(LevelDifficulty::CRAZY);
    }
}

void PopupSelectLevel::ShowRequireModePopup(LevelDifficulty difficulty) {
    // The first difficulty has none before it to name. For the others the message names the one a
    // step lower, which relies on consecutive enum values.
    if (difficulty == LevelDifficulty::NORMAL) return;
    const Ref<GameData> data = GameData::Instance();
    const auto before = static_cast<LevelDifficulty>(static_cast<int>(difficulty) - 1);
    const std::string message =
        Format(data->GetGameTextByID(Text::NEEDS_DIFFICULTY), data->GetLevelDifficultyName(before));
    GUIManager::Instance()->ShowMessage(PopupMessageType::OK, data->GetGameTextByID(Text::NOTICE), message);
}

void PopupSelectLevel::OnSelect(CharacterType hero) {
    HeroChoice::Choose(hero, {m_ButtonLarz, m_ButtonHank, m_ButtonFen, m_ButtonAda}, m_Pointer, m_CharProfile);
}

void PopupSelectLevel::SetUpChars() {
    for (const Ref<UISelectHero>& hero : m_ListChars) hero->Setup();
}

void PopupSelectLevel::ShowSelection() {
    FoldHeroPanel(!IsShowingSelection, true);
}

void PopupSelectLevel::FoldHeroPanel(bool isShown, bool isAnimated) {
    IsShowingSelection = isShown;
    // The result of the former fold is handed in and replaced by the new one, so the member must
    // be kept between calls.
    m_Fold = HeroChoice::Fold({m_GOArrow, m_PanelSelectHero, m_PanelHero}, isShown, isAnimated, duration, m_Fold, this);
}

void PopupSelectLevel::OnSelectWorld() {
    const Ref<GUIManager> screens = GUIManager::Instance();
    const Ref<PopupSelectWorld> worlds = screens->GetUICanvasByID<PopupSelectWorld>(UIID::POPUP_SELECT_WORLD);
    // Without that popup the tap does nothing.
    if (!worlds) return;
    worlds->Setup(true);
    screens->ShowUIPopup(worlds, true);
}

void PopupSelectLevel::OnClickStarReward() {
    const Ref<GUIManager> screens = GUIManager::Instance();
    screens->ShowUIPopup(screens->GetUICanvasByID(UIID::POPUP_STARREWARD), false);
}

void PopupSelectLevel::OnPlay() {
    const Ref<GameManager> shell = GameManager::Instance();
    const auto profile = Profile();
    // A double tap reaches here without the Play button, so the level is checked again.
    if (shell->IsChanging || IsClosing || !profile->IsGoodToPlayLevel(m_WorldID, m_CurrentLevel)) return;
    // The energy is checked here but not taken. With too little, the popup for it opens and no
    // match is prepared.
    if (!profile->IsEnoughEnergy(GameManager::MATCH_ENERGY)) {
        const Ref<GUIManager> screens = GUIManager::Instance();
        screens->ShowUIPopup(screens->GetUICanvasByID(UIID::POPUP_OUT_OF_ENERGY), false);
        return;
    }
    // The match is written into the profile before the scene change is asked for, with the
    // difficulty that OnSelectMode left in the game manager.
    profile->InitNewMatch(m_CurrentLevel, profile->GetSelectedWorld(), shell->GetDifType(), GameMode::CAMPAIGN);
    AnalysticManager::Instance()->LogSelectCharacter(profile->GetSelectedCharacterType(), m_CurrentLevel);
    shell->ChangeToBattle(GameMode::CAMPAIGN);
}

// In the campaign scene, closing the map leaves for the main menu; in any other scene the popup
// closes over what lies beneath.
void PopupSelectLevel::OnClose() {
    if (GameManager::Instance()->m_CurrentSceneName == SceneName::CAMPAIGN) {
        OnHome();
    } else {
        UICanvas::OnClose();
    }
}

void PopupSelectLevel::OnHome() {
    GameManager::Instance()->ChangeToMainMenu();
}

void PopupSelectLevel::ActiveBtn(Ref<Button> button) {
    button->Self().Child(LOCK_CHILD)->SetActive(false);
}

// Shows the lock and nothing more: the button stays tappable, which OnSelectHard and OnSelectCrazy
// count on.
void PopupSelectLevel::LockBtn(Ref<Button> button) {
    button->Self().Child(LOCK_CHILD)->SetActive(true);
}

}  // namespace qv
