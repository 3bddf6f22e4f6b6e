#pragma once

#include <vector>

#include "combat/heroes/equipment/EquipmentItem.h"
#include "core/BigNumber.h"

namespace qv {

/// A worn model, with the health and shield that its piece gives.
class Outfit : public EquipmentItem {
public:
    void Init(int id, int level, int rank, Ref<Creature> owner, std::shared_ptr<EquipmentItemData> item) override;
    BigNumber HP() const { return m_HP; }
    BigNumber ShieldPoint() const { return m_ShieldPoint; }

private:
    BigNumber m_HP;
    BigNumber m_ShieldPoint;
};

/// Worn on the head.
class Helmet final : public Outfit {
public:
    Helmet() { m_EquipmentType = EquipmentType::HELMET; }
};

/// Worn on the body and limbs.
class Armor final : public Outfit {
public:
    Armor() { m_EquipmentType = EquipmentType::ARMOR; }
};

/// Worn on the back, by any hero.
class Wing final : public Outfit {
public:
    Wing() { m_EquipmentType = EquipmentType::WING; }

    void Describe(Fields& fields) override;
    void ShowEffect(bool isShown);

private:
    std::vector<Ref<Node>> m_WingFxes;
};

}  // namespace qv
