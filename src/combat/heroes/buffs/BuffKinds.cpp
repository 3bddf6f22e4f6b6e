/*
 * Carries out what the statuses do to their owner, which must be set before any of these hooks
 * runs. Slow and poison add their value at the start and subtract it at the end, so the two calls
 * must be paired and the value must stay the same in between.
 */
#include "combat/heroes/buffs/BuffKinds.h"

#include <utility>

#include "combat/heroes/effects/EffectKinds.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "match/IngameManager.h"
#include "match/entities/Creature.h"
#include "match/entities/IngameEntityManager.h"

namespace qv {
namespace {

constexpr float DEAD_BLOW_RANGE = 3;

Ref<Node> PutEffect(const char* name, Vec3 position) {
    const auto match = IngameManager::Instance();
    return match ? match->PutEffect(name, position) : nullptr;
}

}  // namespace

TickingBuff::TickingBuff(BuffType type, DamageType damageType, float secondsPerTick, const char* effectName)
    : damagedRate(secondsPerTick), m_DamageType(damageType), m_EffectName(effectName) {
    buffType = type;
}

void TickingBuff::StartBuff() {
    const Ref<Node> mark = PutEffect(m_EffectName, owner->Position());
    // Without a mark the buff still ticks; only the visual is absent.
    if (!mark) return;
    effect = mark->GetComponent<EffectBind>();
    effect->Setup(m_AffectedTime);
    effect->SetOwner(owner);
    effect->SetBindingPoint(owner->GetNode());
}

// The counter starts at 0, so the first update hurts at once. Adding the rate keeps the beat: at
// 0.5 seconds a tick, a counter of -0.1 leaves 0.4 to the next.
void TickingBuff::Update() {
    Buff::Update();
    currentCountTime -= Time::Delta();
    if (currentCountTime > 0) return;
    currentCountTime += damagedRate;
    if (!owner->IsDead()) owner->OnHit(damageOverTime, {}, m_DamageType, DamageType2::NONE);
}

void TickingBuff::EndBuff() {
    // Emptying the reference first means a second call cannot deactivate the mark again.
    if (const auto mark = std::exchange(effect, nullptr)) mark->Deactive();
}

void SlowBuff::StartBuff() {
    owner->AddSlowRate(value);
    TickingBuff::StartBuff();
}

void SlowBuff::EndBuff() {
    owner->SubtractSlowRate(value);
    TickingBuff::EndBuff();
}

void PoisonBuff::StartBuff() {
    owner->AddBonusOutcomingDamage(value);
    TickingBuff::StartBuff();
}

void PoisonBuff::EndBuff() {
    owner->SubtractBonusOutcomingDamage(value);
    TickingBuff::EndBuff();
}

void DeadBlowBuff::TriggerOwnerDead() {
    const Vec3 center = owner->Position();
    PutEffect("BulletExplosive", center);
    for (const auto& enemy : IngameEntityManager::Instance()->GetNearEnemiesInRange(center, DEAD_BLOW_RANGE)) {
        // Fighters already dead are skipped, so the blast does not hit them again.
        if (enemy && !enemy->IsDead()) enemy->OnHit(damage, {}, DamageType::FIRE, DamageType2::BULLET);
    }
}

}  // namespace qv
