#pragma once

#include <vector>

#include "core/collections/ChanceTable.h"
#include "data/items/ItemPackage.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Label;
class UIEndgameRewards;

/// Offers three bonus rewards for a video, on the way out of a won match.
class PopupEndgameReward final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Draws the rewards. The callback runs when the popup has closed, whether they were earned or not.
    void Setup(Action closeCallback);
    void SetupRewards(const std::vector<ItemPackage>& rewards);
    void OnWatchVideo();
    void OnWatchVideoSuccess();
    /// Declines, and uses up one of the day's bonuses. The skip button only closes.
    void OnSkip();

private:
    void ShowOffer(bool isEarned);
    ItemPackage DrawSecondReward();

    Ref<UIEndgameRewards> m_UIRewards;
    /// Draws the second reward by its place among the three choices.
    ChanceTable<int> m_RewardChanceTable;
    std::vector<ItemPackage> m_Rewards;
    Ref<Node> m_PanelButton;
    Ref<Button> m_ButtonClaim, m_ButtonSkip, m_ButtonWatch;
    Ref<Label> m_TextDescription;
};

}  // namespace qv
