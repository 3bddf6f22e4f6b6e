#pragma once

#include <vector>

#include "data/equipment/StatConfig.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"

namespace qv {

class EquipmentConfigData;
class Image;
class Label;

/// The cell of an ability that a rank unlocks.
class UIAbility final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Setup(int index, StatConfig stat, bool isUnlocked);
    void SetOnClick(Callback<int> callback) { m_OnClickCallback = std::move(callback); }
    void OnClick() { m_OnClickCallback(m_AbilityIndex); }

    StatConfig m_StatConfig;
    int m_AbilityRank = 0;

private:
    Ref<Image> m_ImageAbility;
    Ref<Image> m_ImageLock;
    int m_AbilityIndex = 0;
    Callback<int> m_OnClickCallback;
};

/// The row of a piece's rank abilities, with the description of the selected one.
class UIPanelAbility final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    /// The selection is kept, unless it is reset or this piece has no such ability.
    void Setup(int itemID, int weaponRank, const EquipmentConfigData& equipmentConfigData,
               const std::vector<StatConfig>& stats, bool isResetSelector);
    void OnSelectAbility(int index);
    void UpdateAbilityDescription();

private:
    void PlaceSelector();

    Ref<Label> m_TextAbilityDescription;
    Ref<Label> m_TextRequireRank;
    Ref<Node> m_PanelLocked;
    Ref<Node> m_SelectPoint;
    StatConfig m_StatConfig;
    int m_ItemID = 0;
    int m_AbilityIndex = 0;
    int m_WeaponRank = -1;
    int m_SelectedAbilityIndex = -1;
    int m_SelectedAbilityRank = -1;
    int m_MaxAbility = 1;
    std::vector<Ref<UIAbility>> m_UIAbilities;
};

}  // namespace qv
