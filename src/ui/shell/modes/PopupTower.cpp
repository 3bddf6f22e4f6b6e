/*
 * Shows the tower as a scrolling column of floors and starts a match on the selected one. Setup
 * reads the player's easy or hard stage from the profile, numbers the pooled rows and lets each
 * row draw its two sides; the row that matches the stored floor and difficulty reports itself back
 * through OnSelectLevel. That call is the one way a row becomes selected, whether during setup or
 * by a tap. OnPlay uses the selection, while scrolling only moves the column and switches row
 * contents on or off.
 */
#include "ui/shell/modes/PopupTower.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "data/texts/FilledText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/popups/PopupOutOfEnergy.h"

namespace qv {
namespace {

// Indices into sprLine and sprPlant, so the order of the sprites in those two arrays must match.
constexpr int LOCKED_LINE = 0, OPEN_LINE = 1;
constexpr int LOCKED_PLANT = 0, OPEN_PLANT = 1;

std::shared_ptr<PlayerProfile> Profile() {
    return ProfileManager::MyProfile();
}

}  // namespace

REGISTER_COMPONENT(TowerFloor);
REGISTER_COMPONENT(PopupTower);

void TowerFloor::Describe(Fields& fields) {
    fields("Contain", Contain);
    fields("txtStageEasy", txtStageEasy);
    fields("txtStageHard", txtStageHard);
    fields("objSelectFloorEasy", objSelectFloorEasy);
    fields("objSelectFloorHard", objSelectFloorHard);
    fields("objLockFloorEasy", objLockFloorEasy);
    fields("objLockFloorHard", objLockFloorHard);
    fields("objPlayFloorEasy", objPlayFloorEasy);
    fields("objPlayFloorHard", objPlayFloorHard);
    fields("objPassFloorEasy", objPassFloorEasy);
    fields("objPassFloorHard", objPassFloorHard);
    fields("objPlantFlag", objPlantFlag);
    fields("objPlantOnFloor", objPlantOnFloor);
    fields("objPlantLock", objPlantLock);
    fields("objLineDown", objLineDown);
    fields("objLineHoziontal", objLineHoziontal);
    fields("objSelecteEasy", objSelecteEasy);
    fields("objSelectHard", objSelectHard);
    fields("sprLine", sprLine);
    fields("btnPlayEasy", btnPlayEasy);
    fields("btnPlayHard", btnPlayHard);
    fields("imgBGEasy", imgBGEasy);
    fields("imgBGHard", imgBGHard);
    fields("sprBgs", sprBgs);
    fields("imgPlant", imgPlant);
    fields("sprPlant", sprPlant);
}

void TowerFloor::OnCreate() {
    GUIManager::AddClickEvent(btnPlayEasy, this, &TowerFloor::OnPlayEasy);
    GUIManager::AddClickEvent(btnPlayHard, this, &TowerFloor::OnPlayHard);
}

void TowerFloor::Setup(int floor) {
    FloorIndex = floor;
    // The easy side has to go first: it clears the selection marks of both sides, and would wipe
    // the mark that the hard side may set.
    LoadSetupEasy();
    LoadSetupHard();
    txtStageEasy->SetText(FilledText(Text::TOWER_FLOOR, floor));
    txtStageHard->SetText(FilledText(Text::TOWER_FLOOR, floor));
}

void TowerFloor::SetLines(int sprite) {
    for (const Ref<Node>& line : {objLineDown, objLineHoziontal}) {
        // A line without an Image is left as it is.
        if (const Ref<Image> image = line->GetComponent<Image>()) image->SetSprite(sprLine[sprite]);
    }
}

// The connecting lines and the plant belong to the floor as a whole, yet they follow the easy
// stage alone. With the easy stage at 5, floors 1 to 4 are passed and carry the flag, floor 5 is
// current, and floors from 6 up are locked with the locked line and plant.
void TowerFloor::LoadSetupEasy() {
    const int easy = Profile()->GetTowerEasyStage();
    objSelecteEasy->SetActive(false);
    objSelectHard->SetActive(false);
    // The first floor has nothing below it to connect to.
    objLineDown->SetActive(FloorIndex != 1);
    for (const Ref<Node>& mark : {objLockFloorEasy, objPlayFloorEasy, objPassFloorEasy, objSelectFloorEasy,
                                  objPlantFlag, objPlantOnFloor, objPlantLock}) {
        mark->SetActive(false);
    }
    imgBGEasy->SetSprite(sprBgs[LOCKED]);
    SetLines(OPEN_LINE);
    imgPlant->SetSprite(sprPlant[OPEN_PLANT]);
    if (FloorIndex < easy) {
        objPlantFlag->SetActive(true);
        objPassFloorEasy->SetActive(true);
        imgBGEasy->SetSprite(sprBgs[PASSED]);
    } else if (FloorIndex == easy) {
        objPlantOnFloor->SetActive(true);
        objPlayFloorEasy->SetActive(true);
        imgBGEasy->SetSprite(sprBgs[CURRENT_EASY]);
    } else {
        objPlantLock->SetActive(true);
        objLockFloorEasy->SetActive(true);
        SetLines(LOCKED_LINE);
        imgPlant->SetSprite(sprPlant[LOCKED_PLANT]);
    }
    // Restores the selection while the column is being built, so Manager and its TowerSelected and
    // LevelDifficulty have to be set before the row's Setup.
    if (FloorIndex == Manager->TowerSelected && Manager->LevelDifficulty == LevelDifficulty::NORMAL) {
        Manager->OnSelectLevel(this, LevelDifficulty::NORMAL);
    }
}

// Works like the easy side but leaves the lines, the plant and the selection marks alone, since
// those were already settled by LoadSetupEasy.
void TowerFloor::LoadSetupHard() {
    const int hard = Profile()->GetTowerHardStage();
    for (const Ref<Node>& mark : {objLockFloorHard, objPlayFloorHard, objPassFloorHard, objSelectFloorHard}) {
        mark->SetActive(false);
    }
    imgBGHard->SetSprite(sprBgs[LOCKED]);
    if (FloorIndex < hard) {
        imgBGHard->SetSprite(sprBgs[PASSED]);
        objPassFloorHard->SetActive(true);
    } else if (FloorIndex == hard) {
        imgBGHard->SetSprite(sprBgs[CURRENT_HARD]);
        objPlayFloorHard->SetActive(true);
    } else {
        objLockFloorHard->SetActive(true);
    }
    if (FloorIndex == Manager->TowerSelected && Manager->LevelDifficulty == LevelDifficulty::HARD) {
        Manager->OnSelectLevel(this, LevelDifficulty::HARD);
    }
}

void TowerFloor::OnSelect(LevelDifficulty difficulty) {
    objSelectHard->SetActive(difficulty == LevelDifficulty::HARD);
    // Anything other than hard counts as the easy side, so exactly one of the two marks is on
    // afterwards.
    objSelecteEasy->SetActive(difficulty != LevelDifficulty::HARD);
}

void TowerFloor::OnCancleSelect() {
    objSelecteEasy->SetActive(false);
    objSelectHard->SetActive(false);
}

void TowerFloor::OnPlayEasy() {
    // Passed and locked floors ignore the tap. On the current floor the tap only selects; the
    // match itself is started by PopupTower::OnPlay.
    if (Profile()->GetTowerEasyStage() != FloorIndex) return;
    GameManager::Instance()->m_TowerDiff = LevelDifficulty::NORMAL;
    Manager->OnSelectLevel(this, LevelDifficulty::NORMAL);
}

void TowerFloor::OnPlayHard() {
    if (Profile()->GetTowerHardStage() != FloorIndex) return;
    GameManager::Instance()->m_TowerDiff = LevelDifficulty::HARD;
    Manager->OnSelectLevel(this, LevelDifficulty::HARD);
}

void TowerFloor::OnShow() {
    // Only the content is toggled, not the row node, which stays active and keeps giving
    // UpdateView a position to test.
    Contain->SetActive(true);
}

void TowerFloor::OnHide() {
    Contain->SetActive(false);
}

void PopupTower::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("FloorContains", FloorContains);
    fields("FloorPrefab", FloorPrefab);
    fields("txtPlayTurn", txtPlayTurn);
    fields("btnAddTurn", btnAddTurn);
    fields("TopBorder", TopBorder);
    fields("BottomBorder", BottomBorder);
    fields("MaxTower", MaxTower);
    fields("TowerSelected", TowerSelected);
    fields("LevelDifficulty", LevelDifficulty);
    fields("GemPriceTurn3", GemPriceTurn3);
    fields("GemPriceTurn4", GemPriceTurn4);
}

