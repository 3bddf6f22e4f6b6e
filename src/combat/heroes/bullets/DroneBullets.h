#pragma once

#include "combat/heroes/bullets/Bullet.h"

namespace qv {

/// One link of chain lightning: it stands still and swells until it meets an enemy that its chain has not reached.
/// It deals no hit, and only the first link carries buffs.
class BulletDroneChain final : public Bullet {
public:
    void OnTriggerEnter(Collider& other) override;
    void Init() override;
    void OnRunning() override;
    void Reset() override;
    void DrawLine(Ref<Node> start, Ref<Node> end, Color color, float duration);

    /// Shared by all the links of one shot.
    int m_LightChainID = 0;
    /// Where this link's bolt starts.
    Ref<Node> m_SpawnPoint;
};

/// Passes through walls, and through enemies without limit, each taking the piercing share of its launch damage.
class PassingBullet : public Bullet {
protected:
    /// False when the collider is no enemy that takes damage.
    bool PassThrough(Collider& other, bool handsBuffs);
};

/// Hands over no buffs, and ends at its first hit unless it pierces.
class BulletDroneIce final : public PassingBullet {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// No hit ends it.
class BulletDroneSniper final : public PassingBullet {
public:
    void OnTriggerEnter(Collider& other) override { PassThrough(other, true); }
};

/// Leaves the damage to the blast that it sets off at an enemy.
class BulletDroneMissile final : public Bullet {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    void Detonate(ITakenDamage& victim);
};

}  // namespace qv
