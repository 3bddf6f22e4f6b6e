#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/pools/MiniPool.h"
#include "data/items/ItemPackage.h"
#include "engine/scene/Template.h"

namespace qv {

class Button;
class DailyQuest;
class Image;
class Label;
class UIProgressBar;

/// One quest of the day: its reward, its progress and the button that claims it.
class UIDailyQuest final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup(std::shared_ptr<DailyQuest> quest);
    void CheckQuestComplete();
    void SetLock(bool isLocked);
    void OnClaim();
    void OnWatchAds();
    void OnWatchAdsSuccess();
    /// The look of a row whose quest has just been handed out.
    void Reset();

    const std::shared_ptr<DailyQuest>& Quest() const { return m_Quest; }

private:
    bool IsOpen() const;

    Ref<Image> m_ImgItemReward;
    Ref<Label> m_TxtItemReward, m_TxtQuestDescription;
    Ref<Button> m_BtnClaim, m_ButtonWatch;
    Ref<UIProgressBar> m_UIProgress;
    Ref<Node> m_ObjFinishChecker, m_PanelLock;
    std::shared_ptr<DailyQuest> m_Quest;
};

/// The track of the day's claims: a reward at two, four, six and eight claimed quests.
class UIDailyQuestBonus final : public Component {
public:
    static constexpr int STEPS = 4;
    static constexpr int QUESTS_PER_STEP = 2;
    static constexpr float PROGRESS_PER_QUEST = 0.125f;

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void Setup();
    void LoadProgress();
    void LoadRewardInfo();
    void LoadProgressAfferClaimed();
    void ReloadUI() { LoadProgressAfferClaimed(); }
    void ResetUI();
    /// Pays the step that `n` claimed quests reach, if any. Its caller makes sure that `n` has just been reached.
    void CheckClaimReward(int n);

    int SavedTotal() const { return m_SaveTotal; }

private:
    void ShowSteps(int n);

    Ref<UIProgressBar> m_UIProgress;
    std::vector<Ref<Node>> m_ObjFinishChecker;
    std::vector<Ref<Image>> m_ImgItemRewards;
    std::vector<Ref<Label>> m_TxtItemRewardsAmount;
    Ref<Label> m_TxtResetTime;
    std::vector<ItemPackage> m_Rewards;
    std::vector<std::shared_ptr<DailyQuest>> m_QuestList;
    int m_TotalQuestFinsh = 0;
    int m_SaveTotal = 0;
    std::string sResetIn;
};

/// The day's quests, sorted so that what can be claimed comes first, above the bonus track.
class UIDailyQuestTab final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup();
    void OnClaimDailyQuest();
    void OnResetDailyQuest();
    /// A row has claimed its quest; `claimedBefore` is the count of claimed quests before it.
    void OnQuestClaimed(int claimedBefore);

    const MiniPool<UIDailyQuest>& Rows() const { return m_UIDailyQuestPool; }
    Ref<UIDailyQuestBonus> Bonus() const { return m_UIDailyQuestBonus; }

private:
    Ref<Node> m_UIDailyQuestParent;
    Template m_UIDailyQuestPrefab;
    Ref<Node> m_DumpTab;
    MiniPool<UIDailyQuest> m_UIDailyQuestPool;
    std::vector<std::shared_ptr<DailyQuest>> m_QuestList;
    Ref<UIDailyQuestBonus> m_UIDailyQuestBonus;
};

}  // namespace qv
