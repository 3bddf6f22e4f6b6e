/*
 * Fills one hero's equipment page from the profile and the game data, and turns taps on it into
 * unlocks and popups. Setup(hero) is the centre: it stores the hero, its unlock rule, profile and
 * configuration, and the fill methods called after it read those fields. Equipment and hero
 * events, the hero tabs and finished unlocks all lead back to it, so a change is shown by filling
 * the page again. A null m_CharacterProfile marks a hero not owned: the slots are hidden, the
 * totals come from base equipment, and OnUpdate keeps the unlock buttons current.
 */
#include "ui/equipment/inventory/PanelInventory.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/kinds/StatType.h"
#include "core/text/Format.h"
#include "core/text/NumberText.h"
#include "data/GameData.h"
#include "data/Text.h"
#include "data/equipment/EquipmentConfigData.h"
#include "data/equipment/OwnedEquipment.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "profile/PlayerProfile.h"
#include "profile/heroes/CharacterProfileData.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/catalogue/PopupAllItem.h"
#include "ui/equipment/details/PopupItemDetails.h"
#include "ui/equipment/heroes/MiniCharacterStudio.h"
#include "ui/equipment/heroes/PopupCharacter.h"
#include "ui/equipment/heroes/UICharacterProfile.h"
#include "ui/equipment/heroes/UIPanelHeroSelector.h"
#include "ui/equipment/inventory/UIEquipSlot.h"
#include "ui/equipment/inventory/UIPanelItemList.h"
#include "ui/equipment/skills/PopupSkillTree.h"
#include "ui/equipment/stats/PopupStats.h"
#include "ui/equipment/widgets/UIItem.h"

