/*
 * Shows a match's rewards as a row of pooled cells, each with at most one badge.
 * UIEndgameRewards::Setup fits the pool to the list, asks MarkOf for each reward's badge and
 * passes both to the cell's Setup. The title animator stands apart and shares no state with the
 * row.
 */
#include "ui/shell/results/UIEndgameRewards.h"

#include "profile/ProfileManager.h"
#include "ui/equipment/widgets/UIItemReward.h"

namespace qv {
namespace {

// What the match stamps on a reward's `i4`.
constexpr int FIRST_PASS_STAMP = 100;
constexpr int LEVEL_WIN_STAMP = 200;

}  // namespace

REGISTER_COMPONENT(UIEndgameReward);
REGISTER_COMPONENT(UIEndgameRewards);
REGISTER_COMPONENT(UIEndgameTitleAnimator);

void UIEndgameReward::Describe(Fields& fields) {
    fields("m_UIItemReward", m_UIItemReward);
    fields("m_TextFirstTime", m_TextFirstTime);
    fields("m_TextWinLevelReward", m_TextWinLevelReward);
    fields("m_ImagePremium", m_ImagePremium);
}

void UIEndgameReward::Setup(const ItemPackage& reward, RewardMark mark) {
    m_TextFirstTime->SetActive(mark == RewardMark::FIRST_TIME);
    m_TextWinLevelReward->SetActive(mark == RewardMark::LEVEL_WIN);
    m_ImagePremium->SetActive(mark == RewardMark::PREMIUM);
    m_UIItemReward->Setup(reward);
}

// The stamps are checked before the premium bonus, so a premium member's gold stamped 200 shows
// LEVEL_WIN and not PREMIUM.
RewardMark UIEndgameReward::MarkOf(const ItemPackage& reward) {
    if (reward.i4 == FIRST_PASS_STAMP) return RewardMark::FIRST_TIME;
    if (reward.i4 == LEVEL_WIN_STAMP) return RewardMark::LEVEL_WIN;
    const bool hasPremiumBonus = reward.it == ItemType::GOLD && ProfileManager::MyProfile()->IsPremiumMember();
    return hasPremiumBonus ? RewardMark::PREMIUM : RewardMark::NONE;
}

void UIEndgameRewards::Describe(Fields& fields) {
    fields("m_UIRewardParent", m_UIRewardParent);
    fields("m_UIRewardPrefab", m_UIRewardPrefab);
    fields("m_EmptyNote", m_EmptyNote);
}

void UIEndgameRewards::Setup(const std::vector<ItemPackage>& rewards) {
    const int count = static_cast<int>(rewards.size());
    m_UIRewards.Init(count, m_UIRewardPrefab, m_UIRewardParent);
    for (int i = 0; i < m_UIRewards.Count(); ++i) {
        // The pool may hold more cells than this list needs, and those past its end are hidden
        // without a Setup. With 5 cells and 3 rewards, cells 3 and 4 are switched off.
        m_UIRewards[i]->Self().SetActive(i < count);
        if (i < count) m_UIRewards[i]->Setup(rewards[i], UIEndgameReward::MarkOf(rewards[i]));
    }
    if (m_EmptyNote) m_EmptyNote->SetActive(rewards.empty());
}

void UIEndgameTitleAnimator::Expose(Operations& operations) {
    operations("flag", [this] { flag(); });
}

}  // namespace qv
