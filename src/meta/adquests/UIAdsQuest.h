#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "meta/adverts/WatchVideoRewardType.h"

namespace qv {

class AdsQuest;
class Button;
class Label;
class UIItemReward;
class UIProgressBar;

/// One row of the advert section: watch videos towards a goal, then claim its reward.
class UIAdsQuest final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void Setup(std::shared_ptr<AdsQuest> quest);
    void OnWatch();
    void OnWatchSuccess();
    void OnClaim();
    /// The normal-box row's reward is a box opened on the loot-box screen.
    void ProcessReward();

    const std::shared_ptr<AdsQuest>& Quest() const { return m_AdsQuest; }

private:
    /// "UAds" may come before the section has bound its rows.
    void SetupAgain();

    Ref<UIItemReward> m_UIItemReward;
    WatchVideoRewardType m_AdsType = WatchVideoRewardType::ADS_GEM;
    std::shared_ptr<AdsQuest> m_AdsQuest;
    Ref<Label> m_TextWaitingTime, m_TextLimit, m_TextDescription;
    Ref<UIProgressBar> m_UIProgressBar;
    Ref<Node> m_PanelWaiting, m_Ticked;
    Ref<Button> m_ButtonWatch, m_ButtonClaim;
};

}  // namespace qv