void PopupTower::Expose(Operations& operations) {
    UICanvas::Expose(operations);
    operations("OnPlay", [this] { OnPlay(); });
    operations("UpdateView", [this] { UpdateView(); });
    operations("LocateEasy", [this] { LocateEasy(); });
    operations("LacateHard", [this] { LacateHard(); });
}

void PopupTower::OnCreate() {
    m_ID = UIID::POPUP_TOWER;
    Init(false);
    GUIManager::AddClickEvent(btnAddTurn, this, &PopupTower::AddTurn);
    // A reset of the tower mode runs the whole Setup again, so the rows, the selection and the
    // purchase button follow the profile.
    EventManager::StartListening(Event::RESET_TOWER_MODE, this, &PopupTower::Setup);
}

// The column is laid out only once shown, so the selected floor is brought into view again then.
void PopupTower::OnEnable() {
    Locate(TowerSelected, 0);
}

void PopupTower::OnUpdate() {
    txtPlayTurn->SetText(FilledText(Text::TOWER_PLAY_TURNS, Profile()->GetTowerPlayTurn()));
}

// Each side keeps its own floor: the hard side reopens on the hard floor, which may lie below the easy one.
void PopupTower::Setup() {
    const auto profile = Profile();
    btnAddTurn->Self().SetActive(profile->IsTowerEnableBuyTurn());
    // Set before the rows are built, as each compares its own number with it. Inside this class
    // the member LevelDifficulty hides the enum of that name, hence the qv:: prefix.
    TowerSelected =
        LevelDifficulty == qv::LevelDifficulty::HARD ? profile->GetTowerHardStage() : profile->GetTowerEasyStage();
    if (FloorSeleceted) FloorSeleceted->OnCancleSelect();
    // Starts with no selection, so that it stays empty if no row matches: a stage of 81 fits none
    // of 80 floors.
    FloorSeleceted = nullptr;
    m_UIFloor.Init(MaxTower, FloorPrefab, FloorContains->GetNode());
    for (int i = 0; i < m_UIFloor.Count(); ++i) {
        const Ref<TowerFloor> row = m_UIFloor[i];
        if (i >= MaxTower) {
            row->Self().SetActive(false);
            continue;
        }
        row->Manager = this;
        row->Self().SetName("Floor" + std::to_string(i + 1));
        row->Self().SetActive(true);
        row->Setup(i + 1);
        // Each row goes in front of the earlier ones, so floor 1 ends up last, at the bottom, and
        // the highest floor first. Locate depends on this order, and rows beyond MaxTower, which
        // are not moved, stay behind the used ones.
        row->Self().SetAsFirstSibling();
    }
    Locate(TowerSelected, 0);
}

