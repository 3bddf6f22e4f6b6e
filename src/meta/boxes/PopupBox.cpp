/*
 * Draws the contents of loot boxes, pays them into the profile, then plays the reveal. StartOpen
 * and StartOpenX10 share one path: BeginOpening blocks input and clears the last reveal, a panel
 * and a model are shown, the rewards are drawn and granted, and the Open coroutine adds a cell per
 * entry until FinishOpening unblocks. The grant comes before the coroutine, so cutting the reveal
 * short loses no reward. Neither opener charges anything: the caller must have taken the box or
 * the gems first. IsOpenEndGame and fromOutSide decide whether ResetUI returns to the cards or
 * closes the screen.
 */
#include "meta/boxes/PopupBox.h"

#include <array>

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/registries/SoundManager.h"
#include "core/text/Format.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "engine/world/Animator.h"
#include "meta/online/AnalysticManager.h"
#include "profile/ProfileManager.h"
#include "profile/adverts/AdsQuest.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/equipment/widgets/UIItemReward.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {
namespace {

// ClearArea knows a nested list by this name; a list node under another name would be destroyed
// along with the cells.
constexpr const char* AREA_NAME = "RewardList";
// A cell appears at three times its size and shrinks to 1 while it fades in.
constexpr float REVEAL_START_SCALE = 3;
constexpr float TUTORIAL_DELAY = 0.1f;

/// The kinds that ten boxes sum into one entry, in the order in which the sums are shown.
constexpr std::array MERGED_KINDS = {
    ItemType::GOLD,         ItemType::FOOD,        ItemType::GEM,           ItemType::NORMAL_BOX,
    ItemType::EPIC_BOX,     ItemType::LEGEND_BOX,  ItemType::WEAPON_RECIPE, ItemType::HELMET_RECIPE,
    ItemType::ARMOR_RECIPE, ItemType::WING_RECIPE, ItemType::LEGEND_KEY,
};

void Grant(const std::vector<ItemPackage>& rewards) {
    for (const ItemPackage& entry : rewards) ProfileManager::ProcessItemPack(entry);
    // Sent once, after the loop, so that listeners find the whole list already in the profile.
    EventManager::TriggerEvent(Event::UPDATE_CRAFTING_UI);
}

/// Every descendant but the areas themselves.
void ClearArea(const Ref<Node>& area) {
    if (!area) return;
    for (const Ref<Node>& child : area->Children()) {
        if (child->Name() == AREA_NAME) {
            // A nested list is emptied but kept, so that it can take the cells of a later reveal.
            ClearArea(child);
        } else {
            child->DestroyNow();
        }
    }
}

// Switches the list's parent, so whatever else stands under that parent is shown or hidden with
// the list.
void ShowHolder(const Ref<Node>& area, bool isShown) {
    if (area && area->Parent()) area->Parent()->SetActive(isShown);
}

}  // namespace

REGISTER_COMPONENT(PopupBox);

// The four box animators and m_Studio are not described because OnCreate fills them from the
// studio prefab; fromOutSide is set anew by each StartOpen.
void PopupBox::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("IsOpenEndGame", IsOpenEndGame);
    fields("m_LegendBoxKeyProgressBar", m_LegendBoxKeyProgressBar);
    fields("m_ButtonNormalX10Inside", m_ButtonNormalX10Inside);
    fields("m_ButtonEpicX10Inside", m_ButtonEpicX10Inside);
    fields("m_OpenEpicPanel", m_OpenEpicPanel);
    fields("m_OpenNormalPanel", m_OpenNormalPanel);
    fields("m_PanelNormal", m_PanelNormal);
    fields("m_PanelEpic", m_PanelEpic);
    fields("m_PanelLegend", m_PanelLegend);
    fields("m_PanelVideo", m_PanelVideo);
    fields("m_UIItem", m_UIItem);
    fields("m_ContentList1", m_ContentList1);
    fields("m_ContentList2", m_ContentList2);
    fields("m_ContentList3", m_ContentList3);
    fields("m_ContentList4", m_ContentList4);
    fields("m_ContentListNormalX10", m_ContentListNormalX10);
    fields("m_ContentListEpicX10", m_ContentListEpicX10);
    fields("m_Effect", m_Effect);
    fields("Blocker", Blocker);
    fields("m_BoxNormal", m_BoxNormal);
    fields("m_BoxVideo", m_BoxVideo);
    fields("m_BoxNormalInside", m_BoxNormalInside);
    fields("m_BoxVideoInside", m_BoxVideoInside);
    fields("m_BackPanelNormal", m_BackPanelNormal);
    fields("m_BackPanelEpic", m_BackPanelEpic);
    fields("m_BackPanelLegend", m_BackPanelLegend);
    fields("m_BackPanelVideo", m_BackPanelVideo);
    fields("m_EpicRemainning", m_EpicRemainning);
    fields("m_EpicRemainning2", m_EpicRemainning2);
    fields("m_StudioPrefab", m_StudioPrefab);
    fields("m_Overview", m_Overview);
}

