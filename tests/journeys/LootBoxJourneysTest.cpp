/*
 * Opens loot boxes through the real screens and checks that a double tap pays once, that the
 * rewards arrive and that both survive a restart. A snapshot of the profile's counters is taken
 * before the taps; the price is subtracted and the box's own reward list added, and the result
 * must equal a later snapshot. The parameterised suite does this for a table of boxes and prices,
 * and a separate test does it for the box offered after a victory. The analytics file serves as a
 * second witness, since it must hold one report for one opening.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/ui/Button.h"
#include "match/IngameManager.h"
#include "meta/boxes/PopupBox.h"
#include "profile/ProfileManager.h"
#include "profile/adverts/AdsQuest.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

/// A video runs for a few seconds, and the richest reveal for a few more.
constexpr double OPENING_SECONDS = 30;
constexpr const char* MESSAGE_YES = "PopupMessage.m_BtnYes";

// Asks the manager on each call instead of keeping a pointer, so that checks made after a restart
// read the profile that is current then.
std::shared_ptr<PlayerProfile> Profile() {
    return ProfileManager::MyProfile();
}

/// What an opening can take or give, as counted in the profile.
struct Stock {
    // The zero defaults let a price name just the counters it touches: {.normal = 1} leaves the
    // rest at 0, so subtracting it changes nothing else.
    int normal = 0, epic = 0, legend = 0, keys = 0, gems = 0, pieces = 0, videos = 0;
    BigNumber gold;

    // The values are listed by position and must keep the order in which the fields are declared.
    // Most are plain ints, so two swapped entries would still compile and give wrong counts. The
    // size needs its cast because braces refuse a narrowing conversion.
    static Stock Now() {
        const auto profile = Profile();
        return {profile->nb,
                profile->eb,
                profile->lb,
                profile->lbk,
                profile->cc,
                static_cast<int>(profile->eqi.size()),
                profile->GetAdsQuestNormalBox()->m,
                profile->GetGold()};
    }
    /// What a box's entries add.
    static Stock Of(const std::vector<ItemPackage>& rewards) {
        // Starts from zero and sums, so several entries of one kind add up: two GEM entries of 5
        // and 10 give gems 15. The videos field stays 0, as no entry feeds it.
        Stock granted;
        for (const ItemPackage& entry : rewards) {
            const int amount = entry.GetAmount();
            switch (entry.it) {
                case ItemType::NORMAL_BOX: granted.normal += amount; break;
                case ItemType::EPIC_BOX: granted.epic += amount; break;
                case ItemType::LEGEND_BOX: granted.legend += amount; break;
                case ItemType::LEGEND_KEY: granted.keys += amount; break;
                case ItemType::GEM: granted.gems += amount; break;
                case ItemType::GOLD: granted.gold = granted.gold + BigNumber(amount); break;
                default:
                    // Equipment of whatever kind counts towards one total, to match the size of
                    // the equipment list in Now(). Other item types are dropped, so a reward of
                    // such a type is not checked by these tests.
                    if (IsEquipmentItem(entry.it)) granted.pieces += amount;
                    break;
            }
        }
        return granted;
    }
    Stock operator+(const Stock& other) const {
        return {normal + other.normal, epic + other.epic,     legend + other.legend, keys + other.keys,
                gems + other.gems,     pieces + other.pieces, videos + other.videos, gold + other.gold};
    }
    // A counter may go below zero here, and a price may be negative: subtracting videos = -1
    // raises the expected video count by 1.
    Stock operator-(const Stock& other) const {
        return {normal - other.normal, epic - other.epic,     legend - other.legend, keys - other.keys,
                gems - other.gems,     pieces - other.pieces, videos - other.videos, gold - other.gold};
    }
    bool operator==(const Stock& other) const {
        return normal == other.normal && epic == other.epic && legend == other.legend && keys == other.keys &&
               gems == other.gems && pieces == other.pieces && videos == other.videos && gold == other.gold;
    }
};

// GoogleTest finds this overload by its name and the argument's namespace, and uses it to print
// both sides when an EXPECT_EQ on two stocks fails.
void PrintTo(const Stock& stock, std::ostream* out) {
    *out << "normal " << stock.normal << ", epic " << stock.epic << ", legend " << stock.legend << ", keys "
         << stock.keys << ", gems " << stock.gems << ", pieces " << stock.pieces << ", videos " << stock.videos
         << ", gold " << stock.gold.ToString();
}

/// Two taps on the same spot in quick succession, as an impatient thumb makes them.
void DoubleTap(Harness& game, std::string_view query) {
    // Kept for its node alone. The position is read again later, because the control may still
    // move while the wait below runs.
    const InspectedNode seen = game.WaitFor(query);
    game.WaitUntil([&] { return seen.node->GetComponent<Button>()->IsInteractable(); }, "the control to be ready");
    const std::vector<InspectedNode> shown = game.Ui();
    // Looks up the same node in the fresh snapshot. The result is dereferenced directly, so the
    // control must still be on show once it has become interactable.
    const InspectedNode now = *std::ranges::find(shown, seen.node, &InspectedNode::node);
    // The rect holds x, y, width and height: x 100 with width 40 gives a centre of 120.
    const Vec2 centre{now.rect.x + now.rect.z / 2, now.rect.y + now.rect.w / 2};
    // Both taps go to a fixed point and not to a named control, so the second lands on whatever
    // the first has brought to that spot.
    game.TapAt(centre);
    game.TapAt(centre);
}

// Counts occurrences and not lines: a line that holds the needle twice counts as two. The search
// resumes one character after each hit.
int CountLines(const std::string& text, std::string_view needle) {
    int count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
    return count;
}

// One row of the table below: how the profile is seeded, which controls are tapped, and what must
// be gone afterwards.
struct Opening {
    // Becomes the last part of the test's name, so it must be unique in the table and hold nothing
    // but letters, digits and underscores.
    const char* name;
    // JSON fields laid over the "midgame" fixture. They decide which price applies, because
    // several rows tap the very same button.
    const char* changes;
    /// The card that leads into the box's panel, if the open button is not on the overview.
    const char* card;
    const char* button;
    /// Ten boxes for gems ask first.
    bool asks;
    /// What one opening takes.
    Stock price;
    /// The analytics line that each opening writes.
    const char* reported;
};

// Each row gets a fresh fixture and so a game of its own. The box reference is declared after the
// harness and is therefore released before it.
class BoxOpenings : public testing::TestWithParam<Opening> {
protected:
    // Needs a game that is started and settled. It runs again after a restart, where it also
    // points m_Box at the new game's screen; the old reference must not be used in between.
    void Enter() {
        GoToMainMenu(m_Game);
        AnswerTheMenuOpening(m_Game, GiftAnswer::CLOSE);
        m_Game.Tap("PanelDashboard.m_ButtonBox");
        m_Box = ScreenOf<PopupBox>(UIID::POPUP_BOX);
        m_Game.WaitUntil([this] { return m_Box->Self().IsActive() && !m_Box->IsFadingOut(); }, "the box screen");
    }
    /// The reports of openings so far.
    int Reported() const {
        // The quotes are part of the needle: "open_box" in quotes does not match inside
        // "open_box_x10", so a single opening and one of ten are told apart.
        return CountLines(m_Game.ReadFile("analytics.jsonl"), fmt::format("\"{}\"", GetParam().reported));
    }

    Harness m_Game;
    Ref<PopupBox> m_Box;
};

// Each kind of box by each of its prices. None costs gold: what a box takes is a box of its own, gems, keys or a
// video.
TEST_P(BoxOpenings, PayOnceForADoubleTapAndStayPaidAfterARestart) {
    const Opening& opening = GetParam();
    SeedFixtureProfile(m_Game, "midgame", opening.changes);
    m_Game.Start();
    WaitUntilSettled(m_Game);
    // The free video's looks stand in for the paid ones while a video is ready.
    const auto video = Profile()->GetAdsQuestNormalBox();
    // This has to come before the first snapshot, since the counter changed here is the one that
    // Stock records as videos.
    if (opening.price.videos == 0) video->m = video->l;
    Enter();

    const Stock before = Stock::Now();
    if (*opening.card) m_Game.Tap(opening.card);
    DoubleTap(m_Game, opening.button);
    if (opening.asks) DoubleTap(m_Game, MESSAGE_YES);
    // Both conditions are needed. Before the opening starts IsOpening() may already be false, and
    // once rewards are set the reveal may still be running.
    m_Game.WaitUntil([this] { return !m_Box->LastRewards().empty() && !m_Box->IsOpening(); }, "the reveal",
                     OPENING_SECONDS);
    // Leaves time for a second opening, set off by the second tap, to show in the counters and the
    // report.
    m_Game.Wait(1);
    // With 3 normal boxes, a price of 1 and a reward of 5 gems, this expects 2 boxes and 5 gems
    // more than before. A double payment would leave 1 box.
    const Stock paid = before - opening.price + Stock::Of(m_Box->LastRewards());
    EXPECT_EQ(Stock::Now(), paid);
    EXPECT_EQ(Reported(), 1);
    EXPECT_FALSE(m_Game.IsShown("PopupBox.Blocker"));

    m_Game.Restart();
    WaitUntilSettled(m_Game);
    // Compared before the menu is entered again, so the figures are those that the restarted game
    // loaded.
    EXPECT_EQ(Stock::Now(), paid);
    Enter();
    // Gives an opening that was wrongly carried over the restart time to begin before the next two
    // checks.
    m_Game.Wait(1);
    EXPECT_FALSE(m_Box->IsOpening());
    EXPECT_EQ(Reported(), 1);
}

// Owned and paid rows share the Open button, so the seed sets the price: with "nb" 3 a box is
// taken, with "nb" 0 and "cc" 120 gems are. LegendOwned also holds 25 keys, which shows that an
// owned box goes before keys.
INSTANTIATE_TEST_SUITE_P(, BoxOpenings,
                         testing::Values(Opening{"NormalOwned",
                                                 R"({"nb": 3, "cc": 0})",
                                                 "NormalCard/Picture",
                                                 "PanelNormal/Choices/Open",
                                                 false,
                                                 {.normal = 1},
                                                 "open_box"},
                                         Opening{"NormalForGems",
                                                 R"({"nb": 0, "cc": 120})",
                                                 "NormalCard/Picture",
                                                 "PanelNormal/Choices/Open",
                                                 false,
                                                 {.gems = PopupBox::NORMAL_BOX_GEMS},
                                                 "open_box"},
                                         Opening{"NormalForAVideo",
                                                 R"({"nb": 0, "cc": 0})",
                                                 "",
                                                 "NormalCard/Info/Free/Watch",
                                                 false,
                                                 {.videos = -1},
                                                 "open_box"},
                                         Opening{"TenNormalOwned",
                                                 R"({"nb": 12})",
                                                 "NormalCard/Picture",
                                                 "PanelNormal/Choices/Own10",
                                                 false,
                                                 {.normal = PopupBox::BOXES_AT_ONCE},
                                                 "open_box_x10"},
                                         Opening{"TenNormalForGems",
                                                 R"({"nb": 0, "cc": 1000})",
                                                 "NormalCard/Picture",
                                                 "PanelNormal/Choices/Gem10",
                                                 true,
                                                 {.gems = PopupBox::NORMAL_X10_GEMS},
                                                 "open_box_x10"},
                                         Opening{"EpicOwned",
                                                 R"({"eb": 2, "cc": 0})",
                                                 "EpicCard/Picture",
                                                 "PanelEpic/Choices/Open",
                                                 false,
                                                 {.epic = 1},
                                                 "open_box"},
                                         Opening{"EpicForGems",
                                                 R"({"eb": 0, "cc": 700})",
                                                 "EpicCard/Picture",
                                                 "PanelEpic/Choices/Open",
                                                 false,
                                                 {.gems = PopupBox::EPIC_BOX_GEMS},
                                                 "open_box"},
                                         Opening{"TenEpicOwned",
                                                 R"({"eb": 11})",
                                                 "EpicCard/Picture",
                                                 "PanelEpic/Choices/Own10",
                                                 false,
                                                 {.epic = PopupBox::BOXES_AT_ONCE},
                                                 "open_box_x10"},
                                         Opening{"TenEpicForGems",
                                                 R"({"eb": 0, "cc": 3000})",
                                                 "EpicCard/Picture",
                                                 "PanelEpic/Choices/Gem10",
                                                 true,
                                                 {.gems = PopupBox::EPIC_X10_GEMS},
                                                 "open_box_x10"},
                                         Opening{"LegendOwned",
                                                 R"({"lb": 2, "lbk": 25})",
                                                 "LegendCard/Info/Open",
                                                 "PanelLegend/Choices/Open",
                                                 false,
                                                 {.legend = 1},
                                                 "open_box"},
                                         Opening{"LegendForKeys",
                                                 R"({"lb": 0, "lbk": 25})",
                                                 "LegendCard/Info/Open",
                                                 "PanelLegend/Choices/Open",
                                                 false,
                                                 {.keys = GameData::LEGEND_BOX_KEY_PRICE},
                                                 "open_box"}),
                         [](const auto& info) { return std::string(info.param.name); });

// After the first, a victory's box costs a video and one of the day's five boxes.
TEST(WinBox, AVideoAfterAVictoryOpensOneBoxForOneOfTheDaysBoxes) {
    Harness game;
    SeedFixtureProfile(game, "midgame");
    game.Start();
    WaitUntilSettled(game);
    StartBattle(game, {.number = 2});
    // Wins by a direct call, so no fight has to be played out.
    IngameManager::Instance()->WinLevel();
    game.WaitUntil([] { return IsOnTop(UIID::POPUP_WIN_LEVEL); }, "the victory");
    const int dailyBoxes = Profile()->GetRemainingWinningBox();
    // Taken once the victory is on top, so that what the win had paid by then is not mistaken for
    // the box's reward.
    const Stock before = Stock::Now();

    game.Tap("PopupWinLevel.m_ButtonAdsWinBox");
    DoubleTap(game, "PopupOfferVideo/Window/Watch");
    const Ref<PopupBox> box = ScreenOf<PopupBox>(UIID::POPUP_BOX);
    game.WaitUntil([&] { return !box->LastRewards().empty() && !box->IsOpening(); }, "the reveal", OPENING_SECONDS);
    // The courier still brings in what lies on the floor of the won room.
    const auto isPaid = [paid = before + Stock::Of(box->LastRewards())] {
        Stock now = Stock::Now();
        // Gold has just a lower limit, as more may still arrive. It is then set equal, so the
        // comparison covers the other counters: with 100 expected and 130 found, both steps pass.
        // The videos counter must be unchanged, as it belongs to the normal box's free video.
        EXPECT_GE(now.gold, paid.gold);
        now.gold = paid.gold;
        return now == paid;
    };
    EXPECT_TRUE(isPaid());
    EXPECT_EQ(Profile()->GetRemainingWinningBox(), dailyBoxes - 1);
    EXPECT_EQ(CountLines(game.ReadFile("analytics.jsonl"), R"("box_type":"VIDEO")"), 1);

    // The second tap may reach the victory screen beneath. The checks that follow show that it
    // neither opens nor charges for another box.
    DoubleTap(game, "PopupBox.m_BackPanelVideo");
    game.WaitUntil([] { return IsOnTop(UIID::POPUP_WIN_LEVEL); }, "the victory again");
    EXPECT_FALSE(game.WaitFor("PopupWinLevel.m_ButtonAdsWinBox").enabled);
    EXPECT_TRUE(isPaid());

    game.Restart();
    WaitUntilSettled(game);
    EXPECT_TRUE(isPaid());
    EXPECT_EQ(Profile()->GetRemainingWinningBox(), dailyBoxes - 1);
}

}  // namespace
}  // namespace qv
