#pragma once

#include <optional>

#include "data/rewards/RewardRecords.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Label;
class UIProgressBar;

/// One star milestone: the stars it needs, what it gives, and its claim.
class UIItemStarReward final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void Setup(const StarRewardConfig& milestone);
    void OnClaim();

private:
    std::optional<StarRewardConfig> src;
    Ref<Button> m_ButtonClaim;
    Ref<Node> m_Ticker, m_TextClaim;
    Template m_UIItem;
    Ref<Node> m_Parent;
    Ref<Label> m_TotalStar;
    Ref<Node> Blocker;
    Ref<UIProgressBar> m_UIProgressValue;
};

/// The star milestones of the campaign, each claimed once its total of stars is reached.
class PopupStarReward final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void LoadQuest();

private:
    Template m_UIItem;
    Ref<Node> m_Panrent;
    Ref<Label> m_TotalStar;
};

}  // namespace qv
