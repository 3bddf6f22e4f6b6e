/*
 * Drives the skill tree popup by taps and checks the price, the level texts and whether the
 * selected skill can be learnt. Each test passes JSON changes to Open, which seeds the save,
 * starts the game and shows the board. The helpers look the nodes up afresh on each call, so they
 * stay valid when a test quits the game and opens it again.
 */
#include <gmock/gmock.h>

#include "data/heroes/SkillConfig.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/ui/Label.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/skills/PopupSkillTree.h"

namespace qv {
namespace {

constexpr Color WHITE = Color::Hex(0xFFFFFF);
constexpr Color RED = Color::Hex(0xFF4D5E);

/// The talent board over the veteran's save: skill 11 is at the last level, 33 at level 0, 34 not learnt yet. The
/// first level costs 600 gold and a point.
class SkillBoard : public testing::Test {
protected:
    // The save is seeded before the start so that the game comes up with the changes in place.
    void Open(std::string_view changes) {
        SeedFixtureProfile(m_Game, "veteran", changes);
        m_Game.Start();
        OpenScreen(m_Game, UIID::POPUP_SKILLTREE);
    }

    Ref<PopupSkillTree> Board() const {
        return GUIManager::Instance()->GetUICanvasByID<PopupSkillTree>(UIID::POPUP_SKILLTREE);
    }

    // Ids pair the branch with the place in it: Branch1/Skill1 is 11 and Branch3/Skill4 is 34. An
    // id that is not on the board gives null, which the tests would dereference at once.
    Ref<UISkill> Cell(int id) const {
        for (const Ref<UISkill>& cell : Board()->Self().GetComponentsInChildren<UISkill>(true)) {
            if (cell->m_ID == id) return cell;
        }
        return nullptr;
    }

    bool CanLearn() const { return m_Game.Find("PopupSkillTree.m_ButtonUpgrade")->enabled; }
    bool IsCostShown() const { return Board()->Self().FindChild("Window/Learn/Face/Cost")->IsActive(); }
    // The argument is a node name within the path, Gold or Points.
    Ref<Label> Price(std::string_view which) const {
        return Board()->Self().FindChild(fmt::format("Window/Learn/Face/Cost/{}/Value", which))->GetComponent<Label>();
    }

    Harness m_Game;
};

TEST_F(SkillBoard, TheSelectedSkillShowsItsPriceAndWhetherItCanBePaid) {
    struct Case {
        const char* changes;
        const char* cell;
        bool isCostShown, canLearn;
        Color gold, points;
    };
    // In the changes ic is the gold and sp the skill points. The first row is a skill at its last
    // level, which has no price. After it 599 gold is one short and turns only the gold red, 0
    // points turn only the points red, and 600 with 1 point is exactly enough.
    for (const auto [changes, cell, isCostShown, canLearn, gold, points] :
         {Case{R"({"sp": 5})", "Board/Branch1/Skill1", false, false, WHITE, WHITE},
          {R"({"ic": "599", "sp": 5})", "Board/Branch3/Skill3", true, false, RED, WHITE},
          {R"({"ic": "600", "sp": 0})", "Board/Branch3/Skill3", true, false, WHITE, RED},
          {R"({"ic": "600", "sp": 1})", "Board/Branch3/Skill3", true, true, WHITE, WHITE}}) {
        SCOPED_TRACE(changes + std::string(" ") + cell);
        Open(changes);
        m_Game.Tap(cell);
        EXPECT_EQ(IsCostShown(), isCostShown);
        EXPECT_EQ(CanLearn(), canLearn);
        // The colours of the first row are never compared, as no cost is shown there.
        if (isCostShown) {
            EXPECT_EQ(Price("Gold")->Text(), "600");
            EXPECT_EQ(Price("Gold")->GetColor(), gold);
            EXPECT_EQ(Price("Points")->GetColor(), points);
        }
        // Each row needs its own save, so the game is ended before the next Open seeds and starts
        // it again.
        m_Game.Quit();
    }
}

TEST_F(SkillBoard, ASkillAtTheLastLevelOrNotLearntYetCannotBeLearnt) {
    Open(R"({"sp": 5})");
    m_Game.Tap("Board/Branch1/Skill1");
    EXPECT_EQ(Cell(11)->m_LevelText->Text(), "20/20");
    EXPECT_EQ(m_Game.TextOf("Details/Words/Level"), "20/20");
    EXPECT_FALSE(CanLearn());

    // A skill that is not open yet still has details and a price. The 5 points cover its cost of
    // 1, so points are not what keeps the button off.
    m_Game.Tap("Board/Branch3/Skill4");
    EXPECT_TRUE(Cell(34)->m_FaderNonActive->IsActive());
    EXPECT_FALSE(Cell(34)->m_LevelText->Self().IsActive());
    EXPECT_EQ(m_Game.TextOf("Details/Words/Level"), "0/20");
    EXPECT_EQ(Board()->GoldCost(), BigNumber(600));
    EXPECT_EQ(Board()->SkillPointCost(), 1);
    EXPECT_FALSE(CanLearn());
}

TEST_F(SkillBoard, LearningTheFirstSkillOfABranchOpensTheNextAndTakesThePrice) {
    // The changes leave the first skill of each branch at level 0, so skill 12 starts out closed.
    Open(R"({"ic": "700", "sp": 3, "sds": [{"id": 11, "p": 0}, {"id": 21, "p": 0}, {"id": 31, "p": 0}]})");
    EXPECT_TRUE(Cell(12)->m_FaderNonActive->IsActive());
    m_Game.Tap("Board/Branch1/Skill1");
    m_Game.Tap("PopupSkillTree.m_ButtonUpgrade");
    // The learn button only asks; the skill is learnt and paid for once the question is answered
    // with yes.
    m_Game.Tap("Confirm/Card/Choices/Yes");
    m_Game.Wait(0.2);

    const PlayerProfile& profile = *ProfileManager::MyProfile();
    EXPECT_EQ(profile.GetSkillDataByID(11)->p, 1);
    // One of 3 points is spent, and 700 gold less the price of 600 leaves 100.
    EXPECT_EQ(profile.GetSkillPoint(), 2);
    EXPECT_EQ(profile.GetGold(), BigNumber(100));
    EXPECT_EQ(m_Game.TextOf("Window/Points/Value"), "2");
    EXPECT_EQ(Cell(11)->m_LevelText->Text(), "1/20");
    EXPECT_FALSE(Cell(12)->m_FaderNonActive->IsActive());
    EXPECT_EQ(Cell(12)->m_LevelText->Text(), "0/20");
}

}  // namespace
}  // namespace qv
