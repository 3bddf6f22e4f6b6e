/*
 * Shows one piece of equipment in detail and lets the player upgrade, equip, fuse or lock it.
 * `Setup` shows an owned piece, `SetupShowItem` one from the catalogue, and `SetupUpgrade` redraws
 * the owned piece after a level is gained. They first store the piece, its configuration, level
 * and rank in members, which the `Update...` and `Show...` methods then read, so the storing has
 * to come first. A null `m_EquipItemData` marks a catalogue piece and turns the actions off.
 * Changes set `IsNeedToUpdateUI`, and `OnClose` then tells the other pages to refresh.
 */
#include "ui/equipment/details/PopupItemDetails.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/registries/SpriteManager.h"
#include "core/text/Format.h"
#include "data/GameData.h"
#include "data/equipment/EquipmentConfigData.h"
#include "data/equipment/EquipmentItemData.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Animator.h"
#include "profile/PlayerProfile.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/fusing/PopupFuse.h"
#include "ui/equipment/gears/UIPanelGear.h"
#include "ui/equipment/stats/UIStat.h"
#include "ui/equipment/widgets/UIItem.h"
#include "ui/equipment/widgets/UIPanelAbility.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {

using namespace EquipmentUi;

namespace {

constexpr const char* LEVEL_UP = "LevelUp";
/// What the level bar of a catalogue piece shows: level 1 of 40.
constexpr float FIRST_LEVEL_PROGRESS = 0.025f;
// Must agree with the bar above: 1 / 40 = 0.025.
constexpr const char* FIRST_LEVEL_TEXT = "1/40";

const char* SlotEventOf(EquipmentType kind) {
    switch (kind) {
        case EquipmentType::WEAPON: return Event::ON_WEAPON_CHANGE;
        case EquipmentType::HELMET: return Event::ON_HELMET_CHANGE;
        case EquipmentType::ARMOR: return Event::ON_ARMOR_CHANGE;
        case EquipmentType::WING: return Event::ON_WING_CHANGE;
        // A kind with no slot event gives null, and `OnUsingItem` then triggers none.
        default: return nullptr;
    }
}

template <class Item>
const Item& At(const std::vector<Item>& items, int index) {
    // An index outside the list gives an empty item in place of a read out of bounds. It is static
    // because the function returns a reference, which has to outlive the call.
    static const Item none{};
    return index >= 0 && index < std::ssize(items) ? items[index] : none;
}

std::string Upper(std::string text) {
    // `std::toupper` is undefined for negative values other than EOF, and a plain `char` may be
    // negative, hence the cast to `unsigned char` first.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

REGISTER_COMPONENT(PopupItemDetails);

void PopupItemDetails::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_UIItem", m_UIItem);
    fields("m_TextItemName", m_TextItemName);
    fields("m_TextRarity", m_TextRarity);
    fields("m_TextClassName", m_TextClassName);
    fields("m_TextPrice", m_TextPrice);
    fields("m_TextItemType", m_TextItemType);
    fields("m_TextRequireHeroLevel", m_TextRequireHeroLevel);
    fields("m_TextSpecAbilityName", m_TextSpecAbilityName);
    fields("m_TextSpecAbilityDes", m_TextSpecAbilityDes);
    fields("m_ImageBG", m_ImageBG);
    fields("m_ImageRarity", m_ImageRarity);
    fields("m_ImageSpecialAbility", m_ImageSpecialAbility);
    fields("m_ImageLockStatus", m_ImageLockStatus);
    fields("m_ImageButtonLockStatus", m_ImageButtonLockStatus);
    fields("m_LevelUpFx", m_LevelUpFx);
    fields("m_UILevelProgress", m_UILevelProgress);
    fields("m_UIPanelAbility", m_UIPanelAbility);
    fields("m_UIStats", m_UIStats);
    fields("m_BGSprites", m_BGSprites);
    fields("m_RaritySprites", m_RaritySprites);
    fields("m_LockSprites", m_LockSprites);
    fields("m_ButtonLockSprites", m_ButtonLockSprites);
    fields("m_ButtonUpgrade", m_ButtonUpgrade);
    fields("m_ButtonUse", m_ButtonUse);
    fields("m_ButtonFuse", m_ButtonFuse);
    fields("m_ButtonLockCombine", m_ButtonLockCombine);
    fields("m_PanelMax", m_PanelMax);
    fields("m_ImageSelectSkillPoint", m_ImageSelectSkillPoint);
    fields("m_PanelRequiredHeroLevel", m_PanelRequiredHeroLevel);
    fields("m_PanelSpecialAbility", m_PanelSpecialAbility);
    fields("m_EffectLevelUp", m_EffectLevelUp);
    fields("m_UIPanelGear", m_UIPanelGear);
    fields("m_ContentSizeFitter", m_ContentSizeFitter);
    fields("m_ContentSizeFitter2", m_ContentSizeFitter2);
}

void PopupItemDetails::OnCreate() {
    m_ID = UIID::POPUP_ITEM_DETAILS;
    Init(false);
    GUIManager::AddClickEvent(m_ButtonUpgrade, this, &PopupItemDetails::OnUpgrade, ClickType::Click_UpgradeDevice);
    GUIManager::AddClickEvent(m_ButtonUse, this, &PopupItemDetails::OnUsingItem);
    GUIManager::AddClickEvent(m_ButtonFuse, this, &PopupItemDetails::OnOpenFuse);
    GUIManager::AddClickEvent(m_ButtonLockCombine, this, &PopupItemDetails::OnLockCombine);
    // Reads the piece again from the profile with the arguments of the last `Setup`, so the popup
    // follows changes made elsewhere.
    EventManager::StartListening(Event::UPDATE_ITEM_UI, this,
                                 [this] { Setup(m_InventoryID, m_CharacterType, hasUseButton); });
    EventManager::StartListening(Event::UPDATE_ITEM_STATS, this, [this] {
        UpdateStats();
        StartRoutine(PointAtCloseLater());
    });
}

void PopupItemDetails::OnEnable() {
    // Restarts the layout passes in `OnUpdate` each time the popup is enabled.
    firstCheck = 0;
    StartRoutine(OfferFirstTutorial());
}

void PopupItemDetails::OnUpdate() {
    // The blocks are laid out again in each of the first `LAYOUT_FRAMES` frames; after that the
    // method returns at once and costs next to nothing.
    if (firstCheck >= LAYOUT_FRAMES) return;
    ++firstCheck;
    for (const Ref<RectTransform>& block : {m_ContentSizeFitter, m_ContentSizeFitter2}) {
        if (block) block->RebuildLayout();
    }
}

void PopupItemDetails::OnOpened() {
    UICanvas::OnOpened();
    // Only an owned piece is set up again. A catalogue piece has no inventory entry for `Setup` to
    // look up, so it keeps what `SetupShowItem` has drawn.
    if (m_EquipItemData) Setup(m_InventoryID, m_CharacterType, hasUseButton);
}

void PopupItemDetails::OnClose() {
    UICanvas::OnClose();
    // Without an upgrade or an equip since the last close, the other pages have nothing to redraw
    // and no event is sent.
    if (!IsNeedToUpdateUI) return;
    // Cleared before the events go out, so that a listener leading back here doesn't announce the
    // same change twice.
    IsNeedToUpdateUI = false;
    EventManager::TriggerEvent(Event::UPDATE_EQUIPMENT);
    EventManager::TriggerEvent(Event::UPDATE_CRAFTING_UI);
    if (Profile().IsTutorialPassed(TutorialType::InventoryEquip)) {
        StartRoutine(OfferTutorialLater(TutorialType::DashBoard));
    }
}

void PopupItemDetails::Setup(int inventoryID, CharacterType selectedCharacter, bool useButton) {
    const auto piece = Profile().GetEquipmentItemByInventoryID(inventoryID);
    const EquipmentConfigData* config =
        piece ? GameData::Instance()->GetEquipmentConfigData(piece->did, piece->dvt) : nullptr;
    // Nothing has been stored yet, so with an unknown piece or a missing configuration the popup
    // keeps showing what it had.
    if (!config) return;
    m_EquipItemData = piece;
    m_CharacterType = selectedCharacter;
    m_ItemConfigID = piece->did;
    m_InventoryID = inventoryID;
    m_EquipmentType = piece->dvt;
    m_Level = piece->lv;
    m_Rank = piece->rk;
    m_DataConfig = config;
    m_Rarity = config->GetRarity();
    ShowHeader(true);
    ShowPiece(m_UIItem, *piece);
    UpdateEquipmentInfo();
    UpdateUpgradeStatus();
    ShowStats(false);
    UpdateButtonLockCombine();
    hasUseButton = useButton;
    UpdateUseButton();
}

void PopupItemDetails::SetupShowItem(int itemID, EquipmentType equipmentType) {
    const EquipmentConfigData* config = GameData::Instance()->GetEquipmentConfigData(itemID, equipmentType);
    if (!config) return;
    // This null is what the later steps go by: `UpdateUpgradeStatus` hides the upgrade, use and
    // fuse buttons, `UpdateButtonLockCombine` hides the lock, and the click handlers return early.
    m_EquipItemData = nullptr;
    m_InventoryID = UIItem::NOT_OWNED;
    m_ItemConfigID = itemID;
    m_EquipmentType = equipmentType;
    m_Level = 1;
    m_Rank = 1;
    m_DataConfig = config;
    m_Rarity = config->GetRarity();
    hasUseButton = false;
    ShowHeader(true);
    m_UIItem->Setup(m_InventoryID, itemID, equipmentType, m_Rarity, config->GetCharacterType(), m_Level, m_Rank);
    UpdateEquipmentInfo();
    UpdateUpgradeStatus();
    ShowStats(false);
    UpdateButtonLockCombine();
}

// Refreshes the piece already on show: the inventory ID, the kind and the configuration ID stay as
// `Setup` left them, and the methods called here read the latter two. Calling it for a different
// piece would mix the data of both.
void PopupItemDetails::SetupUpgrade(int inventoryID, bool useButton) {
    const auto piece = Profile().GetEquipmentItemByInventoryID(inventoryID);
    const EquipmentConfigData* config =
        piece ? GameData::Instance()->GetEquipmentConfigData(piece->did, piece->dvt) : nullptr;
    if (!config) return;
    m_EquipItemData = piece;
    m_DataConfig = config;
    m_Rarity = config->GetRarity();
    m_Level = piece->lv;
    m_Rank = piece->rk;
    ShowHeader(false);
    ShowPiece(m_UIItem, *piece);
    UpdateEquipmentInfo();
    UpdateUpgradeStatus();
    Show(m_ButtonUse, useButton);
    UpdateStats2();
}

void PopupItemDetails::OnSelectItem(int id) {
    const auto piece = Profile().GetEquipmentItemByInventoryID(id);
    if (piece) Setup(id, piece->GetCharacterType(), true);
}

void PopupItemDetails::UpdateStats() {
    // The event that leads here can arrive before any piece has been set up, and the steps below
    // dereference the configuration.
    if (!m_DataConfig) return;
    UpdateEquipmentInfo();
    UpdateUpgradeStatus();
    ShowStats(false);
}

void PopupItemDetails::ShowHeader(bool isTinted) {
    // Rarities count from 1 and the sprite lists from 0, so rarity 3 takes sprite 2. A value of 0
    // gives -1, which `At` answers with an empty sprite.
    const int rarityIndex = static_cast<int>(m_Rarity) - 1;
    m_ImageBG->SetSprite(At(m_BGSprites, rarityIndex));
    m_ImageRarity->SetSprite(At(m_RaritySprites, rarityIndex));
    m_TextItemName->SetText(m_DataConfig->GetItemName());
    if (isTinted) {
        ShowRarity(m_TextRarity, m_Rarity);
        m_TextItemName->SetColor(GameData::GetRarityColor(m_Rarity));
    } else {
        // Only the text is replaced; the colour of the name stays as the last tinted header set
        // it.
        m_TextRarity->SetText(RarityName(m_Rarity));
    }
    m_TextClassName->SetText(EnumName(m_DataConfig->GetCharacterType()));
}

void PopupItemDetails::UpdateEquipmentInfo() {
    Show(m_TextClassName, m_EquipmentType != EquipmentType::WING);
    // The weapon and outfit methods append to this list, so without clearing it each refresh would
    // add the same stats again.
    m_CurrentStat.clear();
    std::vector<StatConfig> abilities;
    if (m_EquipmentType == EquipmentType::WEAPON) {
        UpdateWeaponInfo(abilities);
    } else if (m_EquipmentType == EquipmentType::HELMET || m_EquipmentType == EquipmentType::ARMOR ||
               m_EquipmentType == EquipmentType::WING) {
        UpdateOutfitInfo(abilities);
    } else {
        return;
    }
    m_UIPanelAbility->Setup(m_ItemConfigID, m_Rank, *m_DataConfig, abilities, false);
    UpdateSpecialAbility();
}

void PopupItemDetails::UpdateWeaponInfo(std::vector<StatConfig>& abilities) {
    const WeaponConfigData* weapon = GameData::Instance()->GetWeaponConfigData(m_ItemConfigID);
    // The stat list stays empty in this case, and `ShowStats` hides its lines.
    if (!weapon) return;
    const float damage = weapon->GetBaseAttackDamage(m_Level);
    const float attackSpeed = weapon->GetAttackSpeed(m_Level);
    float attackPercent = 0, rateBonus = 0;
    const std::vector<WeaponRankStats> ranks = weapon->GetWeaponRankStats();
    for (int i = 0; i < std::ssize(ranks); ++i) {
        // Every rank adds exactly one entry, a blank one if it has no stats, so the position in
        // the list remains the rank. Ranks not yet reached are listed too.
        abilities.push_back(ranks[i].empty() ? StatConfig{} : ranks[i].front());
        // Only reached ranks count towards the totals: at rank 2, entries 0 and 1 are added up and
        // entry 2 is merely listed.
        if (i >= m_Rank) continue;
        for (const StatConfig& line : ranks[i]) {
            if (line.statType == StatType::ATK) attackPercent += line.value;
            if (line.statType == StatType::RATE_OF_FIRE) rateBonus += line.value;
        }
    }
    // Attack bonuses are percentages that are summed first: base damage 200 with 10 and 5 gives
    // 200 * 1.15 = 230. The rate of fire below is raised by plain addition, so 1.5 with a bonus of
    // 0.2 gives 1.7.
    m_CurrentStat.push_back({StatType::ATK, damage * (1 + attackPercent / 100)});
    m_CurrentStat.push_back({StatType::RATE_OF_FIRE, attackSpeed + rateBonus});
}

void PopupItemDetails::UpdateOutfitInfo(std::vector<StatConfig>& abilities) {
    const auto* outfit = dynamic_cast<const OutfitConfigData*>(m_DataConfig);
    if (!outfit) return;
    // An owned piece reports its own health and shield; a catalogue piece has none to ask, so the
    // configuration's values for arguments 1 and 1 stand in.
    const BigNumber baseHP = m_EquipItemData ? m_EquipItemData->GetHP() : BigNumber(outfit->GetHp(1, 1));
    const BigNumber baseShield =
        m_EquipItemData ? m_EquipItemData->GetShieldPoint() : BigNumber(outfit->GetShield(1, 1));
    float healthPercent = 0, shieldPercent = 0;
    abilities = outfit->stats;
    // The whole list goes to the ability panel, but only its first `m_Rank` entries raise the
    // totals. At rank 2, with HP 10, SHIELD 5 and HP 20, health is raised by 10 percent and shield
    // by 5.
    for (int i = 0; i < std::ssize(abilities) && i < m_Rank; ++i) {
        if (abilities[i].statType == StatType::HP) healthPercent += abilities[i].value;
        if (abilities[i].statType == StatType::SHIELD) shieldPercent += abilities[i].value;
    }
    m_CurrentStat.push_back({StatType::HP, RaisedByPercent(baseHP, healthPercent).ToFloat()});
    m_CurrentStat.push_back({StatType::SHIELD, RaisedByPercent(baseShield, shieldPercent).ToFloat()});
}

void PopupItemDetails::UpdateSpecialAbility() {
    const SpecialAbilityConfigs* special = m_DataConfig->GetSpecialAbility();
    Show(m_PanelSpecialAbility, special != nullptr);
    m_TextSpecAbilityName->SetText(special ? special->GetName() : "");
    m_TextSpecAbilityDes->SetText(special ? special->GetDescription() : "");
    // Without a special ability the old sprite may stay, because the panel around it has just been
    // hidden.
    if (special)
        m_ImageSpecialAbility->SetSprite(SpriteManager::Instance()->GetSpecialAbilitySprite(special->spriteName));
}

void PopupItemDetails::UpdateUpgradeStatus() {
    if (!m_EquipItemData) {
        m_UIPanelGear->ActiveShow(*m_DataConfig);
        m_UILevelProgress->SetProgress(FIRST_LEVEL_PROGRESS);
        m_UILevelProgress->SetTextProgress(FIRST_LEVEL_TEXT);
        for (const Ref<Button>& action : {m_ButtonFuse, m_ButtonUpgrade, m_ButtonUse}) Show(action, false);
        Show(m_PanelMax, false);
        Show(m_PanelRequiredHeroLevel, false);
        return;
    }
    m_UIPanelGear->Setup(m_EquipItemData, m_DataConfig);
    m_UILevelProgress->SetProgress(m_EquipItemData->GetLevelProgress());
    m_UILevelProgress->SetTextProgress(m_EquipItemData->GetLevelProgressString());
    const bool isMax = m_EquipItemData->IsMaxLevel();
    Show(m_ButtonUpgrade, !isMax);
    Show(m_PanelMax, isMax);
    if (!isMax) {
        // Asks for the price of the level to be gained: a piece at level 4 is charged the price of
        // level 5.
        const BigNumber price =
            GameData::Instance()->GetEquipmentPrice(m_EquipmentType, m_ItemConfigID, m_EquipItemData->lv + 1, m_Rarity);
        // The two discounts are added, not applied one after the other: 10 and 20 take 30 percent
        // off, so 1000 becomes 700 and not 720.
        const int discount = Profile().GetReduceCostFromVIP() + Profile().GetReduceCostFromPremiumMember();
        // Multiplied before it is divided, so that 20 % off 1000 is 800 and not 799.99.
        m_UpgradePrice = price - price * discount / 100;
        m_TextPrice->SetText(IsUpgradeFree() ? Upper(GameText(Text::FREE)) : m_UpgradePrice.ToString3());
        // Once the dashboard tutorial is passed the button stays live even without enough gold, so
        // that the tap reaches `OnUpgrade`, which offers the shop when the upgrade isn't free.
        m_ButtonUpgrade->SetInteractable(Profile().IsEnoughGold(m_UpgradePrice) ||
                                         Profile().IsTutorialPassed(TutorialType::DashBoard));
    }
    // Rank and level have separate limits, so a piece at its highest level may still be fused.
    Show(m_ButtonFuse, !m_EquipItemData->IsMaxRank());
}

void PopupItemDetails::UpdateUseButton() {
    Show(m_PanelRequiredHeroLevel, false);
    const CharacterType pieceHero = m_DataConfig->GetCharacterType();
    // The first reason that applies decides, and each writes its refusal into `hasUseButton`,
    // which `OnUsingItem` checks as well. Only the hero level needed for wings is explained on
    // screen; a locked hero or a piece made for another hero just hides the button. A piece for
    // `ALL` fits whichever hero is selected.
    if (!Profile().IsUnlockCharacter(m_CharacterType)) {
        hasUseButton = false;
    } else if (pieceHero != m_CharacterType && pieceHero != CharacterType::ALL) {
        hasUseButton = false;
    } else if (m_EquipmentType == EquipmentType::WING &&
               Profile().GetCharacterLevel(m_CharacterType) < WING_HERO_LEVEL) {
        hasUseButton = false;
        Show(m_PanelRequiredHeroLevel, true);
        m_TextRequireHeroLevel->SetText(Format(GameText(Text::WINGS_NEED_HERO_LEVEL), WING_HERO_LEVEL));
    }
    Show(m_ButtonUse, hasUseButton);
}

void PopupItemDetails::UpdateButtonLockCombine() {
    Show(m_ButtonLockCombine, m_EquipItemData != nullptr);
    if (!m_EquipItemData) return;
    // Both sprite lists hold the unlocked face at index 0 and the locked one at index 1.
    const int face = m_EquipItemData->IsLockCombine() ? 1 : 0;
    m_ImageLockStatus->SetSprite(At(m_LockSprites, face));
    m_ImageButtonLockStatus->SetSprite(At(m_ButtonLockSprites, face));
}

void PopupItemDetails::ShowStats(bool isCounting) {
    for (int i = 0; i < std::ssize(m_UIStats); ++i) {
        const Ref<UIStat> line = m_UIStats[i];
        // Lines without a stat are hidden, so an outfit with two stats doesn't show leftovers of
        // the piece before it.
        const bool isShown = i < std::ssize(m_CurrentStat);
        Show(line, isShown);
        if (!isShown) continue;
        const StatConfig& stat = m_CurrentStat[i];
        const std::string icon = SpriteManager::Instance()->GetStatIconSprite(stat.statType);
        const int decimals = stat.statType == StatType::RATE_OF_FIRE ? UIStat::TWO_DECIMALS : UIStat::WHOLE;
        // A count still running from an earlier call would go on writing its old value over the
        // new one.
        line->StopAllRoutines();
        if (isCounting) {
            line->StartRoutine(line->SetupCouroutine2(stat.value, icon, decimals));
        } else {
            line->Setup(stat.value, icon, decimals);
        }
    }
}

bool PopupItemDetails::IsUpgradeFree() const {
    // The count belongs to the profile and not to the piece, so free upgrades spent on one piece
    // are gone for the others too.
    return Profile().GetUpgradeTime() < FREE_UPGRADES;
}

void PopupItemDetails::OnUpgrade() {
    if (!m_EquipItemData || m_EquipItemData->IsMaxLevel()) return;
    // Read once before anything changes: `IncreaseUpgradeTime` below can end the free upgrades,
    // and this one must still be treated as it began.
    const bool isFree = IsUpgradeFree();
    if (!isFree && !Profile().IsEnoughGold(m_UpgradePrice)) {
        OfferShop(Text::NOT_ENOUGH_GOLD, Event::OPEN_GOLD_TAB);
        return;
    }
    IsNeedToUpdateUI = true;
    Profile().LevelUpItem(m_InventoryID, m_EquipmentType);
    m_LevelUpFx->SetTrigger(LEVEL_UP);
    m_EffectLevelUp->SetTrigger(LEVEL_UP);
    if (!isFree) {
        // Has to come before `SetupUpgrade`, which overwrites `m_UpgradePrice` with the price of
        // the next level.
        Profile().ConsumeGold(m_UpgradePrice);
    } else if (Profile().GetUpgradeTime() == FREE_UPGRADES - 1 &&
               !Profile().IsTutorialPassed(TutorialType::UnlockSkill) && !m_EquipItemData->GetGearData(1)) {
        StartRoutine(OfferTutorialLater(TutorialType::UnlockSkill));
    }
    Profile().IncreaseUpgradeTime();
    // Called after the counter has risen, so the button shows "free" or a price according to the
    // next upgrade.
    SetupUpgrade(m_InventoryID, hasUseButton);
    // Saved after the level, the gold and the counter have changed, so this save holds all three
    // together.
    Profile().SaveDataToLocal();
    StartRoutine(OfferTutorialLater(TutorialType::InventoryUpgrade));
    StartRoutine(PointAtCloseLater());
}

void PopupItemDetails::OnConfirmYes() {
    GUIManager::Instance()->HideAllUIPopup();
    OpenShop(Event::OPEN_GOLD_TAB);
}

void PopupItemDetails::OnUsingItem() {
    // `IsFadingOut` turns away a second tap while the popup is already closing.
    if (!m_EquipItemData || !hasUseButton || IsFadingOut()) return;
    IsNeedToUpdateUI = true;
    // The piece is equipped before `OnClose`, because closing sends the refresh events and the
    // pages should then find the new piece worn.
    Profile().EquipItem(m_EquipmentType, m_CharacterType, m_InventoryID);
    OnClose();
    EventManager::TriggerEvent(Event::UPDATE_EQUIPMENT);
    EventManager::TriggerEvent(Event::UPDATE_CRAFTING_UI);
    if (const char* slotEvent = SlotEventOf(m_EquipmentType)) EventManager::TriggerEvent(slotEvent);
    TutorialManager::Instance()->TryTriggerTutorial(TutorialType::InventoryPreUpgrade);
}

void PopupItemDetails::OnOpenFuse() {
    if (!m_EquipItemData || m_EquipItemData->IsMaxRank()) return;
    const Ref<PopupFuse> fuse = GUIManager::Instance()->GetUICanvasByID<PopupFuse>(UIID::POPUP_FUSE);
    // The fuse popup is given its piece before it is shown, so it doesn't open on an earlier one.
    fuse->Setup(m_InventoryID, m_ItemConfigID, m_EquipmentType);
    GUIManager::Instance()->ShowUIPopup(fuse, true);
}

void PopupItemDetails::OnLockCombine() {
    if (!m_EquipItemData) return;
    Profile().SetLockCombine(m_InventoryID, !m_EquipItemData->IsLockCombine());
    // Redrawn from `m_EquipItemData`, which relies on the profile having changed that same shared
    // piece.
    UpdateButtonLockCombine();
}

Routine PopupItemDetails::OfferTutorialLater(TutorialType type) {
    co_await Seconds(TUTORIAL_DELAY);
    TutorialManager::Instance()->TryTriggerTutorial(type);
    co_await Seconds(TUTORIAL_DELAY);
}

// Once the upgrades and the first gear are done, the way on to the dashboard leads out of here first.
Routine PopupItemDetails::PointAtCloseLater() {
    co_await Seconds(TUTORIAL_DELAY);
    const PlayerProfile& profile = Profile();
    // Checked after the wait, because the popup may have moved to a catalogue piece meanwhile. The
    // hint belongs only to the stretch between the upgrade tutorial and the dashboard one.
    if (!m_EquipItemData || !profile.IsTutorialPassed(TutorialType::InventoryUpgrade) ||
        profile.IsTutorialPassed(TutorialType::DashBoard)) {
        co_return;
    }
    // While the skill tutorial is open and the piece has no gear at 1, there is still something to
    // do here, so the player isn't sent away yet.
    if (!profile.IsTutorialPassed(TutorialType::UnlockSkill) && !m_EquipItemData->GetGearData(1)) co_return;
    TutorialManager::Instance()->TryTriggerTutorial(TutorialType::CloseDetails);
}

Routine PopupItemDetails::OfferFirstTutorial() {
    co_await Seconds(TUTORIAL_DELAY);
    // Read after the delay, so a tutorial passed in the meantime counts. Equipping comes first,
    // and upgrading is offered only once that is done.
    const bool hasEquipped = Profile().IsTutorialPassed(TutorialType::InventoryEquip);
    TutorialManager::Instance()->TryTriggerTutorial(hasEquipped ? TutorialType::InventoryUpgrade
                                                                : TutorialType::InventoryEquip);
}

}  // namespace qv
