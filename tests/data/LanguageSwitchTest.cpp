/*
 * Switches the language of loaded game data and checks what happens to texts that were already
 * handed out, that are missing or that are badly written. LoadGameText works on the same GameData,
 * so rows keep their address while their wording changes.
 */
#include "data/GameDataTest.h"
#include "data/texts/FilledText.h"

namespace qv {
namespace {

using namespace testing;

class LanguageSwitch : public GameDataTest {
protected:
    // The base class has filled m_Tables by the time this runs. Another Load destroys the object
    // behind the reference, so m_Data must not be used after it.
    GameData& m_Data = Load();
};

TEST_F(LanguageSwitch, RewordsWhatTheTablesTookFromTheTexts) {
    const VIPClass* rank = m_Data.GetVIPdata(1);
    // This has to be a copy, because the switch rewrites the strings inside the rank itself.
    const std::vector<std::string> english = rank->m_listInfors;
    m_Data.LoadGameText(LANGUAGE_ID::GR);
    EXPECT_EQ(m_Data.GetVIPdata(1), rank) << "a screen that holds a rank keeps it";
    ASSERT_EQ(rank->m_listInfors.size(), english.size());
    for (size_t i = 0; i < english.size(); ++i) EXPECT_NE(rank->m_listInfors[i], english[i]);
    EXPECT_EQ(m_Data.GetPrivilegeDailyPack().m_Name, "Prioritätskarte: täglich");
    EXPECT_EQ(m_Data.GetWorldNameByID(1), "Verlassenes Labor");
    EXPECT_EQ(m_Data.GetWorldNameByID(9), "Demnächst...");
}

TEST_F(LanguageSwitch, AMissingTextReadsAsEmptyAndIsLoggedOnceALanguage) {
    const LogCapture errors(LogLevel::ERROR);
    constexpr int UNWRITTEN = 5499;
    for (int asked = 0; asked < 2; ++asked) EXPECT_EQ(m_Data.GetGameTextByID(UNWRITTEN), "");
    // What names no text asks for none.
    EXPECT_EQ(m_Data.GetGameTextByID(0), "");
    // A new language starts a new count, so the same id is logged a second time, now under the
    // Japanese file.
    m_Data.LoadGameText(LANGUAGE_ID::JA);
    EXPECT_EQ(m_Data.GetGameTextByID(UNWRITTEN), "");
    EXPECT_THAT(errors.lines, ElementsAre("assets/texts/EN.json: no text 5499", "assets/texts/JA.json: no text 5499"));
}

TEST_F(LanguageSwitch, ATranslationWithBadPlaceholdersIsShownAsItStands) {
    EXPECT_EQ(FilledText(Text::ROOM_KILLS, 3, 10), "KILLS\n3/10");
    m_Tables["EN"] = R"([{"ID": 5312, "Text": "KILLS {0}/{2"}])";
    Load();
    EXPECT_EQ(FilledText(Text::ROOM_KILLS, 3, 10), "KILLS {0}/{2");
}

}  // namespace
}  // namespace qv
