/*
 * Draws another kind for one gear of a piece and holds the result apart from the piece until the
 * player saves it. Setup fixes the prices and clears any pending roll, OnConvert pays for a new
 * one, and OnSave puts it on the piece and runs Setup again with it as the current gear. Closing
 * with a roll pending asks first. Other views hear of a saved gear at once, and of changed item
 * stats when the popup closes.
 */
#include "ui/equipment/gears/PopupConvertGear.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/text/NumberText.h"
#include "data/GameData.h"
#include "data/equipment/EquipmentItemData.h"
#include "data/equipment/GearData.h"
#include "data/equipment/GearDataConfig.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/PlayerProfile.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/gears/UIGear.h"

namespace qv {

using namespace EquipmentUi;

REGISTER_COMPONENT(PopupConvertGear);

void PopupConvertGear::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_ButtonConvert", m_ButtonConvert);
    fields("m_ButtonSave", m_ButtonSave);
    fields("m_ButtonConfirmQuit", m_ButtonConfirmQuit);
    fields("m_ButtonConfirmCancel", m_ButtonConfirmCancel);
    fields("m_TextDustCost", m_TextDustCost);
    fields("m_TextGoldCost", m_TextGoldCost);
    fields("m_TextCurrentGearDescription", m_TextCurrentGearDescription);
    fields("m_TextNextGearDescription", m_TextNextGearDescription);
    fields("m_TextGearLevel", m_TextGearLevel);
    fields("m_TextGearNextLevel", m_TextGearNextLevel);
    fields("m_UICurrentGear", m_UICurrentGear);
    fields("m_UINextGear", m_UINextGear);
    fields("m_UIConfirmGear", m_UIConfirmGear);
    fields("m_UnknowText", m_UnknowText);
    fields("m_ConfirmQuit", m_ConfirmQuit);
}

void PopupConvertGear::OnCreate() {
    m_ID = UIID::POPUP_CONVERT_GEAR;
    Init(false);
    GUIManager::AddClickEvent2(m_ButtonConvert, {this, [this] { OnConvert(); }});
    GUIManager::AddClickEvent2(m_ButtonSave, {this, [this] { OnSave(); }});
    GUIManager::AddClickEvent2(m_ButtonConfirmQuit, {this, [this] { OnConfirmClose(); }});
    GUIManager::AddClickEvent2(m_ButtonConfirmCancel, {this, [this] { OnConfirmCancle(); }});
}

void PopupConvertGear::Setup(std::shared_ptr<GearData> gearData, int slotID,
                             std::shared_ptr<EquipmentItemData> equipmentItemData) {
    m_GearData = std::move(gearData);
    m_SlotID = slotID;
    m_EquipmentItemData = std::move(equipmentItemData);
    // Cleared before the null check, so even a setup that stops early leaves no roll from an
    // earlier gear to be saved.
    m_TempGearData = nullptr;
    if (!m_GearData || !m_EquipmentItemData) return;
    m_EquipmentType = m_EquipmentItemData->dvt;
    const Rarity rarity = m_EquipmentItemData->GetRarity();
    // Prices depend on the rarity of the piece, not on the gear's level, so they hold for every
    // roll until the next Setup.
    m_GoldCost = GameData::GetConvertGearGoldCost(rarity);
    m_GadiumCost = GameData::GetConvertGearGadiumCost(rarity);

    m_UICurrentGear->Setup(m_GearData, 0);
    m_TextGearLevel->SetText(LevelText(m_GearData->l));
    m_TextGearNextLevel->SetText(LevelText(m_GearData->l));
    m_TextCurrentGearDescription->SetText(m_GearData->GetGearDescription());
    m_TextNextGearDescription->SetText(UNKNOWN_GEAR);
    Show(m_ButtonSave, false);
    Show(m_UnknowText, true);
    m_UINextGear->Setup(nullptr, 0);
    // Setting up the view with no gear locks it, so the lock is lifted afterwards: the next gear
    // is unknown, not locked.
    m_UINextGear->SetLock(false);
    UpdateUpgradeStatus();
    Show(m_ConfirmQuit, false);
}