void PopupBox::Expose(Operations& operations) {
    UICanvas::Expose(operations);
    operations("ResetUI", [this] { ResetUI(); });
}

void PopupBox::OnCreate() {
    m_ID = UIID::POPUP_BOX;
    // The models stand at the scene's root, where no screen's layout moves them.
    if (m_StudioPrefab) {
        m_Studio = m_StudioPrefab.Instantiate();
        const auto animators = m_Studio->GetComponentsInChildren<Animator>(true);
        // Models are matched by their order in the prefab: normal, epic, legend, video. Reordering
        // them there swaps the boxes. With fewer than four animators the last members stay null,
        // which ShowPanel, ResetUI and Deactive3DObject allow for; a fifth would be ignored.
        const std::array<Ref<Animator>*, 4> boxes = {&m_BoxAnimatorNormal, &m_BoxAnimatorEpic, &m_BoxAnimatorLegend,
                                                     &m_BoxAnimatorVideo};
        for (size_t i = 0; i < boxes.size() && i < animators.size(); ++i) *boxes[i] = animators[i];
    }
    Init(false);
}

void PopupBox::OnFirstFrame() {
    UICanvas::OnFirstFrame();
    GUIManager::AddClickEvent(m_OpenEpicPanel, {this, [this] { OpenInner(BoxType::EPIC); }});
    GUIManager::AddClickEvent(m_OpenNormalPanel, {this, [this] { OpenInner(BoxType::NORMAL); }});
    for (const Ref<Button>& back : {m_BackPanelNormal, m_BackPanelEpic, m_BackPanelLegend, m_BackPanelVideo}) {
        GUIManager::AddClickEvent(back, this, &PopupBox::ResetUI);
    }
}

void PopupBox::OnEnable() {
    if (m_Studio) m_Studio->SetActive(true);
    // SetupVideoBox has to run before the screen is enabled, as the flag is read here. Set later,
    // it starts no opening, and OnDisable clears it.
    if (IsOpenEndGame) StartOpen(BoxType::VIDEO, false);
}

// Leaving in the middle of a reveal must not leave the screen blocked or the back key dead. Put away without a
// close, it must come back on its cards too: a victory's box left pending would open again for nothing.
void PopupBox::OnDisable() {
    // A stopped coroutine never reaches FinishOpening, so the blocker and the back key are
    // released by hand below.
    m_CurrentCoroutine.Stop();
    if (Blocker) Blocker->SetActive(false);
    if (const Ref<GUIManager> screens = GUIManager::Instance()) screens->HoldBackkey(false);
    if (m_Studio) m_Studio->SetActive(false);
    IsOpenEndGame = false;
    fromOutSide = false;
    ShowOverview();
}

// Changes only what is visible. Cells and a running reveal are left to OnClosePanel.
void PopupBox::ShowOverview() {
    for (const Ref<Node>& panel : Panels()) {
        if (panel) panel->SetActive(false);
    }
    // Puts the single-box lists back in view, so that the panels do not come up next time with the
    // ten-box list of the last opening.
    ActiveNormalX10(false);
    ActiveEpicX10(false);
    if (m_Overview) m_Overview->SetActive(true);
}

void PopupBox::OnDestroy() {
    UICanvas::OnDestroy();
    // The studio is not a child of this screen, so it would outlive it if it were not destroyed
    // here.
    if (m_Studio) m_Studio->Destroy();
}

void PopupBox::SetupVideoBox(BoxType type) {
    if (type == BoxType::VIDEO) IsOpenEndGame = true;
}

