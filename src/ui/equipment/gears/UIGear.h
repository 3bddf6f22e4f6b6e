#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"

namespace qv {

class Animator;
class Button;
class GearData;
class Image;
class Label;

/// The cell of a gear, or of an empty gear slot.
class UIGear final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Without a gear it shows a locked, empty slot. A tap hands `slotID` to the action.
    void Setup(std::shared_ptr<GearData> gear, int slotID, Callback<int> onClick = nullptr);
    /// Changes the icon only: the frame and the level stay as they are.
    void Setup(int gearID, int level, int slotID, Callback<int> onClick = nullptr);
    void SetLock(bool isLocked);
    void OnClick() { m_OnClick(m_SlotID); }
    void SetTriggerAnimator(std::string_view trigger);

    int m_SlotID = 0;
    int m_Level = 0;
    std::shared_ptr<GearData> m_GearData;

private:
    void ShowIcon(int gearID);
    void ShowFrame(int level);

    Ref<Image> m_ImageGear, m_ImageGearBorder;
    Ref<Node> m_PanelLock;
    Ref<Button> m_ButtonClick;
    Ref<Label> m_TextLevel;
    std::string m_NonGearSprite;
    Ref<Animator> m_Animator;
    Callback<int> m_OnClick;
};

}  // namespace qv
