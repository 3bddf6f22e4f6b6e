#pragma once

#include <string>
#include <vector>

#include "data/rewards/RewardRecords.h"
#include "engine/scene/Template.h"

namespace qv {

class Button;
class Image;
class Label;

/// One goal of today's online time and its reward, which can be claimed once a day after the time is reached.
class UIOnlineRewardItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup(const OnlineRewardPackage& pack);
    void CheckReward();
    void OnClaim();

    int ID() const { return m_ID; }

private:
    Ref<Image> m_ImgItem;
    Ref<Label> m_TxtAmount, m_TxtTime, m_TxtClaim;
    Ref<Button> m_BtnClaim;
    int m_ID = 0;
    double m_RequiredTime = 0;
    Ref<Node> m_TickClaimed;
    ItemPackage m_Item;
};

/// The rewards for time spent online today, one row a goal. It has no screen id: whoever holds it shows it.
class PopupOnlineReward final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Setup();
    void UpdateCurrentTime();
    void OnClose();

    const std::vector<Ref<UIOnlineRewardItem>>& Rows() const { return m_OnlineRewardItems; }

private:
    Ref<Label> m_TxtTitle, m_TxtOnlineTime;
    Ref<Button> m_BtnClose;
    Ref<Node> m_RootOnlineItems;
    Template m_OnlineItemPrefab;
    std::vector<Ref<UIOnlineRewardItem>> m_OnlineRewardItems;
    bool m_IsInitUI = false;
    /// A template may name its own; left empty, they are the game's texts.
    std::string sTitle;
    std::string sTime;
};

}  // namespace qv
