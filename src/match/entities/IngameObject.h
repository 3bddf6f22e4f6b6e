#pragma once

#include "core/kinds/ObjectMaterialType.h"
#include "engine/scene/Component.h"
#include "match/entities/ITakenDamage.h"

namespace qv {

struct CharacterDataConfig;
struct Telegram;

/// The base of every entity of a match: an id in the registry, a kind and hit points.
class IngameObject : public Component, public ITakenDamage {
public:
    static constexpr int NO_ID = -1;

    void Describe(Fields& fields) override;
    void OnDestroy() override;

    /// Fighters and bullets run this when they are created.
    virtual void Init() {}
    virtual bool HandleMessage(const Telegram& msg) { return false; }
    /// Takes an id and enters the registry. Does nothing when it is there already.
    virtual void RegisterInScene();
    virtual void UnregisterInScene();
    /// Wakes the entity once its spawner or dropper has placed it.
    virtual void BattleCry() {}
    virtual void BattleCry(float delayTime) {}
    virtual void Reset() {}
    /// Only fighters live: every other entity counts as dead.
    virtual bool IsDead() const { return true; }
    virtual bool IsDeactive() const;
    virtual bool IsOutCamera() const;

    using ITakenDamage::OnHit;
    void OnHit(BigNumber damage, StatLines stats, DamageType damageType, DamageType2 source) override {}
    virtual void OnDamaged(BigNumber damage, DamageType damageType, DamageType2 source) {}
    void OnPushBack(Vec3 direct, float force) override {}
    void OnHealing(BigNumber hp) final { AddHP(hp); }
    void OnHPBuff(BigNumber hp, Vec3 buffPos, const std::string& info) final {}
    int ApplyBuff(const std::shared_ptr<Buff>& buff) override { return 0; }
    // By value: a caller may hand in an element of the very list that the buff is erased from.
    virtual void RemoveBuff(std::shared_ptr<Buff> buff) {}  // NOLINT(performance-unnecessary-value-param)
    LandType GetLandType() const final { return m_LandType; }
    int GetSubType() const override { return -1; }
    virtual BigNumber GetDamage() const { return 0; }
    virtual const CharacterDataConfig* GetCharacterDataConfig() const { return nullptr; }

    /// Keeps the value between 0 and the maximum. Every change of HP comes through here.
    virtual void SetHP(BigNumber hp);
    virtual void AddHP(BigNumber hp);
    virtual void ConsumeHP(BigNumber hp);
    virtual void AddMaxHPPer(float per);
    /// Adds a per cent of the current HP, not of the maximum.
    virtual void AddHPPer(float per);
    void SetHPper(int per);
    BigNumber GetHP() const { return m_HP; }
    BigNumber GetMaxHP() const { return m_MaxHP; }
    void SetMaxHP(BigNumber hp) { m_MaxHP = hp; }
    void AddMaxHP(BigNumber hp) { m_MaxHP += hp; }
    /// From 0 to 1, and 0 without a maximum.
    float GetCurrentHPProgress() const;
    float GetCurrentHpPercentage() const;

    int ID() const { return m_ID; }
    Ref<IngameObject> Target() const { return m_Target; }

    int m_ID = NO_ID;
    BigNumber m_MaxHP;
    BigNumber m_IncreaseHP;
    BigNumber m_HP;
    BigNumber m_HpSaved;
    /// Most of the registry's searches pass over a hidden entity.
    bool IsHideOnRadar = false;
    bool IsInSideCamera = false;
    IngameType m_IngameType = IngameType::PLAYER;
    LandType m_LandType = LandType::GROUND;
    ObjectMaterialType m_MaterialType = ObjectMaterialType::BODY;
    /// To whoever last searched the registry for the nearest enemy inside a range.
    float m_Distance = 0;
    Ref<IngameObject> m_Target;
    /// Placed by an instance spawn point rather than released by a timer.
    bool m_IsSpawnedInstance = false;
};

}  // namespace qv
