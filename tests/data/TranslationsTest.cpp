/*
 * Compares each shipped translation with the English table, row by row and matched by id. The
 * fixture reads English once for each test and finds the other languages through the game's own
 * language list. The tests then check that ids match one to one, that placeholders, colour tags
 * and blanks agree, and that no text was left in English unless it is a listed name or shared
 * word.
 */
#include <regex>

#include "data/GameDataTest.h"
#include "data/loading/TableRow.h"

namespace qv {
namespace {

using namespace testing;

/// Rows that read the same in every language: names and marks.
const std::set<std::string> NAMES = {"Quorvane", "Gadium",  "VIP",     "OK",    "EXP",     "Lv",         "HP",
                                     "Gloop",    "Caldera", "Pyrrhax", "Geode", "Bombard", "Vorek Prime"};

/// Words that a language writes just as English does, so that their rows may match the English one.
const std::map<std::string, std::set<std::string>> SHARED_WORDS = {
    {"FR",
     {"Bonus", "Boss", "Catalogue", "Max", "Message", "Laser", "Normal", "Premium", "Rare", "Sniper", "Stats", "Type"}},
    {"DE",
     {"April", "August", "Bomber", "Bonus", "Boss", "Community", "Gold", "Laser", "Level", "Name", "Normal", "November",
      "Passphrase", "Premium", "September", "Shop", "Upgrade", "Vibration", "Videos"}},
    {"IT", {"Account", "Bonus", "Boss", "Community", "Laser", "Max", "Premium"}},
    {"ES", {"Bonus", "Normal", "Ranking"}},
    {"PT", {"Laser", "Normal", "Premium", "Ranking"}},
    {"IND", {"April", "Bonus", "HP", "Laser", "Level", "Normal", "November", "Premium", "September"}},
    {"VI", {"Laser"}},
};

using Rows = std::vector<std::pair<int, std::string>>;

/// Placeholders and colour tags, in order of appearance.
std::vector<std::string> Markup(const std::string& text) {
    // Matches tokens such as "{0}", "<color=red>" and "</color>". Repeats are kept, so a
    // placeholder used twice in English must be used twice in the translation.
    static const std::regex token(R"(\{\d+\}|</?color[^>]*>)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    std::ranges::sort(found);  // a translation may reorder its placeholders
    return found;
}

class Translations : public GameDataTest {
protected:
    // Returns a list of pairs, not a map, so that a repeated id survives for the id test to find.
    // A row without a Text reads as an empty string.
    Rows Read(const std::string& file) {
        Rows rows;
        ReadRowsUnguarded({file, m_Tables.at(file)},
                          [&](const TableRow& row) { rows.emplace_back(row.Int("ID"), row.Text("Text", "")); });
        return rows;
    }

    /// Every language but English that ships a file, by file name.
    std::vector<std::string> Translated() {
        std::vector<std::string> files;
        for (const LanguageInfo& language : Load().GetLanguageList()) {
            // A language may be listed without a table of its own; it is skipped here, as Read
            // would throw on a name that is not in m_Tables.
            if (language.languageID != LANGUAGE_ID::EN && m_Tables.contains(language.fileName)) {
                files.push_back(language.fileName);
            }
        }
        return files;
    }

    // Initialised by a call to Read, which works because the base class, with m_Tables, is already
    // constructed at this point.
    const Rows m_English = Read("EN");
};

// Guards the tests below: they loop over Translated(), and would pass without checking anything if
// it came back empty.
TEST_F(Translations, SomeLanguagesAreShipped) {
    EXPECT_THAT(Translated(), IsSupersetOf({"FR", "DE", "IT", "ES", "PT", "RU"}));
}

TEST_F(Translations, EveryLanguageHasExactlyTheEnglishIds) {
    std::vector<int> english;
    for (const auto& [id, text] : m_English) english.push_back(id);
    for (const std::string& file : Translated()) {
        std::vector<int> ids;
        for (const auto& [id, text] : Read(file)) ids.push_back(id);
        // The matcher ignores order but counts repeats, so an id that occurs twice fails just as a
        // missing one does.
        EXPECT_THAT(ids, UnorderedElementsAreArray(english)) << file << " lacks, adds or repeats an id";
    }
}

TEST_F(Translations, EveryRowIsWrittenWithTheEnglishPlaceholdersAndColours) {
    std::map<int, std::string> english(m_English.begin(), m_English.end());
    for (const std::string& file : Translated()) {
        for (const auto& [id, text] : Read(file)) {
            // An id unknown to English is left to the test of the ids, so that it is not reported
            // twice.
            if (!english.contains(id)) continue;
            EXPECT_EQ(Markup(text), Markup(english.at(id))) << file << " " << id << ": \"" << text << '"';
            // A blank row would show as a blank label.
            EXPECT_EQ(text.find_first_not_of(" \n") == std::string::npos, english.at(id).empty()) << file << " " << id;
        }
    }
}

TEST_F(Translations, NoRowIsLeftInEnglish) {
    std::map<int, std::string> english(m_English.begin(), m_English.end());
    const auto hasLetters = [](const std::string& text) {
        // The characters are taken as unsigned char because std::isalpha is undefined for negative
        // values, which the bytes of UTF-8 text can be where char is signed.
        return std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c); });
    };
    for (const std::string& file : Translated()) {
        // A language without a list of its own falls back to NAMES, which gives the reference
        // something to bind to and allows nothing extra.
        const std::set<std::string>& shared = SHARED_WORDS.contains(file) ? SHARED_WORDS.at(file) : NAMES;
        for (const auto& [id, text] : Read(file)) {
            if (!english.contains(id) || text != english.at(id) || !hasLetters(text)) continue;
            // A name may carry a number: "VIP 6".
            const std::string name = std::regex_replace(text, std::regex(R"( (\d+|\{\d\})$)"), "");
            // The whole remaining text must be on a list, not just one of its words. A trailing
            // placeholder is dropped like a number, so "Lv {0}" is looked up as "Lv".
            EXPECT_TRUE(NAMES.contains(name) || shared.contains(name)) << file << " " << id << " is English: " << text;
        }
    }
}

}  // namespace
}  // namespace qv
