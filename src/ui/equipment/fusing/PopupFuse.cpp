/*
 * Raises the rank of one piece of equipment by spending other pieces of its kind together with
 * dust. Setup stores which piece is raised and Fill draws the whole screen from the profile. Taps
 * on the list and on the dust only change the choice held here, and after each change the worth of
 * that choice is weighed against the price of the next rank. OnFuse is the step that writes to the
 * profile; it then blocks further choices until UpdateItemImage runs on its event and sets the
 * popup up again. ShowResult is a timed showing of the result that refills the popup halfway
 * through.
 */
#include "ui/equipment/fusing/PopupFuse.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/kinds/MissionTargetID.h"
#include "core/registries/SpriteManager.h"
#include "core/text/Format.h"
#include "data/GameData.h"
#include "data/equipment/EquipmentConfigData.h"
#include "data/equipment/EquipmentItemData.h"
#include "data/items/ItemPackage.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "engine/world/Animator.h"
#include "meta/online/AnalysticManager.h"
#include "profile/PlayerProfile.h"
#include "profile/heroes/CharacterProfileData.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/fusing/UIFuseSlot.h"
#include "ui/equipment/fusing/UIPanelAddDust.h"
#include "ui/equipment/fusing/UIPanelWarningLockCombine.h"
#include "ui/equipment/inventory/PieceOrder.h"
#include "ui/equipment/inventory/UIPanelItemList.h"
#include "ui/equipment/widgets/UIItem.h"
#include "ui/equipment/widgets/UIItemPackage.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {

using namespace EquipmentUi;

namespace {

constexpr float BLOCKER_ALPHA = 0.75f;
// Each of the first three stages of ShowResult waits this long. A move takes half of it, so the
// cell rests for a second in the middle before the next stage begins.
constexpr float RESULT_STEP_SECONDS = 2;
constexpr float RESULT_MOVE_SECONDS = 1;
constexpr float SHAKE_STRENGTH = 10;
constexpr float RESULT_SCALE = 1.5f;

// WEAPON has no case of its own and falls to the default, as would a kind added later.
MissionTargetID EnhanceMissionOf(EquipmentType kind) {
    switch (kind) {
        case EquipmentType::HELMET: return MissionTargetID::ENHANCE_HELMET;
        case EquipmentType::ARMOR: return MissionTargetID::ENHANCE_ARMOR;
        case EquipmentType::WING: return MissionTargetID::ENHANCE_WING;
        default: return MissionTargetID::ENHANCE_WEAPON;
    }
}

// A wear mark can disagree with what a hero wears after an old save; a worn piece must never be fed to a fuse.
bool IsWornByAnyHero(int inventoryID, EquipmentType kind) {
    // The test asks each hero for the piece worn in the slot of this kind, so the kind must be
    // that of the piece the id belongs to.
    for (const auto& hero : Profile().GetCharacterProfileDatas()) {
        if (hero->GetEquippedInventoryID(kind) == inventoryID) return true;
    }
    return false;
}

// Drops the piece being raised and the worn ones. The vector is taken by value, so the erasing
// works on a list of its own and leaves the profile's list as it was.
template <class Piece>
std::vector<std::shared_ptr<Piece>> Candidates(std::vector<std::shared_ptr<Piece>> pieces, int fused,
                                               EquipmentType kind) {
    std::erase_if(pieces, [&](const auto& piece) { return piece->id == fused || IsWornByAnyHero(piece->id, kind); });
    return pieces;
}

}  // namespace

REGISTER_COMPONENT(PopupFuse);

