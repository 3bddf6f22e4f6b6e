#pragma once

#include <algorithm>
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

protected:
    /// A blow of the body waits behind its mark on the floor until the mark has shown for `warning` seconds, of which
    /// `shownAlready` have passed (a turn towards the aim, say): long enough for a player to see it, some 0.25 s, and
    /// to walk the hero clear of the mark and of the body that follows, at some 5 metres a second.
    void BeginWindUp(float warning, float shownAlready = 0) { m_WindUp = std::max(warning - shownAlready, 0.f); }
    /// While the wait lasts, spends the frame standing and answers true.
    bool RunWindUp() {
        if (m_WindUp <= 0) return false;
        CountDown(m_WindUp);
        return true;
    }

    float m_WindUp = 0;
};

}  // namespace qv
