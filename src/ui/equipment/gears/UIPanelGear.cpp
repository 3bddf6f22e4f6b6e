/*
 * Fills the row of gear cells for one equipment piece and keeps the selected slot's description,
 * lock reason and buttons in step with it. Setup stores the piece and its config, refills the
 * cells and selects slot 1; a selection runs through OnClick into UpdateSelectedGearInfo, which
 * picks the locked or the open view. Unlocking changes the piece here, while upgrading and
 * converting are handed to popups. On UPDATE_GEAR the panel sets itself up again from the piece it
 * already holds. Slot numbers start at 1, list indexes at 0.
 */
#include "ui/equipment/gears/UIPanelGear.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/text/Format.h"
#include "data/GameData.h"
#include "data/equipment/EquipmentConfigData.h"
#include "data/equipment/EquipmentItemData.h"
#include "data/equipment/GearData.h"
#include "data/equipment/GearDataConfig.h"
#include "engine/platform/Log.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/PlayerProfile.h"
#include "profile/tutorial/TutorialType.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/details/PopupItemDetails.h"
#include "ui/equipment/gears/PopupConvertGear.h"
#include "ui/equipment/gears/PopupUpgradeGear.h"
#include "ui/equipment/gears/UIGear.h"

namespace qv {

using namespace EquipmentUi;

REGISTER_COMPONENT(UIPanelGear);

void UIPanelGear::Describe(Fields& fields) {
    fields("m_UIGears", m_UIGears);
    fields("m_TextGearDescription", m_TextGearDescription);
    fields("m_TextGearRequireStar", m_TextGearRequireStar);
    fields("m_ButtonUpgrade", m_ButtonUpgrade);
    fields("m_ButtonUnlock", m_ButtonUnlock);
    fields("m_ButtonConvert", m_ButtonConvert);
    fields("m_PanelLock", m_PanelLock);
    fields("m_PanelUnLock", m_PanelUnLock);
    fields("m_SelectedPoint", m_SelectedPoint);
}

void UIPanelGear::OnCreate() {
    GUIManager::AddClickEvent(m_ButtonUnlock, this, &UIPanelGear::OnUnlock);
    GUIManager::AddClickEvent(m_ButtonUpgrade, this, &UIPanelGear::OnUpgrade);
    GUIManager::AddClickEvent(m_ButtonConvert, this, &UIPanelGear::OnConvert);
    EventManager::StartListening(Event::UPDATE_GEAR, this,
                                 [this] { Setup(m_EquipmentItemData, m_EquipmentConfigData); });
}

void UIPanelGear::OnUpdate() {
    // Copied each frame, so the marker follows its cell if the layout moves it; before the first
    // selection there is no cell to follow.
    if (m_SelectedGear) m_SelectedPoint->SetPosition(m_SelectedGear->Position());
}

void UIPanelGear::Setup(std::shared_ptr<EquipmentItemData> equipmentData, const EquipmentConfigData* dataConfig) {
    // The parameter is a copy of the pointer, so the UPDATE_GEAR listener can pass this very
    // member and still have it moved back in.
    m_EquipmentItemData = std::move(equipmentData);
    m_EquipmentConfigData = dataConfig;
    m_GearDatas = m_EquipmentItemData ? m_EquipmentItemData->GetGearDatas() : std::vector<std::shared_ptr<GearData>>{};
    m_MaxGearSlot = dataConfig ? dataConfig->GetMaxGearSlot() : 1;
    // Cells beyond the design's slot count are hidden and not set up: with five cells and a
    // maximum of 3, indexes 0 to 2 become slots 1 to 3, and the last two disappear.
    for (int i = 0; i < std::ssize(m_UIGears); ++i) {
        const Ref<UIGear> cell = m_UIGears[i];
        Show(cell, i < m_MaxGearSlot);
        if (i >= m_MaxGearSlot) continue;
        const int slotID = i + 1;
        cell->Setup(i < std::ssize(m_GearDatas) ? m_GearDatas[i] : nullptr, slotID,
                    {this, [this](int tapped) { OnClick(tapped); }});
        // Has to follow the cell's Setup, which shows a slot without a gear as locked; an empty
        // slot that may be filled gets its lock taken off here.
        cell->SetLock(!IsSlotOpen(slotID));
    }
    // Selects the first slot again on each setup, which also refreshes the texts and buttons for
    // the new piece.
    OnClick(1);
}

void UIPanelGear::ActiveShow(const EquipmentConfigData& dataConfig) {
    Setup(nullptr, &dataConfig);
    // Without a piece the selection already ends in ShowLocked, but OnClick returns early when the
    // panel has no cells, so the buttons are hidden here as well.
    for (const Ref<Button>& action : {m_ButtonUpgrade, m_ButtonConvert, m_ButtonUnlock}) Show(action, false);
}

void UIPanelGear::OnClick(int slotID) {
    if (slotID < 1 || slotID > std::ssize(m_UIGears)) return;
    m_SelectedSlot = slotID;
    m_SelectedGear = m_UIGears[slotID - 1];
    // A slot past the end of the gear list is empty and selects null: with two gears, slot 2 reads
    // index 1 and slot 3 gives null.
    m_SelectedGearData = slotID <= std::ssize(m_GearDatas) ? m_GearDatas[slotID - 1] : nullptr;
    UpdateSelectedGearInfo();
}

// A slot is open once the one before it holds a gear and the rank allows it; the very first waits for level 20.
bool UIPanelGear::IsSlotOpen(int slotID) const {
    if (!m_EquipmentItemData || !m_EquipmentItemData->IsGoodToUnlockGearSlot(slotID)) return false;
    return slotID <= std::ssize(m_GearDatas) || IsFirstSlotReached();
}

// Reads the piece without a null check, as does IsTutorialGearDue, so callers must rule out a
// missing piece first; IsSlotOpen and UpdateSelectedGearInfo both do.
bool UIPanelGear::IsFirstSlotReached() const {
    return m_EquipmentItemData->lv >= FIRST_SLOT_LEVEL || IsTutorialGearDue();
}

// The tutorial points at Unlock after the last free upgrade, long before the weapon reaches level 20, and hands out
// the first gear there; once that is given, the level counts again.
bool UIPanelGear::IsTutorialGearDue() const {
    PlayerProfile& profile = Profile();
    return m_EquipmentItemData->dvt == EquipmentType::WEAPON && profile.lv <= FIRST_GEAR_LAST_LEVEL &&
           profile.GetUpgradeTime() >= PopupItemDetails::FREE_UPGRADES &&
           !profile.IsTutorialPassed(TutorialType::UnlockSkill) && Engine::Get<Store>().GetInt(FIRST_GEAR_KEY) == 0;
}

void UIPanelGear::UpdateSelectedGearInfo() {
    // Hidden before the checks because ShowLocked leaves this panel alone; otherwise an early
    // return could show both panels at once.
    Show(m_PanelUnLock, false);
    // The rank is tested before the level, so a slot that fails both shows the rank text. A
    // missing piece ends here too.
    if (!m_EquipmentItemData || !m_EquipmentItemData->IsGoodToUnlockGearSlot(m_SelectedSlot)) {
        ShowLocked(Format(GameText(Text::NEEDS_ITEM_RANK), m_SelectedSlot));
        return;
    }
    if (m_GearDatas.empty() && !IsFirstSlotReached()) {
        ShowLocked(Format(GameText(Text::NEEDS_ITEM_LEVEL), FIRST_SLOT_LEVEL));
        return;
    }
    Show(m_PanelLock, false);
    const bool hasGear = m_SelectedGearData != nullptr;
    m_TextGearDescription->SetText(hasGear ? m_SelectedGearData->GetGearDescription() : "");
    Show(m_ButtonConvert, hasGear);
    // A gear at its maximum loses only the upgrade button and can still be converted.
    Show(m_ButtonUpgrade, hasGear && !m_SelectedGearData->IsMax());
    Show(m_ButtonUnlock, !hasGear);
    Show(m_PanelUnLock, !hasGear);
}

void UIPanelGear::ShowLocked(const std::string& reason) {
    for (const Ref<Button>& action : {m_ButtonUpgrade, m_ButtonConvert, m_ButtonUnlock}) Show(action, false);
    Show(m_PanelLock, true);
    m_TextGearDescription->SetText("");
    m_TextGearRequireStar->SetText(reason);
}

void UIPanelGear::OnUnlock() {
    // Tested before the key is written below: IsTutorialGearDue needs the key at 0, so a later
    // test would turn down the very gear being given.
    if (!m_EquipmentItemData || m_SelectedGearData || !IsSlotOpen(m_SelectedSlot)) return;
    Log::Info("Unlock");
    std::vector<int> onPiece;
    onPiece.reserve(m_GearDatas.size());
    for (const auto& gear : m_GearDatas) onPiece.push_back(gear->i);

    Store& store = Engine::Get<Store>();
    int gearID = 0;
    // The fixed gear needs a weapon, an unused key and a profile.lv of at most 4: at 4 the weapon
    // gets gear 3, at 5 it goes to the random draw.
    if (store.GetInt(FIRST_GEAR_KEY) == 0 && m_EquipmentItemData->dvt == EquipmentType::WEAPON &&
        Profile().lv <= FIRST_GEAR_LAST_LEVEL) {
        store.SetInt(FIRST_GEAR_KEY, 1);
        gearID = FIRST_WEAPON_GEAR;
    } else if (const GearDataConfig* drawn = GameData::Instance()->GetRandomGear(m_EquipmentItemData->dvt, onPiece)) {
        gearID = drawn->id;
    } else {
        // Neither the key nor the piece has been touched on this path, so giving up leaves
        // everything as it was.
        Log::Error("No gear left to put on piece {}", m_EquipmentItemData->id);
        return;
    }

    auto gear = std::make_shared<GearData>();
    gear->Init(gearID, 1);
    m_EquipmentItemData->ApplyGear(gear, m_SelectedSlot);
    m_SelectedGear->Setup(gear, m_SelectedSlot, {this, [this](int tapped) { OnClick(tapped); }});
    // Reloaded before the info is updated, which tests this list for being empty. After the
    // tutorial gear the key is 1, so an outdated empty list would bring back the level 20 lock.
    m_GearDatas = m_EquipmentItemData->GetGearDatas();
    m_SelectedGearData = gear;
    UpdateSelectedGearInfo();
    // The details popup sets the panel up again on this, which also opens the slot after this one.
    EventManager::TriggerEvent(Event::UPDATE_ITEM_STATS);
}

void UIPanelGear::OnUpgrade() {
    if (!m_EquipmentItemData || !m_SelectedGearData) return;
    OpenPopup<PopupUpgradeGear>(UIID::POPUP_UPGRADE_GEAR, m_EquipmentItemData, m_SelectedGearData,
                                m_EquipmentItemData->dvt);
}

void UIPanelGear::OnConvert() {
    if (!m_EquipmentItemData || !m_SelectedGearData) return;
    OpenPopup<PopupConvertGear>(UIID::POPUP_CONVERT_GEAR, m_SelectedGearData, m_SelectedSlot, m_EquipmentItemData);
}

}  // namespace qv
