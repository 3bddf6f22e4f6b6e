/*
 * Chooses the language and hands out its words. LoadLanguageInfo has to run first, since
 * LoadGameText picks from that list, reads one table into m_GameTexts, stores the choice and then
 * refreshes what was built from the old words. Lookups go through GetGameTextByID, which gives an
 * empty string for an id without a text. Stat descriptions and tips keep only text ids, so they
 * follow a change of language without being loaded again.
 */
#include "data/GameData.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "data/loading/Lookup.h"
#include "data/loading/TableRow.h"
#include "engine/platform/Log.h"
#include "engine/platform/Store.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/flat/Fonts.h"
#include "engine/scene/Engine.h"

namespace qv {

namespace {

constexpr const char* LANGUAGE_KEY = "key_language";

constexpr StatDescription STAT_DESCRIPTIONS[] = {
    {StatType::HP, Text::STAT_HP},
    {StatType::ATK, Text::STAT_ATK},
    {StatType::MOVE_SPEED, Text::STAT_MOVE_SPEED},
    {StatType::RATE_OF_FIRE, Text::STAT_RATE_OF_FIRE},
    {StatType::PUSH_BACK, Text::STAT_PUSH_BACK},
    {StatType::ICE, Text::STAT_ICE},
    {StatType::FIRE, Text::STAT_FIRE},
    {StatType::PIERCING, Text::STAT_PIERCING},
    {StatType::GROUND_DAMAGE, Text::STAT_GROUND_DAMAGE},
    {StatType::AIR_DAMAGE, Text::STAT_AIR_DAMAGE},
    {StatType::BURST_FIRE, Text::STAT_BURST_FIRE},
    {StatType::POISON, Text::STAT_POISON},
    {StatType::DEATH_TOUCH, Text::STAT_DEATH_TOUCH},
    {StatType::EXPLOSIVE_ROUNDS, Text::STAT_EXPLOSIVE_ROUNDS},
    {StatType::RICOCHET_SHOT, Text::STAT_RICOCHET_SHOT},
    {StatType::CRITICAL, Text::STAT_CRITICAL},
    {StatType::CRITICAL_DAMAGE, Text::STAT_CRITICAL_DAMAGE},
    {StatType::ALL_DAMAGE_REDUCE, Text::STAT_ALL_DAMAGE_REDUCE},
    {StatType::IMPACT_DAMAGE_REDUCE, Text::STAT_IMPACT_DAMAGE_REDUCE},
    {StatType::BULLET_DAMAGE_REDUCE, Text::STAT_BULLET_DAMAGE_REDUCE},
    {StatType::ALL_DAMAGE, Text::STAT_ALL_DAMAGE},
    {StatType::EVADE, Text::STAT_EVADE},
    {StatType::SHIELD, Text::STAT_SHIELD},
    {StatType::DAMAGE_TO_BOSS, Text::STAT_DAMAGE_TO_BOSS},
    {StatType::EXTRA_LIFE, Text::STAT_EXTRA_LIFE},
};

// Languages other than JA and CNT take CHINESE, even those written without Han characters, so that
// a typeface is set whichever language is chosen.
Typeface HanTypefaceOf(LANGUAGE_ID language) {
    if (language == LANGUAGE_ID::JA) return Typeface::JAPANESE;
    return language == LANGUAGE_ID::CNT ? Typeface::TRADITIONAL_CHINESE : Typeface::CHINESE;
}

}  // namespace

void GameData::LoadLanguageInfo() {
    // English must stay first, because LoadGameText falls back to the front of the list. CNT has
    // no entry, so asking for it ends in English.
    m_LanguageInfoList = {
        {LANGUAGE_ID::EN, "English", "EN", "en"},    {LANGUAGE_ID::FR, "Français", "FR", "fr"},
        {LANGUAGE_ID::GR, "Deutsche", "DE", "de"},   {LANGUAGE_ID::IT, "Italiano", "IT", "it"},
        {LANGUAGE_ID::ES, "Español", "ES", "es"},    {LANGUAGE_ID::PT, "Português", "PT", "pt"},
        {LANGUAGE_ID::RU, "русский", "RU", "ru"},    {LANGUAGE_ID::IND, "Bahasa Indonesia", "IND", "id"},
        {LANGUAGE_ID::VN, "Tiếng Việt", "VI", "vi"}, {LANGUAGE_ID::ZH, "中国简体", "ZH", "zh"},
        {LANGUAGE_ID::KO, "한국어", "KO", "ko"},     {LANGUAGE_ID::JA, "日本語", "JA", "ja"},
    };
}

void GameData::LoadGameText(LANGUAGE_ID language) {
    const LanguageInfo& english = m_LanguageInfoList.front();
    const LanguageInfo* chosen =
        FindFirst(m_LanguageInfoList, [&](const LanguageInfo& info) { return info.languageID == language; });
    if (!chosen) chosen = &english;
    // Without a table of its own a language shows English words but stays the chosen one. Were the
    // JA table absent, EN would be read and named in m_GameTextFile, while 9 would be stored and
    // the Japanese typeface set.
    const TextAsset* translated = GetDataAssets(chosen->fileName);

    // Rows gather in a local map first, so an exception while reading leaves the old texts in
    // place.
    std::map<int, std::string> texts;
    ReadRowsUnguarded(translated ? *translated : RequireAsset(english.fileName),
                      [&](const TableRow& row) { AddRecord(texts, row.Int("ID"), row.Text("Text", "")); });
    m_GameTexts = std::move(texts);
    m_GameTextFile = translated ? chosen->fileName : english.fileName;
    // Ids reported for the previous table may be missing from this one too, and then need a fresh
    // line in the log.
    m_MissingTexts.clear();

    SetCurrentLanguage(chosen->languageID);
    Engine::Get<Fonts>().SetHanTypeface(HanTypefaceOf(chosen->languageID));
    // Records that copy their words when they are made take them again, so that a card's mail and the VIP benefits
    // read in the language just chosen.
    LoadPrivilegePack();
    RewordVipBenefits();
    // The events go last, so that a listener reading texts, cards or VIP lines already gets the
    // new ones.
    EventManager::TriggerEvent(Event::UPDATE_TEXT);
    EventManager::TriggerEvent(Event::UPDATE_SHOP_INFO);
}

void GameData::LoadStatDescription() {
    for (const StatDescription& description : STAT_DESCRIPTIONS) {
        m_StatDecriptionConfigs[description.statType] = description;
    }
}

void GameData::LoadGameTips() {
    m_GameTips.clear();
    for (int id = Text::FIRST_TIP; id <= Text::LAST_TIP; ++id) m_GameTips.push_back({id});
}

LANGUAGE_ID GameData::GetCurrentLanguage() {
    // The number is cast back unchecked, so the enum's values must not be renumbered: a stored 9
    // has to go on meaning JA.
    return static_cast<LANGUAGE_ID>(Engine::Get<Store>().GetInt(LANGUAGE_KEY));
}

void GameData::SetCurrentLanguage(LANGUAGE_ID language) {
    Engine::Get<Store>().SetInt(LANGUAGE_KEY, static_cast<int>(language));
}

// The match is exact: "de" finds the GR entry, while "de-DE" finds none and gives null.
const LanguageInfo* GameData::GetLanguageInfo(std::string_view deviceLanguage) const {
    return FindFirst(m_LanguageInfoList,
                     [&](const LanguageInfo& info) { return info.systemLanguage == deviceLanguage; });
}

std::string GameData::GetGameTextByID(int id) const {
    const std::string* text = FindRecord(m_GameTexts, id);
    if (text) return *text;
    // 0 and below are what a record holds when it names no text.
    if (id > 0 && m_MissingTexts.insert(id).second) Log::Error("assets/texts/{}.json: no text {}", m_GameTextFile, id);
    return "";
}

std::string GameData::GetStatDescriptionFormat(StatType type) const {
    const StatDescription* description = FindRecord(m_StatDecriptionConfigs, type);
    return description ? description->GetDescriptionFormat() : "";
}

std::string GameData::GetRandomGameTip() const {
    return m_GameTips.at(RenderWorld::LookRandom().Range(0, static_cast<int>(m_GameTips.size()))).GetGameTip();
}

std::string GameData::GetLevelDifficultyName(LevelDifficulty difficulty) const {
    switch (difficulty) {
        case LevelDifficulty::NORMAL: return GetGameTextByID(Text::DIFFICULTY_NORMAL);
        case LevelDifficulty::HARD: return GetGameTextByID(Text::DIFFICULTY_HARD);
        case LevelDifficulty::CRAZY: return GetGameTextByID(Text::DIFFICULTY_CRAZY);
    }
    return "";
}

}  // namespace qv