// Shows a panel without opening a box: nothing is drawn and no animation is triggered. The normal
// and epic panels are shared with the ten-box lists, so they are first set back to the single
// list.
void PopupBox::OpenInner(BoxType type) {
    if (m_Overview) m_Overview->SetActive(false);
    switch (type) {
        case BoxType::NORMAL:
            ActiveNormalX10(false);
            m_PanelNormal->SetActive(true);
            break;
        case BoxType::EPIC:
            ActiveEpicX10(false);
            m_PanelEpic->SetActive(true);
            break;
        case BoxType::LEGEND: m_PanelLegend->SetActive(true); break;
        case BoxType::VIDEO: m_PanelVideo->SetActive(true); break;
    }
}

// The two lists exclude each other: true shows the ten-box list and hides the single one, false
// the reverse.
void PopupBox::ActiveNormalX10(bool isActive) {
    ShowHolder(m_ContentList1, !isActive);
    ShowHolder(m_ContentListNormalX10, isActive);
}

void PopupBox::ActiveEpicX10(bool isActive) {
    ShowHolder(m_ContentList2, !isActive);
    ShowHolder(m_ContentListEpicX10, isActive);
}

void PopupBox::BeginOpening() {
    // Input stays held until FinishOpening or OnDisable lets it go.
    Blocker->SetActive(true);
    GUIManager::Instance()->HoldBackkey(true);
    m_Effect->SetActive(false);
    m_Reward.clear();
    // Stops a reveal that is still running and empties the lists, so that new cells do not join
    // those of the box before.
    OnClosePanel();
}

void PopupBox::ShowPanel(Ref<Node> panel, Ref<Animator> box) {
    if (panel) {
        panel->SetActive(true);
        // The cards are hidden only when a panel takes their place; with a null panel they stay
        // up.
        if (m_Overview) m_Overview->SetActive(false);
    }
    if (!box) return;
    box->Self().SetActive(true);
    box->SetTrigger("Open");
}

void PopupBox::StartOpen(BoxType type, bool isFromOutSide) {
    // Kept for ResetUI: true makes the way back close the screen instead of showing the cards.
    fromOutSide = isFromOutSide;
    BeginOpening();
    const auto profile = ProfileManager::MyProfile();

    Ref<Node> area;
    switch (type) {
        case BoxType::NORMAL:
            ActiveNormalX10(false);
            ShowPanel(m_PanelNormal, m_BoxAnimatorNormal);
            area = m_ContentList1;
            profile->NotifyMission(MissionTargetID::OPEN_NORMAL_BOX, "1");
            break;
        case BoxType::EPIC:
            ActiveEpicX10(false);
            ShowPanel(m_PanelEpic, m_BoxAnimatorEpic);
            area = m_ContentList2;
            profile->NotifyMission(MissionTargetID::OPEN_EPIC_BOX, "1");
            // Counted before the streak is tested below, so the box being opened is itself part of
            // the streak.
            profile->IncreaseEpicBoxStreak();
            break;
        case BoxType::LEGEND:
            ShowPanel(m_PanelLegend, m_BoxAnimatorLegend);
            area = m_ContentList3;
            break;
        case BoxType::VIDEO:
            ShowPanel(m_PanelVideo, m_BoxAnimatorVideo);
            area = m_ContentList4;
            break;
    }

    m_Reward = GameData::Instance()->GetRandomLootBoxReward(type);
    // The guarantee adds a piece on top of the drawn rewards and replaces none. A box that already
    // holds an epic piece leaves the streak untouched, so a completed streak waits for the next
    // box without one.
    if (type == BoxType::EPIC && !IsEpicIncludeEpicItem(m_Reward) && profile->IsEpicBoxStreakComplete()) {
        profile->ResetEpicBoxStreak();
        if (auto piece = DrawEpicPiece()) m_Reward.push_back(*piece);
    }
    Grant(m_Reward);
    m_CurrentCoroutine = StartRoutine(Open(m_Reward, area));
    AnalysticManager::Instance()->LogOpenBox(type);
}

