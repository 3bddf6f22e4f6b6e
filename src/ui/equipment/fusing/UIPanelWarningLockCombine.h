#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace qv {

class Button;
class EquipmentItemData;
class UIItem;

/// Tells that a piece is locked against fusing, and offers to lift the lock.
class UIPanelWarningLockCombine final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup(std::shared_ptr<EquipmentItemData> item, Ref<UIItem> ui);
    /// The piece is not chosen by this: the player taps it again.
    void OnUnlock();
    void OnCancel() { Self().SetActive(false); }

private:
    Ref<Button> m_ButtonUnlock, m_ButtonCancel;
    std::shared_ptr<EquipmentItemData> m_EquipmentItemData;
    Ref<UIItem> m_UIItem;
};

}  // namespace qv
