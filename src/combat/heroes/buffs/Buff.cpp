/*
 * Numbers buffs and counts down their time; running out is only reported, and ends nothing here.
 */
#include "combat/heroes/buffs/Buff.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "match/entities/Creature.h"

namespace qv {
namespace {

struct BuffCounter {
    int nextID = 0;
};

}  // namespace

void Buff::Init(BuffType type, float strength, float affectedTime, bool isPernament, bool isLinked) {
    buffType = type;
    value = strength;
    m_AffectedTime = affectedTime;
    IsPernamentBuff = isPernament;
    isLinkedBuff = isLinked;
    id = Engine::Get<BuffCounter>().nextID++;
}

void Buff::Update() {
    // A permanent buff starts at 0 and stays there, so IsOverTime is true for it too.
    if (m_AffectedTime > 0) m_AffectedTime -= Time::Delta();
}

bool Buff::IsOwnerDeactive() const {
    return !owner || owner->IsDeactive();
}

}  // namespace qv
