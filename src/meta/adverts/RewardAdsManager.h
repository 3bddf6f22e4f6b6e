#pragma once

#include "core/managers/SingleInstance.h"
#include "engine/scene/Callback.h"
#include "meta/adverts/WatchVideoRewardType.h"

namespace qv {

/// Where the game asks for adverts: rewarded videos with their pay-out, and the pacing of interstitials.
class RewardAdsManager final : public Component, public SingleInstance<RewardAdsManager> {
public:
    static Ref<RewardAdsManager> Instance() { return InstanceOrCreate("RewardAdsManager"); }

    void OnCreate() override;
    void OnUpdate() override;

    void Init();
    void Setup(double rewardCooldown);
    /// No remote value bears on the pacing.
    void UpdateRemoteConfigs() {}

    /// `onSuccess` runs once the video has been watched; `onFail` when the message that there is none is closed. A
    /// video that is closed early calls neither.
    void ShowRewardAds(WatchVideoRewardType type, Action onSuccess, Action onFail = nullptr);
    void OnWatchVideoSuccess();
    bool IsRewardAdsLoaded() const;
    bool IsGoodToShowReward() const;
    void RefreshCooldown() { m_CurrentCooldownTime = m_RewardCooldownTime; }

    void IgnoreReward() { ++m_IgnoreRewardTime; }
    int GetIgnoreRewardTime() const { return m_IgnoreRewardTime; }
    void ResetIgnoreRewardTime() { m_IgnoreRewardTime = 0; }

    bool IsGoodToShowInterstitial() const;
    bool IsInterstitialLoaded() const;
    void ShowInterstitial(Action onClosed);
    void RefreshCooldownInterstital() { m_CurrentInterstitialCooldownTime = m_InterstitialCooldownTime; }

private:
    static constexpr double FIRST_INTERSTITIAL_COOLDOWN = 300;

    double m_RewardCooldownTime = 120;
    double m_InterstitialCooldownTime = 180;
    int m_StartRewardLevel = 8;
    int m_StartInterstitalLevel = 3;
    double m_CurrentCooldownTime = 10;
    double m_CurrentInterstitialCooldownTime = FIRST_INTERSTITIAL_COOLDOWN;
    int m_IgnoreRewardTime = 0;
    Action m_WatchVideoSuccess;
    WatchVideoRewardType m_WatchVideoType = WatchVideoRewardType::NONE;
};

}  // namespace qv
