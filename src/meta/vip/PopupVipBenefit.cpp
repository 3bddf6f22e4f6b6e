/*
 * Drives a board that shows one VIP rank at a time and pays the reward of a rank that CanClaim
 * allows. The arrows, a swipe and Setup change m_CurrentVip first and then call UpdateVipBenefits,
 * which draws everything from that rank and the profile. Pages count from 0 and ranks from 1, so
 * rank 3 is page 2. A claim and the UPDATE_VIP_BENEFITS event refresh the progress, title and
 * claim button but leave the reward cells and benefit lines in place.
 */
#include "meta/vip/PopupVipBenefit.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/utility/DeveloperKeys.h"
#include "data/GameData.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SnapList.h"
#include "engine/ui/UiTween.h"
#include "meta/vip/PopupPrivilegeCard.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/widgets/UIItemReward.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/widgets/UIProgressBar.h"

namespace qv {
namespace {

constexpr int DEVELOPER_POINTS = 50;
constexpr float CELL_SECONDS = 0.5f;
constexpr size_t MOST_ENTRIES_SIZED = 5;
constexpr size_t FEWEST_SMALL_CELLS = 4;

/// As a float prints in a label: whole numbers without decimals.
std::string FloatText(float value) {
    return fmt::format("{}", value);
}

}  // namespace

REGISTER_COMPONENT(PopupVipBenefit);
REGISTER_COMPONENT(ButtonVIP);

void PopupVipBenefit::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_TxtVipCurrent", m_TxtVipCurrent);
    fields("m_BtnNextVip", m_BtnNextVip);
    fields("m_BtnPreviousVip", m_BtnPreviousVip);
    fields("m_BtnClaim", m_BtnClaim);
    fields("m_PrivilegeButton", m_PrivilegeButton);
    fields("m_RewardParent", m_RewardParent);
    fields("m_Grid", m_Grid);
    fields("m_ItemReward", m_ItemReward);
    fields("m_BenefitParent", m_BenefitParent);
    fields("m_ItemBenefit", m_ItemBenefit);
    fields("m_Progress", m_Progress);
    fields("m_ScrollSnapRect", m_ScrollSnapRect);
}

void PopupVipBenefit::OnCreate() {
    m_ID = UIID::POPUP_VIP;
    Init(false);
}

void PopupVipBenefit::OnFirstFrame() {
    UICanvas::OnFirstFrame();
    GUIManager::AddClickEvent(m_BtnNextVip, this, &PopupVipBenefit::OnNextVip);
    GUIManager::AddClickEvent(m_BtnPreviousVip, this, &PopupVipBenefit::OnPreviousVip);
    GUIManager::AddClickEvent(m_BtnClaim, this, &PopupVipBenefit::OnClaimVip);
    // The shown rank stays the same here, so its cells and lines are still right; a rebuild would
    // replay their animation.
    EventManager::StartListening(Event::UPDATE_VIP_BENEFITS, this, [this] { UpdateVipBenefits(false); });
    if (m_PrivilegeButton) GUIManager::AddClickEvent(m_PrivilegeButton, this, &PopupVipBenefit::OnOpenPrivilegeSenior);
    if (m_ScrollSnapRect) m_ScrollSnapRect->m_OnPageSelected.Add(this, [this](int page) { OnPageSelected(page); });
}

void PopupVipBenefit::OnUpdate() {
    if (DeveloperKeys::IsHeld("Insert")) ProfileManager::MyProfile()->AddVipPoint(DEVELOPER_POINTS);
}

void PopupVipBenefit::Setup() {
    const int rank = ProfileManager::MyProfile()->GetVipRank();
    // Rank 0 has no page of its own: such a player sees rank 1 on page 0, while rank 4 opens on
    // page 3.
    m_CurrentVip = std::max(rank, FIRST_RANK);
    if (m_ScrollSnapRect) {
        m_ScrollSnapRect->m_StartingPage = std::max(rank - 1, 0);
        m_ScrollSnapRect->Setup();
    }
    UpdateVipBenefits(true);
}

// A rebuild is for a change of the shown rank. The rest also depends on the player's points and
// claims, so it is redrawn on every call.
void PopupVipBenefit::UpdateVipBenefits(bool isRebuild) {
    if (isRebuild) {
        UpdateVipBenefitRewards();
        UpdateVipBenefitInfos();
    }
    UpdateProcess();
    m_TxtVipCurrent->SetText(fmt::format("VIP {}", m_CurrentVip));
    m_BtnClaim->SetInteractable(CanClaim());
}

bool PopupVipBenefit::CanClaim() const {
    const auto profile = ProfileManager::MyProfile();
    // At rank 3, the rewards of ranks 1 to 3 can be claimed while they are not marked as received;
    // that of rank 4 cannot.
    return !profile->IsVIPRewardRecievied(m_CurrentVip) && profile->GetVipRank() >= m_CurrentVip;
}

void PopupVipBenefit::OnNextVip() {
    if (m_CurrentVip >= LAST_RANK) return;
    // The rank changes before the list is told to move, so a notice for the new page finds its
    // rank already shown and OnPageSelected returns without a second rebuild.
    ++m_CurrentVip;
    UpdateVipBenefits(true);
    if (m_ScrollSnapRect) m_ScrollSnapRect->GoToPage(m_CurrentVip - 1);
}

void PopupVipBenefit::OnPreviousVip() {
    if (m_CurrentVip <= FIRST_RANK) return;
    --m_CurrentVip;
    UpdateVipBenefits(true);
    if (m_ScrollSnapRect) m_ScrollSnapRect->GoToPage(m_CurrentVip - 1);
}

