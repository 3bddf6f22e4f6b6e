/*
 * Runs the crafting page, from choosing a recipe and filling the slots to paying and showing the
 * new piece. A chosen piece is tracked in its slot, in m_UIItemSlotList and by its cell's
 * IsReadyCraft flag, and the three must agree: the list sets the fee, the flags set the rates and
 * what is spent. Craft settles and saves the exchange at once; Craft2, SetupNewItem and ShowStats
 * then present it in turn. While isLockDownAll is set, choices and rebuild requests are ignored.
 * The dust refund waits in m_PendingDust until the show ends or is cut short.
 */
#include "ui/equipment/crafting/PanelCrafting.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/registries/SpriteManager.h"
#include "data/GameData.h"
#include "data/Text.h"
#include "data/equipment/EquipmentConfigData.h"
#include "data/equipment/EquipmentItemData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "engine/world/Animator.h"
#include "meta/online/AnalysticManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/crafting/UIItemCraftAndSlot.h"
#include "ui/equipment/crafting/UIItemRecipe.h"
#include "ui/equipment/crafting/UIPanelItemCraftList.h"
#include "ui/equipment/inventory/PieceOrder.h"
#include "ui/equipment/stats/UIStat.h"
#include "ui/shell/GameManager.h"

namespace qv {

using namespace EquipmentUi;

namespace {

constexpr const char* PLAY_CRAFT = "PlayCraft";
constexpr float FORGE_SECONDS = 1;
// Runs inside the wait of FORGE_END_SECONDS, so it adds nothing to the length of the forging.
constexpr float RECIPE_SHRINK_SECONDS = 0.5f;
constexpr float FORGE_END_SECONDS = 2.25f;
constexpr float RECIPE_CELL_GROW = 1.5f;
constexpr float RECIPE_CELL_SECONDS = 0.5f;

/// Light behind the new piece, by rarity from common.
constexpr Color RARITY_LIGHTS[] = {Color::Hex(0xB1C6C7, 100 / 255.f), Color::Hex(0x43FAFF, 100 / 255.f),
                                   Color::Hex(0x8A2BE2, 100 / 255.f), Color::Hex(0xFFBD36, 100 / 255.f)};
constexpr Color BLACK = Color::Hex(0x000000);
constexpr Color WHITE = Color::Hex(0xFFFFFF);

struct StatLine {
    StatType stat;
    float value;
};

// The lines that ShowStats reveals, in order: two for a weapon, one for a helmet, armour or wing,
// and none for any other kind.
std::vector<StatLine> StatsOf(const EquipmentItemData& piece) {
    const GameData& data = *GameData::Instance();
    if (piece.dvt == EquipmentType::WEAPON) {
        const WeaponConfigData& weapon = data.GetWeaponDataConfig(piece.did);
        return {{StatType::ATK, weapon.GetBaseAttackDamage(piece.lv)},
                {StatType::RATE_OF_FIRE, weapon.GetAttackSpeed(piece.lv)}};
    }
    const OutfitConfigData* outfit = nullptr;
    if (piece.dvt == EquipmentType::HELMET) outfit = data.GetHelmetDataConfig(piece.did);
    if (piece.dvt == EquipmentType::ARMOR) outfit = data.GetArmorDataConfig(piece.did);
    if (piece.dvt == EquipmentType::WING) outfit = data.GetWingDataConfig(piece.did);
    if (!outfit) return {};
    // Level 1 gives the base value, and the growth is cut to a whole number before it is added:
    // with 100 base, 7.5 a level and level 4, 22.5 becomes 22 and the line shows 122.
    return {{StatType::HP, static_cast<float>(outfit->hp + static_cast<int>(outfit->increaseHp * (piece.lv - 1)))}};
}

}  // namespace

REGISTER_COMPONENT(PanelCrafting);

void PanelCrafting::Describe(Fields& fields) {
    fields("m_UIPanelItemCraftList", m_UIPanelItemCraftList);
    fields("m_SlotsPhysic", m_SlotsPhysic);
    fields("m_MaximumSlot", m_MaximumSlot);
    fields("type", type);
    fields("m_ButtonCraft", m_ButtonCraft);
    fields("m_ButtonCloseComplete", m_ButtonCloseComplete);
    fields("m_TextRates", m_TextRates);
    fields("m_TextFee", m_TextFee);
    fields("m_TextDust", m_TextDust);
    fields("m_TextDustRefund", m_TextDustRefund);
    fields("m_TextRequire", m_TextRequire);
    fields("m_PanelFee", m_PanelFee);
    fields("m_PanelDustRefund", m_PanelDustRefund);
    fields("m_PanelLock", m_PanelLock);
    fields("m_PanelChooseRecipe", m_PanelChooseRecipe);
    fields("m_RecipeContent", m_RecipeContent);
    fields("m_UIItemRecipePrefab", m_UIItemRecipePrefab);
    fields("m_RecipeSlot", m_RecipeSlot);
    fields("m_PanelComplete", m_PanelComplete);
    fields("m_Blocker", m_Blocker);
    fields("m_NewItem", m_NewItem);
    fields("m_Lights", m_Lights);
    fields("m_UIStats", m_UIStats);
    fields("m_Animator", m_Animator);
}

void PanelCrafting::Expose(Operations& operations) {
    operations("CloseChooseRecipe", [this] { Show(m_PanelChooseRecipe, false); });
}

void PanelCrafting::OnCreate() {
    GUIManager::AddClickEvent(m_ButtonCraft, this, &PanelCrafting::Craft);
    GUIManager::AddClickEvent(m_ButtonCloseComplete, this, &PanelCrafting::OnCloseComplete);
    ListenToEvents();
    Show(m_PanelComplete, false);
    Show(m_Blocker, false);
    Show(m_PanelChooseRecipe, false);
}

void PanelCrafting::ListenToEvents() {
    EventManager::StartListening(Event::UPDATE_CRAFTING_UI, this, &PanelCrafting::UpdateCraftingUI);
}

void PanelCrafting::OnFirstFrame() {
    PlayerProfile& profile = Profile();
    // The page starts on this recipe, so an entry with an amount of 0 is added when the profile
    // has none; the dereference below relies on it.
    if (!profile.GetRecipe(RecipeType::Weapon, CharacterType::ALL)) {
        profile.AddRecipe(RecipeType::Weapon, CharacterType::ALL, 0);
    }
    OnSelectRecipe(*profile.GetRecipe(RecipeType::Weapon, CharacterType::ALL));
    StartRoutine(ListAfterArrival());
}

// The page is made with the main menu, whose frames behind the loading screen make its other pages and set up its
// dashboard; a veteran's spare pieces are gathered and sorted in a frame of their own once the screen has lifted, and
// their first cells filled in the frame after. A page opened in between has listed them itself.
Routine PanelCrafting::ListAfterArrival() {
    co_await Until([] {
        const Ref<GameManager> shell = GameManager::Instance();
        return !shell || !shell->IsChanging;
    });
    co_await NextFrame();
    // Setup may have filled the list during the wait, and a craft may be in progress; in either
    // case a second listing would only throw away what is there.
    if (m_IsListed || isLockDownAll) co_return;
    // Only this quiet listing puts its first cells off to the next frame; the other callers use
    // the default share.
    UpdateInventory(UIPanelItemCraftList::FirstShare::NEXT_FRAME);
    OnSelectRecipe(m_CurrentRecipe);
}

void PanelCrafting::OnUpdate() {
    m_TextDust->SetText(std::to_string(Profile().GetDust()));
}

// Pieces may have been fused, sold or crafted away elsewhere since the page was last seen, so it is rebuilt.
void PanelCrafting::Setup() {
    if (!Profile().IsUnlockedCrafting()) {
        Show(m_PanelLock, true);
        m_TextRequire->SetText(fmt::format(fmt::runtime(GameText(Text::UNLOCKS_AFTER_LEVEL)), LEVEL_REQUIRED));
        return;
    }
    Show(m_PanelLock, false);
    UITab::Setup();
    Log::Info("Open Crafting");
    Show(m_PanelChooseRecipe, false);
    if (isLockDownAll) return;
    UpdateInventory();
    // The recipe is read again from the profile, as its amount may have changed since. When the
    // profile no longer has it, the same kind and hero stay chosen with an amount of 0.
    const auto own = Profile().GetRecipe(m_CurrentRecipe.tp, m_CurrentRecipe.ct);
    OnSelectRecipe(own ? *own : Recipe(m_CurrentRecipe.tp, m_CurrentRecipe.ct, 0));
}

void PanelCrafting::UpdateCraftingUI() {
    // A request that comes during the forging can be dropped, because Craft2 rebuilds the list
    // itself before it lifts the lock.
    if (isLockDownAll) return;
    UpdateInventory();
    OnSelectRecipe(m_CurrentRecipe);
}

void PanelCrafting::UpdateInventory(UIPanelItemCraftList::FirstShare first) {
    // Set by every listing, so that ListAfterArrival can tell that its work is already done.
    m_IsListed = true;
    const PlayerProfile& profile = Profile();
    m_UIPanelItemCraftList->Setup(
        {profile.GetAllWeapons(), profile.GetAllHelmets(), profile.GetAllArmors(), profile.GetAllWings()},
        {this, [this](UIItemCraftAndSlot& cell) { OnSelectItem(cell); }},
        {this, [this](UIItemCraftAndSlot& cell) { OnDesectItem(cell); }}, first);
    UpdateDropRateStatus();
}

// Makes a recipe the current one and starts the choice of pieces afresh: the slots are emptied,
// the list is narrowed to the recipe's kind, and the chooser is closed.
void PanelCrafting::OnSelectRecipe(const Recipe& recipe) {
    m_CurrentRecipe = recipe;
    ResetSlot();
    m_UIPanelItemCraftList->ActiveEquipmentByType(CraftingRules::KindOf(m_CurrentRecipe.tp));
    m_RecipeSlot->Setup(m_CurrentRecipe, {this, [this](const Recipe& shown) { ActivePanelChooseRecipe(shown); }});
    Show(m_PanelChooseRecipe, false);
}

void PanelCrafting::ActivePanelChooseRecipe(const Recipe& /*recipe*/) {
    if (isLockDownAll) return;
    std::vector<Recipe> choices;
    for (const RecipeType kind : {RecipeType::Weapon, RecipeType::Armor, RecipeType::Helmet, RecipeType::Wing}) {
        // Each kind starts at 0, so that one the profile holds nothing of still gets a cell.
        choices.emplace_back(kind, CharacterType::ALL, 0);
    }
    for (const Ref<Node>& old : m_RecipeContent->Children()) old->Destroy();
    // Sorted by hero first and by kind within a hero.
    std::ranges::sort(choices, {}, [](const Recipe& choice) { return std::pair(choice.ct, choice.tp); });
    for (Recipe& choice : choices) {
        for (const auto& held : Profile().GetAllRecipe()) {
            if (held->tp == choice.tp && held->ct == choice.ct) choice.am += held->am;
        }
    }
    Show(m_PanelChooseRecipe, true);
    // The list is moved into the routine, which goes on over later frames after this function has
    // returned.
    StartRoutine(AddRecipeCells(std::move(choices)));
}

// Makes one cell a frame, which spreads the cost and makes the cells appear one after another.
// Each shrinks from 1.5 times its size while it fades in. The choices are taken by value because a
// reference would not outlast the first wait.
Routine PanelCrafting::AddRecipeCells(std::vector<Recipe> choices) {
    for (const Recipe& choice : choices) {
        const Ref<Node> cell = m_UIItemRecipePrefab.Instantiate(m_RecipeContent);
        cell->SetLocalPosition(Vec3(0));
        cell->SetLocalScale(RECIPE_CELL_GROW);
        cell->GetComponent<UIItemRecipe>()->Setup(choice,
                                                  {this, [this](const Recipe& chosen) { OnSelectRecipe(chosen); }});
        const Ref<CanvasGroup> fade = cell->GetOrAddComponent<CanvasGroup>();
        fade->SetAlpha(0);
        Tween::Scale(cell, 1, RECIPE_CELL_SECONDS).SetEase(Ease::OUT_BACK);
        UiTween::Fade(fade, 1, RECIPE_CELL_SECONDS);
        co_await NextFrame();
    }
}

void PanelCrafting::OnSelectItem(UIItemCraftAndSlot& cell) {
    if (isLockDownAll) return;
    // With all slots full a further piece is not taken, and the choice stays as it was.
    if (SelectedCount() < m_MaximumSlot) {
        const auto empty =
            std::ranges::find_if(m_SlotsPhysic, [](const Ref<CraftingSlot>& slot) { return !slot->filled; });
        if (empty != m_SlotsPhysic.end()) SelectCell(cell, **empty);
    }
    UpdateDropRateStatus();
}

// Puts a piece in a slot and marks its cell in the list. The slot gets a cell of its own, whose
// click goes to OnSlotClick, while the list's cell answers through OnSelectItem and OnDesectItem.
void PanelCrafting::SelectCell(UIItemCraftAndSlot& cell, CraftingSlot& slot) {
    slot.FillSlot(cell, {this, [this](UIItemCraftAndSlot& slotCell) { OnSlotClick(slotCell); }});
    m_UIItemSlotList.emplace_back(&cell);
    cell.SetReadyCraft(true);
    cell.SetSelect(true);
    if (SelectedCount() >= m_MaximumSlot) {
        ShowCraftReady(true);
        // The fee depends on the whole set of pieces, so it is worked out only when the last slot
        // is filled.
        CalculateCraftingFee();
    }
}

void PanelCrafting::OnDesectItem(UIItemCraftAndSlot& cell) {
    if (isLockDownAll) return;
    // Only a filled slot counts: an emptied one still shows its last piece.
    const auto slot = std::ranges::find_if(m_SlotsPhysic, [&cell](const Ref<CraftingSlot>& place) {
        // The slot shows the piece in a cell of its own, so the two cells are matched by inventory
        // id and not by address.
        return place->filled && place->slot->m_InventoryID == cell.m_InventoryID;
    });
    if (slot != m_SlotsPhysic.end()) {
        (*slot)->DropSlot();
        DeselectCell(cell);
    }
    // ResetSlot sends every cell through here and brings the rates up to date once at the end.
    if (!m_IsEmptying) UpdateDropRateStatus();
}

// Takes a piece back from the slot's side. The slot is found by the address of its own cell, and
// the list's cell by the inventory id that both share, which the slot's cell still holds after
// DropSlot.
void PanelCrafting::OnSlotClick(UIItemCraftAndSlot& slotCell) {
    if (isLockDownAll) return;
    const auto slot = std::ranges::find_if(
        m_SlotsPhysic, [&slotCell](const Ref<CraftingSlot>& place) { return place->slot.Get() == &slotCell; });
    if (slot != m_SlotsPhysic.end()) (*slot)->DropSlot();
    const auto chosen = std::ranges::find_if(m_UIItemSlotList, [&slotCell](const Ref<UIItemCraftAndSlot>& cell) {
        return cell->m_InventoryID == slotCell.m_InventoryID;
    });
    // The double dereference passes the cell itself, not the entry in m_UIItemSlotList that
    // DeselectCell is about to erase.
    if (chosen != m_UIItemSlotList.end()) DeselectCell(**chosen);
    UpdateDropRateStatus();
}

void PanelCrafting::DeselectCell(UIItemCraftAndSlot& cell) {
    std::erase_if(m_UIItemSlotList, [&cell](const Ref<UIItemCraftAndSlot>& chosen) { return chosen.Get() == &cell; });
    cell.SetReadyCraft(false);
    cell.SetSelect(false);
    // One missing piece is enough to close the craft and hide the fee; SelectCell opens it again
    // when the slots are full.
    if (SelectedCount() < m_MaximumSlot) ShowCraftReady(false);
}

// The button and the fee go together, so that a craft can be pressed only while its fee is shown.
void PanelCrafting::ShowCraftReady(bool isReady) {
    m_ButtonCraft->SetInteractable(isReady);
    Show(m_PanelFee, isReady);
}

// The selection is emptied before the cells are told, so that their answers find no slot to empty again. Each answer
// would look over the whole list for the rates, the square of the pieces in all, so the rates wait for the last one.
void PanelCrafting::ResetSlot() {
    ShowCraftReady(false);
    m_UIItemSlotList.clear();
    for (const Ref<CraftingSlot>& slot : m_SlotsPhysic) slot->Clear();
    m_IsEmptying = true;
    for (const Ref<UIItemCraftAndSlot>& cell : m_UIPanelItemCraftList->Cells()) cell->OnDeselect();
    m_IsEmptying = false;
    UpdateDropRateStatus();
}

void PanelCrafting::CalculateCraftingFee() {
    GameData::Materials pieces;
    for (const Ref<UIItemCraftAndSlot>& cell : m_UIItemSlotList) pieces.push_back(cell->m_Data());
    craftingFee = GameData::Instance()->GetCraftingFee(pieces);
    m_TextFee->SetText(craftingFee.ToString());
}

// Reads the choice from the cells' flags, in the order of the list and not in the order in which
// the slots were filled.
std::vector<Ref<UIItemCraftAndSlot>> PanelCrafting::ChosenCells() const {
    std::vector<Ref<UIItemCraftAndSlot>> chosen;
    for (const Ref<UIItemCraftAndSlot>& cell : m_UIPanelItemCraftList->Cells()) {
        if (cell->IsReadyCraft) chosen.push_back(cell);
    }
    return chosen;
}

// Shows the rates of a full choice, and zeros for anything less. An incomplete choice leaves
// m_rates as it was, and Craft relies on that after it has emptied the slots.
void PanelCrafting::UpdateDropRateStatus() {
    const std::vector<Ref<UIItemCraftAndSlot>> chosen = ChosenCells();
    if (std::ssize(chosen) < m_MaximumSlot) {
        for (const Ref<Label>& text : m_TextRates) text->SetText("0.0%");
        return;
    }
    GameData::Materials pieces;
    for (const Ref<UIItemCraftAndSlot>& cell : chosen) pieces.push_back(cell->m_Data());
    // The draw and the refund use m_rates; the labels show m_ratesUI, which GameData works out
    // separately from the same pieces.
    m_rates = GameData::Instance()->GetRarityDropRate(pieces);
    m_ratesUI = GameData::Instance()->GetRarityDropRateUI(pieces);
    for (int i = 0; i < std::min<int>(std::ssize(m_TextRates), std::ssize(m_ratesUI)); ++i) {
        m_TextRates[i]->SetText(fmt::format("{:.1f}%", m_ratesUI[i]));
    }
}

// Settles the whole exchange before anything is shown: checks, draw, payment, removal of the
// pieces, save. The animation that follows only presents a result that is already in the profile.
void PanelCrafting::Craft() {
    if (isLockDownAll) return;
    // Cleared first, so that the refund of the previous craft is not seen with this one.
    Show(m_PanelDustRefund, false);
    m_TextDustRefund->SetText("+0");
    PlayerProfile& profile = Profile();
    if (!profile.IsEnoughGold(craftingFee)) return Warn(Text::NOT_ENOUGH_GOLD);
    if (!profile.IsGoodToConsumeRecipe(m_CurrentRecipe.tp, m_CurrentRecipe.ct, 1)) {
        return Warn(Text::NOT_ENOUGH_RECIPES);
    }
    const std::vector<Ref<UIItemCraftAndSlot>> chosen = ChosenCells();
    // The button is already closed for an incomplete choice; this check holds for any other way
    // in.
    if (std::ssize(chosen) < m_MaximumSlot) return;

    // The new piece is made before anything is paid, so that a recipe with nothing to draw costs nothing.
    int inventoryID = 0;
    try {
        inventoryID = CraftingRules::CreatePiece(profile, m_CurrentRecipe, m_rates);
    } catch (const std::exception& error) {
        Log::Error("Crafting made nothing: {}", error.what());
        return;
    }
    // The pieces are gathered before OnSelectRecipe below, which empties the slots and deselects
    // the cells.
    GameData::Materials spent;
    for (const Ref<UIItemCraftAndSlot>& cell : chosen) spent.push_back(cell->m_Data());
    profile.ConsumeGold(craftingFee);
    profile.ConsumeRecipe(m_CurrentRecipe, 1);
    // Hands the recipe slot the entry as it stands after the payment.
    OnSelectRecipe(*profile.GetRecipe(m_CurrentRecipe.tp, m_CurrentRecipe.ct));
    // An inventory id is passed with its kind, as the profile removes a piece by both.
    for (const auto& piece : spent) profile.RemoveEquipmentItem(piece->id, piece->dvt);

    m_Reward = profile.GetEquipmentItemByInventoryID(inventoryID);
    // The profile may not find the new piece; then nothing is logged, and SetupNewItem skips the
    // reveal.
    if (m_Reward) AnalysticManager::Instance()->LogCraftingItem(m_Reward->did, m_Reward->dvt, m_Reward->GetRarity());
    ResetSlot();
    // m_rates still belongs to this craft, since emptying the slots does not overwrite it. The
    // pair is kept by value, so that later choices cannot change the refund.
    m_PendingDust = PendingDust{GameManager::Instance()->GetCraftRarity(), m_rates};
    // Saved before the presentation starts, so that the piece and its price do not depend on the
    // animation reaching its end.
    ProfileManager::Instance()->SaveData(false);
    StartRoutine(Craft2());
}

void PanelCrafting::Warn(int messageID) {
    Log::Error("Out Of Coin");
    GUIManager::Instance()->ShowMessage(PopupMessageType::YES_NO, GameText(Text::NOTICE), GameText(messageID),
                                        {this, [this] { OnConfirmYes(); }}, {this, [this] { OnConfirmNo(); }},
                                        {this, [this] { OnConfirmOK(); }});
}

void PanelCrafting::OnConfirmYes() {
    OpenShop(Event::OPEN_GOLD_TAB);
}

Routine PanelCrafting::Craft2() {
    Show(m_Blocker, true);
    isLockDownAll = true;
    if (m_Animator) m_Animator->SetBool(PLAY_CRAFT, true);
    co_await Seconds(FORGE_SECONDS);
    Tween::Scale(m_RecipeSlot->GetNode(), 0, RECIPE_SHRINK_SECONDS);
    co_await Seconds(FORGE_END_SECONDS);
    // The reveal runs beside the rest of this routine, which goes straight on to rebuild the list
    // behind it.
    StartRoutine(SetupNewItem());
    if (m_Animator) m_Animator->SetBool(PLAY_CRAFT, false);
    // Called directly, because UpdateCraftingUI does nothing while the lock is set. The rebuilt
    // list then has to be narrowed to the recipe's kind again.
    UpdateInventory();
    m_UIPanelItemCraftList->ActiveEquipmentByType(CraftingRules::KindOf(m_CurrentRecipe.tp));
    // Lifted here, while the blocker stays up until ShowStats has finished.
    isLockDownAll = false;
}

// Reveals the piece as a black shape that grows and then takes its colours, and pays the dust at
// the end. With a reward, that is 0.25 + 0.2 + 1.5 = 1.95 seconds after the start.
Routine PanelCrafting::SetupNewItem() {
    co_await Seconds(0.25f);
    if (m_Reward) {
        ShowPiece(m_NewItem, *m_Reward);
        const Ref<Node> cell = m_NewItem->GetNode();
        cell->SetLocalScale(0);
        // Hidden before the panel opens, so that it cannot be closed from its button until
        // ShowStats brings the button back.
        Show(m_ButtonCloseComplete, false);
        Show(m_PanelComplete, true);
        for (const Ref<Image>& light : m_Lights) {
            // Rarities count from 1, so a common piece takes the first light.
            light->SetColor(RARITY_LIGHTS[static_cast<int>(m_Reward->GetRarity()) - 1]);
        }
        const Ref<Node> content = m_NewItem->m_ContentParent;
        if (content) content->SetLocalScale(0);
        // The easing is the type field, which is set with the panel's other fields in Describe.
        Tween::Scale(cell, 1, 1).SetEase(type);
        m_NewItem->m_ImageItem->SetColor(BLACK);
        co_await Seconds(0.2f);
        // The tint ends 0.45 + 0.5 = 0.95 seconds from here, well before the stats begin at 1.5.
        UiTween::Tint(m_NewItem->m_ImageItem, WHITE, 0.5f).SetDelay(0.45f);
        if (content) Tween::Scale(content, 1, 0.5f).SetEase(type);
        co_await Seconds(1.5f);
        StartRoutine(ShowStats());
    }
    // Undoes the shrinking in Craft2, for the next craft.
    m_RecipeSlot->GetNode()->SetLocalScale(1);
    GrantPendingDust();
}

// Reveals the stat lines one by one, then gives back the close button and lifts the blocker. Each
// place takes its 0.25 seconds even when the piece has no line for it, so four places take 0.35 +
// 4 × 0.25 = 1.35 seconds for a weapon and a helmet alike.
Routine PanelCrafting::ShowStats() {
    const std::vector<StatLine> lines = m_Reward ? StatsOf(*m_Reward) : std::vector<StatLine>{};
    // All lines are hidden first, so that a piece with one stat does not show the second line of
    // an earlier weapon.
    for (const Ref<UIStat>& line : m_UIStats) Show(line, false);
    co_await Seconds(0.1f);
    co_await Seconds(0.25f);
    for (int i = 0; i < std::ssize(m_UIStats); ++i) {
        if (i < std::ssize(lines)) {
            const Ref<UIStat> line = m_UIStats[i];
            Show(line, true);
            // The routine is started on the line itself, and this one does not wait for it beyond
            // the 0.25 seconds below.
            line->StartRoutine(
                line->SetupCouroutine(lines[i].value, SpriteManager::Instance()->GetStatSprite(lines[i].stat)));
        }
        co_await Seconds(0.25f);
    }
    Show(m_ButtonCloseComplete, true);
    Show(m_Blocker, false);
}

void PanelCrafting::OnCloseComplete() {
    Show(m_PanelComplete, false);
}

int PanelCrafting::AddDust(Rarity rarity, const CraftingRules::Rates& rates) {
    const int amount = CraftingRules::DustRefund(rarity, rates);
    // Shown for every result below the best allowed rarity, even when the truncated terms add up to nothing.
    if (m_PanelDustRefund) Show(m_PanelDustRefund, CraftingRules::IsRefunded(rarity, rates));
    Log::Info("Total dust = {}", amount);
    Profile().AddDust(amount);
    return amount;
}

// The refund is shown at the end of the presentation, but it is the player's from the moment of the craft.
void PanelCrafting::GrantPendingDust() {
    // Returns quietly when nothing is owed, so it can be called at any moment; without a
    // ProfileManager the refund is left pending.
    if (!m_PendingDust || !ProfileManager::Instance()) return;
    // The refund is taken out before it is paid. The end of the show, a pause, a switch-off,
    // quitting and destruction all call this, and only the first of them finds anything.
    const PendingDust pending = *std::exchange(m_PendingDust, std::nullopt);
    const int amount = AddDust(pending.rarity, pending.rates);
    if (m_TextDustRefund) m_TextDustRefund->SetText("+" + std::to_string(amount));
    ProfileManager::Instance()->SaveData(false);
}

// A page that is switched off stops its routines, so a craft that was being shown ends at once.
void PanelCrafting::OnDisable() {
    // Craft2 lifts the lock before SetupNewItem has paid the dust, so either sign means that a
    // craft is still being shown.
    if (!isLockDownAll && !m_PendingDust) return;
    StopAllRoutines();
    if (m_Animator) m_Animator->SetBool(PLAY_CRAFT, false);
    // The stopped routines would have put this scale back, so it is done here, as are the payment,
    // the lock and the panels below.
    if (m_RecipeSlot) m_RecipeSlot->GetNode()->SetLocalScale(1);
    GrantPendingDust();
    // The next opening rebuilds the list.
    isLockDownAll = false;
    if (m_Blocker) Show(m_Blocker, false);
    if (m_PanelComplete) Show(m_PanelComplete, false);
}

void PanelCrafting::OnAppPause(bool paused) {
    // Paid as soon as the app is paused, which may be in the middle of the show; SetupNewItem then
    // finds nothing left to pay and goes on as usual.
    if (paused) GrantPendingDust();
}

void PanelCrafting::OnAppQuit() {
    GrantPendingDust();
}

void PanelCrafting::OnDestroy() {
    GrantPendingDust();
}

}  // namespace qv