void PopupBox::StartOpenX10(BoxType type) {
    BeginOpening();
    const auto profile = ProfileManager::MyProfile();

    Ref<Node> area = m_ContentList1;
    switch (type) {
        case BoxType::EPIC:
            ActiveEpicX10(true);
            ShowPanel(m_PanelEpic, m_BoxAnimatorEpic);
            area = m_ContentListEpicX10;
            // A single notice carries the count "10", where StartOpen sends "1".
            profile->NotifyMission(MissionTargetID::OPEN_EPIC_BOX, std::to_string(BOXES_AT_ONCE));
            break;
        case BoxType::NORMAL:
            ActiveNormalX10(true);
            ShowPanel(m_PanelNormal, m_BoxAnimatorNormal);
            area = m_ContentListNormalX10;
            profile->NotifyMission(MissionTargetID::OPEN_NORMAL_BOX, std::to_string(BOXES_AT_ONCE));
            break;
        default: ShowPanel(nullptr, m_BoxAnimatorNormal); break;
    }

    for (int i = 0; i < BOXES_AT_ONCE; ++i) {
        std::vector<ItemPackage> box = GameData::Instance()->GetRandomLootBoxReward(type);
        m_Reward.insert(m_Reward.end(), box.begin(), box.end());
    }
    // Ten epic boxes have a guarantee of their own: the test covers all ten together, so at most
    // one piece is added. The streak is neither raised nor reset on this path.
    if (type == BoxType::EPIC && !IsEpicIncludeEpicItem(m_Reward)) {
        if (auto piece = DrawEpicPiece()) m_Reward.push_back(*piece);
    }
    Grant(m_Reward);
    // Merged after the grant, so the profile is paid entry by entry as drawn, while the reveal and
    // LastRewards get the shorter list.
    m_Reward = SortedList(std::move(m_Reward));
    m_CurrentCoroutine = StartRoutine(Open(m_Reward, area));
    AnalysticManager::Instance()->LogOpenX10Box(type);
}

bool PopupBox::IsEpicIncludeEpicItem(const std::vector<ItemPackage>& rewards) {
    const Ref<GameData> data = GameData::Instance();
    return std::ranges::any_of(rewards, [&](const ItemPackage& entry) {
        // For equipment, i2 holds the id of the configuration, as DrawEpicPiece sets it; other
        // kinds are skipped before i2 is read as one.
        if (!IsEquipmentItem(entry.it)) return false;
        const EquipmentConfigData* config = data->GetEquipmentConfigData(entry.i2, entry.it);
        // An id without a configuration counts as not epic, and rarity must equal EPIC exactly. An
        // empty list gives false.
        return config && config->rarity == Rarity::EPIC;
    });
}

std::optional<ItemPackage> PopupBox::DrawEpicPiece() {
    const Ref<GameData> data = GameData::Instance();
    const EquipmentConfigData* config = nullptr;
    // The default case takes wings, so whatever is drawn besides 0, 1 and 2 still selects a kind.
    switch (Random::Range(0, 4)) {
        case 0: config = data->GetRandomWeaponConfigDataByRarity(Rarity::EPIC, true); break;
        case 1: config = data->GetRandomHelmetConfigDataByRarity(Rarity::EPIC, true); break;
        case 2: config = data->GetRandomArmorConfigDataByRarity(Rarity::EPIC, true); break;
        default: config = data->GetRandomWingConfigDataByRarity(Rarity::EPIC, true); break;
    }
    if (!config) return std::nullopt;
    // The piece has to carry both its item type and the configuration id, the pair by which
    // IsEpicIncludeEpicItem looks it up.
    ItemPackage piece(ToItemType(config->equipmentType).value(), 1);
    piece.i2 = config->id;
    return piece;
}

// Example: gold 100, a weapon, gems 5, gold 50 becomes the weapon, gold 150, gems 5. Entries that
// are not merged keep their order, and the sums follow in the order of MERGED_KINDS.
std::vector<ItemPackage> PopupBox::SortedList(std::vector<ItemPackage> rewards) {
    std::array<int, MERGED_KINDS.size()> totals{};
    // Walks from the back: erase returns the entry after the removed one, which has been seen
    // already, and the decrement then steps to the next unseen one. No entry is skipped or counted
    // twice.
    for (auto entry = rewards.end(); entry != rewards.begin();) {
        --entry;
        const auto kind = std::ranges::find(MERGED_KINDS, entry->it);
        if (kind == MERGED_KINDS.end()) continue;
        totals[kind - MERGED_KINDS.begin()] += entry->am;
        entry = rewards.erase(entry);
    }
    for (size_t i = 0; i < MERGED_KINDS.size(); ++i) {
        // A kind that was not drawn has a total of 0 and gets no entry.
        if (totals[i] > 0) rewards.emplace_back(MERGED_KINDS[i], totals[i]);
    }
    return rewards;
}

