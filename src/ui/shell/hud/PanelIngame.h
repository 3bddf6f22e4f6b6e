#pragma once

#include <memory>
#include <vector>

#include "core/BigNumber.h"
#include "data/items/ItemPackage.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class GearData;
class UI_Player;

/// The panel over a match: the hero's bars, the room counter and what has been earned.
class PanelIngame final : public UICanvas {
public:
    void SetCurrentRoom(int room, int maxRoom);
    void SetEndlessRoom(int room);
    void UpdateIngameLevel();
    /// These two take the match's totals.
    void SetGold(BigNumber total);
    void SetFood(BigNumber total);
    void ShowRewards(ItemType it, int from, int to);
    void ShowEquipmentItemRewards(const ItemPackage& item);
    void AddGearItem(std::shared_ptr<GearData> gear);
    void LoadGearDatas(const std::vector<std::shared_ptr<GearData>>& gears);

    Ref<UI_Player> m_UIPlayer;
};

}  // namespace qv
