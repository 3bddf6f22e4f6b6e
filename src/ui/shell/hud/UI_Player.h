#pragma once

#include <memory>
#include <vector>

#include "core/pools/MiniPool.h"

namespace qv {

class Character;
class GearData;
class Image;
class UIDroneIcon;
class UIProgressBar;

/// The small icon of a gear that was picked up.
class UIIngameGear final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const GearData& gear);

private:
    Ref<Image> m_ImageGear;
};

/// The hero's part of the in-match panel: its portrait, bars, drones and gears.
class UI_Player final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    /// Binds the panel to the match's hero.
    void Setup();
    void UpdateDroneIcon();
    void LoadGearDatas(const std::vector<std::shared_ptr<GearData>>& gears);
    void AddGear(std::shared_ptr<GearData> gear);
    static Ref<Character> MyCharacter();

    float m_TargetShield = 0;
    /// The clocks by which the shown health and shield ease towards their targets.
    float timer = 0;
    float sTimer = 0;

private:
    void UpdateBars(const Character& hero);

    Ref<Image> m_ImageAvatar;
    float m_Health = 0;
    float m_TargetHealth = 0;
    float m_Shield = 0;
    Ref<UIProgressBar> m_HealthBar;
    Ref<UIProgressBar> m_ShieldBar;
    std::vector<Ref<UIDroneIcon>> m_UIDroneIcons;
    Ref<Node> m_UIIngameGearParent;
    Template m_UIIngameGearPrefab;
    MiniPool<UIIngameGear> m_UIIngameGears;
    std::vector<std::shared_ptr<GearData>> m_IngameGearDatas;
};

}  // namespace qv
