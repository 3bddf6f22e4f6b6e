#pragma once

#include <memory>

#include "engine/scene/Callback.h"
#include "ui/equipment/widgets/UIItem.h"

namespace qv {

class EquipmentItemData;

/// A piece in the crafting list, or the copy of one in a slot. It only reports taps; the page keeps the selection.
class UIItemCraftAndSlot final : public UIItem {
public:
    void Expose(Operations& operations) override;

    void OnClick() override;
    void OnSelect();
    void OnDeselect();
    /// Answers at most once for each filling of the slot.
    void OnSlotClick();
    void SetReadyCraft(bool isReady) { IsReadyCraft = isReady; }

    const std::shared_ptr<EquipmentItemData>& m_Data() const { return data; }
    void SetData(std::shared_ptr<EquipmentItemData> piece) { data = std::move(piece); }

    bool IsReadyCraft = false;
    Callback<UIItemCraftAndSlot&> OnSelectCallBack, OnDeselectCallBack, OnSlotClickCallBack;

private:
    std::shared_ptr<EquipmentItemData> data;
};

/// One of the four places that take a piece to be crafted away.
class CraftingSlot final : public Component {
public:
    void Describe(Fields& fields) override;

    void FillSlot(UIItemCraftAndSlot& cell, Callback<UIItemCraftAndSlot&> onSlotClick);
    /// The cell keeps the piece's looks while it shrinks away.
    void DropSlot();
    /// At once, with no shrinking.
    void Clear();

    bool filled = false;
    Ref<UIItemCraftAndSlot> slot;
};

}  // namespace qv
