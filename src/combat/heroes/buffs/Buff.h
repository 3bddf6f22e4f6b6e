#pragma once

#include "core/BigNumber.h"
#include "engine/scene/Ref.h"

namespace qv {

class Creature;

enum class BuffType { NONE = 0, ICE = 1, FIRE = 2, POISON = 3, ICE_BLOW = 4, DEAD_BLOW = 5 };

/// A timed status on a fighter. Weapons and auras hold one as a pattern; each fighter that is hit keeps its own copy.
class Buff {
public:
    virtual ~Buff() = default;

    /// Each `Init` takes a new id.
    void Init(BuffType type, float strength, float affectedTime, bool isPernament, bool isLinked);
    /// A permanent buff.
    void Init(BuffType type, float strength, bool isLinked) { Init(type, strength, 0, true, isLinked); }
    void Init(BuffType type, float strength, float affectedTime, bool isLinked) {
        Init(type, strength, affectedTime, false, isLinked);
    }

    virtual void Update();
    virtual void StartBuff() {}
    virtual void EndBuff() {}
    virtual void TriggerOwnerDead() {}

    void ApplyToOwner(Ref<Creature> creature) { owner = creature; }
    void SetOwner(Ref<Creature> creature) { owner = creature; }
    int ID() const { return id; }
    int GetOwnerID() const { return ownerID; }
    void SetOwnerID(int sourceID) { ownerID = sourceID; }
    float GetTime() const { return m_AffectedTime; }
    void SetTime(float time) { m_AffectedTime = time; }
    bool IsOverTime() const { return m_AffectedTime <= 0; }
    bool IsLinkedBuff() const { return isLinkedBuff; }
    bool IsOwnerDeactive() const;

    int id = 0;
    /// Its source. A fighter keeps one buff for each source and type.
    int ownerID = 0;
    /// A linked buff is shared instead of copied, and ends with its owner instead of by time.
    bool isLinkedBuff = false;
    BigNumber damage;
    BigNumber damageOverTime;
    Ref<Creature> owner;
    BuffType buffType = BuffType::NONE;
    float value = 0;
    bool IsPernamentBuff = false;
    float m_AffectedTime = 0;
};

}  // namespace qv
