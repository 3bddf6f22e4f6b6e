/*
 * Raises one gear by a level for gold and gadium, in one of two modes: keeping its kind, or
 * drawing a new one. Setup reads the level from the gear, then refreshes the prices and the
 * panels. Each upgrade checks the price, pays, changes the gear in place and runs Setup again, so
 * the popup moves on to the following level or to its maximum state. Gear views are told after
 * each upgrade, item stats once on closing.
 */
#include "ui/equipment/gears/PopupUpgradeGear.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/text/NumberText.h"
#include "data/GameData.h"
#include "data/equipment/EquipmentItemData.h"
#include "data/equipment/GearData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/world/Animator.h"
#include "profile/PlayerProfile.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/gears/UIGear.h"

namespace qv {

using namespace EquipmentUi;

namespace {

constexpr const char* LEVEL_UP = "LevelUp";

std::vector<int> GearIDsOn(const EquipmentItemData& piece) {
    std::vector<int> ids;
    for (const auto& gear : piece.GetGearDatas()) ids.push_back(gear->i);
    return ids;
}

}  // namespace

REGISTER_COMPONENT(PopupUpgradeGear);

void PopupUpgradeGear::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_UICurrentGear", m_UICurrentGear);
    fields("m_UICurrentGearLock", m_UICurrentGearLock);
    fields("m_UINextGearLock", m_UINextGearLock);
    fields("m_TextUpgradeGoldCost", m_TextUpgradeGoldCost);
    fields("m_TextUpgradeDustCost", m_TextUpgradeDustCost);
    fields("m_TextUpgradeGemCost", m_TextUpgradeGemCost);
    fields("m_TextCurrentGearDes", m_TextCurrentGearDes);
    fields("m_TextCurrentGearLockDes", m_TextCurrentGearLockDes);
    fields("m_TextNextGearLockDes", m_TextNextGearLockDes);
    fields("m_TextCurrentGearLevel", m_TextCurrentGearLevel);
    fields("m_TextCurrentGearLevel2", m_TextCurrentGearLevel2);
    fields("m_TextNextGearLevel", m_TextNextGearLevel);
    fields("m_UIStar", m_UIStar);
    fields("m_ButtonUpgrade", m_ButtonUpgrade);
    fields("m_ButtonUpgradeLockAttribute", m_ButtonUpgradeLockAttribute);
    fields("m_ButtonLockAttribute", m_ButtonLockAttribute);
    fields("m_ButtonMaxClose", m_ButtonMaxClose);
    fields("m_PanelUpgradeNormal", m_PanelUpgradeNormal);
    fields("m_PanelUpgradeLockAttribute", m_PanelUpgradeLockAttribute);
    fields("m_PanelButtonLockAttribute", m_PanelButtonLockAttribute);
    fields("m_ImageTicked", m_ImageTicked);
    fields("m_LevelUpAnimator", m_LevelUpAnimator);
}

void PopupUpgradeGear::OnCreate() {
    m_ID = UIID::POPUP_UPGRADE_GEAR;
    Init(false);
    GUIManager::AddClickEvent2(m_ButtonLockAttribute, {this, [this] { OnSelectLockAttribute(); }});
    GUIManager::AddClickEvent2(m_ButtonUpgrade, {this, [this] { OnUpgrade(); }});
    GUIManager::AddClickEvent2(m_ButtonUpgradeLockAttribute, {this, [this] { OnUpgradeWithLockAttribute(); }});
    GUIManager::AddClickEvent2(m_ButtonMaxClose, {this, [this] { OnClose(); }});
}

void PopupUpgradeGear::OnClose() {
    UICanvas::OnClose();
    // Several upgrades in one visit lead to a single stats update, sent after the canvas has
    // closed. Clearing the flag afterwards keeps a second close from sending it again.
    if (HasChange) EventManager::TriggerEvent(Event::UPDATE_ITEM_STATS);
    HasChange = false;
}

void PopupUpgradeGear::Setup(std::shared_ptr<EquipmentItemData> equipmentItemData, std::shared_ptr<GearData> gearData,
                             EquipmentType equipmentType) {
    m_EquipmentData = std::move(equipmentItemData);
    m_CurrentGearData = std::move(gearData);
    m_EquipmentType = equipmentType;
    if (!m_CurrentGearData) return;
    // A copy of the gear's level, on which prices, panels and the upgrades themselves rely.
    // Changing the gear without running Setup again would leave it behind.
    m_GearLevel = m_CurrentGearData->l;
    m_UICurrentGear->Setup(m_CurrentGearData, 0);
    m_TextCurrentGearLevel->SetText(LevelText(m_GearLevel));
    m_TextCurrentGearDes->SetText(m_CurrentGearData->GetGearDescription());
    // Each setup goes back to keeping the kind, also the one that follows an upgrade with a drawn
    // kind.
    IsLockAbility = true;
    UpdateUpgradeStatus();
    UpdateStatus();
}

void PopupUpgradeGear::UpdateUpgradeStatus() {
    // At the top level there is no next one to price, so the cost table is not asked.
    if (m_GearLevel >= GearData::MAX_LEVEL) return;
    // Rows are looked up by the level to be reached: a level 3 gear is priced from row 4.
    const GearCost* row = GameData::Instance()->GetGearCost(m_GearLevel + 1);
    m_GearCost = row ? *row : GearCost{};
    m_UpgradeGoldCost = m_GearCost.gold;
    m_UpgradeDustCost = m_GearCost.gadium;
    m_UpgradeGemCost = 0;
    ShowPrice(m_TextUpgradeGoldCost, ToText(m_UpgradeGoldCost), Profile().IsEnoughGold(m_UpgradeGoldCost));
    ShowPrice(m_TextUpgradeDustCost, ToText(m_UpgradeDustCost), Profile().IsEnoughGadium(m_UpgradeDustCost));
}

