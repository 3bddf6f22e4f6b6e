#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace qv {

class EquipmentItemData;
class UIGear;
class UIItem;

/// A worn piece with the gears it carries.
class UIStatEquipment final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(std::shared_ptr<EquipmentItemData> piece);

private:
    Ref<UIItem> m_UIItem;
    std::vector<Ref<UIGear>> m_UIGears;
    std::shared_ptr<EquipmentItemData> m_EquipmentItemData;
};

}  // namespace qv