// A swipe across the rank pages shows that rank, as the arrows do.
void PopupVipBenefit::OnPageSelected(int page) {
    // Page 0 is rank 1, and a page past the end, such as 10, stays at rank 10.
    const int rank = std::clamp(page + 1, FIRST_RANK, LAST_RANK);
    if (rank == m_CurrentVip) return;
    m_CurrentVip = rank;
    UpdateVipBenefits(true);
}

// The button greys out once it has paid, but a second tap may come before it does: the claim is tested again.
void PopupVipBenefit::OnClaimVip() {
    const VIPClass* record = GameData::Instance()->GetVIPdata(m_CurrentVip);
    if (!record || !CanClaim()) return;
    const auto profile = ProfileManager::MyProfile();
    // Marking comes before paying, so CanClaim is already false during whatever the payments set
    // off. A rank without a record has returned above and is not marked.
    profile->SetRewardRecieved(m_CurrentVip);
    for (const ItemPackage& entry : record->m_listPacks) ProfileManager::ProcessItemPack(entry);
    // One save follows the mark and all the packs, so it holds both.
    ProfileManager::Instance()->SaveData(false);
    GameManager::Instance()->ShowRewardPackage(
        RewardPackage(GameData::Instance()->GetGameTextByID(Text::VIP_BENEFIT),
                      fmt::format("VIP {} Reward!!!", m_CurrentVip), record->m_listPacks),
        0);
    UpdateVipBenefits(false);
}

void PopupVipBenefit::OnOpenPrivilegeSenior() {
    const Ref<GUIManager> screens = GUIManager::Instance();
    const auto card = screens->GetUICanvasByID<PopupPrivilegeCard>(UIID::POPUP_PRIVILEGE_CARD);
    if (!card) return;
    // The card is filled before it is shown, so it does not open with old values.
    card->Setup(true);
    screens->ShowUIPopup(card, false);
}

// The bar spans the lower bound of the preceding rank to the upper bound of the shown one. With
// bounds of 100 and 300, 150 points read 50/200 and fill a quarter; 500 points stay at 200/200,
// and 50 points at 0/200.
void PopupVipBenefit::UpdateProcess() {
    const Ref<GameData> data = GameData::Instance();
    const auto upper = static_cast<float>(data->GetVIPUpperBound(m_CurrentVip));
    const auto lower = static_cast<float>(data->GetVIPLowerBound(m_CurrentVip - 1));
    const float range = upper - lower;
    const float current =
        std::clamp(static_cast<float>(ProfileManager::MyProfile()->GetVipPoint()) - lower, 0.f, std::max(range, 0.f));
    // An empty or reversed span counts as full, which also avoids dividing by zero.
    m_Progress->SetProgress(range > 0 ? current / range : 1);
    m_Progress->SetTextProgress(FloatText(current) + "/" + FloatText(range));
}

void PopupVipBenefit::ClearUnder(const Ref<Node>& parent) {
    for (const Ref<Node>& child : parent->Children()) child->DestroyNow();
}

// Clearing comes before the record is looked up, so a rank without one shows no cells instead of
// those of the rank before.
void PopupVipBenefit::UpdateVipBenefitRewards() {
    ClearUnder(m_RewardParent);
    LoadRewardPack();
}

void PopupVipBenefit::UpdateVipBenefitInfos() {
    ClearUnder(m_BenefitParent);
    LoadBenefit();
}

void PopupVipBenefit::LoadRewardPack() {
    const VIPClass* record = GameData::Instance()->GetVIPdata(m_CurrentVip);
    if (!record) return;
    const size_t entries = record->m_listPacks.size();
    // One to three entries get cells of 200, four or five get 150. An empty or larger pack leaves
    // the size as it was.
    if (m_Grid && entries >= 1 && entries <= MOST_ENTRIES_SIZED) {
        m_Grid->m_CellSize = Vec2(entries >= FEWEST_SMALL_CELLS ? SMALL_CELL : LARGE_CELL);
    }
    for (const ItemPackage& entry : record->m_listPacks) {
        const Ref<Node> cell = m_ItemReward.Instantiate(m_RewardParent);
        cell->SetLocalPosition(Vec3(0));
        // Scale and alpha both start at 0, and the two tweens bring them to 1 together over half a
        // second.
        cell->SetLocalScale(0);
        Tween::Scale(cell, 1, CELL_SECONDS).SetEase(Ease::OUT_BACK);
        const Ref<CanvasGroup> fade = cell->GetOrAddComponent<CanvasGroup>();
        fade->SetAlpha(0);
        UiTween::Fade(fade, 1, CELL_SECONDS);
        if (const auto reward = cell->GetComponentInChildren<UIItemReward>(true)) reward->Setup(entry);
    }
}

void PopupVipBenefit::LoadBenefit() {
    const VIPClass* record = GameData::Instance()->GetVIPdata(m_CurrentVip);
    if (!record) return;
    for (const std::string& line : record->m_listInfors) {
        const Ref<Node> row = m_ItemBenefit.Instantiate(m_BenefitParent);
        row->SetLocalPosition(Vec3(0));
        // Unlike the reward cells, the lines appear at full size at once.
        row->SetLocalScale(1);
        row->SetActive(true);
        if (const auto text = row->GetComponentInChildren<Label>(true)) text->SetText(line);
    }
}

void ButtonVIP::Describe(Fields& fields) {
    fields("m_VIPImage", m_VIPImage);
    fields("m_Sprites", m_Sprites);
}

void ButtonVIP::UpdateVipStatus() {
    const int rank = ProfileManager::MyProfile()->GetVipRank();
    // A rank outside the list leaves the picture unchanged: with 11 sprites, ranks 0 to 10 set one
    // and 11 does nothing.
    if (rank >= 0 && rank < std::ssize(m_Sprites)) m_VIPImage->SetSprite(m_Sprites[rank]);
}

}  // namespace qv