void PopupFuse::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_UIItem", m_UIItem);
    fields("m_UIProgressFuseValue", m_UIProgressFuseValue);
    fields("m_ItemFlashAnimator", m_ItemFlashAnimator);
    fields("m_DeviceName", m_DeviceName);
    fields("m_TextRarity", m_TextRarity);
    fields("m_TextMaxLevelDes", m_TextMaxLevelDes);
    fields("m_TextCurrentMaxLevel", m_TextCurrentMaxLevel);
    fields("m_TextNextMaxLevel", m_TextNextMaxLevel);
    fields("m_ButtonFuse", m_ButtonFuse);
    fields("m_ButtonAutoSelect", m_ButtonAutoSelect);
    fields("m_ImageAbility", m_ImageAbility);
    fields("m_TextAbilityDescription", m_TextAbilityDescription);
    fields("m_UIPanelItemList", m_UIPanelItemList);
    fields("m_UIFuseSlots", m_UIFuseSlots);
    fields("Blocker", Blocker);
    fields("ObjectLight", ObjectLight);
    fields("m_PanelNextRankInfo", m_PanelNextRankInfo);
    fields("m_PanelMax", m_PanelMax);
    fields("m_UIPanelWarningLockCombine", m_UIPanelWarningLockCombine);
    fields("m_UIPanelAddDust", m_UIPanelAddDust);
    fields("m_UIPoolDust", m_UIPoolDust);
    fields("m_UISelectedDust", m_UISelectedDust);
    fields("type1", type1);
    fields("type2", type2);
}

void PopupFuse::OnCreate() {
    m_ID = UIID::POPUP_FUSE;
    Init(false);
    GUIManager::AddClickEvent(m_ButtonFuse, this, &PopupFuse::OnFuse);
    // The auto-select button may be absent from the layout; the fuse button and the two dust cells
    // are used without such a test and must be set.
    if (m_ButtonAutoSelect) GUIManager::AddClickEvent(m_ButtonAutoSelect, this, &PopupFuse::OnAutoSelect);
    EventManager::StartListening(Event::UPDATE_ITEM_IMAGE, this, &PopupFuse::UpdateItemImage);
    if (const Ref<Button> pool = m_UIPoolDust->GetComponent<Button>()) {
        GUIManager::AddClickEvent(pool, this, &PopupFuse::OnOpenAddDust);
    }
    if (const Ref<Button> chosen = m_UISelectedDust->GetComponent<Button>()) {
        GUIManager::AddClickEvent(chosen, this, &PopupFuse::OnClearSelectedDust);
    }
    // A new order refills the cells, and each must keep the tick of a piece that stays chosen.
    m_UIPanelItemList->m_OnCellFilled = {this, [this](UIItem& cell) { cell.SetSelect(IsChosen(cell.m_InventoryID)); }};
}

// Both side panels start hidden, so one that was open when the popup was last left does not come
// back with it.
void PopupFuse::OnEnable() {
    Show(m_UIPanelWarningLockCombine, false);
    Show(m_UIPanelAddDust, false);
}

void PopupFuse::OnClose() {
    UICanvas::OnClose();
    m_UIProgressFuseValue->ResetProgress(0);
    // Left before the rank-up showed its end: the screens below still need to learn of the new rank.
    if (IsAwaitingRankUp) {
        IsAwaitingRankUp = false;
        EventManager::TriggerEvent(Event::UPDATE_ITEM_UI);
        HasAnyChange = true;
    }
    // A fuse whose end was seen needs nothing more here: OnFuse has already sent this event, and
    // the Setup that followed cleared the flag.
    if (HasAnyChange) EventManager::TriggerEvent(Event::UPDATE_EQUIPMENT);
    EventManager::TriggerEvent(Event::UPDATE_CRAFTING_UI);
}

// Both flags are cleared before Fill. A waiting flag left set would make OnSelectItem,
// OnOpenAddDust and OnFuse return at once, and the popup would take no input.
void PopupFuse::Setup(int inventoryID, int id, EquipmentType equipmentType) {
    m_InventoryID = inventoryID;
    m_DeviceID = id;
    m_EquipmentType = equipmentType;
    HasAnyChange = false;
    IsAwaitingRankUp = false;
    Fill(true, false);
}

// The piece stays the one that Setup stored.
void PopupFuse::SetupOnFuse(int /*inventoryID*/, int /*id*/, EquipmentType /*equipmentType*/) {
    Fill(true, true);
}

