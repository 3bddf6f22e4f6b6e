/*
 * Shows the abilities of a piece as a row of cells and describes the selected one.
 * UIPanelAbility::Setup fills the cells and gives each a callback to OnSelectAbility, which copies
 * the cell's stat and rank into the panel, then refreshes the text and moves the selector. The
 * panel must be set up before its description is updated, since that works from the copied values.
 */
#include "ui/equipment/widgets/UIPanelAbility.h"

#include "core/registries/SpriteManager.h"
#include "core/text/Format.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace qv {

REGISTER_COMPONENT(UIAbility);
REGISTER_COMPONENT(UIPanelAbility);

void UIAbility::Describe(Fields& fields) {
    fields("m_ImageAbility", m_ImageAbility);
    fields("m_ImageLock", m_ImageLock);
}

void UIAbility::Expose(Operations& operations) {
    operations("OnClick", [this] { OnClick(); });
}

void UIAbility::Setup(int index, StatConfig stat, bool isUnlocked) {
    m_StatConfig = stat;
    m_AbilityIndex = index;
    m_ImageAbility->SetSprite(SpriteManager::Instance()->GetStatSprite(stat.statType));
    m_ImageLock->Self().SetActive(!isUnlocked);
}

void UIPanelAbility::Describe(Fields& fields) {
    fields("m_TextAbilityDescription", m_TextAbilityDescription);
    fields("m_TextRequireRank", m_TextRequireRank);
    fields("m_PanelLocked", m_PanelLocked);
    fields("m_SelectPoint", m_SelectPoint);
    fields("m_UIAbilities", m_UIAbilities);
}

void UIPanelAbility::OnUpdate() {
    // The index is -1 until the first selection. Placing the selector again on each update makes
    // it follow a cell that has moved since it was chosen.
    if (m_SelectedAbilityIndex >= 0) PlaceSelector();
}

void UIPanelAbility::Setup(int itemID, int weaponRank, const EquipmentConfigData& equipmentConfigData,
                           const std::vector<StatConfig>& stats, bool isResetSelector) {
    m_WeaponRank = weaponRank;
    m_ItemID = itemID;
    m_MaxAbility = equipmentConfigData.GetMaxAbilitySlot();
    for (int i = 0; i < std::ssize(m_UIAbilities); ++i) {
        const Ref<UIAbility> cell = m_UIAbilities[i];
        cell->Self().SetActive(i < m_MaxAbility);
        if (i >= m_MaxAbility) continue;
        // A slot without a stat gets a default StatConfig. Cell i opens at rank i + 1: with
        // weaponRank 2, cells 0 and 1 are unlocked and cell 2 is locked.
        cell->Setup(i, i < std::ssize(stats) ? stats[i] : StatConfig{}, i < weaponRank);
        cell->m_AbilityRank = i + 1;
        cell->SetOnClick({this, [this](int index) { OnSelectAbility(index); }});
    }
    // The old choice survives only if something was selected before and its slot exists on this
    // piece. With index 3 selected, a piece of three slots falls back to index 0.
    const bool keepsChoice = !isResetSelector && m_SelectedAbilityRank >= 0 && m_SelectedAbilityIndex < m_MaxAbility;
    OnSelectAbility(keepsChoice ? m_SelectedAbilityIndex : 0);
}

void UIPanelAbility::OnSelectAbility(int index) {
    m_AbilityIndex = m_SelectedAbilityIndex = index;
    // The call to at() throws on an index outside the row, which is why the plain indexing below
    // it needs no check.
    m_StatConfig = m_UIAbilities.at(index)->m_StatConfig;
    m_SelectedAbilityRank = m_UIAbilities[index]->m_AbilityRank;
    UpdateAbilityDescription();
    PlaceSelector();
}

void UIPanelAbility::UpdateAbilityDescription() {
    const Ref<GameData> data = GameData::Instance();
    m_TextAbilityDescription->SetText(
        Format(data->GetStatDescriptionFormat(m_StatConfig.statType), m_StatConfig.value));
    // This agrees with the lock on the cell: at weapon rank 2, the ability of rank 2 is open and
    // that of rank 3 is locked.
    const bool isLocked = m_WeaponRank < m_SelectedAbilityRank;
    m_PanelLocked->SetActive(isLocked);
    if (isLocked)
        m_TextRequireRank->SetText(Format(data->GetGameTextByID(Text::NEEDS_ITEM_RANK), m_SelectedAbilityRank));
}

void UIPanelAbility::PlaceSelector() {
    m_SelectPoint->SetPosition(m_UIAbilities[m_SelectedAbilityIndex]->Position());
}

}  // namespace qv
