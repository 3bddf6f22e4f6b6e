#pragma once

#include <memory>

#include "core/kinds/CharacterType.h"
#include "core/kinds/EquipmentType.h"
#include "engine/scene/Component.h"

namespace qv {

class Creature;
class EquipmentItemData;

/// Links the model of a piece of equipment to the owned piece and its wearer.
class EquipmentItem : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init(int id, int level, int rank, Ref<Creature> owner, std::shared_ptr<EquipmentItemData> item);
    int Level() const { return m_Level; }
    Ref<Creature> Owner() const { return m_Owner; }

    /// The table id on a template; `Init` overwrites it.
    int m_DeviceID = 0;
    int m_Level = 0;
    int m_Rank = 0;
    EquipmentType m_EquipmentType = EquipmentType::WEAPON;
    CharacterType m_CharacterType = CharacterType::NONE;
    std::shared_ptr<EquipmentItemData> m_EquipmentItemData;
    Ref<Creature> m_Owner;
};

}  // namespace qv