// A fresh choice drops the chosen pieces and returns all dust to the pool. On a fuse the name is
// left as it stands and the cell is filled through its own SetupOnFuse.
void PopupFuse::Fill(bool isFreshChoice, bool isOnFuse) {
    if (isFreshChoice) {
        m_SelectedDustAmount = 0;
        m_PoolDustAmount = Profile().GetDust();
        // Runs before the list is filled again below: the ticks are taken off the cells that still
        // show the old pieces, and the fill callback then finds no chosen id to tick.
        ClearSelectedItem();
    }
    m_CurrentItemData = Profile().GetEquipmentItemByInventoryID(m_InventoryID, m_EquipmentType);
    m_CurrentItemDataConfig =
        m_CurrentItemData ? GameData::Instance()->GetEquipmentConfigData(m_CurrentItemData->did, m_EquipmentType)
                          : nullptr;
    // With the piece or its configuration missing, the rest of the screen keeps what it showed
    // before. The methods that read the piece test for null themselves.
    if (!m_CurrentItemData || !m_CurrentItemDataConfig) return;
    const EquipmentItemData& piece = *m_CurrentItemData;

    ShowRarity(m_TextRarity, piece.GetRarity());
    if (!isOnFuse) m_DeviceName->SetText(m_CurrentItemDataConfig->GetItemName());
    if (isOnFuse) {
        m_UIItem->SetupOnFuse(piece.id, piece.did, piece.dvt, piece.GetRarity(), piece.GetCharacterType(), piece.lv,
                              piece.rk);
    } else {
        ShowPiece(m_UIItem, piece);
    }

    // Just the list of the current kind is filled; the others stay empty, so the panel offers
    // material of the same kind as the piece.
    PiecesByKind candidates;
    switch (m_EquipmentType) {
        case EquipmentType::WEAPON:
            candidates.weapons = Candidates(Profile().GetAllUnUsingWeapons(), piece.id, m_EquipmentType);
            break;
        case EquipmentType::HELMET:
            candidates.helmets = Candidates(Profile().GetAllUnUsingHelmets(), piece.id, m_EquipmentType);
            break;
        case EquipmentType::ARMOR:
            candidates.armors = Candidates(Profile().GetAllUnUsingArmors(), piece.id, m_EquipmentType);
            break;
        case EquipmentType::WING:
            candidates.wings = Candidates(Profile().GetAllUnUsingWings(), piece.id, m_EquipmentType);
            break;
        default: break;
    }
    m_UIPanelItemList->Setup(candidates, {this, [this](int tapped) { OnSelectItem(tapped); }}, CharacterType::NONE);
    m_UIPanelItemList->UpdateDust();

    // The next-rank figures are worked out only below the top rank, since both the stat and the
    // price are looked up for rank + 1.
    if (IsMaxItemRank()) {
        ShowTopRank();
    } else {
        Show(m_PanelNextRankInfo, true);
        Show(m_PanelMax, false);
        UpdateStats();
        UpdateFuseValue();
    }
    UpdateDust();
}

void PopupFuse::ShowTopRank() {
    Show(m_PanelNextRankInfo, false);
    Show(m_PanelMax, true);
    m_ButtonFuse->SetInteractable(false);
    m_UIProgressFuseValue->SetProgress(0);
    m_UIProgressFuseValue->SetTextProgress(GameData::Instance()->GetGameTextByID(Text::TOP_RANK));
}

// False also when there is no piece, so a false answer alone does not allow reading the piece.
bool PopupFuse::IsMaxItemRank() const {
    return m_CurrentItemData && m_CurrentItemData->rk >= EquipmentItemData::MAX_RANK;
}

bool PopupFuse::IsChosen(int inventoryID) const {
    return std::ranges::any_of(m_SelectedItems, [&](const auto& piece) { return piece->id == inventoryID; });
}

void PopupFuse::UpdateStats() {
    if (!m_CurrentItemData || !m_CurrentItemDataConfig) return;
    const bool hasNextRank = m_CurrentItemData->rk < EquipmentItemData::MAX_RANK;
    // At rank 2 this reads the stat of rank 3. At the top rank an empty StatConfig stands in,
    // which keeps the lookup within the ranks that exist.
    const StatConfig next =
        hasNextRank ? m_CurrentItemDataConfig->GetStatConfigByRank(m_CurrentItemData->rk + 1) : StatConfig{};
    m_ImageAbility->SetSprite(SpriteManager::Instance()->GetStatSprite(next.statType));
    m_TextAbilityDescription->SetText(
        Format(GameData::Instance()->GetStatDescriptionFormat(next.statType), next.value));
}

// Each unit of dust counts as 1 and is added to the worth of the pieces: 30 dust with pieces worth
// 50 and 20 gives 100.
int PopupFuse::MaterialValue() const {
    int value = m_SelectedDustAmount;
    for (const auto& piece : m_SelectedItems) {
        value += GameData::Instance()->GetFuseValue(piece->GetRarity(), piece->rk, piece->lv);
    }
    return value;
}

