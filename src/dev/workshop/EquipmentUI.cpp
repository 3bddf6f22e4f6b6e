/*
 * Shows a hero's weapons as a carousel with one card for each kind, and below it a strip with the
 * copies of the focused kind. Slot is the focused card: Retarget turns it into the Target that
 * OnUpdate slides to, and RefreshUI into the name and stars. LoadWeapons rebuilds the cards and
 * ShowWeaponInv the strip, which depends on the focused card and so comes second. Upgrading,
 * adding rank value and fusing change the shared weapon objects, then show them on the card again
 * or rebuild both rows.
 */
#include "dev/workshop/EquipmentUI.h"

#include <algorithm>

#include "data/equipment/OwnedEquipment.h"
#include "dev/workshop/CraftingUI.h"
#include "dev/workshop/FusingUI.h"
#include "dev/workshop/InventoryUI.h"
#include "dev/workshop/UIItemInventory.h"
#include "dev/workshop/WeaponSlot.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/inventory/CharacterEquipmentGroup.h"
#include "ui/equipment/EquipmentUi.h"

namespace qv {
namespace {

constexpr std::string_view LOCKED_NAME = "Locked";
constexpr int DEVELOPER_RANK_VALUE = 500;
/// A fuse raises a weapon no further than this.
constexpr int FUSE_RANK_LIMIT = 3;

}  // namespace

REGISTER_COMPONENT(EquipmentUI);
REGISTER_COMPONENT(EquipmentUINew);

void EquipmentUI::Describe(Fields& fields) {
    fields("Slot", Slot);
    fields("m_ScrollView", m_ScrollView);
    fields("m_ContentPanel", m_ContentPanel);
    fields("m_NameText", m_NameText);
    fields("m_Stars", m_Stars);
    fields("FUI", FUI);
    fields("CUI", CUI);
    fields("FusingPanel", FusingPanel);
    fields("m_InventoryStrip", m_InventoryStrip);
    fields("m_Images", m_Images);
    fields("m_SlotPrefab", m_SlotPrefab);
    fields("LockedSlot", LockedSlot);
    fields("m_InventoryPrefab", m_InventoryPrefab);
}

void EquipmentUI::Expose(Operations& operations) {
    operations("SnapLeft", [this] { SnapLeft(); });
    operations("SnapRight", [this] { SnapRight(); });
    operations("UpgradeWeapon", [this] { UpgradeWeapon(); });
    operations("ShowFusePanel", [this] { ShowFusePanel(); });
    operations("AddRV", [this] { AddRV(); });
    operations("FuseWeapons", [this] { FuseWeapons(); });
}

void EquipmentUI::OnFirstFrame() {
    m_Profile = ProfileManager::MyProfile();
    m_ContentX = m_ContentPanel->AnchoredPosition().x;
    LoadWeapons();
    // From here on OnEnable may reload, as the profile it needs has been fetched.
    firstload = false;
    Slot = 0;
    Retarget();
    ShowWeaponInv();
}

void EquipmentUI::OnEnable() {
    // Before the first frame there is no profile to read, and OnFirstFrame does the loading
    // itself.
    if (firstload) return;
    LoadWeapons();
    // The carousel, the name and the strip follow the focus back to the first card.
    Slot = 0;
    Retarget();
    ShowWeaponInv();
}

void EquipmentUI::OnUpdate() {
    timer += Time::Delta();
    // Seconds since the last snap, capped at one, serve both as the name's alpha and as the weight
    // of the slide. The slide starts gently and lies exactly on its goal after one second.
    const float settled = std::clamp(timer, 0.f, 1.f);
    if (m_NameText) m_NameText->SetAlpha(settled);
    if (!Target || !m_ScrollView) return;
    const Node& view = m_ScrollView->Self();
    const Vec3 content = view.InverseTransformPoint(m_ContentPanel->Position());
    const Vec3 card = view.InverseTransformPoint(Target->Position());
    // Panel and card move together, so their difference stays fixed during the slide: with the
    // panel at -200 and the card at 100 the goal is -300, and with the panel at -250 and the card
    // at 50 it is still -300.
    const Vec2 goal = Vec2(content.x, content.y) - Vec2(card.x, card.y);
    m_ContentPanel->SetAnchoredPosition(Lerp(m_ContentPanel->AnchoredPosition(), goal, settled));
}

std::vector<std::shared_ptr<WeaponData>> EquipmentUI::HeroWeapons() const {
    const CharacterEquipmentGroup* group = m_Profile->GetCharacterEquipmentGroup(HERO);
    // The list is a copy, but the weapons in it are shared, so changing one changes the profile's
    // own. A hero without a group has no weapons.
    return group ? group->weaponDatas : std::vector<std::shared_ptr<WeaponData>>{};
}

const std::vector<std::string>& EquipmentUI::WeaponImages() const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<std::string> none;
    return m_Images ? m_Images->WeaponImages : none;
}