namespace qv {

using namespace EquipmentUi;

namespace {

// While a locked hero is shown, its unlock buttons are checked again at this interval, so a new
// balance or passed level shows within about half a second.
constexpr float UNLOCK_CHECK_SECONDS = 0.5f;
// Compared with a strict greater-than, so level 5 is the first that opens the skill tree.
constexpr int SKILL_TREE_AFTER_LEVEL = 4;
constexpr float SLOT_POP_SCALE = 1.2f;
constexpr float SLOT_POP_SECONDS = 0.5f;

/// Stat bonuses are whole percentages.
BigNumber WithBonus(BigNumber value, float percent) {
    // A bonus of 15 multiplies by 1.15, so 200 becomes 230; a bonus of 0 leaves the value as it
    // is.
    return value * BigNumber(1 + static_cast<double>(percent) / 100);
}

/// What is worn is never offered again, whatever the piece's own mark says.
template <class Piece>
std::vector<std::shared_ptr<Piece>> Spare(std::vector<std::shared_ptr<Piece>> pieces, int wornID) {
    // The list is taken by value, so erasing here shortens this copy and leaves the caller's list
    // whole. The pieces themselves stay shared.
    std::erase_if(pieces,
                  [wornID](const std::shared_ptr<Piece>& piece) { return piece->IsUsing() || piece->id == wornID; });
    return pieces;
}

}  // namespace

REGISTER_COMPONENT(PanelInventory);

void PanelInventory::Describe(Fields& fields) {
    // The string is the field's key and is separate from the member's name: renaming the member
    // alone leaves the key as it was.
    fields("m_UIPanelItemList", m_UIPanelItemList);
    fields("m_UIWeaponItem", m_UIWeaponItem);
    fields("m_UIHelmetItem", m_UIHelmetItem);
    fields("m_UIArmorItem", m_UIArmorItem);
    fields("m_UIWingItem", m_UIWingItem);
    fields("m_UICourierItem", m_UICourierItem);
    fields("m_PanelLock", m_PanelLock);
    fields("m_SkillNotify", m_SkillNotify);
    fields("m_NoSpares", m_NoSpares);
    fields("m_ButtonChangeCharacter", m_ButtonChangeCharacter);
    fields("m_ButtonSkillTree", m_ButtonSkillTree);
    fields("m_ButtonUnlockGem", m_ButtonUnlockGem);
    fields("m_ButtonUnlockGold", m_ButtonUnlockGold);
    fields("m_ButtonUnlockFree", m_ButtonUnlockFree);
    fields("m_ButtonAllItem", m_ButtonAllItem);
    fields("m_ButtonStats", m_ButtonStats);
    fields("m_TextRequiredLevel", m_TextRequiredLevel);
    fields("m_TextRequiredLevelFree", m_TextRequiredLevelFree);
    fields("m_TextComingSoon", m_TextComingSoon);
    fields("m_TextCharacterName", m_TextCharacterName);
    fields("m_TextTotalAttackDamage", m_TextTotalAttackDamage);
    fields("m_TextTotalHP", m_TextTotalHP);
    fields("m_TextTotalShield", m_TextTotalShield);
    fields("m_TextUnlockGoldPrice", m_TextUnlockGoldPrice);
    fields("m_TextUnlockGemPrice", m_TextUnlockGemPrice);
    fields("m_UICharacterProfile", m_UICharacterProfile);
    fields("m_UIPanelHeroSelector", m_UIPanelHeroSelector);
}

void PanelInventory::Expose(Operations& operations) {
    // Makes the method callable by this name, besides direct calls from code.
    operations("OnOpenCharacter", [this] { OnOpenCharacter(); });
}

void PanelInventory::OnCreate() {
    TakeOverInstance(Lifetime::SCENE);
    GUIManager::AddClickEvent(m_ButtonSkillTree, this, &PanelInventory::OnOpenSkillTree);
    GUIManager::AddClickEvent(m_ButtonUnlockGold, this, &PanelInventory::OnUnlockCharacterByGold);
    GUIManager::AddClickEvent(m_ButtonUnlockGem, this, &PanelInventory::OnUnlockCharacterByGem);
    GUIManager::AddClickEvent(m_ButtonUnlockFree, this, &PanelInventory::OnUnlockCharacterFree);
    GUIManager::AddClickEvent(m_ButtonAllItem, this, &PanelInventory::OnOpeAllItemPopup);
    GUIManager::AddClickEvent(m_ButtonStats, this, &PanelInventory::OnOpenStats);
    ListenToEvents();
    // A tap on a hero tab fills the whole page for that hero, which passes the hero back to the
    // selector through its own Setup.
    m_UIPanelHeroSelector->m_OnSelectCallback = {this, [this](CharacterType hero) { Setup(hero); }};
}

void PanelInventory::ListenToEvents() {
    // Equipment changes keep the hero on show, while the next event moves the page to the
    // profile's selected hero, even if another was being looked at.
    EventManager::StartListening(Event::UPDATE_EQUIPMENT, this, &PanelInventory::Refresh);
    EventManager::StartListening(Event::UPDATE_CHARACTER, this,
                                 [this] { Setup(Profile().GetSelectedCharacterType()); });
    EventManager::StartListening(Event::UPDATE_COURIER_UI, this, &PanelInventory::UpdateCourier);
    EventManager::StartListening(Event::UPDATE_ITEM_STATS, this, &PanelInventory::UpdateTotalStat);
    // Takes the address of the member, not a copy of the reference, so the slot is read when the
    // event arrives. The pointer is good for as long as this page exists.
    const auto popOn = [this](const char* event, Ref<UIEquipSlot>* slot) {
        EventManager::StartListening(event, this, [this, slot] { PopSlot(*slot); });
    };
    popOn(Event::ON_WEAPON_CHANGE, &m_UIWeaponItem);
    popOn(Event::ON_HELMET_CHANGE, &m_UIHelmetItem);
    popOn(Event::ON_ARMOR_CHANGE, &m_UIArmorItem);
    popOn(Event::ON_WING_CHANGE, &m_UIWingItem);
}

void PanelInventory::OnUpdate() {
    // Nothing is polled while another tab is in front.
    if (tabState != TabState::Active) return;
    Show(m_ButtonSkillTree, Profile().lv > SKILL_TREE_AFTER_LEVEL && m_CharacterProfile);
    // An owned hero needs no unlock checks, so only the skill point mark is updated and the timer
    // below stands still.
    if (m_CharacterProfile) {
        Show(m_SkillNotify, Profile().IsSkillPointAvailable());
        return;
    }
    Show(m_SkillNotify, false);
    // The timer starts at 0, so the first frame with a locked hero checks at once. It is then set
    // back to the full interval, not increased by it, so a long frame causes one check and not
    // several.
    m_CheckingTime -= Time::Delta();
    if (m_CheckingTime > 0) return;
    m_CheckingTime = UNLOCK_CHECK_SECONDS;
    UpdateUnlockButtonStatus();
}

void PanelInventory::Setup() {
    Log::Info("Open Inventory");
    UITab::Setup();
    // Reopening the tab drops whatever hero was last looked at and returns to the profile's
    // selected one.
    Setup(Profile().GetSelectedCharacterType());
}

void PanelInventory::Setup(CharacterType hero) {
    const Ref<GameData> data = GameData::Instance();
    PlayerProfile& profile = Profile();
    // The stored fields from here to the configuration must be set before the fill methods run,
    // since those take no hero and read the fields. Filling earlier would mix the new hero with
    // the last one's profile or price.
    m_CharacterType = hero;
    m_UnlockCondition = data->GetUnlockCharacterCondition(hero);
    const bool isOwned = profile.IsUnlockCharacter(hero);
    Show(m_PanelLock, !isOwned);
    // The lock covers the page's tools; drawn under it they would look as if a tap could reach them.
    for (const Ref<Button>& tool : {m_ButtonChangeCharacter, m_ButtonStats, m_ButtonAllItem}) Show(tool, isOwned);
    m_TextCharacterName->SetText(GameData::GetCharacterName(hero));
    // Fetched again on each call, which is how a hero just unlocked goes from null to a real
    // profile and the page from offer to equipment.
    m_CharacterProfile = profile.GetCharacterProfile(hero);
    m_CharacterDataConfig = data->GetCharacterDataConfig(hero);

    m_UIPanelHeroSelector->Setup(hero);
    m_UICharacterProfile->Setup(hero);
    FillSlots();
    FillGrid();
    UpdateCharacterEquipment();
    UpdateTotalStat();
    // Runs for owned heroes too; the buttons it sets belong to the offer, and the lock panel was
    // already hidden above.
    SetUnlockCondition();
}

void PanelInventory::Refresh() {
    // The page hears the bus before it is first shown, and then has no hero to show again.
    if (m_CharacterType == CharacterType::NONE) return;
    Setup(m_CharacterType);
}

void PanelInventory::FillSlots() {
    for (const Ref<UIEquipSlot>& slot :
         {m_UIWeaponItem, m_UIHelmetItem, m_UIArmorItem, m_UIWingItem, m_UICourierItem}) {
        Show(slot, m_CharacterProfile != nullptr);
    }
    // Without a profile there is nothing worn to ask for, and the slots have just been hidden.
    if (!m_CharacterProfile) return;
    FillSlot(m_UIWeaponItem, m_CharacterProfile->GetEquippedWeaponData());
    FillSlot(m_UIHelmetItem, m_CharacterProfile->GetEquippedHelmetData());
    FillSlot(m_UIArmorItem, m_CharacterProfile->GetEquippedArmorData());
    if (m_CharacterProfile->IsGoodToUnlockWingSlot()) {
        FillSlot(m_UIWingItem, m_CharacterProfile->GetEquippedWingData());
    } else {
        // Emptying the slot and locking it both matter: the slot may still hold the last hero's
        // wing, and its old click handler stays set but is not run while the slot is locked.
        m_UIWingItem->Setup(nullptr);
        m_UIWingItem->SetUnLocked(false);
    }
    UpdateCourier();
}

void PanelInventory::FillSlot(Ref<UIEquipSlot> slot, const std::shared_ptr<EquipmentItemData>& piece) {
    slot->Setup(piece);
    // Unlocking only removes the lock cover. An empty slot stays empty, because Setup has already
    // hidden its item.
    slot->SetUnLocked(true);
    // The id is captured by value, so the handler opens the piece that was there when the slot was
    // filled. Each refill replaces the handler along with the piece.
    const int inventoryID = piece ? piece->id : UIItem::NOT_OWNED;
    slot->m_OnClick = {this, [this, inventoryID] { OnOpenEquippedItemDetail(inventoryID); }};
}

void PanelInventory::UpdateCourier() {
    // The courier comes from the player's profile and not from the hero's, so this can run alone
    // on a courier event without filling the rest of the page.
    m_UICourierItem->SetupCourier();
    m_UICourierItem->SetUnLocked(true);
    m_UICourierItem->m_OnClick = {this, [this] { OnOpenCourierPopup(); }};
}

void PanelInventory::FillGrid() {
    const PlayerProfile& profile = Profile();
    const CharacterProfileData* worn = m_CharacterProfile.get();
    const auto wornID = [worn](EquipmentType kind) {
        // For a hero not owned every kind gives NOT_OWNED, and Spare then drops only pieces that
        // are marked as in use.
        return worn ? worn->GetEquippedInventoryID(kind) : UIItem::NOT_OWNED;
    };
    PiecesByKind spare{
        .weapons = Spare(profile.GetAllWeapons(), wornID(EquipmentType::WEAPON)),
        .helmets = Spare(profile.GetAllHelmets(), wornID(EquipmentType::HELMET)),
        .armors = Spare(profile.GetAllArmors(), wornID(EquipmentType::ARMOR)),
        .wings = Spare(profile.GetWings(), wornID(EquipmentType::WING)),
    };
    // The hint is optional in the scene. It looks at all four kinds together, so one spare helmet
    // is enough to hide it.
    if (m_NoSpares) Show(m_NoSpares, spare.Joined().empty());
    m_UIPanelItemList->Setup(spare, {this, [this](int inventoryID) { OnOpenItemDetails(inventoryID); }},
                             m_CharacterType);
}

void PanelInventory::UpdateCharacterEquipment() {
    // The studio may not exist when the page is filled; the page then goes without it.
    if (const Ref<MiniCharacterStudio> studio = MiniCharacterStudio::Instance()) studio->Setup(m_CharacterType);
}

void PanelInventory::UpdateTotalStat() {
    // This also answers an event of its own, which can arrive before any hero was set up.
    if (m_CharacterType == CharacterType::NONE) return;
    // A hero not owned is previewed at level 1 with its base equipment. No skill or gear bonus is
    // added, since those calls are made only for an owned hero.
    if (!m_CharacterProfile) {
        const Ref<GameData> data = GameData::Instance();
        const CharacterBaseEquipment& base = data->GetCharacterBaseEquipment(m_CharacterType);
        BigNumber attack = m_CharacterDataConfig.GetAttack(1);
        BigNumber health = m_CharacterDataConfig.GetHP(1);
        BigNumber shield = 0;
        // A base weapon without a configuration adds nothing, and the hero's own attack still
        // shows.
        if (const WeaponConfigData* weapon = data->GetWeaponConfigData(base.weapon)) {
            attack += BigNumber(weapon->GetBaseAttackDamage(1));
        }
        // The casts give helmet and armour one pointer type, so a single loop can add both. Either
        // may be null and is then passed over.
        for (const OutfitConfigData* outfit :
             {static_cast<const OutfitConfigData*>(data->GetHelmetDataConfig(base.helmet)),
              static_cast<const OutfitConfigData*>(data->GetArmorDataConfig(base.armor))}) {
            if (!outfit) continue;
            health += BigNumber(outfit->hp);
            shield += BigNumber(outfit->shield);
        }
        return ShowTotals(attack, health, shield);
    }
    const PlayerProfile& profile = Profile();
    const int level = m_CharacterProfile->lv;
    // The two percentages are added first and applied once: 10 from skills and 5 from gear turn
    // 200 into 230, where applying them in turn would give 231. Only attack takes a gear bonus
    // here; health and shield take the skill bonus alone.
    const float attackBonus = profile.GetStatValueFromSkillData(StatType::ATK) +
                              profile.GetStatValueFromGearData(StatType::ATK, m_CharacterType);
    ShowTotals(
        WithBonus(m_CharacterDataConfig.GetAttack(level) + m_CharacterProfile->GetTotalAttackFromItem(), attackBonus),
        WithBonus(m_CharacterDataConfig.GetHP(level) + m_CharacterProfile->GetTotalHPFromItem(),
                  profile.GetStatValueFromSkillData(StatType::HP)),
        WithBonus(m_CharacterProfile->GetTotalShieldFromItem(), profile.GetStatValueFromSkillData(StatType::SHIELD)));
}

void PanelInventory::ShowTotals(BigNumber attack, BigNumber health, BigNumber shield) {
    m_TextTotalAttackDamage->SetText(attack.ToString3());
    m_TextTotalHP->SetText(health.ToString2());
    m_TextTotalShield->SetText(shield.ToString2());
}

void PanelInventory::SetUnlockCondition() {
    const UnlockCharacterCondition& rule = m_UnlockCondition;
    // A hero that is not on offer shows the notice alone, and the prices are left unfilled.
    if (!rule.isActive) {
        Show(m_TextComingSoon, true);
        for (const Ref<Button>& button : {m_ButtonUnlockGem, m_ButtonUnlockGold, m_ButtonUnlockFree})
            Show(button, false);
        return;
    }
    Show(m_TextComingSoon, false);
    // Gems are the common case, so the button is shown first and only the free offer hides it
    // again.
    Show(m_ButtonUnlockGem, true);
    switch (rule.unlockType) {
        case UnlockCharacterCondition::GOLD_AT_LEVEL_OR_GEMS:
            m_TextUnlockGoldPrice->SetText(ToText(rule.requiredGold));
            ShowRequiredLevel();
            Show(m_ButtonUnlockGold, true);
            Show(m_ButtonUnlockFree, false);
            break;
        case UnlockCharacterCondition::GEMS_ONLY:
            Show(m_ButtonUnlockGold, false);
            Show(m_ButtonUnlockFree, false);
            break;
        case UnlockCharacterCondition::FREE_AT_LEVEL:
            ShowRequiredLevel();
            Show(m_ButtonUnlockGem, false);
            Show(m_ButtonUnlockGold, false);
            Show(m_ButtonUnlockFree, true);
            break;
        default: break;
    }
    m_TextUnlockGemPrice->SetText(ToText(rule.requiredGem));
    // Must come last: it decides which level label is visible and which buttons can be pressed,
    // over what ShowRequiredLevel has just set.
    UpdateUnlockButtonStatus();
}

void PanelInventory::ShowRequiredLevel() {
    const bool isShort = Profile().lv < m_UnlockCondition.requiredLevel;
    if (isShort) {
        // Both labels get the same text, because the gold offer and the free offer each have their
        // own and only one of them is shown.
        const std::string text = Format(GameText(Text::NEEDS_PASSED_LEVEL), m_UnlockCondition.requiredLevel);
        m_TextRequiredLevel->SetText(text);
        m_TextRequiredLevelFree->SetText(text);
    }
    Show(m_TextRequiredLevel, isShort);
}

void PanelInventory::UpdateUnlockButtonStatus() {
    PlayerProfile& profile = Profile();
    const UnlockCharacterCondition& rule = m_UnlockCondition;
    // Progress counts in the world now selected. With a required level of 10, having passed 9
    // there is too few and 10 is enough.
    const bool hasLevel = profile.GetPassedLevelByWorld(profile.GetSelectedWorld()) >= rule.requiredLevel;
    switch (rule.unlockType) {
        case UnlockCharacterCondition::FREE_AT_LEVEL:
            Show(m_TextRequiredLevel, false);
            Show(m_TextRequiredLevelFree, !hasLevel);
            m_ButtonUnlockFree->SetInteractable(hasLevel);
            // Returns before the gem check at the end, as the free offer has no gem button to set.
            return;
        case UnlockCharacterCondition::GEMS_ONLY:
            Show(m_TextRequiredLevel, false);
            Show(m_TextRequiredLevelFree, false);
            break;
        case UnlockCharacterCondition::GOLD_AT_LEVEL_OR_GEMS:
            Show(m_TextRequiredLevelFree, false);
            Show(m_TextRequiredLevel, !hasLevel);
            // Gold needs both the level and the balance, while gems below need only the balance:
            // paying with gems skips the level.
            m_ButtonUnlockGold->SetInteractable(hasLevel && profile.IsEnoughGold(rule.requiredGold));
            break;
        default: return;
    }
    m_ButtonUnlockGem->SetInteractable(profile.IsEnoughtGem(rule.requiredGem));
}

// The buttons are the gate: a tap reaches here only while the price could be paid.
void PanelInventory::OnUnlockCharacterByGold() {
    PlayerProfile& profile = Profile();
    // Keeps a second tap from charging for a hero that is already owned.
    if (profile.IsUnlockCharacter(m_CharacterType)) return;
    profile.UnlockCharacter(m_CharacterType, true);
    profile.ConsumeGold(m_UnlockCondition.requiredGold);
    Setup(m_CharacterType);
}

void PanelInventory::OnUnlockCharacterByGem() {
    // Hero and price are copied now because the answer comes later. By then the page may show
    // another hero, and reading the fields would unlock that one or charge its price.
    const CharacterType hero = m_CharacterType;
    const int price = m_UnlockCondition.requiredGem;
    GUIManager::Instance()->ShowConfirmConsumeGem({this, [this, hero, price] {
                                                       PlayerProfile& profile = Profile();
                                                       // A confirmation can outlive the balance it was asked with.
                                                       if (profile.IsUnlockCharacter(hero) ||
                                                           !profile.IsEnoughtGem(price))
                                                           return;
                                                       profile.UnlockCharacter(hero, true);
                                                       profile.ConsumeGem(price);
                                                       Setup(hero);
                                                   }});
}

void PanelInventory::OnUnlockCharacterFree() {
    if (Profile().IsUnlockCharacter(m_CharacterType)) return;
    Profile().UnlockCharacter(m_CharacterType, true);
    Setup(m_CharacterType);
}

void PanelInventory::PopSlot(Ref<UIEquipSlot> slot) {
    const Ref<Node> node = slot->GetNode();
    // Grows to 1.2 in half a second and shrinks back in another half. The node is captured and
    // checked again, since it may be gone when the first half ends.
    Tween::Scale(node, SLOT_POP_SCALE, SLOT_POP_SECONDS).OnComplete(this, [node] {
        if (node) Tween::Scale(node, 1, SLOT_POP_SECONDS);
    });
}

void PanelInventory::OnOpenSkillTree() {
    // The same limit hides the button in OnUpdate; here it also covers a call that comes by
    // another way.
    if (Profile().lv > SKILL_TREE_AFTER_LEVEL) {
        OpenPopup<PopupSkillTree>(UIID::POPUP_SKILLTREE);
        return;
    }
    // Adding 1 names the first level that passes the check above: 4 + 1 shows 5.
    GUIManager::Instance()->ShowMessage(PopupMessageType::OK, GameText(Text::OOPS_PLAIN),
                                        Format(GameText(Text::UNLOCKS_AFTER_LEVEL), SKILL_TREE_AFTER_LEVEL + 1));
}

void PanelInventory::OnOpenStats() {
    OpenPopup<PopupStats>(UIID::POPUP_STATS, m_CharacterType);
}

void PanelInventory::OnOpeAllItemPopup() {
    OpenPopup<PopupAllItem>(UIID::POPUP_ALL_ITEM);
}

void PanelInventory::OnOpenItemDetails(int inventoryID) {
    OpenItemDetails(inventoryID, true);
}

void PanelInventory::OnOpenEquippedItemDetail(int inventoryID) {
    OpenItemDetails(inventoryID, false);
}

void PanelInventory::OpenItemDetails(int inventoryID, bool useButton) {
    GUIManager& gui = *GUIManager::Instance();
    const Ref<PopupItemDetails> details = gui.GetUICanvasByID<PopupItemDetails>(UIID::POPUP_ITEM_DETAILS);
    // The popup is filled with the piece and the hero on show before it is displayed.
    details->Setup(inventoryID, m_CharacterType, useButton);
    details->firstCheck = 0;
    gui.ShowUIPopup(details, false);
}

// The courier popup fills itself each time it becomes active.
void PanelInventory::OnOpenCourierPopup() {
    GUIManager::Instance()->ShowUIPopup(UIID::POPUP_COURIER, false);
}

void PanelInventory::OnOpenCharacter() {
    // Before the tab is first opened it has shown no hero yet.
    const bool hasHero = m_CharacterType != CharacterType::NONE;
    OpenPopup<PopupCharacter>(UIID::POPUP_CHARACTER, hasHero ? m_CharacterType : Profile().GetSelectedCharacterType());
}

}  // namespace qv
