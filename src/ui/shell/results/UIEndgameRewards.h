#pragma once

#include <vector>

#include "core/pools/MiniPool.h"
#include "data/items/ItemPackage.h"

namespace qv {

class UIItemReward;

/// Why a reward was given.
enum class RewardMark { NONE = 0, FIRST_TIME = 1, LEVEL_WIN = 2, PREMIUM = 3 };

/// The cell of one reward of a match, with the badge of its mark.
class UIEndgameReward final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const ItemPackage& reward, RewardMark mark);
    static RewardMark MarkOf(const ItemPackage& reward);

private:
    Ref<UIItemReward> m_UIItemReward;
    Ref<Node> m_TextFirstTime;
    Ref<Node> m_TextWinLevelReward;
    Ref<Node> m_ImagePremium;
};

/// A row of reward cells.
class UIEndgameRewards final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const std::vector<ItemPackage>& rewards);

private:
    Ref<Node> m_UIRewardParent;
    Template m_UIRewardPrefab;
    MiniPool<UIEndgameReward> m_UIRewards;
    /// Shown in place of an empty row; optional.
    Ref<Node> m_EmptyNote;
};

/// Takes the event "flag" of a result title's clip, which needs no answer.
class UIEndgameTitleAnimator final : public Component {
public:
    void Expose(Operations& operations) override;
    void flag() {}
};

}  // namespace qv
