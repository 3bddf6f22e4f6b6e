#pragma once

#include <memory>
#include <vector>

#include "core/BigNumber.h"
#include "data/items/ItemPackage.h"
#include "engine/render/flat/Rect.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Animator;
class GearData;
class Image;
class Label;
class PanelDirection;
class RectTransform;
class Slider;
class UI_Player;
class UIGear;
class UIIngameReward;
class UIInstageGold;

/// The panel over a match: the hero's bars, the room counter and what has been earned. It decides nothing: the match
/// and the hero push their values into it.
class PanelIngame final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;

    void SetCurrentRoom(int room, int maxRoom);
    void SetEndlessRoom(int room);
    void UpdateIngameLevel();
    /// These two take the match's totals.
    void SetGold(BigNumber total);
    void SetFood(BigNumber total);
    void ShowRewards(ItemType it, int from, int to);
    void ShowEquipmentItemRewards(const ItemPackage& item);
    void AddGearItem(const std::shared_ptr<GearData>& gear);
    /// These add to the gears already shown.
    void LoadGearDatas(const std::vector<std::shared_ptr<GearData>>& gears);
    void LoadGearDatas(const std::vector<int>& gearIDs);
    void SetDirection(Vec3 direction, float distance);
    void ShowDirection(bool isShown);

    void TransitionStage();
    void OnDamageEffect();
    void OnShieldEffect();
    void ShowPause();
    /// Fades in from behind the wall.
    Routine StartGame();
    void OnTimeScaleSliderChange();
    /// The part of the screen, in canvas units, that the panel and the joystick leave clear for the fight.
    Rect PlayArea() const;

    Ref<UI_Player> m_UIPlayer;

private:
    static bool IsMatchRunning();
    Routine CoverRoomChange();
    Routine LiftWall(float seconds);
    Routine Flash(Color color);
    Routine ShowGearCard();

    Ref<Label> m_TextCurrentRoom;
    Ref<Slider> m_TimeScaleSlider;
    std::vector<Ref<Node>> m_LevelPoints;
    Ref<PanelDirection> m_PanelDirection;
    Ref<UIInstageGold> m_UIInstageGold;
    Ref<UIInstageGold> m_UIInstageFood;
    Ref<Image> m_Wall;
    Ref<Button> m_ButtonPause;
    Ref<Image> m_BloodEffect;
    Ref<Animator> m_ActiveGearAnimator;
    Ref<UIGear> m_UIGear;
    Ref<Label> m_TextGearLevel;
    Ref<Label> m_TextGearDetails;
    Ref<UIIngameReward> m_UIIngameReward;
    Ref<RectTransform> m_PlayArea;
};

}  // namespace qv
