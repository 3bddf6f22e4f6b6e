/*
 * Checks two displays of the match screen: the gold counter, which runs towards its total, and the
 * reward banners, which queue up. Both are driven directly through the panel inside a started
 * match, and the shown text is read as time is stepped on.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "support/ArenaMatch.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/hud/PanelIngame.h"

namespace qv {
namespace {

/// Its entrance, the count and its stay.
constexpr double BANNER_SECONDS = 2.6;

class InMatchEarnings : public testing::Test {
protected:
    InMatchEarnings() { m_Game.Begin({.level = 5}); }

    std::string Banner() { return m_Game.TextOf("UIIngameReward.m_TextAmount"); }
    std::string GoldCounter() { return m_Game.TextOf("PanelIngame/Gold/Value"); }

    ArenaMatch m_Game;
};

TEST_F(InMatchEarnings, TheGoldCounterRunsToItsTotalInHalfASecondAndNeverPastIt) {
    const Ref<PanelIngame> panel = GUIManager::Instance()->GetPanelIngame();
    panel->SetGold(1000);
    bool overshot = false;
    for (int frame = 0; frame < 30; ++frame) {
        m_Game.Step();
        // Looking after each step catches a value above the total that one look at the end would
        // miss.
        overshot |= std::stoi(GoldCounter()) > 1000;
    }
    EXPECT_FALSE(overshot);
    EXPECT_EQ(GoldCounter(), "1000");

    // A new total mid-run starts from what is shown.
    panel->SetGold(2000);
    // Half of the run has passed when the total drops to 1500; the 0.6 seconds after it outlast a
    // full run.
    m_Game.Wait(0.25);
    panel->SetGold(1500);
    m_Game.Wait(0.6);
    EXPECT_EQ(GoldCounter(), "1500");
}

TEST_F(InMatchEarnings, BannersWaitTheirTurnAndCountUpToEachTotal) {
    const Ref<PanelIngame> panel = GUIManager::Instance()->GetPanelIngame();
    panel->ShowRewards(ItemType::GADIUM, 0, 1);
    panel->ShowRewards(ItemType::DUST, 0, 7);
    panel->ShowRewards(ItemType::ENERGY, 0, 3);
    EXPECT_EQ(Banner(), "x0");
    // The banners are read 0.7, 3.3 and 5.9 seconds after the calls, which is the same moment in
    // the turn of each.
    m_Game.Wait(0.7);
    EXPECT_EQ(Banner(), "x1");
    m_Game.Wait(BANNER_SECONDS);
    EXPECT_EQ(Banner(), "x7");
    m_Game.Wait(BANNER_SECONDS);
    EXPECT_EQ(Banner(), "x3");
}

}  // namespace
}  // namespace qv
