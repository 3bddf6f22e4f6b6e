/*
 * Checks how rewards are presented: a panel that brings in its entries one at a time, the waiting
 * overlay that goes when a package arrives, and icons that fly to a counter. The fixture opens the
 * main menu on a seeded profile. The tests then call the shell or the panel directly, let game
 * time pass, and count the nodes in the scene or the events received.
 */
#include <gmock/gmock.h>

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "meta/rewards/PanelReward.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/widgets/UIItemReward.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/rewards/Flyer.h"

namespace qv {
namespace {

// The pause between two entries: the first shows at once, the second after 0.25 s and the third
// after 0.5 s.
constexpr double ENTRY_GAP = 0.25;
/// Somewhat more than a flight's longest hop and its run to the counter.
constexpr double FLIGHT_SECONDS = 3;

class RewardPresentation : public testing::Test {
protected:
    RewardPresentation() {
        SeedFixtureProfile(m_Game, "midgame");
        m_Game.Start();
        GoToMainMenu(m_Game);
    }

    // Returns 0 both for a panel without entries and for no panel at all, so a 0 does not prove
    // that a panel is open.
    static int ShownEntries() {
        const auto panels = Node::FindAll<PanelReward>();
        return panels.empty() ? 0
                              : static_cast<int>(panels.front()->Self().GetComponentsInChildren<UIItemReward>().size());
    }

    // Returns an index into m_Counts, not the count itself. The listener shares ownership of its
    // counter, so clearing m_Counts does not leave it with a dangling pointer.
    int Count(const char* event) {
        auto count = std::make_shared<int>(0);
        EventManager::StartListening(event, &m_Owner, [count] { ++*count; });
        m_Counts.push_back(count);
        return static_cast<int>(m_Counts.size()) - 1;
    }

    static int Overlays() {
        const Ref<Node> canvas = Node::FindByName("MainCanvas");
        return static_cast<int>(std::ranges::count(canvas->ChildList(), std::string("IAPLoading"), &Node::Name));
    }

    // Flyers that are present but inactive are left out, so only those in flight count.
    static int LiveFlyers() {
        int live = 0;
        for (const Ref<Flyer>& flyer : Node::FindAll<Flyer>()) live += flyer->Self().IsActive() ? 1 : 0;
        return live;
    }

    Harness m_Game;
    // The identity under which listeners are registered and by which StopListening finds them.
    Object m_Owner;
    std::vector<std::shared_ptr<int>> m_Counts;
};

TEST_F(RewardPresentation, ThePanelPopsItsEntriesInOneByOneAndOnlyThenLetsGo) {
    const std::vector<ItemPackage> entries{{ItemType::GOLD, 500}, {ItemType::GEM, 20}, {ItemType::FOOD, 40}};
    GameManager::Instance()->ShowRewardPackage({"Daily gift", "", entries}, 150);
    EXPECT_EQ(ShownEntries(), 1);
    EXPECT_FALSE(m_Game.WaitFor("PanelReward.OK").enabled);
    EXPECT_EQ(m_Game.TextOf("PanelReward.m_VIPPoint"), "+150");
    EXPECT_EQ(m_Game.TextOf("PanelReward.Title"), "DAILY GIFT");

    m_Game.Wait(ENTRY_GAP);
    EXPECT_EQ(ShownEntries(), 2);
    m_Game.Wait(ENTRY_GAP);
    EXPECT_EQ(ShownEntries(), 3);
    // The third entry is in, yet OK is still disabled; the test allows one more gap before it
    // taps.
    EXPECT_FALSE(m_Game.WaitFor("PanelReward.OK").enabled);
    m_Game.Wait(ENTRY_GAP);
    m_Game.Tap("PanelReward.OK");
    m_Game.Step();
    EXPECT_TRUE(Node::FindAll<PanelReward>().empty());
}

TEST_F(RewardPresentation, AnEmptyPackageOnlyTakesTheWaitingOverlayAway) {
    const Ref<GameManager> shell = GameManager::Instance();
    shell->ShowIAPLoading();
    // The repeated request must not add a second overlay, because one package has to clear the
    // screen.
    shell->ShowIAPLoading();
    m_Game.Step();
    EXPECT_EQ(Overlays(), 1);

    shell->ShowRewardPackage({"Nothing", "", {}}, 0);
    m_Game.Step();
    EXPECT_EQ(Overlays(), 0);
    EXPECT_TRUE(Node::FindAll<PanelReward>().empty());
}

TEST_F(RewardPresentation, AFailureCanBeDismissedAtOnceAndShowsNoEntries) {
    const Ref<PanelReward> reward =
        Template::Find("results/PanelReward").Make<PanelReward>(Node::FindByName("MainCanvas"));
    // With false the panel shows a failure: the gem entry is passed in but not shown, and
    // OKFailure is offered in place of OK.
    reward->StartShow({{ItemType::GEM, 5}}, false, 0);
    m_Game.Step();
    EXPECT_EQ(ShownEntries(), 0);
    EXPECT_FALSE(m_Game.IsShown("PanelReward.OK"));
    m_Game.Tap("PanelReward.OKFailure");
    m_Game.Step();
    EXPECT_TRUE(Node::FindAll<PanelReward>().empty());
}

TEST_F(RewardPresentation, IconsFlyToTheirCounterAndTheFirstToArriveUpdatesIt) {
    struct Case {
        ItemPackage reward;
        int amount, icons;
        const char *ping, *update;
    };
    ItemPackage piece;
    piece.initEquipItem(ItemType::WEAPON, 1, 1, 1);
    // The number of icons does not simply follow the amount: 35 gems send 20 and 3 gems send 3,
    // but 2 gold send 15. A piece of equipment sends one icon and uses the gold events.
    const std::vector<Case> cases{
        {{ItemType::GEM, 35}, 35, 20, Event::PING_GEM, Event::UPDATE_GEM},
        {{ItemType::GEM, 3}, 3, 3, Event::PING_GEM, Event::UPDATE_GEM},
        {{ItemType::GOLD, 2}, 2, 15, Event::PING_GOLD, Event::UPDATE_GOLD},
        {piece, 1, 1, Event::PING_GOLD, Event::UPDATE_GOLD},
        {{ItemType::GEM, 0}, 0, 0, Event::PING_GEM, Event::UPDATE_GEM},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(EnumName(row.reward.it) + " " + std::to_string(row.amount));
        // Rows share events, so the previous row's listeners are removed before new ones are
        // added. Clearing the list makes the indices start at 0 again.
        m_Counts.clear();
        EventManager::StopListening(row.ping, &m_Owner);
        EventManager::StopListening(row.update, &m_Owner);
        const int pings = Count(row.ping), updates = Count(row.update);
        GameManager::Instance()->BlowRewardEffect(row.reward, row.amount, Vec3(0));
        // Late enough for the icons to be out and too early for one to have landed, so the full
        // number is in flight.
        m_Game.Wait(0.2);
        EXPECT_EQ(LiveFlyers(), row.icons);
        m_Game.Wait(FLIGHT_SECONDS);
        EXPECT_EQ(LiveFlyers(), 0);
        EXPECT_EQ(*m_Counts[pings], row.icons);
        // Each landing icon pings, but the update comes once: 35 gems give 20 pings and 1 update,
        // and an amount of 0 gives neither.
        EXPECT_EQ(*m_Counts[updates], row.icons > 0 ? 1 : 0);
    }
}

}  // namespace
}  // namespace qv
