#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

class Label;
class UIAdsQuest;
class UIPanelAdsPackage;

/// The shop's advert section: three quests and three ladders of rewards for watched videos.
class UIPanelAds final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void Setup();
    void UpdateAdsPackage();
    void UpdateAdsQuest();
    void UpdateText();

private:
    /// The profile replaces its ladders at midnight and all its records at a sign-in.
    bool IsBoundToStaleRecords() const;
    void Rebind();

    Ref<Label> m_TextResetTime;
    Ref<UIPanelAdsPackage> m_UIPanelGoldAdsPackage, m_UIPanelFoodAdsPackage, m_UIPanelGadiumAdsPackage;
    Ref<UIAdsQuest> m_UIAdsQuestGem, m_UIAdsQuestNormalBox, m_UIAdsQuestEpicBox;
    std::string m_ResetString;
    bool m_IsBound = false;
};

}  // namespace qv
