#pragma once

#include "combat/enemies/Enemy.h"

namespace qv {

/// The healer. It waits until the hero comes near, then roams, and at the end of each leg either shoots or opens a
/// zone that heals every enemy in it: a heal first, then two shots, then a heal again.
class Enemy17 final : public Enemy {
public:
    void Describe(Fields& fields) override;
    void Dead() override;
    void OnControlStart() override;
    void OnIdleStart() override;
    void OnIdleExecute() override;
    void OnIdleExit() override {}
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnAttackStart() override;
    void OnAttackExecute() override;
    void OnHealingStart() override;
    void OnHealingExecute() override;

    /// Where it stood when its control state began.
    Vec3 m_StartPoint{0};
    /// The end of its leg.
    Vec3 m_RandomPos{0};
    /// Shown only while it heals.
    Ref<Node> HealArea;
    /// Attacks and heals begun. It survives the pool, so a healer taken again goes on with its count.
    int attackCount = 0;

private:
    void ShowHealArea(bool isShown);
};

}  // namespace qv