void PopupConvertGear::UpdateUpgradeStatus() {
    // Runs at setup and after each payment, since a purchase can leave too little for the next
    // roll. The dust label carries the gadium price.
    ShowPrice(m_TextGoldCost, m_GoldCost.ToString(), Profile().IsEnoughGold(m_GoldCost));
    ShowPrice(m_TextDustCost, ToText(m_GadiumCost), Profile().IsEnoughGadium(m_GadiumCost));
}

void PopupConvertGear::OnConvert() {
    if (!m_GearData || !m_EquipmentItemData) return;
    if (!Profile().IsEnoughGold(m_GoldCost)) {
        OfferShop(Text::NOT_ENOUGH_GOLD, Event::OPEN_GOLD_TAB);
        return;
    }
    if (!Profile().IsEnoughGadium(m_GadiumCost)) {
        OfferShop(Text::NOT_ENOUGH_GADIUM, Event::OPEN_FOOD_GAD_TAB);
        return;
    }
    // The kinds on the piece and the pending roll are both barred, so two rolls in a row differ.
    // With kinds 3, 7 and 9 on the piece and 5 pending, the draw avoids 3, 7, 9 and 5; once 5 has
    // been replaced, it can come up again.
    std::vector<int> excluded;
    for (const auto& gear : m_EquipmentItemData->GetGearDatas()) excluded.push_back(gear->i);
    if (m_TempGearData) excluded.push_back(m_TempGearData->i);
    // Drawn before paying: with no kind left the player keeps the money.
    const GearDataConfig* drawn = GameData::Instance()->GetRandomGear(m_EquipmentType, excluded);
    if (!drawn) {
        Log::Error("No other gear for piece {}", m_EquipmentItemData->id);
        return;
    }
    Profile().ConsumeGold(m_GoldCost);
    Profile().ConsumeGadium(m_GadiumCost);

    // A new object, so the piece's own gear stays untouched until saving. It takes the current
    // gear's level: a level 4 gear gives a level 4 roll.
    m_TempGearData = std::make_shared<GearData>();
    m_TempGearData->Init(drawn->id, m_GearData->l);
    m_UINextGear->Setup(m_TempGearData, 0);
    m_UIConfirmGear->Setup(m_TempGearData, 0);
    m_TextGearLevel->SetText(LevelText(m_GearData->l));
    m_TextGearNextLevel->SetText(LevelText(m_GearData->l));
    m_TextNextGearDescription->SetText(m_TempGearData->GetGearDescription());
    Show(m_ButtonSave, true);
    Show(m_UnknowText, false);
    UpdateUpgradeStatus();
}

void PopupConvertGear::OnSave() {
    if (!m_TempGearData || !m_EquipmentItemData) return;
    // Setup clears m_TempGearData, so the roll is held here while it becomes the current gear.
    const std::shared_ptr<GearData> saved = m_TempGearData;
    m_EquipmentItemData->ApplyGear(saved, m_SlotID);
    Setup(saved, m_SlotID, m_EquipmentItemData);
    EventManager::TriggerEvent(Event::UPDATE_GEAR);
    HasChange = true;
}

void PopupConvertGear::OnClose() {
    if (!m_TempGearData) {
        OnConfirmClose();
        return;
    }
    // The popup stays open with its roll until the player answers; the back key is held off
    // meanwhile.
    Show(m_ConfirmQuit, true);
    IsAvoidBackKey = true;
}

void PopupConvertGear::OnConfirmClose() {
    // Leaving from the question must not leave the back key dead the next time the popup opens.
    IsAvoidBackKey = false;
    Show(m_ConfirmQuit, false);
    m_TempGearData = nullptr;
    UICanvas::OnClose();
    // Sent once however many rolls were saved, and not at all if none was.
    if (HasChange) EventManager::TriggerEvent(Event::UPDATE_ITEM_STATS);
    HasChange = false;
}

// The roll is kept, so the player can still save it or pay for another.
void PopupConvertGear::OnConfirmCancle() {
    IsAvoidBackKey = false;
    Show(m_ConfirmQuit, false);
}

}  // namespace qv
