/*
 * Draws a bundle of bonus rewards, shows it as an offer and pays it out once a rewarded video has
 * been watched. Setup fills m_Rewards, and the video's success empties it again, so the list also
 * records whether the bonus is still unpaid. The close callback goes to the base class, which lets
 * claim and skip lead on by the same path.
 */
#include "ui/shell/results/PopupEndgameReward.h"

#include <array>
#include <optional>

#include "data/GameData.h"
#include "engine/scene/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/adverts/RewardAdsManager.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/results/UIEndgameRewards.h"

namespace qv {
namespace {

constexpr int BONUS_GEMS = 50;
constexpr int BONUS_BOXES = 2;
constexpr int LOWEST_COMMON_RANK = 2;
constexpr int HIGHEST_COMMON_RANK = 3;
// With a piece to offer the weights add up to 100: gems 25, boxes 45, piece 30. Without one they
// add up to 70, and gems come up in 25 of 70 draws.
constexpr int GEM_WEIGHT = 25;
constexpr int BOX_WEIGHT = 45;
constexpr int PIECE_WEIGHT = 30;

/// Empty when the tables hold no piece of that rarity.
std::optional<ItemPackage> RandomPiece(Rarity rarity, int rank) {
    // The config can be null, so callers have to cope with an empty result.
    const EquipmentConfigData* config = GameData::Instance()->GetRandomEquipmentConfigByRarity(rarity);
    if (!config) return std::nullopt;
    ItemPackage piece;
    piece.initEquipItem(config->equipmentType, config->id, rank, 1);
    return piece;
}

}  // namespace

REGISTER_COMPONENT(PopupEndgameReward);

void PopupEndgameReward::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_UIRewards", m_UIRewards);
    fields("m_PanelButton", m_PanelButton);
    fields("m_ButtonClaim", m_ButtonClaim);
    fields("m_ButtonSkip", m_ButtonSkip);
    fields("m_ButtonWatch", m_ButtonWatch);
    fields("m_TextDescription", m_TextDescription);
}

void PopupEndgameReward::OnCreate() {
    Init(false);
    // Claim pays nothing itself: by the time it shows, the video's success has already credited
    // the rewards.
    GUIManager::AddClickEvent(m_ButtonClaim, this, &UICanvas::OnClose);
    GUIManager::AddClickEvent(m_ButtonSkip, this, &UICanvas::OnClose);
    GUIManager::AddClickEvent(m_ButtonWatch, this, &PopupEndgameReward::OnWatchVideo);
}

void PopupEndgameReward::Setup(Action closeCallback) {
    SetCloseCallback(std::move(closeCallback));
    m_Rewards.clear();
    // When no rare piece exists the offer is simply one reward shorter.
    if (const auto piece = RandomPiece(Rarity::RARE, 1)) m_Rewards.push_back(*piece);
    m_Rewards.push_back(DrawSecondReward());
    // The gold depends on the player's progress at the moment of the draw.
    m_Rewards.emplace_back(ItemType::GOLD, GameData::GetFixedEpicBoxGold(ProfileManager::MyProfile()->lv));
    SetupRewards(m_Rewards);
    ShowOffer(false);
}

ItemPackage PopupEndgameReward::DrawSecondReward() {
    // The +1 is there because the upper bound is left out of the draw: the rank is 2 or 3.
    const auto piece = RandomPiece(Rarity::COMMON, Random::Range(LOWEST_COMMON_RANK, HIGHEST_COMMON_RANK + 1));
    // The order matters, because the table below draws an index into this array. The gems in the
    // third place only fill the slot when there is no piece; index 2 is then never added to the
    // table.
    const std::array<ItemPackage, 3> choices{ItemPackage(ItemType::GEM, BONUS_GEMS),
                                             ItemPackage(ItemType::NORMAL_BOX, BONUS_BOXES),
                                             piece.value_or(ItemPackage(ItemType::GEM, BONUS_GEMS))};
    // The table is a member and outlives the draw. Without this reset, entries of an earlier Setup
    // would stay in, and index 2 could come up with no piece behind it.
    m_RewardChanceTable = {};
    m_RewardChanceTable.AddItem(0, GEM_WEIGHT);
    m_RewardChanceTable.AddItem(1, BOX_WEIGHT);
    if (piece) m_RewardChanceTable.AddItem(2, PIECE_WEIGHT);
    return choices[m_RewardChanceTable.GetRandomItem()];
}

void PopupEndgameReward::SetupRewards(const std::vector<ItemPackage>& rewards) {
    m_UIRewards->Setup(rewards);
}

void PopupEndgameReward::ShowOffer(bool isEarned) {
    // The offer's button panel and the claim button take turns: one is visible exactly when the
    // other is not.
    m_PanelButton->SetActive(!isEarned);
    m_ButtonClaim->Self().SetActive(isEarned);
    m_TextDescription->SetText(
        GameData::Instance()->GetGameTextByID(isEarned ? Text::END_BONUS_RECEIVED : Text::END_BONUS_OFFER));
}

void PopupEndgameReward::OnWatchVideo() {
    RewardAdsManager::Instance()->ShowRewardAds(WatchVideoRewardType::END_GAME_REWARD,
                                                {this, [this] { OnWatchVideoSuccess(); }});
}

void PopupEndgameReward::OnWatchVideoSuccess() {
    // Paid once: a second report of the same video, or a reopening with nothing drawn, uses up no bonus.
    if (m_Rewards.empty()) return;
    // The list is emptied before the first reward is credited, so a report that arrives during the
    // payout already finds nothing to pay.
    for (const ItemPackage& reward : std::exchange(m_Rewards, {})) ProfileManager::ProcessItemPack(reward);
    ProfileManager::MyProfile()->ConsumeEndGameReward();
    ShowOffer(true);
}

void PopupEndgameReward::OnSkip() {
    OnClose();
    ProfileManager::MyProfile()->ConsumeEndGameReward();
}

}  // namespace qv