// The list is taken by value, so the coroutine holds its own copy across the waits and m_Reward
// can change meanwhile. Four entries take 1.1 + 0.15 + 4 × 0.5 = 3.25 seconds before input is
// released.
Routine PopupBox::Open(std::vector<ItemPackage> rewards, Ref<Node> area) {
    SoundManager::Instance()->PlayEffect(PlayEffectType::OPEN_CHEST);
    co_await Seconds(CHEST_SECONDS);
    m_Effect->SetActive(true);
    co_await Seconds(BURST_SECONDS);
    for (const ItemPackage& entry : rewards) {
        CreateSpriteByItem(entry, area);
        // As long as the cell's own tweens, so one cell has settled when the next appears.
        co_await Seconds(ENTRY_SECONDS);
    }
    FinishOpening();
}

void PopupBox::FinishOpening() {
    Blocker->SetActive(false);
    GUIManager::Instance()->HoldBackkey(false);
    // IsOpenEndGame is still set at this point, since it is ResetUI or OnDisable that clears it.
    // The hint runs outside m_CurrentCoroutine, so IsOpening does not count it.
    if (IsOpenEndGame && !ProfileManager::MyProfile()->IsTutorialPassed(TutorialType::InventoryTab)) {
        StartRoutine(PointAtCollect());
    }
}

// The first victory's box is the new player's first: the way back to the victory is shown too.
Routine PopupBox::PointAtCollect() {
    co_await Seconds(TUTORIAL_DELAY);
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        tutorial->TryTriggerTutorial(TutorialType::BoxOpen);
    }
}

void PopupBox::CreateSpriteByItem(const ItemPackage& entry, Ref<Node> area) {
    if (!area) return;
    entry.GetAmount();
    const Ref<Node> cell = m_UIItem.Instantiate(area);
    cell->SetLocalPosition(Vec3(0));
    cell->SetLocalRotation({});
    cell->SetActive(true);
    cell->SetLocalScale(REVEAL_START_SCALE);
    Tween::Scale(cell, 1, ENTRY_SECONDS).SetEase(Ease::IN_OUT_QUAD);
    // Added when the template has none, so a cell prefab works without its own CanvasGroup.
    if (const Ref<CanvasGroup> fade = cell->GetOrAddComponent<CanvasGroup>()) {
        fade->SetAlpha(0);
        UiTween::Fade(fade, 1, ENTRY_SECONDS);
    }
    if (const auto reward = cell->GetComponentInChildren<UIItemReward>(true)) reward->Setup(entry);
}

void PopupBox::Deactive3DObject(bool isActive) {
    for (const Ref<Animator>& box : Boxes()) {
        // Hides by scaling the model's parent to 0 and leaves the active state alone. Showing sets
        // 2.5 whatever the scale was before.
        if (box && box->Self().Parent()) box->Self().Parent()->SetLocalScale(isActive ? MODEL_SCALE : 0);
    }
    const auto panels = Panels();
    const bool anyPanel = std::ranges::any_of(panels, [](const Ref<Node>& panel) { return panel->IsActiveSelf(); });
    // On the card overview no panel is active, so the effect stays off even when the models come
    // back.
    m_Effect->SetActive(isActive && anyPanel);
}

void PopupBox::ShowOutOfGem() {
    Log::Error("Out Of Gem");
    // The models are hidden while the message is up, so each of its three answers has to bring
    // them back.
    Deactive3DObject(false);
    const Ref<GameData> data = GameData::Instance();
    GUIManager::Instance()->ShowMessage(PopupMessageType::YES_NO, data->GetGameTextByID(Text::NOTICE),
                                        data->GetGameTextByID(Text::NOT_ENOUGH_GEMS_FOR_BOX),
                                        {this, [this] { OnConfirmYes(); }}, {this, [this] { OnConfirmNo(); }},
                                        {this, [this] { OnConfirmOK(); }});
}

void PopupBox::OnConfirmYes() {
    // Comes before the close because OnEnable does not restore the scale: the models would
    // otherwise still be at 0 on the next visit.
    Deactive3DObject(true);
    OnClose();
    EventManager::TriggerEvent(Event::OPEN_SHOP);
    EventManager::TriggerEvent(Event::OPEN_GEM_TAB);
}

void PopupBox::OnClose() {
    UICanvas::OnClose();
    ResetUI();
}

