/*
 * Implements the bullets that drones fire: chain lightning, piercing shots and a missile that sets
 * off a blast. Each replaces the contact handling of `Bullet` with its own and uses the shared
 * target tests and buffs. A chain travels by spawning a new link at each enemy it reaches, with an
 * id on the enemies to stop it from coming back.
 */
#include "combat/heroes/bullets/DroneBullets.h"

#include "combat/enemies/Enemy.h"
#include "combat/heroes/effects/ThunderEffect.h"
#include "core/pools/PrefabManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/world/Body.h"
#include "engine/world/Collider.h"

namespace qv {
namespace {

constexpr float LINK_LIFE_TIME = 1;
constexpr float LINK_GROWTH = 20;
constexpr float BOLT_TIME = 1;

}  // namespace

REGISTER_COMPONENT(BulletDroneChain);
REGISTER_COMPONENT(BulletDroneIce);
REGISTER_COMPONENT(BulletDroneSniper);
REGISTER_COMPONENT(BulletDroneMissile);

void BulletDroneChain::Init() {
    Bullet::Init();
    m_LifeTime = LINK_LIFE_TIME;
}

void BulletDroneChain::Reset() {
    Bullet::Reset();
    // Set after the base call, so that the link's short life is what remains.
    m_LifeTime = LINK_LIFE_TIME;
}

void BulletDroneChain::OnRunning() {
    Bullet::OnRunning();
    // The base step may have ended the link, which must then not grow.
    if (IsDeactive()) return;
    m_ChainInitTime -= Time::Delta();
    // Grows on all axes once the delay is over: a frame of 0.05 seconds adds 1 to the scale.
    if (m_ChainInitTime <= 0) Self().SetLocalScale(Self().LocalScale() + LINK_GROWTH * Time::Delta());
}

void BulletDroneChain::OnTriggerEnter(Collider& other) {
    if (!IsEnemyTarget(other)) return;
    const auto enemy = other.GetComponent<Enemy>();
    if (!enemy || enemy->IsChainWithId(m_LightChainID)) return;
    // Must come before the next link appears on this same enemy, or that link would strike it
    // again.
    enemy->AddChainID(m_LightChainID);
    ApplyBuff(*enemy);

    // Without a next link the chain ends here, but this link still strikes and goes.
    if (const auto link = Spawn("Bullet_DroneChain", enemy->Position()).As<BulletDroneChain>()) {
        link->m_LightChainID = m_LightChainID;
        link->InitSpeed(0, 0, 0, 0);
        // The next bolt is drawn from this enemy to the one after it.
        link->m_SpawnPoint = enemy->GetNode();
    }
    DrawLine(m_SpawnPoint, enemy->GetNode(), Color::Hex(0xFF0000), BOLT_TIME);
    Destroy();
}

void BulletDroneChain::DrawLine(Ref<Node> start, Ref<Node> end, Color color, float duration) {
    const auto pools = PrefabManager::Instance();
    // A link with no starting node draws no bolt.
    const Ref<Node> bolt = start ? pools->SpawnPool("Lightning", start->Position()) : nullptr;
    if (!bolt) return;
    bolt->GetComponent<ThunderEffect>()->SetUp(start, end);
    pools->DespawnPool(bolt, duration);
}

bool PassingBullet::PassThrough(Collider& other, bool handsBuffs) {
    const auto victim = IsEnemyTarget(other) ? other.GetComponent<ITakenDamage>() : nullptr;
    if (!victim) return false;
    if (handsBuffs) ApplyBuff(*victim);
    victim->OnHit(m_Damage, m_StatConfigs, DamageType2::BULLET);
    // `m_PushBack` only switches the push on; its direction comes from the body's velocity. The
    // victim is tested again because the hit may have removed it.
    if (victim && m_PushBack > 0) victim->OnPushBack(m_Rigidbody ? m_Rigidbody->m_Velocity : Vec3(0), 1);
    // Taken from the launch damage, so the loss does not build up: at 50 per cent, a launch damage
    // of 100 gives 50 for every later enemy.
    if (m_Piercing > 0) m_Damage = m_MaxDamage * m_Piercing / 100;
    return true;
}

void BulletDroneIce::OnTriggerEnter(Collider& other) {
    // Buffs are withheld by the `false`, and a contact that struck nobody leaves the bullet
    // flying.
    if (PassThrough(other, false) && m_Piercing <= 0 && m_EnableDestroy) Destroy();
}

void BulletDroneMissile::OnTriggerEnter(Collider& other) {
    Log::Info("{}", other.Self().Name());
    if (IsWall(other)) {
        PutEffectImpact("", Position());
        Destroy();
    } else if (IsEnemyTarget(other)) {
        if (const auto victim = other.GetComponent<ITakenDamage>()) Detonate(*victim);
    } else if (IsHeroTarget(other) && Strike(other, {})) {
        Destroy();
        PutEffectImpact("", other.Position());
    }
}

void BulletDroneMissile::Detonate(ITakenDamage& victim) {
    ApplyBuff(victim);
    // Without a blast the missile still ends here, rather than fly on through the enemy.
    if (const auto blast = Spawn("Bullet_EarthBlast", Position())) blast->InitSpeed(0, 0, 0, 0);
    Destroy();
}

}  // namespace qv
