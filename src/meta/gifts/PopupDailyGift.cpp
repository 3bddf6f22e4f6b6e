/*
 * Draws the login calendar and pays out its gifts. Enabling the popup builds one cell per entry of
 * the gift table; each load then gives the used cells their packs, marks today's cell and scrolls
 * towards its row. A NEW_DAY event runs the same load again, so an open calendar moves on by
 * itself. A claim passes from the button through today's cell to its pack, after which the profile
 * is saved and the buttons are refreshed. Days count from 1 while cells are stored from 0, so the
 * popup looks for day N at index N - 1.
 */
#include "meta/gifts/PopupDailyGift.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/registries/SoundManager.h"
#include "core/registries/SpriteManager.h"
#include "data/GameData.h"
#include "data/Text.h"
#include "data/texts/FilledText.h"
#include "engine/render/flat/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "meta/adverts/RewardAdsManager.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

// Asked for at each use and never kept in a member, so a profile replaced by a login is picked up
// at once.
std::shared_ptr<PlayerProfile> Profile() {
    return ProfileManager::MyProfile();
}

// The types whose sprite is looked up with more than the type alone; see the choice in Setup.
bool IsEquipment(ItemType type) {
    return type == ItemType::WEAPON || type == ItemType::HELMET || type == ItemType::ARMOR || type == ItemType::WING;
}

}  // namespace

REGISTER_COMPONENT(UIDailyGiftItem);
REGISTER_COMPONENT(PopupDailyGift);

void UIDailyGiftItem::Describe(Fields& fields) {
    fields("m_FrameImg", m_FrameImg);
    fields("m_SprFrames", m_SprFrames);
    fields("m_ImgItem", m_ImgItem);
    fields("m_TxtAmount", m_TxtAmount);
    fields("m_TxtDay", m_TxtDay);
    fields("m_ResetTime", m_ResetTime);
    fields("m_TickClaimed", m_TickClaimed);
    fields("m_TickMissClaim", m_TickMissClaim);
    fields("m_CursorToday", m_CursorToday);
    fields("m_BlockDayPassed", m_BlockDayPassed);
}

// Fills the cell from one pack. It may run again on the same cell, since a reload reuses cells. It
// clears the today cursor and the reset timer, so the popup has to call SetToday after this and
// not before. The pack must not be null, as it is read at once.
void UIDailyGiftItem::Setup(std::shared_ptr<DailyGiftPack> pack) {
    m_DailyPack = std::move(pack);
    SetToday(false, false);
    m_DayIndex = m_DailyPack->m_DayIndex;
    // Rarity 1 takes frame 0 and rarity 3 takes frame 2. A rarity outside the list leaves the
    // frame as it was, which on a reused cell is the frame of the pack before.
    const int frame = static_cast<int>(m_DailyPack->m_Rarity) - 1;
    if (frame >= 0 && frame < std::ssize(m_SprFrames)) m_FrameImg->SetSprite(m_SprFrames[frame]);
    const ItemPackage& gift = m_DailyPack->m_ItemPack;
    m_TxtAmount->SetText("x" + std::to_string(gift.GetAmount()));
    m_TxtDay->SetText(FilledText(Text::GIFT_DAY, m_DayIndex));
    m_TickClaimed->SetActive(false);
    const Ref<SpriteManager> sprites = SpriteManager::Instance();
    m_ImgItem->SetSprite(IsEquipment(gift.GetItemType())
                             ? sprites->GetEquipmentItemSprite(gift.i2, gift.GetItemType(), 1)
                             : sprites->GetItemSprite(gift.GetItemType()));
    // Needs m_DayIndex, so it comes after the pack has been read.
    CheckClaimed();
}

// Works out the marks from the profile alone. With today at 5, an unclaimed day 3 shows the missed
// tick and the block, a claimed day 3 shows the claimed tick and the block, and day 5 itself is
// not blocked, claimed or not.
void UIDailyGiftItem::CheckClaimed() {
    const auto profile = Profile();
    const bool isPassed = m_DayIndex < profile->GetDailyGiftIndexCurrent();
    const bool isClaimed = profile->IsClaimedDailyGift(m_DayIndex);
    m_TickClaimed->SetActive(isClaimed);
    m_TickMissClaim->SetActive(!isClaimed && isPassed);
    m_BlockDayPassed->SetActive(isPassed);
}

// The cursor and the timer are set apart because they sit on different cells: the popup puts the
// cursor on today's cell and, once today is claimed, the timer on the one that follows.
void UIDailyGiftItem::SetToday(bool b, bool isShowResetTime) {
    m_CursorToday->SetActive(b);
    m_IsShowResetTime = isShowResetTime;
    m_ResetTime->Self().SetActive(isShowResetTime);
}