void PopupBox::ResetUI() {
    // A ten-box list left up would lie over the box cards and take their taps.
    ShowOverview();
    for (const Ref<Animator>& box : Boxes()) {
        if (box) box->SetTrigger("Idle");
    }
    m_Effect->SetActive(false);
    // The flags go first: closing comes back here.
    if (IsOpenEndGame) {
        IsOpenEndGame = false;
        // The nested ResetUI finds the flag cleared and runs through to OnClosePanel. Back in the
        // outer call, OnClosePanel runs once more with nothing left to stop.
        OnClose();
    }
    if (fromOutSide) {
        fromOutSide = false;
        OnClose();
    }
    OnClosePanel();
}

// Serves both the start of an opening and the way out. It leaves the blocker and the back key as
// they are, because BeginOpening has just set them when it calls here.
void PopupBox::OnClosePanel() {
    if (m_CurrentCoroutine.IsRunning()) {
        Log::Info("Stop the reveal");
        m_CurrentCoroutine.Stop();
    }
    // The reveal is stopped before this, or it would go on adding cells to the emptied lists.
    for (const Ref<Node>& area : RevealAreas()) ClearArea(area);
}

void PopupBox::OnUpdate() {
    const auto profile = ProfileManager::MyProfile();

    const int keys = profile->GetBoxLegendKeyAmount();
    const int keyPrice = GameData::LEGEND_BOX_KEY_PRICE;
    // Cast before dividing: whole-number division would show an empty bar until the full price is
    // reached.
    m_LegendBoxKeyProgressBar->SetProgress(static_cast<float>(keys) / static_cast<float>(keyPrice));
    m_LegendBoxKeyProgressBar->SetTextProgress(fmt::format("{}/{}", keys, keyPrice));

    const auto video = profile->GetAdsQuestNormalBox();
    // While the video is ready, its look replaces the normal box's on the card and inside the
    // panel; a missing quest counts as not ready.
    const bool isVideoReady = video && video->IsReadyToWatch();
    for (const Ref<Node>& look : {m_BoxNormal, m_BoxNormalInside}) {
        if (look) look->SetActive(!isVideoReady);
    }
    for (const Ref<Node>& look : {m_BoxVideo, m_BoxVideoInside}) {
        if (look) look->SetActive(isVideoReady);
    }
    if (m_ButtonNormalX10Inside) {
        m_ButtonNormalX10Inside->SetInteractable(profile->GetBoxNormalAmount() >= BOXES_AT_ONCE);
    }
    if (m_ButtonEpicX10Inside) m_ButtonEpicX10Inside->SetInteractable(profile->GetBoxEpicAmount() >= BOXES_AT_ONCE);
    RefreshGuarantee();
}

void PopupBox::RefreshGuarantee() {
    const Ref<GameData> data = GameData::Instance();
    // Past a natural epic piece the streak can run over; the line never counts below one box.
    const int left = std::max(ProfileManager::MyProfile()->GetRemainingEpicOpened(), 1);
    const std::string text = Format(data->GetGameTextByID(Text::EPIC_GUARANTEE),
                                    "<color=#DA33FF>" + data->GetGameTextByID(Text::EPIC) + "</color>",
                                    fmt::format("<color=yellow>{}</color>", left));
    for (const Ref<Label>& label : {m_EpicRemainning, m_EpicRemainning2}) {
        // This runs every frame, so the label is written only when its text differs. A remaining
        // count of -2 or 0 reads as 1, and 3 reads as 3.
        if (label && label->Text() != text) label->SetText(text);
    }
}

std::vector<Ref<Node>> PopupBox::RevealAreas() const {
    // A new list has to be added here, or OnClosePanel would leave its cells standing.
    return {m_ContentList1, m_ContentList2,         m_ContentList3,
            m_ContentList4, m_ContentListNormalX10, m_ContentListEpicX10};
}

std::vector<Ref<Node>> PopupBox::Panels() const {
    // ShowOverview hides just what is listed here, so a panel left out would stay over the cards.
    return {m_PanelNormal, m_PanelEpic, m_PanelLegend, m_PanelVideo};
}

std::vector<Ref<Animator>> PopupBox::Boxes() const {
    return {m_BoxAnimatorNormal, m_BoxAnimatorEpic, m_BoxAnimatorLegend, m_BoxAnimatorVideo};
}

}  // namespace qv
