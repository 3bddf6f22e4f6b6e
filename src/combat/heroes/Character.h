#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/kinds/CharacterType.h"
#include "core/records/DronePoint.h"
#include "core/states/StateMachine.h"
#include "data/heroes/SkillConfig.h"
#include "engine/scene/Layers.h"
#include "match/entities/Creature.h"

namespace qv {

class Armor;
class ArmorData;
class Courier;
class CourierDataConfig;
class Drone;
class EquipmentItemData;
class GearData;
class Helmet;
class HelmetData;
class IngameItem;
class ItemPackage;
class OrbAura;
class Outfit;
class Template;
class Weapon;
class WeaponConfigData;
class WeaponData;
class Wing;
class WingData;

/// The hero of a match. The player steers it; it finds its targets and fires by itself.
class Character : public Creature {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    /// Passes the room's gate.
    void OnTriggerEnter(Collider& other) override;

    // Set-up, in the order in which the player controller calls it

    void Init() override;
    virtual void InitStateMachine();
    virtual void InitCharacter(int level, const CharacterDataConfig& characterData);
    virtual void InitWeapon(const Template& weaponPrefab, std::shared_ptr<WeaponData> weaponData,
                            const WeaponConfigData& config);
    virtual void InitAttackRange(float attackRange);
    /// These three do nothing for no piece.
    virtual void InitHelmet(const std::shared_ptr<HelmetData>& helmetData);
    virtual void InitArmor(const std::shared_ptr<ArmorData>& armorData);
    virtual void InitWing(const std::shared_ptr<WingData>& wingData);
    virtual void InitSkillData(std::vector<SkillData> skills);
    virtual void InitEquipmentGear();
    virtual void InitBonusStats();
    /// Takes the hero out of the match and destroys it.
    void Release();

    // States and movement

    void OnRunning() override;
    virtual void OnWaitStart() {}
    virtual void OnWaitExecute() {}
    virtual void OnWaitExit() {}
    virtual void OnControlStart() {}
    virtual void OnControlExecute();
    virtual void OnControlExit() {}
    virtual void OnDeadStart() {}
    virtual void OnDeadExecute() {}
    virtual void OnDeadExit() {}
    void OnHandleGlobalMessage(const Telegram& msg) {}
    void SetInputMovement(Vec3 movement) { m_InputMovement = movement; }
    Movement& ActiveMovement() override { return IsOvercharge ? m_OverchargeMovement : m_Movement; }
    void TriggerAnimator(const std::string& name);

    const CharacterDataConfig* GetCharacterDataConfig() const override { return m_CharacterDataConfig; }
    CharacterType GetCharacterType() const { return m_CharacterType; }
    BigNumber GetDamage() const override { return m_Damage; }
    int GetIngameLevel() const { return m_IngameLevel; }
    virtual void IngameLevelUp(int point);
    virtual void SetIngameLevel(int point);

    // Companions

    void EquipDrone(int droneID);
    void EquipDrone(int droneID, const std::string& droneName);
    /// Binds an existing drone to this hero at its next free point; a revive hands the old hero's drones over so.
    void BindDrone(Ref<Drone> drone);
    /// Null when all are taken.
    std::shared_ptr<DronePoint> GetFreeDronePoint();
    void FreeDronePoint(std::shared_ptr<DronePoint> point);
    const std::vector<Ref<Drone>>& GetUsingDrones() const { return m_Drones; }
    Ref<Courier> EquipCourier(const std::shared_ptr<CourierDataConfig>& cd);

    // Targeting and firing

    void OnDetectingEnemy(float deltaTime);
    void PauseDetect(bool isPause, float time);
    void SetFireWeaponTarget(Ref<Node> target);
    void SetIsInCombat(bool isInCombat);
    void ShowDirectionIcon(bool isShown);
    void ShowDetectRange(bool isShown) {}
    void SetDirectionIcon(Vec3 target);
    bool IsFreeLine(Ref<Node> target);
    virtual void OnWeaponRunning(float deltaTime);
    virtual void Fire();
    virtual Vec3 GetFireDirection() const;
    Ref<Node> TargetedDestructibleObject() const { return m_TargetedDestructibleObject; }

    // Energy, overcharge and the teleport charge

    void OnChargingEnergy(float deltaTime);
    void AddEnergy(int point);
    int GetEnergyPoint() const { return m_EnergyPoint; }
    int GetMaxEnergyPoint() const { return m_MaxEnergyPoint; }
    bool IsGoodToOvercharge() const { return m_EnergyPoint >= m_MaxEnergyPoint; }
    bool IsInOverchargeTime() const { return IsOvercharge; }
    void StartOvercharge();
    void OnOvercharging(float deltaTime);
    void EndOvercharge();
    void AddChargeTeleportTime() { m_OverchargeTeleTime = TELEPORT_CHARGE_TIME; }
    float GetTeleportChargeTime() const { return m_OverchargeTeleTime; }

    // Stat lines, skills and gears

    void ExecuteBonusStat(const StatConfig& stat);
    void OnAddGear(const GearData& gear);
    void AddStatToCharacter(StatType type, float value);
    void AddSkillStatConfigs(StatType type, float value);
    float GetStatValueFromSkill(StatType type) const;
    void AddOrbAura(Ref<OrbAura> aura);
    void ReleaseAllOrbAuras();
    void UpdateFuryDamage();
    void AddBonusOutcomingDamage(float amount) override;
    void SubtractBonusOutcomingDamage(float amount) override;
    void AddBonusAttackPoint(int amount) override;
    void SubtractBonusAttackPoint(int amount) override;
    void AddBonusRateOfFire(float value) override;