void PopupTower::OnSelectLevel(Ref<TowerFloor> floor, qv::LevelDifficulty difficulty) {
    // The old mark is cleared before the new one is set. When the same floor is chosen again,
    // perhaps on its other side, the reverse order would erase the mark just made.
    if (FloorSeleceted) FloorSeleceted->OnCancleSelect();
    FloorSeleceted = floor;
    TowerSelected = floor->FloorIndex;
    LevelDifficulty = difficulty;
    floor->OnSelect(difficulty);
}

void PopupTower::OnPlay() {
    // While the scene is changing or the popup is closing a further tap does nothing, so one match
    // is not set up on top of another.
    const Ref<GameManager> shell = GameManager::Instance();
    // No row is selected once the tower is climbed to the top.
    if (!FloorSeleceted || shell->IsChanging || IsClosing) return;
    const auto profile = Profile();
    const Ref<GUIManager> screens = GUIManager::Instance();
    // Without enough energy no match is created; the energy popup is set up first, if it can be
    // had, and then shown.
    if (!profile->IsEnoughEnergy(GameManager::MATCH_ENERGY)) {
        if (const auto energy = screens->GetUICanvasByID<PopupOutOfEnergy>(UIID::POPUP_OUT_OF_ENERGY)) energy->Setup();
        screens->ShowUIPopup(UIID::POPUP_OUT_OF_ENERGY, false);
        return;
    }
    // The match is prepared in the profile before the scene change to battle is asked for.
    profile->InitNewTowerMatch(FloorSeleceted->FloorIndex, GameMode::TOWER, LevelDifficulty);
    shell->ChangeToBattle(GameMode::TOWER);
}

