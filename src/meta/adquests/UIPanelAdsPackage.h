#pragma once

#include <memory>
#include <string>

#include "data/shop/AdsSalePackage.h"
#include "engine/scene/Component.h"

namespace qv {

class AdsPackage;
class Button;
class Label;
class UIItemReward;

/// One ladder of the advert section: each video pays the current step and moves on, with a wait between steps.
class UIPanelAdsPackage final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnUpdate() override;

    void Setup(std::shared_ptr<AdsPackage> ladder);
    void UpdateItemReward();
    void UpdateText();
    void BoughtPackage();
    void OnWatch();
    void OnWatchSuccess();
    void OnBuySuccess();

    const std::shared_ptr<AdsPackage>& Ladder() const { return m_AdsPackage; }

private:
    Ref<UIItemReward> m_UIItemReward;
    std::shared_ptr<AdsPackage> m_AdsPackage;
    Ref<Label> m_TextDescription, m_TextTimeToNextDay, m_TextCooldownTime, m_TextLimit;
    Ref<Button> m_ButtonWatch;
    Ref<Node> m_PanelWaiting, m_PanelTicked;
    std::string m_DailyRewardText;
    AdsSalePackage m_AdsSalePackage;
};

}  // namespace qv
