/*
 * Fetches a leaderboard when its popup is enabled and shows the answer as pooled rows. OnEnable
 * asks SynchronizeManager for the records, and OnLoadRankingComplete later hides the loading
 * screen, sizes the pool and passes each record to a row with its index. The subclasses supply the
 * kind of board and the name of the row template field, and the kind also decides which panel a
 * row shows. Rows are reused between answers, so Setup has to reset whatever an earlier record
 * left behind.
 */
#include "ui/shell/ranks/PopupRank.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/online/FlagManager.h"
#include "meta/online/SynchronizeManager.h"
#include "profile/ProfileManager.h"

namespace qv {
namespace {

/// The world-wide board, not the player's country alone.
constexpr bool WORLD_WIDE = true;

/// Boards may be longer than the sprites drawn for their places.
std::string ByPlace(const std::vector<std::string>& sprites, int position) {
    // Without this, the upper bound below would be -1, and std::clamp is undefined when its bounds
    // are reversed.
    if (sprites.empty()) return {};
    // With four sprites, position 2 takes the third, and position 9 is clamped to 3, the last.
    return sprites[std::clamp(position, 0, static_cast<int>(sprites.size()) - 1)];
}

}  // namespace

REGISTER_COMPONENT(UIItemRank);
REGISTER_COMPONENT(PopupRankBoard);
REGISTER_COMPONENT(PopupRank);
REGISTER_COMPONENT(PopupRankEndless);

void UIItemRank::Describe(Fields& fields) {
    fields("type", type);
    fields("m_BgSprites", m_BgSprites);
    fields("m_RankSprites", m_RankSprites);
    fields("m_Bg", m_Bg);
    fields("m_RankIcon", m_RankIcon);
    fields("m_ImageIconAvatar", m_ImageIconAvatar);
    fields("m_ImageFlag", m_ImageFlag);
    fields("m_TextName", m_TextName);
    fields("m_TextRank", m_TextRank);
    fields("m_PanelGeneral", m_PanelGeneral);
    fields("m_PanelEndless", m_PanelEndless);
    fields("m_TextStar", m_TextStar);
    fields("m_TextLevel", m_TextLevel);
    fields("m_VIP", m_VIP);
    fields("m_TextEndlessHighScoreCrazy", m_TextEndlessHighScoreCrazy);
    fields("m_TextEndlessHighScoreNormal", m_TextEndlessHighScoreNormal);
}

void UIItemRank::Setup(const RankingProfile& record, RankType board, int position) {
    // A reused row may still show a panel from before, so both go off and the board's own setup
    // turns one on. A kind of board that is neither of the two leaves both hidden.
    m_PanelGeneral->SetActive(false);
    m_PanelEndless->SetActive(false);
    // Positions count from 0 and places from 1, so position 0 reads "1".
    m_TextRank->SetText(std::to_string(position + 1));
    m_Bg->SetSprite(ByPlace(m_BgSprites, position));
    m_RankIcon->SetSprite(ByPlace(m_RankSprites, position));
    const std::string flag = FlagManager::Instance() ? FlagManager::Instance()->GetCountryFlag(record.cc) : "";
    m_ImageFlag->SetSprite(flag);
    // With no FlagManager or no flag for the country, the image is hidden instead of being drawn
    // without a sprite.
    m_ImageFlag->Self().SetActive(!flag.empty());
    ProfileManager::Instance()->GetProfilePictureById(record.fid, m_ImageIconAvatar);
    if (board == RankType::ENDLESS) {
        SetupEndless(record);
    } else if (board == RankType::GENERAL) {
        SetupGeneral(record);
    }
}

// Names are what other players typed: never read as markup.
void UIItemRank::SetupGeneral(const RankingProfile& record) {
    m_PanelGeneral->SetActive(true);
    m_TextStar->SetText(std::to_string(record.st));
    m_TextLevel->SetText(std::to_string(record.lv));
    m_VIP->SetText(std::to_string(record.vip));
    m_TextName->SetPlainText(record.fn);
}

void UIItemRank::SetupEndless(const RankingProfile& record) {
    m_PanelEndless->SetActive(true);
    m_TextEndlessHighScoreCrazy->SetText(std::to_string(record.hres));
    m_TextEndlessHighScoreNormal->SetText(std::to_string(record.nres));
    m_TextName->SetPlainText(record.fn);
}

void PopupRankBoard::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    // The two boards store their row template under different names, so the key comes from the
    // subclass while the member is shared.
    fields(RowTemplateField(), m_RowPrefab);
    fields("m_QuestParent", m_QuestParent);
    fields("loadingScreen", loadingScreen);
}

void PopupRankBoard::OnEnable() {
    const Ref<SynchronizeManager> sync = SynchronizeManager::Instance();
    // Without the manager no request is made, and the rows and loading screen stay as they are.
    if (!sync) return;
    const std::string country = FlagManager::Instance() ? FlagManager::Instance()->GetMyCountryCode() : "";
    sync->FetchRankingProfile({this, [this](const std::vector<RankingProfile>& records,
                                            int place) { OnLoadRankingComplete(records, place); }},
                              country, WORLD_WIDE, Board());
}

void PopupRankBoard::OnLoadRankingComplete(const std::vector<RankingProfile>& records, int) {
    loadingScreen->SetActive(false);
    Log::Info("Total count = {}", records.size());
    const int count = static_cast<int>(records.size());
    m_UIItemRanks.Init(count, m_RowPrefab, m_QuestParent);
    // Goes through the whole pool, not just the new records: if it holds 80 rows and 50 records
    // arrive, rows 0 to 49 are filled and 50 to 79 hidden. The same test keeps records[i] within
    // range.
    for (int i = 0; i < m_UIItemRanks.Count(); ++i) {
        const Ref<UIItemRank> row = m_UIItemRanks[i];
        row->Self().SetActive(i < count);
        if (i < count) row->Setup(records[i], Board(), i);
    }
}

int PopupRankBoard::ShownRows() const {
    // Counts the rows' own active flags, the ones OnLoadRankingComplete sets, so spare pooled rows
    // are left out.
    return static_cast<int>(
        std::ranges::count_if(m_UIItemRanks, [](const Ref<UIItemRank>& row) { return row->Self().IsActiveSelf(); }));
}

void PopupRank::OnCreate() {
    m_ID = UIID::POPUP_RANK;
    Init(false);
}

void PopupRankEndless::OnCreate() {
    m_ID = UIID::POPUP_RANK_ENDLESS;
    Init(false);
}

}  // namespace qv
