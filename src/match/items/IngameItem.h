#pragma once

#include <string>

#include "core/kinds/IngameItemType.h"
#include "match/entities/IngameObject.h"

namespace qv {

/// Something that lies in a match to be collected. What its two values mean depends on its kind.
class IngameItem : public IngameObject {
public:
    IngameItem() { m_IngameType = IngameType::ITEM; }

    void Describe(Fields& fields) override;

    using IngameObject::BattleCry;
    void BattleCry() override { RegisterInScene(); }
    virtual BigNumber GetAmount() const { return 0; }
    /// A magnet has it in range.
    virtual void Absorb(Ref<Node> magnet) {}
    /// Leaves the registry and returns to its pool.
    void Deactive();

    IngameItemType GetItemType() const { return m_ItemType; }
    /// Health and power-ups, which only the hero takes.
    bool IsBooster() const { return m_ItemType <= IngameItemType::POWER; }
    /// Whether a courier collects this kind.
    bool IsForCouriers() const { return !IsBooster() && m_ItemType != IngameItemType::GEAR; }
    int GetValue() const { return m_Value; }
    void SetValue(int value) { m_Value = value; }
    int GetValue2() const { return m_Value2; }
    void SetValue2(int value2) { m_Value2 = value2; }
    void SetOwnerName(std::string ownerName) { m_OwnerName = std::move(ownerName); }
    /// Whether a walking courier may still go for it: not once it is known to be out of reach.
    bool WalkCouriercanPick() const { return walkCouriercanPick; }
    void WalkCouriercanPick(bool canPick) { walkCouriercanPick = canPick; }

    IngameItemType m_ItemType = IngameItemType::HEALTH;
    int m_Value = 0;
    int m_Value2 = 0;
    std::string m_OwnerName;
    bool walkCouriercanPick = true;
};

}  // namespace qv