void EquipmentUI::LoadWeapons() {
    // The lists are emptied along with the panel's children, so that no card from the last load is
    // counted or focused.
    WeaponSlots.clear();
    WeaponIDs.clear();
    InventoryUI::RemoveChildren(m_ContentPanel->GetNode());
    const auto weapons = HeroWeapons();
    WeaponsUnlocked.clear();
    // Collects each kind once, in the order of first appearance; the number of kinds decides how
    // many locked cards follow.
    for (const auto& weapon : weapons) {
        if (std::ranges::find(WeaponsUnlocked, weapon->did) == WeaponsUnlocked.end()) {
            WeaponsUnlocked.push_back(weapon->did);
        }
    }
    for (const auto& weapon : weapons) {
        const auto same = std::ranges::find_if(WeaponSlots, [&](const auto& card) { return card->Did == weapon->did; });
        // A further copy only raises the count on its kind's card. Weapons with did 7, 7 and 9
        // make two cards, the first with an amount one higher than the second.
        if (same != WeaponSlots.end()) {
            ++(*same)->AmountOfWeapon;
            if ((*same)->WeaponAmountText) (*same)->WeaponAmountText->SetText(std::to_string((*same)->AmountOfWeapon));
            Log::Info("Weapon Duplicate");
            continue;
        }
        const auto card = m_SlotPrefab.Make<WeaponSlot>(m_ContentPanel->GetNode());
        card->AmountOfWeapon += 1;
        // The first copy of a kind is the one its card shows until another is chosen.
        card->Show(*weapon, WeaponImages());
        WeaponSlots.push_back(card);
        WeaponIDs.push_back(weapon->did);
    }
    const int kinds = static_cast<int>(WeaponsUnlocked.size());
    if (kinds < CARDS) {
        // Locked cards fill the row up to CARDS. One without a WeaponSlot is still made but cannot
        // be focused, since it does not join WeaponSlots.
        for (int i = kinds; i < CARDS; ++i) {
            const Ref<Node> locked = LockedSlot.Instantiate(m_ContentPanel->GetNode());
            locked->SetName(std::string(LOCKED_NAME));
            if (const auto card = locked->GetComponent<WeaponSlot>()) WeaponSlots.push_back(card);
            Log::Info("Weapon Locked");
        }
    }
    // A reload can leave fewer cards, so Slot is brought into range before Retarget and RefreshUI
    // index with it. The inner max keeps the upper bound at 0 when there are no cards, as clamp
    // needs a bound not below the lower one.
    Slot = std::clamp(Slot, 0, std::max(0, static_cast<int>(WeaponSlots.size()) - 1));
    Retarget();
    RefreshUI();
}

void EquipmentUI::ShowWeaponInv() {
    InventoryUI::RemoveChildren(m_InventoryStrip);
    GOWeaponSlots.clear();
    if (WeaponSlots.empty()) return;
    const Ref<WeaponSlot> card = WeaponSlots[Slot];
    const auto weapons = HeroWeapons();
    for (int i = 0; i < std::ssize(weapons); ++i) {
        const std::shared_ptr<WeaponData>& weapon = weapons[i];
        // Only copies of the focused card's kind appear in the strip.
        if (weapon->did != card->Did) continue;
        const Ref<Node> made = m_InventoryPrefab.Instantiate(m_InventoryStrip);
        GOWeaponSlots.push_back(made);
        const Ref<UIItemInventory> cell = made->GetComponent<UIItemInventory>();
        if (!cell) continue;
        cell->EUI = this;
        // The index counts in the hero's whole list, not in the strip: for kinds 7, 9, 7 with 7
        // focused, the two cells get 0 and 2.
        cell->SlotID = i;
        EquipmentUi::ShowPiece(cell, *weapon);
        cell->m_weaponData = weapon;
        cell->RankValue = weapon->rv;
        cell->RankProjection = weapon->GetFuseWorth();
        // The copy whose id the card holds is the selected one.
        cell->Selected = weapon->id == card->InvID;
        cell->SetSelect(cell->Selected);
    }
    RefreshUI();
}

std::vector<Ref<UIItemInventory>> EquipmentUI::StripCells() const {
    std::vector<Ref<UIItemInventory>> cells;
    // Nodes without a cell component stay in GOWeaponSlots, so they are left out here.
    for (const Ref<Node>& made : GOWeaponSlots) {
        if (const auto cell = made->GetComponent<UIItemInventory>()) cells.push_back(cell);
    }
    return cells;
}

void EquipmentUI::RefreshUI() {
    if (CUI && !CUI->IsActiveAndEnabled()) CUI->UpdateUI();
    if (!WeaponSlots.empty()) {
        const Ref<WeaponSlot> card = WeaponSlots[Slot];
        if (m_NameText) m_NameText->SetText(card->m_SlotName);
        InventoryUI::LoadStars(m_Stars, card->Rank);
    }
    // Each refresh also saves, so even a snap to another card writes the profile.
    m_Profile->SaveDataToLocal();
}

void EquipmentUI::Retarget() {
    Target = WeaponSlots.empty() ? nullptr : WeaponSlots[Slot]->GetComponent<RectTransform>();
}