// The price is that of the rank being reached, not the one held. Callers rule out the top rank
// first, so that rank + 1 stays within MAX_RANK.
int PopupFuse::FuseCost() const {
    if (!m_CurrentItemData) return 0;
    return GameData::Instance()->GetFuseCost(m_CurrentItemData->GetRarity(), m_CurrentItemData->rk + 1);
}

void PopupFuse::UpdateFuseValue() {
    if (!m_CurrentItemData || IsMaxItemRank()) return;
    const int value = MaterialValue();
    const int cost = FuseCost();
    // 40 of 80 gives 0.5 and 100 of 80 gives 1.25, so the value handed over can pass 1. A price of
    // zero counts as fully paid instead of dividing by it.
    m_UIProgressFuseValue->SetProgress(cost > 0 ? static_cast<float>(value) / static_cast<float>(cost) : 1);
    m_UIProgressFuseValue->SetTextProgress(ToText(value) + "/" + ToText(cost));
    // Reaching the price exactly is enough. Anything above it is spent too, since OnFuse takes the
    // whole choice.
    m_ButtonFuse->SetInteractable(value >= cost && !IsAwaitingRankUp);
    const int rank = m_CurrentItemData->rk;
    m_TextCurrentMaxLevel->SetText(ToText(GameData::GetEquipItemMaxLevel(rank)));
    m_TextNextMaxLevel->SetText(ToText(GameData::GetEquipItemMaxLevel(rank + 1)));
    m_TextMaxLevelDes->SetText(GameText(Text::MAX_LEVEL) + " " + ToText(GameData::GetEquipItemMaxLevel(rank + 1)));
}

// An amount of zero hides its cell and skips the Setup, so the old number stays in a cell that is
// not seen.
void PopupFuse::UpdateDust() {
    Show(m_UISelectedDust, m_SelectedDustAmount != 0);
    if (m_SelectedDustAmount != 0) m_UISelectedDust->Setup(ItemPackage(ItemType::DUST, m_SelectedDustAmount));
    Show(m_UIPoolDust, m_PoolDustAmount != 0);
    if (m_PoolDustAmount != 0) m_UIPoolDust->Setup(ItemPackage(ItemType::DUST, m_PoolDustAmount));
}

void PopupFuse::OnSelectItem(int inventoryID) {
    if (IsMaxItemRank() || IsAwaitingRankUp) return;
    const Ref<UIItem> cell = m_UIPanelItemList->GetUIItem(inventoryID);
    // Taking a piece back comes before the limit test, so that a tap on a chosen piece still frees
    // its place when the choice is full.
    if (IsChosen(inventoryID)) {
        if (cell) cell->SetSelect(false);
        RemoveItem(inventoryID);
        UpdateFuseValue();
        return;
    }
    if (GetTotalAddItem() >= m_MaxSlotToAddItem) return;
    const auto piece = Profile().GetEquipmentItemByInventoryID(inventoryID, m_EquipmentType);
    if (!piece || piece->id == m_InventoryID || IsWornByAnyHero(inventoryID, m_EquipmentType)) return;
    // A locked piece is not added here; the warning panel receives the piece and its cell and
    // takes over from this point.
    if (piece->IsLockCombine()) {
        ShowLockCombineWarning(piece, cell);
        return;
    }
    if (cell) cell->SetSelect(true);
    AddItem(piece);
    UpdateFuseValue();
}

// Null and repeated pieces are ignored, so a piece is counted once in MaterialValue and removed
// once from the profile.
void PopupFuse::AddItem(std::shared_ptr<EquipmentItemData> piece) {
    if (piece && !IsChosen(piece->id)) m_SelectedItems.push_back(std::move(piece));
}

void PopupFuse::RemoveItem(int inventoryID) {
    std::erase_if(m_SelectedItems, [&](const auto& piece) { return piece->id == inventoryID; });
}

void PopupFuse::ClearSelectedItem() {
    for (const auto& piece : m_SelectedItems) {
        // A chosen piece need not have a cell in the list at this moment, hence the test.
        if (const Ref<UIItem> cell = m_UIPanelItemList->GetUIItem(piece->id)) cell->SetSelect(false);
    }
    m_SelectedItems.clear();
}

