#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Button;
class Image;
class Label;
class Layout;
class SnapList;
class UIProgressBar;

/// The VIP board: pages through the ranks, shows the way to the shown one, its one-time reward and its benefits,
/// and pays the reward of a rank that has been reached.
class PopupVipBenefit final : public UICanvas {
public:
    static constexpr int FIRST_RANK = 1;
    static constexpr int LAST_RANK = 10;
    /// Reward cells for packs of four or five entries, and for smaller ones.
    static constexpr float SMALL_CELL = 150;
    static constexpr float LARGE_CELL = 200;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override { Setup(); }
    void OnUpdate() override;

    void Setup();
    void UpdateVipBenefits(bool isRebuild);
    void OnNextVip();
    void OnPreviousVip();
    void OnClaimVip();
    void OnOpenPrivilegeSenior();

    int CurrentVip() const { return m_CurrentVip; }
    bool CanClaim() const;

private:
    void UpdateProcess();
    /// Each clears what was there and loads the shown rank's cells or lines.
    void UpdateVipBenefitRewards();
    void UpdateVipBenefitInfos();
    void LoadRewardPack();
    void LoadBenefit();
    void OnPageSelected(int page);
    static void ClearUnder(const Ref<Node>& parent);

    int m_CurrentVip = FIRST_RANK;
    Ref<Label> m_TxtVipCurrent;
    Ref<Button> m_BtnNextVip, m_BtnPreviousVip, m_BtnClaim, m_PrivilegeButton;
    Ref<Node> m_RewardParent;
    Ref<Layout> m_Grid;
    Template m_ItemReward;
    Ref<Node> m_BenefitParent;
    Template m_ItemBenefit;
    Ref<UIProgressBar> m_Progress;
    Ref<SnapList> m_ScrollSnapRect;
};

/// The player's VIP badge on the dashboard.
class ButtonVIP final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override { UpdateVipStatus(); }

    void UpdateVipStatus();

private:
    Ref<Image> m_VIPImage;
    /// Ranks 0 to 10.
    std::vector<std::string> m_Sprites;
};

}  // namespace qv