// Exactly one of the two upgrade panels shows below the maximum, chosen by IsLockAbility. At the
// maximum both give way to the close button.
void PopupUpgradeGear::UpdateStatus() {
    const bool isMax = m_GearLevel >= GearData::MAX_LEVEL;
    Show(m_PanelButtonLockAttribute, false);
    Show(m_ButtonMaxClose, isMax);
    if (isMax) {
        for (const Ref<Button>& upgrade : {m_ButtonUpgrade, m_ButtonUpgradeLockAttribute}) Show(upgrade, false);
        Show(m_PanelUpgradeNormal, false);
        Show(m_PanelUpgradeLockAttribute, false);
        return;
    }
    Show(m_PanelUpgradeLockAttribute, IsLockAbility);
    Show(m_ButtonUpgradeLockAttribute, IsLockAbility);
    Show(m_PanelUpgradeNormal, !IsLockAbility);
    Show(m_ButtonUpgrade, !IsLockAbility);
    Show(m_ImageTicked, IsLockAbility);
    if (IsLockAbility) {
        UpdateLockAttributeStatus();
    } else {
        m_UpgradeGemCost = 0;
    }
}

// Compares the same kind at two levels, such as 3 and 4. The texts come from the kind's config,
// which can describe a level the gear has not reached yet.
void PopupUpgradeGear::UpdateLockAttributeStatus() {
    m_UICurrentGearLock->Setup(m_CurrentGearData->i, m_GearLevel, 0);
    m_UINextGearLock->Setup(m_CurrentGearData->i, m_GearLevel + 1, 0);
    m_TextCurrentGearLevel2->SetText(LevelText(m_GearLevel));
    m_TextNextGearLevel->SetText(LevelText(m_GearLevel + 1));
    const GearDataConfig* config = m_CurrentGearData->GetGearDataConfig();
    m_TextCurrentGearLockDes->SetText(config ? config->GetGearDescription(m_GearLevel) : "");
    m_TextNextGearLockDes->SetText(config ? config->GetGearDescription(m_GearLevel + 1) : "");
    m_TextUpgradeGemCost->SetText(ToText(m_UpgradeGemCost));
}

void PopupUpgradeGear::OnSelectLockAttribute() {
    IsLockAbility = !IsLockAbility;
    UpdateStatus();
}

// Gold is checked before gadium and the first shortage ends the check, so at most one shop offer
// appears per tap.
bool PopupUpgradeGear::CanPay() const {
    if (!Profile().IsEnoughGold(m_UpgradeGoldCost)) {
        OfferShop(Text::NOT_ENOUGH_GOLD, Event::OPEN_GOLD_TAB);
        return false;
    }
    if (!Profile().IsEnoughGadium(m_UpgradeDustCost)) {
        OfferShop(Text::NOT_ENOUGH_GADIUM, Event::OPEN_FOOD_GAD_TAB);
        return false;
    }
    return true;
}

// Checks nothing itself; both callers go through CanPay first.
void PopupUpgradeGear::Pay() {
    Profile().ConsumeGold(m_UpgradeGoldCost);
    Profile().ConsumeGadium(m_UpgradeDustCost);
}

void PopupUpgradeGear::OnUpgrade() {
    // CanPay stands last because it can open a shop offer, which must not happen without a gear or
    // at the maximum level.
    if (!m_CurrentGearData || !m_EquipmentData || m_GearLevel >= GearData::MAX_LEVEL || !CanPay()) return;
    // Drawn before paying: with no kind left the player keeps the money.
    const GearDataConfig* drawn = GameData::Instance()->GetRandomGear(m_EquipmentType, GearIDsOn(*m_EquipmentData));
    if (!drawn) {
        Log::Error("No other gear for piece {}", m_EquipmentData->id);
        return;
    }
    Pay();
    // The shared gear object is rewritten, so whoever holds the same pointer sees the new kind and
    // level with no copying back.
    m_CurrentGearData->Init(drawn->id, m_GearLevel + 1);
    AfterUpgrade();
}

// Needs no piece, as nothing is drawn: the gear is initialised with its own kind, one level
// higher.
void PopupUpgradeGear::OnUpgradeWithLockAttribute() {
    if (!m_CurrentGearData || m_GearLevel >= GearData::MAX_LEVEL || !CanPay()) return;
    Profile().ConsumeGem(m_UpgradeGemCost);
    Pay();
    m_CurrentGearData->Init(m_CurrentGearData->i, m_GearLevel + 1);
    AfterUpgrade();
}

void PopupUpgradeGear::AfterUpgrade() {
    // Comes before the animations and the event, so the new level and prices are already in place
    // when they start.
    Setup(m_EquipmentData, m_CurrentGearData, m_EquipmentType);
    m_LevelUpAnimator->SetTrigger(LEVEL_UP);
    m_UICurrentGear->SetTriggerAnimator(LEVEL_UP);
    EventManager::TriggerEvent(Event::UPDATE_GEAR);
    HasChange = true;
}

}  // namespace qv