void PopupFuse::ShowLockCombineWarning(std::shared_ptr<EquipmentItemData> piece, Ref<UIItem> cell) {
    m_UIPanelWarningLockCombine->Setup(std::move(piece), cell);
    Show(m_UIPanelWarningLockCombine, true);
}

void PopupFuse::OnOpenAddDust() {
    if (IsMaxItemRank() || IsAwaitingRankUp) return;
    m_UIPanelAddDust->Setup(m_PoolDustAmount, {this, [this](int amount) { OnAddDust(amount); }});
    Show(m_UIPanelAddDust, true);
}

void PopupFuse::OnAddDust(int amount) {
    // A request for 50 from a pool of 30 moves 30, and a negative one moves nothing. Pool and
    // chosen dust keep the same sum, and the profile's dust is untouched until OnFuse.
    const int moved = std::clamp(amount, 0, m_PoolDustAmount);
    m_PoolDustAmount -= moved;
    m_SelectedDustAmount += moved;
    Refresh();
}

void PopupFuse::OnClearSelectedDust() {
    m_PoolDustAmount += m_SelectedDustAmount;
    m_SelectedDustAmount = 0;
    Refresh();
}

void PopupFuse::Refresh() {
    UpdateDust();
    UpdateFuseValue();
}

void PopupFuse::OnFuse() {
    // Tested again here: a second tap before the rank-up has shown would otherwise fuse with nothing.
    if (!m_CurrentItemData || IsMaxItemRank() || IsAwaitingRankUp || MaterialValue() < FuseCost()) return;
    // Read before RankUpItem, because the log entry below needs the rank the piece had before the
    // fuse.
    const int rankBefore = m_CurrentItemData->rk;
    // A copy, since ClearSelectedItem empties the member list while these pieces still have to be
    // removed from the profile.
    const auto material = m_SelectedItems;
    // The profile may hold less dust than when the pool was filled, so no more than it has now is
    // taken.
    const int dust = std::min(m_SelectedDustAmount, Profile().GetDust());
    ClearSelectedItem();
    m_SelectedDustAmount = 0;
    // Set before the profile changes and the events go out, so whatever they call back into this
    // popup finds it already closed to new choices.
    IsAwaitingRankUp = true;
    m_ButtonFuse->SetInteractable(false);

    Profile().RankUpItem(m_InventoryID, m_EquipmentType);
    for (const auto& piece : material) Profile().RemoveEquipmentItem(piece);
    if (dust > 0) Profile().ConsumeDust(dust);
    // Saved once, after the rank, the material and the dust have all changed, so that the save
    // holds the fuse as a whole.
    Profile().SaveDataToLocal(false);
    m_PoolDustAmount = Profile().GetDust();

    m_ItemFlashAnimator->SetTrigger(RANK_UP);
    Profile().NotifyMission(EnhanceMissionOf(m_EquipmentType), "1");
    AnalysticManager::Instance()->LogEnhanceItem(m_DeviceID, m_EquipmentType, m_CurrentItemData->GetRarity(),
                                                 rankBefore);
    EventManager::TriggerEvent(Event::UPDATE_EQUIPMENT);
}

// The rank-up has reached its picture change: the popup starts afresh on the same piece, and the details below follow.
void PopupFuse::UpdateItemImage() {
    // Listening starts in OnCreate, so the event can arrive before any piece has been set up.
    if (!m_CurrentItemData) return;
    Setup(m_InventoryID, m_DeviceID, m_EquipmentType);
    EventManager::TriggerEvent(Event::UPDATE_ITEM_UI);
}

// The counterpart of OnSelectItem for the fuse slots: an id already in a slot is taken out,
// otherwise the piece goes into the first slot that is free and unlocked. With no such slot
// nothing changes.
void PopupFuse::OnSelectItem2(int inventoryID) {
    if (IsMaxItemRank()) return;
    for (const Ref<UIFuseSlot>& slot : m_UIFuseSlots) {
        if (slot->m_InventoryID == inventoryID && !slot->IsFree()) {
            slot->Clear();
            RemoveItem(inventoryID);
            UpdateFuseValue2();
            return;
        }
    }
    const auto piece = Profile().GetEquipmentItemByInventoryID(inventoryID, m_EquipmentType);
    if (!piece) return;
    for (const Ref<UIFuseSlot>& slot : m_UIFuseSlots) {
        if (!slot->IsFree() || !slot->IsUnlock) continue;
        slot->Add(piece);
        // Removing from the slot itself comes back through this same method, which finds the id in
        // the slot and takes the first branch.
        slot->m_OnRemoveItem = {this, [this](int removed) { OnSelectItem2(removed); }};
        AddItem(piece);
        UpdateFuseValue2();
        return;
    }
}

