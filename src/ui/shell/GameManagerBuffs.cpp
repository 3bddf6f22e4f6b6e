/*
 * Makes a fresh buff from an existing one by choosing the class from its type and then copying its
 * settings across.
 */
#include "combat/heroes/buffs/BuffKinds.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

std::shared_ptr<Buff> MakeBuff(BuffType type) {
    switch (type) {
        case BuffType::ICE: return std::make_shared<SlowBuff>();
        case BuffType::FIRE: return std::make_shared<FireBuff>();
        case BuffType::POISON: return std::make_shared<PoisonBuff>();
        case BuffType::DEAD_BLOW: return std::make_shared<DeadBlowBuff>();
        default: return nullptr;
    }
}

}  // namespace

std::shared_ptr<Buff> GameManager::GetNewBuff(const Buff& buff) {
    auto copy = MakeBuff(buff.buffType);
    if (!copy) return nullptr;
    copy->Init(buff.buffType, buff.value, buff.m_AffectedTime, buff.IsPernamentBuff, buff.isLinkedBuff);
    // Init does not receive these three, so they are copied by hand; a new Buff field that matters
    // to the effect needs the same.
    copy->ownerID = buff.ownerID;
    copy->damage = buff.damage;
    copy->damageOverTime = buff.damageOverTime;
    return copy;
}

}  // namespace qv
