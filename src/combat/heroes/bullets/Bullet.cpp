/*
 * Takes bullets from their pool, sets them up, ages them and returns them. The order is Spawn,
 * InitBullet, then buffs and stat lines, then a launch; after that the state machine drives the
 * flight until Destroy. Since bullets are reused, whatever one use changes must be reset before
 * the next.
 */
#include "combat/heroes/bullets/Bullet.h"

#include <algorithm>

#include "combat/heroes/bullets/BulletStates.h"
#include "core/pools/PrefabManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/world/Body.h"
#include "engine/world/Collider.h"

namespace qv {
namespace {

constexpr int MIN_DAMAGE_DIVISOR = 10;

}  // namespace

REGISTER_COMPONENT(Bullet);

Ref<Bullet> Bullet::Spawn(const std::string& name, Vec3 position) {
    const Ref<Node> node = PrefabManager::Instance()->SpawnBulletPool(name, position);
    if (!node) return nullptr;
    const auto bullet = node->GetComponent<Bullet>();
    bullet->RegisterInScene();
    return bullet;
}

void Bullet::Describe(Fields& fields) {
    IngameObject::Describe(fields);
    fields("m_Damage", m_Damage);
    fields("m_BulletName", m_BulletName);
    fields("m_BulletImpact", m_BulletImpact);
    fields("m_Muzzle", m_Muzzle);
    fields("m_EndEffectName", m_EndEffectName);
    fields("m_TargetType", m_TargetType);
    fields("m_Rigidbody", m_Rigidbody);
    fields("m_Collider", m_Collider);
    fields("m_EnableDestroy", m_EnableDestroy);
    fields("m_LifeTime", m_LifeTime);
    fields("m_LandingMark", m_LandingMark);
}

void Bullet::Expose(Operations& operations) {
    operations("Destroy", [this] { Destroy(); });
}

void Bullet::OnCreate() {
    // A body or collider that is already set is kept; only an empty one is looked up on the node.
    if (!m_Rigidbody) m_Rigidbody = GetComponent<Body>();
    if (!m_Collider) m_Collider = GetComponent<Collider>();
    IngameObject::Init();
    InitStateMachine();
}

void Bullet::InitStateMachine() {
    m_StateMachine.SetCurrentState(BulletWaitingState::Instance());
    m_StateMachine.SetGlobalState(BulletGlobalState::Instance());
}

void Bullet::OnUpdate() {
    // Curving goes by frames, and would go on during a pause.
    if (Time::Delta() > 0) m_StateMachine.Update();
}

void Bullet::OnRunning() {
    m_LifeTime -= Time::Delta();
    if (m_LifeTime <= 0) Destroy();
}

// Wipes buffs and stat lines, so those must be added after this call, or they are lost.
void Bullet::InitBullet(BigNumber damage, IngameType targetType) {
    m_TargetType = targetType;
    m_Damage = m_MaxDamage = damage;
    m_Buffes.clear();
    Self().SetLocalScale(1);
    IsExecuted = false;
    ResetStats();
    ClearStatConfig();
}

void Bullet::InitSpeed(float speed, float maxSpeed, float minSpeed, float accel) {
    m_Speed = speed;
    m_MaxSpeed = maxSpeed;
    m_MinSpeed = minSpeed;
    m_Accel = accel;
    Self().SetLocalScale(1);
}

void Bullet::AddStatConfig(StatType statType, float value) {
    // The first value of a type wins: piercing of 20 followed by 30 stays at 20.
    if (value == 0 || std::ranges::count(m_StatConfigs, statType, &StatConfig::statType) > 0) return;
    if (statType == StatType::RICOCHET_SHOT) {
        // Grants a single ricochet, whatever the value; the value sets only its damage.
        m_BouncingTime = 1;
        m_BouncingDamage += value;
    } else if (statType == StatType::PIERCING) {
        m_Piercing += value;
    } else if (statType == StatType::PUSH_BACK) {
        m_PushBack += value;
    }
    m_StatConfigs.push_back({statType, value, 0});
}

void Bullet::ResetStats() {
    m_PushBack = 1;
    m_Piercing = 0;
    m_Explosive = 0;
    m_FlyingDistance = 0;
    m_PiercingTime = MAX_PIERCES;
    m_BouncingDamage = 0;
    m_BounceWallTime = 0;
    m_ChainInitTime = CHAIN_DELAY;
}

int Bullet::ApplyBuff(const std::shared_ptr<Buff>& buff) {
    m_Buffes.push_back(buff);
    return 0;
}

void Bullet::SetDamage(BigNumber value) {
    m_Damage = value;
    // A damage of 250 gives a floor of 25. To use another floor, call SetMinDamage after this.
    m_MinDamage = value / MIN_DAMAGE_DIVISOR;
}

// Cleans up and unregisters before the node goes back, so the pool receives a bullet that is out
// of play.
void Bullet::Destroy() {
    Reset();
    UnregisterInScene();
    PrefabManager::Instance()->DespawnPool(GetNode());
}

void Bullet::Reset() {
    ResetStats();
    ClearStatConfig();
    m_LifeTime = LIFE_TIME;
    m_Buffes.clear();
    m_Range = 0;
    // ResetStats leaves the ricochet count alone, so without this line the next user of the bullet
    // would inherit it.
    m_BouncingTime = 0;
    // Only a body under gravity is stopped, so that its old motion does not carry into the next
    // use.
    if (m_Rigidbody && m_Rigidbody->m_UseGravity) m_Rigidbody->Stop();
    m_ExceptEnemies.clear();
}

}  // namespace qv
