/*
 * Works out a boss's stage and health percentages from its thresholds, which must run from highest
 * to lowest.
 */
#include "combat/enemies/bosses/Boss.h"

#include <algorithm>

namespace qv {
namespace {

constexpr float WHOLE = 100;

}  // namespace

REGISTER_COMPONENT(Boss);

int Boss::GetBossStageByHeath() const {
    const BigNumber percent = m_HP / m_MaxHP * WHOLE;
    int stage = 1;
    for (int i = 0; i < std::ssize(m_BossHpStage); ++i) {
        // The last match wins: with thresholds 100, 60 and 30, health at 50 per cent passes the
        // first two and gives stage 2.
        if (percent <= BigNumber(m_BossHpStage[i])) stage = i + 1;
    }
    return stage;
}

float Boss::GetBossHPCurentStagePercent() {
    // Stored as well as used, so GetCurrentBossStage is only as fresh as the last call.
    m_CurrentBossStage = std::min(GetBossStageByHeath(), m_MaxBossStage);
    if (m_MaxBossStage <= 0) return WHOLE;
    const int stage = m_CurrentBossStage;
    // A table shorter than its stages has no band to measure.
    if (stage < 1 || stage >= std::ssize(m_BossHpStage)) return WHOLE;
    return GetHPCurrentPercentByState(static_cast<float>(m_BossHpStage[stage - 1]),
                                      static_cast<float>(m_BossHpStage[stage]), stage);
}

float Boss::GetBossCurrentHpPercentage() const {
    return (m_HP * (WHOLE / m_MaxHP)).ToFloat();
}

}  // namespace qv
