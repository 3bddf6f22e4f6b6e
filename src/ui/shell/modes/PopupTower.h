#pragma once

#include <array>
#include <string>

#include "core/pools/MiniPool.h"
#include "data/modes/GameMode.h"
#include "engine/scene/Tween.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Image;
class Label;
class PopupTower;
class RectTransform;

/// One floor of the tower, with its easy side on the left and its hard side on the right. Each side is passed,
/// current or locked; only a current side can be chosen.
class TowerFloor final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup(int floor);
    void LoadSetupEasy();
    void LoadSetupHard();
    void OnSelect(LevelDifficulty difficulty);
    void OnCancleSelect();
    void OnPlayEasy();
    void OnPlayHard();
    void OnShow();
    void OnHide();

    int FloorIndex = 0;
    Ref<PopupTower> Manager;

private:
    enum Background { LOCKED, PASSED, CURRENT_EASY, CURRENT_HARD };
    void SetLines(int sprite);

    Ref<Node> Contain;
    Ref<Label> txtStageEasy, txtStageHard;
    Ref<Node> objSelectFloorEasy, objSelectFloorHard;
    Ref<Node> objLockFloorEasy, objLockFloorHard;
    Ref<Node> objPlayFloorEasy, objPlayFloorHard;
    Ref<Node> objPassFloorEasy, objPassFloorHard;
    Ref<Node> objPlantFlag, objPlantOnFloor, objPlantLock;
    Ref<Node> objLineDown, objLineHoziontal;
    Ref<Node> objSelecteEasy, objSelectHard;
    std::array<std::string, 2> sprLine;
    Ref<Button> btnPlayEasy, btnPlayHard;
    Ref<Image> imgBGEasy, imgBGHard;
    std::array<std::string, 4> sprBgs;
    Ref<Image> imgPlant;
    std::array<std::string, 2> sprPlant;
};

/// The entrance to the tower: 80 floors from the bottom up, each with an easy and a hard side, the play turns and
/// their purchase.
class PopupTower final : public UICanvas {
public:
    static constexpr float LOCATE_SECONDS = 0.5f;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    /// Builds the column afresh from the profile, and brings the selected floor into view.
    void Setup();
    void OnSelectLevel(Ref<TowerFloor> floor, qv::LevelDifficulty difficulty);
    void OnPlay();
    void AddTurn();
    void AddTurnSuccess();
    /// Shows the rows within the visible band and hides the rest.
    void UpdateView();
    void LocateEasy();
    void LacateHard();

    Ref<TowerFloor> Selected() const { return FloorSeleceted; }
    int TowerSelected = 1;
    /// The side of the selection.
    qv::LevelDifficulty LevelDifficulty = qv::LevelDifficulty::NORMAL;

private:
    /// Scrolls the column, over the time given, until the floor is in the middle.
    void Locate(int floor, float seconds);

    Ref<RectTransform> FloorContains;
    Template FloorPrefab;
    MiniPool<TowerFloor> m_UIFloor;
    Ref<TowerFloor> FloorSeleceted;
    Ref<Label> txtPlayTurn;
    Ref<Button> btnAddTurn;
    Ref<Node> TopBorder, BottomBorder;
    int MaxTower = 80;
    int GemPriceTurn3 = 50;
    int GemPriceTurn4 = 100;
    Tween m_Locating;
};

}  // namespace qv
