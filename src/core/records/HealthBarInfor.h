#pragma once

namespace qv {

/// What the match's health bar shows of a targeted object.
struct HealthBarInfor {
    float m_CurrentPercent = 0;
};

/// The same for a boss with several stages of health.
struct BossHealthBarInfor : HealthBarInfor {
    float m_TotalState = 0;
    float m_CurrentState = 0;
};

}  // namespace qv
