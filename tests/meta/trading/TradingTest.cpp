/*
 * Plays the shop's gem trades through the running game and checks what the profile holds
 * afterwards. Enter seeds a profile, starts the game and opens one shop tab by event, so it has to
 * come first in a test. A trade then goes from a tap on a tile to a yes/no question, and the gems
 * are taken when that question is answered with yes.
 */
#include <gmock/gmock.h>

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "meta/trading/UIGoldTrading.h"
#include "meta/trading/UIPanelTrading.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

constexpr const char* MESSAGE_YES = "PopupMessage.m_BtnYes";

class Trading : public testing::Test {
protected:
    // The changes are JSON laid over the fixture and must be seeded before Start, so that the game
    // comes up with them. The section event follows OPEN_SHOP because it picks a tab within the
    // shop.
    void Enter(std::string_view changes, const char* section) {
        SeedFixtureProfile(m_Game, "midgame", changes);
        m_Game.Start();
        WaitUntilSettled(m_Game);
        GoToMainMenu(m_Game);
        AnswerTheMenuOpening(m_Game, GiftAnswer::CLOSE);
        EventManager::TriggerEvent(Event::OPEN_SHOP);
        EventManager::TriggerEvent(section);
        m_Game.Wait(0.5);
    }

    static std::shared_ptr<PlayerProfile> Profile() { return ProfileManager::MyProfile(); }
    bool IsEnabled(std::string_view query) const { return m_Game.Find(query).value().enabled; }
    template <class Tile>
    std::vector<Ref<Tile>> Tiles() const {
        return Node::FindAll<Tile>();
    }

    Harness m_Game;
};

// A pass-level reward of 20,000 ads gold at level 21.
TEST_F(Trading, GoldTradesGrowWithTheGemsAndArePaidInWholeGold) {
    struct Case {
        int gems;
        int gold;
    };
    Enter(R"({"lv": 21})", Event::OPEN_GOLD_TAB);
    const auto tiles = Tiles<UIGoldTrading>();
    ASSERT_EQ(tiles.size(), 6u);
    // Larger trades give more gold for each gem: 20000 / 100 is 200, 220000 / 1000 is 220, and
    // 7800000 / 30000 is 260.
    const Case cases[] = {{100, 20000},    {1000, 220000},   {2000, 460000},
                          {5000, 1200000}, {10000, 2500000}, {30000, 7800000}};
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tiles[i]->GemPrice(), cases[i].gems);
        EXPECT_EQ(tiles[i]->GoldEarn().ToInt(), cases[i].gold);
    }

    // The offer stays as it was built while the menu lives.
    Profile()->lv = 40;
    m_Game.Step(2);
    EXPECT_EQ(tiles[1]->GoldEarn().ToInt(), 220000);
}

TEST_F(Trading, AGoldTradeTakesTheGemsOnceAndSurvivesARestart) {
    Enter(R"({"lv": 21, "cc": 1500})", Event::OPEN_GOLD_TAB);
    const BigNumber gold = Profile()->GetGold();
    m_Game.Tap("Trades/Trade2/Trade");
    m_Game.Tap(MESSAGE_YES);
    m_Game.Wait(0.5);
    EXPECT_EQ(Profile()->cc, 500);
    EXPECT_EQ((Profile()->GetGold() - gold).ToInt(), 220000);

    // The same balances must come back from storage, so the trade has to be saved by the time the
    // game restarts.
    m_Game.Restart();
    WaitUntilSettled(m_Game);
    EXPECT_EQ(Profile()->cc, 500);
    EXPECT_EQ((Profile()->GetGold() - gold).ToInt(), 220000);
    EXPECT_THAT(m_Game.ReadFile("analytics.jsonl"), testing::HasSubstr("Trade2"));
}

// The gems are tested again when the question is answered, so they cannot pay twice.
TEST_F(Trading, GemsSpentWhileAskingBuyNothing) {
    Enter(R"({"cc": 100, "dst": 0})", Event::OPEN_FOOD_GAD_TAB);
    m_Game.Tap("GadiumTrades/Trade1/Trade");
    m_Game.WaitFor(MESSAGE_YES);
    // This leaves 99 gems against a price of 100 while the question is still open, so the yes must
    // take nothing and give nothing.
    Profile()->ConsumeGem(1);
    m_Game.Tap(MESSAGE_YES);
    m_Game.Wait(0.5);
    EXPECT_EQ(Profile()->cc, 99);
    EXPECT_EQ(Profile()->dst, 0);
}

TEST_F(Trading, ExactlyThePriceBuysTheGoodsAndGreysEveryTile) {
    Enter(R"({"cc": 100, "dst": 0, "cf": 0})", Event::OPEN_FOOD_GAD_TAB);
    const auto tiles = Tiles<UIGemTrading>();
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles[0]->Goods().it, ItemType::GADIUM);
    EXPECT_EQ(tiles[3]->Goods().it, ItemType::FOOD);
    EXPECT_EQ(m_Game.TextOf("FoodTrades/Trade3/Goods/Value"), "50000");
    EXPECT_FALSE(IsEnabled("GadiumTrades/Trade2/Trade"));

    // The tap lands on the tile's picture instead of its button and must lead to the same
    // question.
    m_Game.Tap("GadiumTrades/Trade1/Art");
    m_Game.Tap(MESSAGE_YES);
    m_Game.Wait(0.5);
    EXPECT_EQ(Profile()->cc, 0);
    EXPECT_EQ(Profile()->dst, 1000);
    // The first food tile was not the one bought, yet it must grey as well once no gems are left.
    for (const char* tile : {"GadiumTrades/Trade1/Trade", "FoodTrades/Trade1/Trade"}) {
        EXPECT_FALSE(IsEnabled(tile)) << tile;
    }
}

}  // namespace
}  // namespace qv
