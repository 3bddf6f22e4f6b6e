/*
 * Turns taps on crafting cells into callbacks and animates the slots that show the chosen pieces.
 * A cell in the list reports a select or a deselect, depending on `IsReadyCraft`; the cell inside
 * a slot reports through `OnSlotClick`, with a callback that `FillSlot` installs and `DropSlot`
 * and `Clear` take away.
 */
#include "ui/equipment/crafting/UIItemCraftAndSlot.h"

#include "core/registries/SoundManager.h"
#include "data/equipment/EquipmentItemData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Tween.h"
#include "ui/equipment/EquipmentUi.h"

namespace qv {
namespace {

constexpr float POP_SECONDS = 0.2f;

}  // namespace

REGISTER_COMPONENT(UIItemCraftAndSlot);
REGISTER_COMPONENT(CraftingSlot);

void UIItemCraftAndSlot::Expose(Operations& operations) {
    UIItem::Expose(operations);
    operations("OnSlotClick", [this] { OnSlotClick(); });
}

void UIItemCraftAndSlot::OnClick() {
    SoundManager::Instance()->PlayButtonClick(ClickType::Click, Position());
    m_OnClickCallback();
    if (IsReadyCraft) {
        OnDeselect();
    } else {
        OnSelect();
    }
}

void UIItemCraftAndSlot::OnSelect() {
    OnSelectCallBack(*this);
}

// The mark and the highlight are cleared before the callback runs, so whoever answers already sees
// the cell as not chosen. `OnSelect` sets neither and leaves that to the receiver.
void UIItemCraftAndSlot::OnDeselect() {
    IsReadyCraft = false;
    SetSelect(false);
    OnDeselectCallBack(*this);
}

void UIItemCraftAndSlot::OnSlotClick() {
    SoundManager::Instance()->PlayButtonClick(ClickType::Click, Position());
    // The answer may fill this slot again, so let go of the callback before it runs.
    const Callback<UIItemCraftAndSlot&> answer = std::exchange(OnSlotClickCallBack, nullptr);
    answer(*this);
}

void CraftingSlot::Describe(Fields& fields) {
    fields("slot", slot);
}

void CraftingSlot::FillSlot(UIItemCraftAndSlot& cell, Callback<UIItemCraftAndSlot&> onSlotClick) {
    filled = true;
    EquipmentUi::ShowPiece(slot, *cell.m_Data());
    slot->SetData(cell.m_Data());
    const Ref<Node> shown = slot->GetNode();
    // A shrink begun by `DropSlot` may still be running, and its completion would hide the piece
    // just placed here.
    Tween::KillAll(shown);
    shown->SetLocalScale(0);
    shown->SetActive(true);
    Tween::Scale(shown, 1, POP_SECONDS).SetEase(Ease::OUT_BACK);
    slot->OnSlotClickCallBack = std::move(onSlotClick);
}

void CraftingSlot::DropSlot() {
    filled = false;
    slot->OnSlotClickCallBack = nullptr;
    const Ref<Node> shown = slot->GetNode();
    Tween::KillAll(shown);
    // The node is switched off only when the shrink ends; doing it now would cut the animation.
    Tween::Scale(shown, 0, POP_SECONDS).SetEase(Ease::IN_BACK).OnComplete(shown, [shown] { shown->SetActive(false); });
}

void CraftingSlot::Clear() {
    filled = false;
    slot->OnSlotClickCallBack = nullptr;
    Tween::KillAll(slot->GetNode());
    slot->GetNode()->SetActive(false);
}

}  // namespace qv
