#pragma once

#include <memory>
#include <vector>

#include "core/collections/ChanceTable.h"
#include "core/events/Subject.h"
#include "engine/scene/Ref.h"
#include "profile/quests/DailyQuest.h"

namespace qv {

class PlayerProfile;

/// Draws the eight quests of a day with their rewards, and keeps them for its profile.
class DailyQuestManager final : public Subject, public Object {
public:
    using QuestList = std::vector<std::shared_ptr<DailyQuest>>;
    using RewardTable = ChanceTable<std::shared_ptr<ItemPackage>>;
    using PickTable = ChanceTable<std::shared_ptr<DailyQuest>>;

    /// The quests from this position on are open to high VIP ranks only.
    static constexpr int FIRST_VIP_QUEST = 6;

    explicit DailyQuestManager(PlayerProfile& profile);

    void CreateNewQuestList();
    void Load() { LoadDailyQuest(); }
    void LoadDailyQuest();
    void SaveDailyQuestToUser();

    const QuestList& GetDailyQuests() const { return m_CurrentDailyQuests; }
    void ClaimDailyQuest(int subID);
    /// Counts only those that were also claimed.
    int GetTotalCompletedQuest() const;
    bool HasAnyQuestToClaim() const;
    static bool IsContainQuest(int id, const QuestList& questList);

    void CreateRewards();
    ItemPackage GetRewardsByDifficulty(int difficultRate);
    /// Doubles the rewards, or stops doubling them, as the VIP rank says.
    void UpdateDailyQuestReward();
    void UpdateQuest() { UpdateDailyQuestReward(); }
    /// For claiming two, four, six and eight quests.
    std::vector<ItemPackage> GetBonusRewards() const;

    PickTable GetNormalQuests() const;
    PickTable GetHardQuests() const;
    PickTable GetCrazyQuests() const;

private:
    void StartList();
    void Append(std::shared_ptr<DailyQuest> quest);
    void AppendVideoQuest(int gems);

    PlayerProfile& m_Profile;
    RewardTable m_NormalRewards;
    RewardTable m_HardRewards;
    RewardTable m_CrazyRewards;
    RewardTable m_BonusRewards;
    QuestList m_CurrentDailyQuests;
    size_t m_CommonQuestCount = 8;
    size_t m_EpicQuestCount = 8;
};

}  // namespace qv
