#pragma once

#include <vector>

#include "core/kinds/EquipmentType.h"
#include "core/pools/MiniPool.h"
#include "engine/scene/Template.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Button;
class EquipmentConfigData;
class TextField;
class UIItem;

/// Every weapon, helmet and armour that the heroes can find, at their best, rarest first.
class PopupAllItem final : public UICanvas {
public:
    static constexpr int SHOWN_LEVEL = 100;
    static constexpr int SHOWN_RANK = 5;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup();
    void OnClickOnItem(int id, EquipmentType type);
    const std::vector<const EquipmentConfigData*>& Items() const { return m_AllItems; }

private:
    Ref<Node> m_UIItemParent;
    Template m_UIItemPrefab;
    MiniPool<UIItem> m_UIItems;
    std::vector<const EquipmentConfigData*> m_AllItems;
};

/// A developer's panel: sets the campaign level reached and fills the inventory with a set of pieces.
class UIPanelHack final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void OnApplyLevel();
    void SetLevel(int level);
    void Hack();

private:
    Ref<TextField> m_InputLevel;
    Ref<Button> m_SetLevel;
};

}  // namespace qv
