#pragma once

#include <memory>
#include <string>

#include "core/BigNumber.h"
#include "engine/scene/Math.h"
#include "match/entities/CombatTypes.h"

namespace qv {

class Buff;

/// Anything that bullets, traps and auras can hit. The short forms of `OnHit` lead to the long one, so a class
/// overrides only that, beside a `using` that keeps the others visible.
class ITakenDamage {
public:
    virtual LandType GetLandType() const = 0;
    void OnHit(BigNumber damage) { OnHit(damage, {}, DamageType2::NONE); }
    void OnHit(BigNumber damage, StatLines stats, DamageType2 source) {
        OnHit(damage, stats, DamageType::NORMAL, source);
    }
    virtual void OnHit(BigNumber damage, StatLines stats, DamageType damageType, DamageType2 source) = 0;
    virtual void OnPushBack(Vec3 direct, float force) = 0;
    virtual void OnHealing(BigNumber hp) = 0;
    virtual void OnHPBuff(BigNumber hp, Vec3 buffPos, const std::string& info) = 0;
    /// Answers the id of the buff now in force, or 0.
    virtual int ApplyBuff(const std::shared_ptr<Buff>& buff) = 0;
    virtual int GetSubType() const = 0;

protected:
    ~ITakenDamage() = default;
};

}  // namespace qv