void UIDailyGiftItem::OnUpdate() {
    // The time left runs down constantly, so the text is rebuilt each frame, but only in the cell
    // that shows it.
    if (m_IsShowResetTime) m_ResetTime->SetText(Profile()->GetTimeToNewDay());
}

// Does not test whether the day was already claimed; PopupDailyGift::OnClaimDailyGift does that
// before it calls. The pack's own OnClaim runs before the save, so what it changes in the profile
// is part of the saved data.
void UIDailyGiftItem::OnClaim() {
    if (!m_DailyPack) return;
    m_TickClaimed->SetActive(true);
    // Copied before the pack's OnClaim runs, so the effect shows the gift as it stood before the
    // claim.
    const ItemPackage gift = m_DailyPack->m_ItemPack;
    m_DailyPack->OnClaim();
    ProfileManager::Instance()->SaveData(false);
    GameManager::Instance()->BlowRewardEffect(gift, gift.GetAmount(), Self().Position());
}

void PopupDailyGift::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_BonusBenefit1", m_BonusBenefit1);
    fields("m_BonusBenefit2", m_BonusBenefit2);
    fields("m_BonusBenefit3", m_BonusBenefit3);
    fields("m_BonusBenefit4", m_BonusBenefit4);
    fields("m_UIDailyGiftPrefab", m_UIDailyGiftPrefab);
    fields("m_txtTitle", m_txtTitle);
    fields("m_TxtResetTime", m_TxtResetTime);
    fields("m_txtButtonClaim", m_txtButtonClaim);
    fields("m_txtButtonClaimX2", m_txtButtonClaimX2);
    fields("m_TxtTotalProcess", m_TxtTotalProcess);
    fields("m_btClose", m_btClose);
    fields("m_btClaim", m_btClaim);
    fields("m_btClaimX2", m_btClaimX2);
    fields("m_DailyGiftContents", m_DailyGiftContents);
    fields("m_GridLayoutGroup", m_GridLayoutGroup);
    fields("m_PageRow", m_PageRow);
}

void PopupDailyGift::OnCreate() {
    // The id has to be set before Init, which registers the screen under it.
    m_ID = UIID::POPUP_DAILYGIFT;
    Init(false);
    GUIManager::AddClickEvent(m_btClaim, this, &PopupDailyGift::OnClaimDailyGift);
    GUIManager::AddClickEvent(m_btClaimX2, this, &PopupDailyGift::OnClaimX2DailyGift);
    GUIManager::AddClickEvent(m_btClose, this, &PopupDailyGift::OnClose);
    // The event can come before the popup was first set up; LoadDailyGift returns at once until
    // InitContent has run.
    EventManager::StartListening(Event::NEW_DAY, this, &PopupDailyGift::LoadDailyGift);
}

// The close button is bound above, so the base must not bind it again.
void PopupDailyGift::OnFirstFrame() {}

// Runs at each enable. InitContent goes first, because LoadDailyGift does nothing until the cells
// have been made.
void PopupDailyGift::Setup() {
    InitContent();
    LoadBonusBenefit();
    LoadDailyGift();
}

// Makes the cells once and keeps them for later enables. When a later table is longer,
// LoadDailyGift adds the cells that are lacking.
void PopupDailyGift::InitContent() {
    if (m_IsCreatContent) return;
    m_IsCreatContent = true;
    m_DailyGiftPacks = GameData::Instance()->GetDailyGiftPack();
    for (size_t i = 0; i < m_DailyGiftPacks.size(); ++i) {
        const Ref<Node> cell = m_UIDailyGiftPrefab.Instantiate(m_DailyGiftContents->GetNode());
        cell->SetLocalPosition(Vec3(0));
        cell->SetLocalScale(1);
        m_UIDailyGiftItems.push_back(cell->GetComponent<UIDailyGiftItem>());
    }
}

void PopupDailyGift::LoadBonusBenefit() {
    for (const Ref<Node>& panel : {m_BonusBenefit1, m_BonusBenefit2, m_BonusBenefit3, m_BonusBenefit4}) {
        if (panel) panel->SetActive(true);
    }
}