// Sums the pieces lying in the slots; dust has no part in this total, and the progress text is
// left alone.
void PopupFuse::UpdateFuseValue2() {
    int value = 0;
    for (const Ref<UIFuseSlot>& slot : m_UIFuseSlots) {
        if (slot->IsFree() || !slot->m_EquipmentItemData) continue;
        const EquipmentItemData& piece = *slot->m_EquipmentItemData;
        value += GameData::Instance()->GetFuseValue(piece.GetRarity(), piece.rk, piece.lv);
    }
    const int cost = FuseCost();
    m_UIProgressFuseValue->SetProgress(cost > 0 ? static_cast<float>(value) / static_cast<float>(cost) : 1);
    m_ButtonFuse->SetInteractable(value >= cost);
}

// Runs for 7 seconds: 2 of shaking, 2 with the cell moved to the middle, 2 showing the refilled
// piece and 1 for the way back.
Routine PopupFuse::ShowResult() {
    const Ref<Node> cell = &m_UIItem->Self();
    // Taken before the shake starts, as both the shake and the return at the end are measured from
    // this position.
    const Vec3 home = cell->Position();
    Show(Blocker, true);
    if (const Ref<CanvasGroup> dim = Blocker->GetOrAddComponent<CanvasGroup>()) {
        dim->SetAlpha(0);
        UiTween::Fade(dim, BLOCKER_ALPHA, RESULT_MOVE_SECONDS / 2);
    }
    Tween::Run(cell, "shake", RESULT_STEP_SECONDS, [cell, home](float t) {
        // The reach of the shake shrinks with time: up to 10 at the start, 5 at half time and 0 at
        // the end, which leaves the cell exactly at home for the move that follows.
        cell->SetPosition(home + Vec3(RenderWorld::LookRandom().InsideUnitCircle() * SHAKE_STRENGTH * (1 - t), 0));
    }).SetEase(Ease::LINEAR);
    co_await Seconds(RESULT_STEP_SECONDS);

    // Scaled to nothing before it is shown, so the light grows from zero and does not appear at
    // full size first.
    ObjectLight->SetLocalScale(0);
    Show(ObjectLight, true);
    Tween::Scale(ObjectLight, 1, RESULT_MOVE_SECONDS).SetEase(type1);
    Tween::Move(cell, Vec3(0), RESULT_MOVE_SECONDS).SetEase(type1);
    Tween::Scale(cell, RESULT_SCALE, RESULT_MOVE_SECONDS).SetEase(type1);
    co_await Seconds(RESULT_STEP_SECONDS);

    // The refill waits until the cell has reached the middle and rested there, so the new rank
    // appears while the piece is enlarged.
    SetupOnFuse(m_InventoryID, m_DeviceID, m_EquipmentType);
    co_await Seconds(RESULT_STEP_SECONDS);

    Tween::Move(cell, home, RESULT_MOVE_SECONDS).SetEase(type2);
    Tween::Scale(cell, 1, RESULT_MOVE_SECONDS).SetEase(type2);
    Tween::Scale(ObjectLight, 0, RESULT_MOVE_SECONDS).SetEase(type2);
    if (const Ref<CanvasGroup> dim = Blocker->GetComponent<CanvasGroup>()) UiTween::Fade(dim, 0, RESULT_MOVE_SECONDS);
    // As long as the closing moves, so the light and the blocker are switched off only once they
    // have shrunk and faded out.
    co_await Seconds(RESULT_MOVE_SECONDS);

    Show(ObjectLight, false);
    Show(Blocker, false);
    // Makes OnClose send UPDATE_EQUIPMENT. SetupOnFuse goes straight to Fill and, unlike Setup,
    // does not touch this flag.
    HasAnyChange = true;
}

}  // namespace qv