void PopupTower::AddTurn() {
    const auto profile = Profile();
    if (!profile->IsTowerEnableBuyTurn()) return;
    // The price depends on the turns already bought: with the default prices the first purchase
    // costs 50 gems and the one after it 100.
    const int price = profile->GetTowerBoughtTurn() == 1 ? GemPriceTurn4 : GemPriceTurn3;
    // Too few gems end the purchase silently, before anything is taken or granted.
    if (!profile->IsEnoughtGem(price)) return;
    profile->ConsumeGem(price);
    AddTurnSuccess();
}

void PopupTower::AddTurnSuccess() {
    const auto profile = Profile();
    // Two counters move together: the turns bought, which set the next price, and the turns left
    // to play. The button is refreshed after both, so it disappears once no further purchase is
    // allowed.
    profile->AddTowerBoughtTurn();
    profile->AddTowerPlayTurn();
    btnAddTurn->Self().SetActive(profile->IsTowerEnableBuyTurn());
}

void PopupTower::UpdateView() {
    const float top = TopBorder->Position().y, bottom = BottomBorder->Position().y;
    for (const Ref<TowerFloor>& row : m_UIFloor) {
        const float y = row->Self().Position().y;
        // Both borders count as inside, and a row is judged by its position alone, not by its
        // height.
        if (y >= bottom && y <= top) {
            row->OnShow();
        } else {
            row->OnHide();
        }
    }
}

// Glides to the current easy floor without changing the selection, so OnPlay still starts the
// floor chosen before.
void PopupTower::LocateEasy() {
    Locate(Profile()->GetTowerEasyStage(), LOCATE_SECONDS);
}

void PopupTower::LacateHard() {
    Locate(Profile()->GetTowerHardStage(), LOCATE_SECONDS);
}

void PopupTower::Locate(int floor, float seconds) {
    const Ref<ScrollView> scroll = FloorContains->Self().GetComponentInParent<ScrollView>();
    // Turns a floor into its place among the children, where the top floor comes first: with 80
    // floors, floor 80 is child 0 and floor 1 is child 79. A stage of 81 is clamped to 80 and
    // leads to the top.
    const int index = MaxTower - std::clamp(floor, 1, MaxTower);
    // Also covers a call made before Setup has filled the column, when the child does not exist
    // yet.
    if (!scroll || index >= FloorContains->Self().ChildCount()) return;
    // A glide still running would go on writing the scroll position against the new target.
    m_Locating.Kill();
    // Where the column would stand with the floor in the middle, reached at once or by a glide.
    const float from = scroll->VerticalPosition();
    scroll->ScrollTo(*FloorContains->Self().Child(index));
    if (seconds <= 0) return UpdateView();
    const float to = scroll->VerticalPosition();
    // The jump above served only to learn the target position; the column is put back where it
    // stood, so the glide starts from what the player was seeing.
    scroll->SetVerticalPosition(from);
    m_Locating = Tween::To(
        scroll, "VerticalPosition", [scroll] { return scroll->VerticalPosition(); },
        [scroll](float position) { scroll->SetVerticalPosition(position); }, to, seconds);
}

}  // namespace qv