void PopupDailyGift::LoadDailyGift() {
    if (!m_IsCreatContent) return;
    // A new month replaces the table, and the next one may be of another length.
    m_DailyGiftPacks = GameData::Instance()->GetDailyGiftPack();
    // Cells are added but not removed. Going from 30 packs to 28 keeps 30 cells and hides the last
    // two below; a table of 31 after that creates just one more.
    while (m_UIDailyGiftItems.size() < m_DailyGiftPacks.size()) {
        const Ref<Node> cell = m_UIDailyGiftPrefab.Instantiate(m_DailyGiftContents->GetNode());
        cell->SetLocalPosition(Vec3(0));
        cell->SetLocalScale(1);
        m_UIDailyGiftItems.push_back(cell->GetComponent<UIDailyGiftItem>());
    }
    m_CurrentDailyIndex = Profile()->GetDailyGiftIndexCurrent();
    for (size_t i = 0; i < m_UIDailyGiftItems.size(); ++i) {
        const bool isUsed = i < m_DailyGiftPacks.size();
        m_UIDailyGiftItems[i]->Self().SetActive(isUsed);
        if (isUsed) m_UIDailyGiftItems[i]->Setup(m_DailyGiftPacks[i]);
    }
    // Has to follow the loop, since each Setup there clears the today mark of its cell.
    CheckTodayClaimed();
    ChangePositionContent();
}

void PopupDailyGift::CheckTodayClaimed() {
    const int today = Profile()->GetDailyGiftIndexCurrent();
    // Hidden spare cells do not count: 31 cells with a table of 28 give 28. A day outside 1 to
    // this number leaves the marks and buttons untouched.
    const int cells = static_cast<int>(std::min(m_UIDailyGiftItems.size(), m_DailyGiftPacks.size()));
    if (today < 1 || today > cells) return;
    m_UIDailyGiftItems[today - 1]->SetToday(true, false);
    const bool isClaimed = Profile()->IsClaimedDailyGift(today);
    m_btClaim->Self().SetActive(!isClaimed);
    m_TxtResetTime->Self().SetActive(!isClaimed);
    m_btClaimX2->Self().SetActive(false);
    // Once today is claimed, the timer moves to the next cell. The day counted from 1 is also the
    // index from 0 of the cell after it: with 28 cells, day 5 gives index 5, which holds day 6,
    // and day 28 wraps round to index 0.
    if (isClaimed) m_UIDailyGiftItems[today < cells ? today : 0]->SetToday(false, true);
}

void PopupDailyGift::ChangePositionContent() {
    const int today = Profile()->GetDailyGiftIndexCurrent();
    if (today < FIRST_SCROLLED_DAY) return;
    // Height and spacing are each cut to whole units before they are added, so 200.6 and 10.6 make
    // 210.
    const auto rowHeight = static_cast<float>(static_cast<int>(m_GridLayoutGroup->m_CellSize.y) +
                                              static_cast<int>(m_GridLayoutGroup->m_Spacing.y));
    const Vec2 position = m_DailyGiftContents->AnchoredPosition();
    // Integer division gives the number of rows to scroll past: day 13 gives 3, so with a row
    // height of 210 the content goes to y 630. Its x is kept.
    const int row = today / CELLS_PER_ROW;
    m_DailyGiftContents->SetAnchoredPosition({position.x, static_cast<float>(row) * rowHeight});
}

// Both texts are rebuilt each frame, so the countdown runs and the claimed total follows a claim
// without being told.
void PopupDailyGift::OnUpdate() {
    const Ref<GameData> data = GameData::Instance();
    const auto profile = Profile();
    m_TxtResetTime->SetText(ToCapitals(data->GetGameTextByID(Text::RESETS_IN)) + ": " + profile->GetTimeToNewDay());
    m_TxtTotalProcess->SetText(fmt::format("{}: {}/{}", ToCapitals(data->GetGameTextByID(Text::CLAIMED_DAYS)),
                                           profile->GetTotalDailyClaimed(), DAYS_SHOWN_IN_TOTAL));
}

// The button shows only while today is unclaimed, but a second tap can land before it hides.
void PopupDailyGift::OnClaimDailyGift() {
    const auto profile = Profile();
    const int today = profile->GetDailyGiftIndexCurrent();
    // The range test guards the index today - 1 below: day 0, or a day past the last cell, pays
    // nothing.
    if (profile->IsClaimedDailyGift(today) || today < 1 || today > std::ssize(m_UIDailyGiftItems)) return;
    SoundManager::Instance()->PlayEffect(PlayEffectType::OPEN_REWAWRD);
    m_UIDailyGiftItems[today - 1]->OnClaim();
    // Hides the claim button and moves the timer to the next cell, now that the profile has been
    // updated.
    CheckTodayClaimed();
    // Sent after the claim and its save, so listeners read the profile as the claim left it.
    EventManager::TriggerEvent(Event::UPDATE_DAILY_GIFT_NOTIFY);
}

void PopupDailyGift::OnClaimX2DailyGift() {
    SoundManager::Instance()->PlayEffect(PlayEffectType::OPEN_REWAWRD);
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::X2_DAILY_GIFT,
                                                {this, [this] { OnClaimDailyGift(); }});
    EventManager::TriggerEvent(Event::UPDATE_DAILY_GIFT_NOTIFY);
}

}  // namespace qv