    // Health and shield

    bool IsDead() const override { return m_HP <= 0; }
    void SetHP(BigNumber hp) override;
    void AddHPPercent(int per);
    void OnDamaged(BigNumber damage, DamageType damageType, DamageType2 source) override;
    void OnShowEffect() override;
    void Dead() override;
    void AddMaxShieldPoint(BigNumber point);
    void AddShieldPoint(BigNumber point);
    void AddMaxShieldPer(float per);
    void AddShieldPer(float per);
    void SetShieldPer(int per);
    void ConsumeShield(BigNumber amount);
    void OnRechargingShield(float deltaTime);
    /// From 0 to 1, and 0 without a shield.
    float GetShieldProgress() const;
    int GetShieldPoint() const { return m_ShieldPoint.ToInt(); }
    int GetMaxShieldPoint() const { return m_MaxShieldPoint.ToInt(); }

    // Pick-ups

    void PickUpItem(Ref<IngameItem> item);
    void OnGetMicsItem(const ItemPackage& package);
    void OnGetGearItem(const std::shared_ptr<GearData>& gear);

    static constexpr float TELEPORT_CHARGE_TIME = 10;

    /// Teleporters work while this is below 0.
    float m_OverchargeTeleTime = TELEPORT_CHARGE_TIME;
    float m_OverchargeROFTime = 4;
    float m_RotateSpeed = 15;

    Ref<Node> m_HealthBarPos;
    Ref<Node> m_OverchargeEffect;
    Ref<Node> m_WeaponHolderPoint1;
    Ref<Node> m_WeaponHolderPoint2;
    Ref<Node> m_EquipmentParent;
    Ref<Node> m_WingHolder;
    Ref<Node> m_DetectArea;
    Ref<Node> m_DirectionIcon;

    std::shared_ptr<WeaponData> m_WeaponData;
    std::shared_ptr<ArmorData> m_ArmorData;
    std::shared_ptr<WingData> m_WingData;
    std::shared_ptr<HelmetData> m_HelmetData;
    std::vector<Ref<Weapon>> m_Weapons;
    std::vector<Ref<Drone>> m_Drones;
    /// Opened by the fire animation, closed when the target is lost.
    bool IsReadyShoot = false;
    std::vector<std::shared_ptr<DronePoint>> m_DronePoints;
    StateMachine<Character> m_StateMachine{*this};
    Vec3 m_InputMovement{0};

    BigNumber m_ShieldPoint;
    BigNumber m_MaxShieldPoint;
    BigNumber m_Attack;
    BigNumber m_IncreaseAttack;
    BigNumber m_TotalBaseDamage;
    BigNumber m_Damage;
    Movement m_OverchargeMovement;
    CharacterType m_CharacterType = CharacterType::NONE;

    float m_EneryChargeTime = 0;
    float m_EneryChargeRate = 0;
    float m_OverchargeTime = 0;
    float m_RechargeDelayTime = 0;
    float m_RechargeRate = 0;
    float m_AttackRange = 0;

    bool IsInCombat = false;
    bool IsRunning = false;
    bool IsPauseDetect = false;
    bool IsOvercharge = false;
    bool HasShield = false;
    bool IsAimingToTarget = false;

    int m_Level = 0;
    int m_EnergyPoint = 0;
    int m_MaxEnergyPoint = 0;
    int m_IngameLevel = 0;
    int m_MaxIngameLevel = 0;
    int m_MaxDrone = 3;
    int m_LastChance = 1;

    /// The ids of the gears applied.
    std::vector<int> m_GearItems;
    std::map<StatType, float> m_SkillStatConfigs;
    const CharacterDataConfig* m_CharacterDataConfig = nullptr;
    std::vector<SkillData> m_SkillData;
    std::vector<Ref<OrbAura>> m_OrbAuras;
    Ref<Helmet> m_Helmet;
    Ref<Armor> m_Armor;
    Ref<Wing> m_Wing;

    Ref<Node> m_TargetedDestructibleObject;
    Ref<Node> m_RaycastTarget;
    /// The layers that a line of fire meets.
    LayerMask m_RaycastLayerMask;
    float m_PauseDetectTime = 0.5f;

protected:
    /// Puts a copy of the owned weapon's model in the holder, sets it up and adds it to the weapons.
    Ref<Weapon> TakeUpWeapon(const Template& prefab, const WeaponConfigData& config, Ref<Node> holder, float yaw = 0);
    /// With the gate closed it only starts the fire animation.
    void FireReadyWeapons(bool isGateOpen);

private:
    void TurnTowards(Vec3 direction);
    /// A piece without a model still gives its health, shield and rank lines.
    Ref<Outfit> PutOn(const Template& prefab, Ref<Node> parent, const char* name,
                      const std::shared_ptr<EquipmentItemData>& item);
    float RaisedBySkill(float value, StatType skill) const;
    void ApplyGearToWeapon(Weapon& weapon, StatType type, float value) const;
    void SpawnAura(const char* name, const std::shared_ptr<Buff>& buff, float percent, float seconds);
    void ConsumeShieldThenHP(BigNumber damage);
};

}  // namespace qv
