#pragma once

#include <string>

#include "data/shop/AdsSalePackage.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qv {

class Button;
class Image;
class Label;
class UIItemPackage;

/// How a step tile stands.
enum class AdsPackageState { ACTIVE = 0, BOUGHT = 1, WAITING = 2, LOCKED = 3 };

/// A step of an offer with a price of its own, paid in gold, gems or a video.
class UIAdsPackage final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void Setup(const AdsSalePackage& step, Action onBought);
    void SetState(AdsPackageState state) { m_AdsPackageState = state; }
    AdsPackageState State() const { return m_AdsPackageState; }
    void SetWaitingTime(const std::string& text);
    void OnBuy();
    void OnWatch();
    void OnBuySuccess();

private:
    bool IsPayable() const;

    Ref<UIItemPackage> m_UIItem;
    Ref<Label> m_TextPrice, m_TextTime;
    Ref<Button> m_ButtonBuy, m_ButtonWatch;
    Ref<Image> m_ImageCurrency;
    Ref<Node> m_Ticked, m_PanelWaitingTime;
    AdsPackageState m_AdsPackageState = AdsPackageState::ACTIVE;
    Currency m_Currency = Currency::GOLD;
    int m_Price = 0;
    Action m_OnBuyCallback;
    AdsSalePackage m_AdsSalePackage;
};

}  // namespace qv
