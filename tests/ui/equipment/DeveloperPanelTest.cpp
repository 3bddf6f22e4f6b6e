/*
 * Drives the developer's panel in the catalogue, which is shown or left out according to a
 * settings file written before the game starts. The tests tap its buttons and then read the
 * profile, to see the level reached and the pieces added to the bag.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/ui/TextField.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/catalogue/PopupAllItem.h"

namespace qv {
namespace {

/// The catalogue's panel that sets the level reached and fills the bag, over the midgame save.
class DeveloperPanel : public testing::Test {
protected:
    void Open(bool isDeveloper) {
        SeedFixtureProfile(m_Game, "midgame");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the game starts. The bool is formatted as true or false, which is valid JSON, and
        // the doubled braces stand for single ones.
        std::ofstream(m_Game.Folder() + "/settings.json") << fmt::format(R"({{"developer": {}}})", isDeveloper);
        m_Game.Start();
        OpenScreen(m_Game, UIID::POPUP_ALL_ITEM);
    }

    static PlayerProfile& Profile() { return *ProfileManager::MyProfile(); }

    Harness m_Game;
};

TEST_F(DeveloperPanel, IsThereOnlyForDevelopers) {
    Open(false);
    EXPECT_FALSE(m_Game.IsShown("UIPanelHack.m_SetLevel"));
    // The second opening seeds the store again, which needs a closed game.
    m_Game.Quit();
    Open(true);
    EXPECT_TRUE(m_Game.IsShown("UIPanelHack.m_SetLevel"));
}

TEST_F(DeveloperPanel, SetsAWholeLevelAndIgnoresAnythingElse) {
    Open(true);
    const int reached = Profile().GetPassedLevel();
    const Ref<TextField> input =
        Node::FindAll<UIPanelHack>().front()->Self().FindDescendant("Level")->GetComponent<TextField>();
    // "12x" is here because a parser that stops at the first wrong character would take it for 12.
    for (const char* typed : {"", "abc", "12x"}) {
        input->SetText(typed);
        m_Game.Tap("UIPanelHack.m_SetLevel");
        // Compared with the level read at the start, so an entry that fell back to 0 would be
        // noticed too.
        EXPECT_EQ(Profile().GetPassedLevel(), reached) << typed;
    }
    input->SetText("37");
    m_Game.Tap("UIPanelHack.m_SetLevel");
    EXPECT_EQ(Profile().GetPassedLevel(), 37);
}

TEST_F(DeveloperPanel, FillsTheBagWithNinePiecesAtTheFirstLevelAndRank) {
    Open(true);
    const size_t owned = Profile().eqi.size();
    m_Game.Tap("Developer/Fill");
    // An assertion that ends the test, since the checks below rely on the nine new pieces standing
    // behind those already owned.
    ASSERT_EQ(Profile().eqi.size(), owned + 9);
    std::vector<std::pair<EquipmentType, int>> added;
    for (size_t i = owned; i < Profile().eqi.size(); ++i) {
        const auto& piece = Profile().eqi[i];
        EXPECT_EQ(piece->lv, 1);
        EXPECT_EQ(piece->rk, 1);
        added.emplace_back(piece->dvt, piece->did);
    }
    using enum EquipmentType;
    // Both the order and the pairs of `dvt` and `did` have to match: three weapons with 2 to 4,
    // then three armours and three helmets with 3 to 5.
    EXPECT_THAT(added, testing::ElementsAre(std::pair{WEAPON, 2}, std::pair{WEAPON, 3}, std::pair{WEAPON, 4},
                                            std::pair{ARMOR, 3}, std::pair{ARMOR, 4}, std::pair{ARMOR, 5},
                                            std::pair{HELMET, 3}, std::pair{HELMET, 4}, std::pair{HELMET, 5}));
}

}  // namespace
}  // namespace qv