void EquipmentUI::SnapLeft() {
    // The carousel stops at its first card and does not wrap round.
    Slot = std::max(Slot - 1, 0);
    // Starting the timer again fades the new name in and restarts the slide.
    timer = 0;
    Retarget();
    RefreshUI();
    ShowWeaponInv();
}

void EquipmentUI::SnapRight() {
    // Stops at the last card; the max keeps Slot at 0 when there are none.
    Slot = std::min(Slot + 1, std::max(0, static_cast<int>(WeaponSlots.size()) - 1));
    timer = 0;
    Retarget();
    RefreshUI();
    ShowWeaponInv();
}

std::shared_ptr<WeaponData> EquipmentUI::FocusedWeapon() const {
    // The card holds an inventory id, not the weapon, so the weapon is looked up on each call.
    // Callers check for null before they use the card, which also covers an empty carousel.
    return WeaponSlots.empty() ? nullptr : m_Profile->GetWeaponByInventoryID(WeaponSlots[Slot]->InvID);
}

void EquipmentUI::ChangeWeaponInSlot(const UIItemInventory& cell) {
    if (WeaponSlots.empty() || !cell.m_weaponData) return;
    WeaponSlots[Slot]->Show(*cell.m_weaponData, WeaponImages());
    // The cells mark their selection against the card, so the strip is rebuilt after the card has
    // changed.
    ShowWeaponInv();
    Log::Info("Changed weapon in slot");
}

void EquipmentUI::UpgradeWeapon() {
    if (WeaponSlots.empty()) return;
    for (const Ref<UIItemInventory>& cell : StripCells()) {
        // The upgrade goes to the copy selected in the strip, and the card is then drawn again
        // from that same copy.
        if (!cell->Selected || !cell->m_weaponData) continue;
        cell->m_weaponData->LevelUp(1);
        WeaponSlots[Slot]->Show(*cell->m_weaponData, WeaponImages());
    }
}

void EquipmentUI::ShowFusePanel() {
    const auto weapon = FocusedWeapon();
    if (!weapon || !FUI) return;
    const Ref<WeaponSlot> card = WeaponSlots[Slot];
    // The fusing panel gets its values before it is switched on, so it does not open with those of
    // an earlier weapon.
    FUI->RankValue = card->Rv;
    FUI->MaxRankValue = card->MaxRv;
    FUI->NextRank = card->Rank + 1;
    if (FUI->WeaponName) FUI->WeaponName->SetText(card->m_SlotName);
    if (FUI->Weapon_Img && card->image) FUI->Weapon_Img->SetSprite(card->image->Sprite());
    FUI->Rank = card->Rank;
    FUI->m_Weapon = weapon;
    FUI->Self().SetActive(true);
}

void EquipmentUI::AddRV() {
    const auto weapon = FocusedWeapon();
    if (!weapon) return;
    weapon->AddRankValue(DEVELOPER_RANK_VALUE);
    WeaponSlots[Slot]->Show(*weapon, WeaponImages());
    RefreshUI();
}

void EquipmentUI::FuseWeapons() {
    const auto weapon = FocusedWeapon();
    if (!weapon || !FUI) return;
    const Ref<WeaponSlot> card = WeaponSlots[Slot];
    // Two things stop a fuse: a projected value below what the next rank asks, or a weapon already
    // at the limit. Nothing has been changed by then.
    if (weapon->GetNextRankAmount(card->Rank) > static_cast<float>(FUI->RankValueProjection) ||
        weapon->rk >= FUSE_RANK_LIMIT) {
        Log::Info("{}", weapon->rk < FUSE_RANK_LIMIT ? "Not Enough RV to start fusion" : "At Max Rank");
        return;
    }
    // The projection replaces the rank value and is not added to it.
    weapon->SetRankValue(FUI->RankValueProjection);
    Log::Info("ID {} + {} rv {}", weapon->id, FUI->RankValueProjection, weapon->rv);
    // The amount is asked again for the rank reached, so one large fuse can climb several ranks,
    // up to the limit.
    while (weapon->rk < FUSE_RANK_LIMIT && static_cast<float>(weapon->rv) >= weapon->GetNextRankAmount(weapon->rk)) {
        weapon->RankUp(1);
    }
    Log::Info("Not enough to rank up");
    // The used copies are read from the strip's cells, so this must run before the strip is
    // cleared below.
    for (const Ref<UIItemInventory>& cell : StripCells()) {
        // The copy on the card is the one that was fused, not material for it.
        if (!cell->InUse || !cell->m_weaponData || cell->m_weaponData == weapon) continue;
        Log::Info("Remove {}", cell->m_weaponData->id);
        InventoryUI::RemoveItem(cell->m_weaponData->id);
    }
    InventoryUI::RemoveChildren(m_InventoryStrip);
    GOWeaponSlots.clear();
    // Removed copies change the amounts on the cards, so the carousel is reloaded first and the
    // strip is then filled for the card in focus.
    LoadWeapons();
    ShowWeaponInv();
}

void EquipmentUINew::OnFirstFrame() {
    m_Profile = ProfileManager::MyProfile();
}

}  // namespace qv
