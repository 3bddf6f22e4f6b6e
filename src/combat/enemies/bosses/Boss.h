#pragma once

#include <vector>

#include "combat/enemies/Enemy.h"

namespace qv {

/// The base of bosses and mini-bosses: an enemy whose health falls through stages.
class Boss : public Enemy {
public:
    int GetMaxBossStage() const { return m_MaxBossStage; }
    int GetCurrentBossStage() const { return m_CurrentBossStage; }
    /// The deepest threshold that its health has reached, counted from 1 and not capped.
    int GetBossStageByHeath() const;
    /// Brings the stage up to date, and answers the per cent that is left of it.
    virtual float GetBossHPCurentStagePercent();
    /// What the boss bar shows.
    virtual float GetBossCurrentHpPercentage() const;

    int m_MaxBossStage = 3;
    int m_CurrentBossStage = 1;
    /// Per cents of the maximum health, from the highest down.
    std::vector<int> m_BossHpStage;
};

}  // namespace qv
