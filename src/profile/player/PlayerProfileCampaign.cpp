/*
 * Tracks the campaign: the running match, the levels passed, the worlds open, the stars, and the
 * tutorials done. Most answers about levels and worlds derive from lv, which WinLevelByWorld
 * raises, with GameData mapping it to a world. The match and the try counts live in the Store
 * under their own keys. Stars are worked on in m_LevelStarDic, so LoadStars has to fill it before
 * use and StoreStars has to copy it back to the list.
 */
#include <fmt/format.h>

#include "core/Keys.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Json.h"
#include "profile/Bookkeeping.h"
#include "profile/PlayerProfile.h"

namespace qv {
namespace {

constexpr int FIRST_WORLD = 1;

// Gives each level its own key by appending the number: level 12 yields the prefix followed by 12.
std::string LevelKey(const char* prefix, int level) {
    return fmt::format("{}{}", prefix, level);
}

void CountTry(const std::string& key) {
    Store& store = Engine::Get<Store>();
    int tries = store.GetInt(key);
    Increase(tries);
    store.SetInt(key, tries);
}

template <class Enum>
bool IsBetween(Enum value, Enum first, Enum last) {
    // Both ends count as inside.
    return value >= first && value <= last;
}

/// Whether the game could have written the match; resuming any other would ask for rooms and gears that do not exist.
bool IsPlausible(const MatchData& match) {
    constexpr int HIGHEST_STAGE = 100'000;
    // Looks each gear up in GameData, so the game data must be ready before a match with gears is
    // loaded.
    const auto isGear = [](int id) { return GameData::Instance()->GetGearConfigData(id) != nullptr; };
    const auto isStage = [](int number) { return IsBetween(number, 0, HIGHEST_STAGE); };
    return IsBetween(match.gm, GameMode::CAMPAIGN, GameMode::TOWER) &&
           IsBetween(match.df, LevelDifficulty::NORMAL, LevelDifficulty::CRAZY) &&
           IsBetween(match.tdf, LevelDifficulty::NORMAL, LevelDifficulty::CRAZY) &&
           IsBetween(match.edf, EndlessDifficulty::NORMAL, EndlessDifficulty::HEROIC) &&
           IsBetween(match.lv, 0, GameData::WOLRD5_LEVEL_MAX) &&
           std::ranges::all_of(std::array{match.w, match.st, match.ste, match.cb, match.inl}, isStage) &&
           std::ranges::all_of(match.gs, isGear);
}

}  // namespace

void PlayerProfile::InitNewMatch(int level, int world, LevelDifficulty difficulty, GameMode mode) {
    // The order changes here: this method takes the level first, MatchData the world. Both are
    // int, so the compiler would not notice a swap.
    m_MatchData->InitNewMatch(world, level, 0, difficulty, mode);
}

bool PlayerProfile::IsInPreviousMatch() const {
    // MatchData::Clear leaves lv at 0, which fails the first test; a finished match or a hero
    // without health is not resumed either.
    return m_MatchData->lv > 0 && !m_MatchData->IsDone() && m_MatchData->hp > 0;
}

void PlayerProfile::SaveMatchData() {
    Engine::Get<Store>().SetString(Keys::key_match_data, ToJson(*m_MatchData).Dump());
}

void PlayerProfile::LoadMatchData() {
    *m_MatchData = {};
    const std::string text = Engine::Get<Store>().GetString(Keys::key_match_data);
    if (text.empty()) return;
    try {
        // Read into a separate object, so a save that fails halfway or is implausible never
        // reaches the profile, which then keeps the blank match set above.
        MatchData saved;
        FromJson(Json::Parse(text), saved, DataForm::SAVED);
        if (!IsPlausible(saved)) throw DataError("a value is out of range");
        saved.Load();
        *m_MatchData = std::move(saved);
    } catch (const DataError& error) {
        Log::Error("The saved match cannot be read: {}", error.what());
    }
}

bool PlayerProfile::WinLevelByWorld(int level) {
    // With lv at 4, winning level 5 is a first win and makes it 5; winning level 4 again is not.
    // The profile is saved in both cases.
    const bool isFirstWin = lv < level;
    if (isFirstWin) ++lv;
    SaveDataToLocal(false);
    return isFirstWin;
}

bool PlayerProfile::IsGoodToPlayLevel(int /*world*/, int level) const {
    // With lv at 4, levels up to 5 may be played.
    return lv + 1 >= level;
}

// The level select offers the next level, whose victory pays the gold of its row.
void PlayerProfile::RequireLevelRows() const {
    const Ref<GameData> data = GameData::Instance();
    const int world = data->GetWorldByLevel(lv);
    if (world >= FIRST_WORLD && world <= GameData::WORLD_ENABLED) data->GetPassedLevelGold(lv + 1);
}

int PlayerProfile::GetSelectedWorld() {
    // Writes the corrected value back, so an out-of-range world is repaired in the profile as
    // well; that is why the method is not const.
    wld = std::clamp(wld, FIRST_WORLD, GameData::WORLD_ENABLED);
    return wld;
}

void PlayerProfile::SetWorld(int world) {
    // An unknown world is ignored and the earlier choice stays, whereas GetSelectedWorld clamps.
    if (world < FIRST_WORLD || world > GameData::WORLD_ENABLED) return;
    Log::Info("World = {}", world);
    wld = world;
}

int PlayerProfile::GetCurrentWorldPass() const {
    return std::clamp(GameData::Instance()->GetWorldByLevel(lv), FIRST_WORLD, GameData::WORLD_ENABLED);
}

bool PlayerProfile::IsWorldComplete(int world) const {
    const Ref<GameData> data = GameData::Instance();
    return data->GetCurrentLevelInWorld(world, lv) == data->GetWorldMaxLevel(world);
}

bool PlayerProfile::IsUnlockedWorldByID(int world) const {
    const int reached = GetCurrentWorldPass();
    // With world 2 reached, worlds 1 and 2 are open, world 3 opens once world 2 is complete, and
    // world 4 stays shut.
    return reached >= world || (world == reached + 1 && IsWorldComplete(reached));
}

int PlayerProfile::GetPassedLevelByWorld(int world) const {
    return IsUnlockedWorldByID(world) ? std::min(lv, GameData::GetWorldLevelMaxByID(world)) : lv;
}

int PlayerProfile::GetLevelTryTime(int level) const {
    return Engine::Get<Store>().GetInt(LevelKey(Keys::key_level_try_time, level));
}

int PlayerProfile::GetLevelTryTimeOnFirstWin(int level) const {
    return Engine::Get<Store>().GetInt(LevelKey(Keys::key_level_try_time_on_first_win, level));
}

void PlayerProfile::IncreaseTryTime(int level) {
    CountTry(LevelKey(Keys::key_level_try_time, level));
}

void PlayerProfile::IncreaseTryTimeOnFirstWin(int level) {
    CountTry(LevelKey(Keys::key_level_try_time_on_first_win, level));
}

void PlayerProfile::LoadStars() {
    // Saves from before there were stars get one for each level passed.
    if (stlvl.empty()) stlvl.assign(lv, 1);
    m_LevelStarDic.clear();
    for (int index = 0; index < std::ssize(stlvl); ++index) m_LevelStarDic[index] = stlvl[index];
}

void PlayerProfile::StoreStars() {
    stlvl.clear();
    // Only the star counts are written, and LoadStars takes the position as the index. The indices
    // must therefore run from 0 without gaps and in order, or stars would move to another level.
    for (const auto& [index, stars] : m_LevelStarDic) stlvl.push_back(stars);
}

int PlayerProfile::GetStarByLevel(int level) const {
    // Stars are kept from index 0, so level 1 is found at 0. A level without an entry has no
    // stars.
    const auto found = m_LevelStarDic.find(level - 1);
    return found == m_LevelStarDic.end() ? 0 : found->second;
}

void PlayerProfile::IncreaseStarByLevel(int level, LevelDifficulty type) {
    // The first win gives one star at any difficulty. Later wins offer the difficulty's value plus
    // one, and the higher count stays, so an easier replay takes nothing away.
    const auto [entry, isFirstWin] = m_LevelStarDic.try_emplace(level - 1, 1);
    int& stars = entry->second;
    if (!isFirstWin) stars = std::max(stars, static_cast<int>(type) + 1);
    Log::Info("Star {}", stars);
}

int PlayerProfile::GetTotalStars() const {
    int total = 0;
    for (const auto& [index, stars] : m_LevelStarDic) total += stars;
    return total;
}

bool PlayerProfile::IsClaimedStarReward(int id) const {
    return Contains(CSR, id);
}

bool PlayerProfile::IsGoodToClaimStarReward(const StarRewardConfig& src) const {
    // Stars are compared, not spent, so one total can open several rewards, each claimed once.
    return GetTotalStars() >= src.m_StarRequired && !IsClaimedStarReward(src.m_Id);
}

bool PlayerProfile::IsPassedDemoTutorial() const {
    return lv > 0 || Engine::Get<Store>().GetInt(Keys::key_demo_tutorial) != 0;
}

void PlayerProfile::SetTutorialPassed(TutorialType type) {
    AddOnce(tut, type);
}

bool PlayerProfile::IsTutorialPassed(TutorialType type) const {
    return Contains(tut, type);
}

}  // namespace qv
