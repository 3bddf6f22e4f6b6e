#pragma once

#include "combat/enemies/bosses/Boss.h"

namespace qv {

/// Gloop: a slime that splits into two halves of its own kind when it dies. All three share one total on the boss
/// bar, which the HUD's bar manager keeps for the scene.
class MiniBoss2 final : public Boss {
public:
    static constexpr const char* HALF_TEMPLATE = "MiniBoss2_Pet2";
    static constexpr float HALF_START_DELAY = 0.2f;

    using Enemy::BattleCry;
    void BattleCry(float delayTime) override;
    void Expose(Operations& operations) override;
    void OnDamaged(BigNumber damage, DamageType damageType, DamageType2 source) override;
    void Dead() override;
    void OnControlStart() override;
    void OnDeadStart() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    float GetBossCurrentHpPercentage() const override;

    /// Makes this one a half: smaller, with half its health and the second weapon.
    void SetSub1Boss();
    /// One half beside it.
    void SpawnEnemy() const;
    void CheckSpawnEnemy() const;
    void Event_Attack() { FireWeapon(m_AttackId); }

    bool IsSub1Boss = false;
    int m_AttackId = 0;
};

}  // namespace qv
