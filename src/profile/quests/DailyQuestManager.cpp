/*
 * Builds a profile's list of daily quests, new or from its save, and gives them rewards. Both ways
 * begin with StartList, which rebuilds the reward tables for the player's level and empties the
 * list, and then pass each quest through Append, which numbers it, draws a missing reward and
 * registers it as an observer. The finished list goes to the profile. Later reward events only
 * adjust the quests already listed.
 */
#include "profile/quests/DailyQuestManager.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "profile/Bookkeeping.h"
#include "profile/PlayerProfile.h"
#include "profile/quests/DailyQuestKinds.h"

namespace qv {
namespace {

using PickTable = DailyQuestManager::PickTable;
using RewardTable = DailyQuestManager::RewardTable;
using QuestList = DailyQuestManager::QuestList;

constexpr int VIDEO_QUEST_GEMS = 50;
constexpr int ADDED_VIDEO_QUEST_GEMS = 100;
// Craft quests need a level above this one, so they begin at 11, while the endless quest is open
// from level 15 itself.
constexpr int CRAFT_QUESTS_ABOVE_LEVEL = 10;
constexpr int ENDLESS_QUEST_LEVEL = 15;

// How many quests have been picked when each table is done.
constexpr size_t PICKS_WITH_NORMAL = 2;
// Running totals, not shares: the hard table fills the picks from 2 to 4, and the crazy table adds
// the fifth.
constexpr size_t PICKS_WITH_HARD = 4;
constexpr size_t PICKS_WITH_CRAZY = 5;
constexpr size_t BONUS_PICKS = 2;

/// The targets of one pick table. A target of 0 leaves its kind out.
struct Targets {
    int rank, enemies, bosses, upgrades, normalBoxes, epicBoxes, levels, crafts, enhanceAboveLevel;
};

// The values go by position, so their order must match the fields of Targets. Here the 0 leaves
// out epic boxes, and the 20 opens enhance quests from level 21.
constexpr Targets NORMAL_TARGETS{DailyQuest::NORMAL, 100, 1, 3, 1, 0, 1, 1, 20};
constexpr Targets HARD_TARGETS{DailyQuest::HARD, 200, 3, 10, 2, 0, 2, 2, 20};
constexpr Targets CRAZY_TARGETS{DailyQuest::CRAZY, 300, 5, 20, 3, 1, 3, 3, 10};

template <class... Kinds>
void Offer(PickTable& table, int target, int rank) {
    if (target > 0) (table.AddItem(std::make_shared<Kinds>(target, rank), 1), ...);
}

PickTable MakePickTable(const Targets& targets, int passedLevel) {
    PickTable table;
    Offer<Quest_DestroyEnemy>(table, targets.enemies, targets.rank);
    Offer<Quest_DestroyBoss>(table, targets.bosses, targets.rank);
    Offer<Quest_UpgradeWeapon, Quest_UpgradeHelmet, Quest_UpgradeArmor>(table, targets.upgrades, targets.rank);
    Offer<Quest_OpenNormalBox>(table, targets.normalBoxes, targets.rank);
    Offer<Quest_OpenEpicBox>(table, targets.epicBoxes, DailyQuest::EPIC_BOX);
    Offer<Quest_PassLevel>(table, targets.levels, targets.rank);
    if (passedLevel > CRAFT_QUESTS_ABOVE_LEVEL) {
        Offer<Quest_CraftWeapon, Quest_CraftHelmet, Quest_CraftArmor>(table, targets.crafts, targets.rank);
    }
    if (passedLevel > targets.enhanceAboveLevel) {
        Offer<Quest_EnhanceWeapon, Quest_EnhanceHelmet, Quest_EnhanceArmor>(table, 1, targets.rank);
    }
    return table;
}

/// Draws until there are `count` picks, throwing back any kind that is already among them.
void DrawUpTo(size_t count, const PickTable& table, QuestList& picks) {
    // The table must hold enough kinds that are not yet in picks, or this loop has no end. Earlier
    // picks count towards the total: two picks and a count of 4 mean two more draws that stick.
    while (picks.size() < count) {
        auto quest = table.GetRandomItem();
        if (!DailyQuestManager::IsContainQuest(quest->id, picks)) picks.push_back(std::move(quest));
    }
}

struct WeightedReward {
    ItemType type;
    int amount;
    int weight;
};

RewardTable MakeRewardTable(std::initializer_list<WeightedReward> rewards) {
    RewardTable table;
    for (const auto& [type, amount, weight] : rewards)
        table.AddItem(std::make_shared<ItemPackage>(type, amount), weight);
    return table;
}

}  // namespace

DailyQuestManager::DailyQuestManager(PlayerProfile& profile) : m_Profile(profile) {
    for (const char* event : {Event::UPDATE_QUEST, Event::UPDATE_QUEST_REWARD}) {
        EventManager::StartListening(event, this, [this] { UpdateDailyQuestReward(); });
    }
}

// The reward tables must be filled before any Append, which may draw from them. The old quests
// also leave the observers, so notices no longer reach them through this manager.
void DailyQuestManager::StartList() {
    CreateRewards();
    clearObserver();
    m_CurrentDailyQuests.clear();
}

void DailyQuestManager::Append(std::shared_ptr<DailyQuest> quest) {
    // The number is the list's size before the push, so the first quest gets 0. ClaimDailyQuest
    // finds a quest by it.
    quest->iud = quest->sid = static_cast<int>(m_CurrentDailyQuests.size());
    // A reward set beforehand, as for the video quest, is kept.
    if (quest->GetRewardAmount() == 0) quest->AcceptReward(GetRewardsByDifficulty(quest->GetRank()));
    addObserver(quest);
    m_CurrentDailyQuests.push_back(std::move(quest));
}

void DailyQuestManager::AppendVideoQuest(int gems) {
    const auto quest = std::make_shared<Quest_WatchVideo>();
    quest->AcceptReward({ItemType::GEM, gems});
    Append(quest);
}

void DailyQuestManager::CreateNewQuestList() {
    Log::Info("CreateNewQuestList");
    StartList();
    AppendVideoQuest(VIDEO_QUEST_GEMS);

    QuestList picks;
    const bool hasEndlessQuest = m_Profile.lv >= ENDLESS_QUEST_LEVEL;
    DrawUpTo(PICKS_WITH_NORMAL, GetNormalQuests(), picks);
    // From level 15 the endless quest takes the second hard place: the hard table stops at 3
    // picks, and the endless quest is the fourth.
    DrawUpTo(hasEndlessQuest ? PICKS_WITH_HARD - 1 : PICKS_WITH_HARD, GetHardQuests(), picks);
    if (hasEndlessQuest) picks.push_back(std::make_shared<Quest_EndLess>(1, DailyQuest::CRAZY));
    DrawUpTo(PICKS_WITH_CRAZY, GetCrazyQuests(), picks);

    // These start from an empty list, so they may repeat a kind from picks but not each other.
    // Their table is built anew, so marking them as bonus leaves the quests in picks alone.
    QuestList bonusPicks;
    DrawUpTo(BONUS_PICKS, GetCrazyQuests(), bonusPicks);

    for (const auto& quest : picks) Append(quest);
    for (const auto& quest : bonusPicks) {
        quest->r = DailyQuest::BONUS;
        Append(quest);
    }
    m_Profile.AcceptDailyQuest(m_CurrentDailyQuests);
}

void DailyQuestManager::LoadDailyQuest() {
    Log::Info("LoadDailyQuest");
    StartList();
    const size_t length = m_Profile.IsActiveLastQuest() ? m_EpicQuestCount : m_CommonQuestCount;
    for (const auto& saved : m_Profile.GetSavedDailyQuests()) {
        if (m_CurrentDailyQuests.size() == length) break;
        const auto quest = DailyQuest::ReloadQuest(saved);
        quest->Reload();
        Append(quest);
    }
    // With five saved quests, the video quest makes six and two hard ones follow. With none saved,
    // seven hard ones are needed, exactly as many as the hard table offers up to level 10, so it
    // cannot spare a kind.
    if (m_CurrentDailyQuests.size() < length) {
        AppendVideoQuest(ADDED_VIDEO_QUEST_GEMS);
        QuestList picks;
        DrawUpTo(length - m_CurrentDailyQuests.size(), GetHardQuests(), picks);
        for (const auto& quest : picks) Append(quest);
    }
    m_Profile.AcceptDailyQuest(m_CurrentDailyQuests);
    UpdateDailyQuestReward();
}

void DailyQuestManager::SaveDailyQuestToUser() {
    QuestList& saved = m_Profile.GetSavedDailyQuests();
    // Copies only as far as the shorter list reaches, so the saved list keeps its length. Both
    // lists then share the same quest objects.
    std::copy_n(m_CurrentDailyQuests.begin(), std::min(saved.size(), m_CurrentDailyQuests.size()), saved.begin());
    m_Profile.SaveDataToLocal(true);
}

void DailyQuestManager::ClaimDailyQuest(int subID) {
    const auto quest = FindFirst(m_CurrentDailyQuests, [subID](const DailyQuest& each) { return each.sid == subID; });
    if (quest) quest->OnClaim();
}

int DailyQuestManager::GetTotalCompletedQuest() const {
    return static_cast<int>(std::ranges::count_if(m_CurrentDailyQuests, &DailyQuest::IsCompletedAndClaimed));
}

bool DailyQuestManager::HasAnyQuestToClaim() const {
    return std::ranges::any_of(m_CurrentDailyQuests, &DailyQuest::IsReadyToClaim);
}

bool DailyQuestManager::IsContainQuest(int id, const QuestList& questList) {
    return std::ranges::any_of(questList, [id](const auto& quest) { return quest->id == id; });
}

void DailyQuestManager::CreateRewards() {
    using enum ItemType;
    // The integer division raises gold in steps of five levels: level 12 gives 100 + 10 * 2 = 120,
    // so the smallest normal gold reward is 120 * 50 = 6000.
    const int base = 100 + 10 * (m_Profile.lv / 5);
    // clang-format off
    m_NormalRewards = MakeRewardTable({
        {GOLD, base * 50, 3}, {GOLD, base * 80, 3}, {GOLD, base * 100, 2},
        {ENERGY, 10, 3}, {ENERGY, 15, 2}, {ENERGY, 20, 1},
        {FOOD, 100, 1}, {GADIUM, 150, 2}, {GADIUM, 200, 2}});
    m_HardRewards = MakeRewardTable({
        {GOLD, base * 100, 3}, {GOLD, base * 120, 3}, {GOLD, base * 140, 3},
        {NORMAL_BOX, 1, 1}, {ENERGY, 20, 3}, {GEM, 15, 2},
        {FOOD, 150, 1}, {GADIUM, 100, 2}, {GADIUM, 150, 1}});
    m_CrazyRewards = MakeRewardTable({
        {GOLD, base * 150, 4}, {GOLD, base * 170, 3}, {GOLD, base * 200, 2}, {GOLD, 25000, 1},
        {NORMAL_BOX, 2, 2}, {GEM, 15, 1}, {ENERGY, 20, 2},
        {FOOD, 250, 1}, {GADIUM, 150, 3}, {GADIUM, 200, 2}, {GADIUM, 250, 1}});
    // clang-format on
    m_BonusRewards = MakeRewardTable({{EPIC_BOX, 1, 1}, {GEM, 50, 1}, {NORMAL_BOX, 2, 1}, {ENERGY, 30, 1}});
}

// CreateRewards must have run first. The drawn package is returned as a copy, so changes to a
// quest's reward do not reach the table's entry. A rank without a case of its own draws from the
// normal table.
ItemPackage DailyQuestManager::GetRewardsByDifficulty(int difficultRate) {
    switch (difficultRate) {
        case DailyQuest::HARD: return *m_HardRewards.GetRandomItem();
        case DailyQuest::CRAZY: return *m_CrazyRewards.GetRandomItem();
        case DailyQuest::BONUS: return *m_BonusRewards.GetRandomItem();
        case DailyQuest::EPIC_BOX: return {ItemType::EPIC_BOX, 1};
        default: return *m_NormalRewards.GetRandomItem();
    }
}

void DailyQuestManager::UpdateDailyQuestReward() {
    for (const auto& quest : m_CurrentDailyQuests) {
        // This comes first because the next line reaches into the reward. The factor is assigned,
        // not multiplied in, so repeated updates do not pile up.
        if (!quest->rw) quest->AcceptReward(GetRewardsByDifficulty(quest->GetRank()));
        quest->rw->k = m_Profile.IsGoodToDoubleDailyQuestReward() ? 2 : 1;
    }
}

std::vector<ItemPackage> DailyQuestManager::GetBonusRewards() const {
    return GameData::Instance()->GetDailyQuestBonusStreaks();
}

PickTable DailyQuestManager::GetNormalQuests() const {
    return MakePickTable(NORMAL_TARGETS, m_Profile.lv);
}

PickTable DailyQuestManager::GetHardQuests() const {
    return MakePickTable(HARD_TARGETS, m_Profile.lv);
}

PickTable DailyQuestManager::GetCrazyQuests() const {
    return MakePickTable(CRAZY_TARGETS, m_Profile.lv);
}

}  // namespace qv
