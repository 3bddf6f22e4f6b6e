/*
 * Checks the helpers for text, numbers, chance, colour, angles and walkable ground, mostly by
 * fixed inputs with the results written out. The random ones are drawn many times and judged by
 * the set or range of their results. Many rows are edge cases: unreadable text, negative times,
 * empty tables and limits that contradict each other. The Chance and Destinations tests use the
 * engine fixture, the others plain functions.
 */
#include "core/utility/Utilss.h"

#include <set>

#include "CoreTest.h"
#include "core/collections/ChanceTable.h"
#include "core/collections/OrderedMap.h"
#include "core/kinds/ItemType.h"
#include "core/text/Format.h"

namespace qv {
namespace {

using namespace Utilss;

TEST(Format, FillsPlaceholdersWithShortNumbers) {
    // Doubled braces stand for literal ones, and a placeholder without an argument, here {2},
    // stays as written.
    EXPECT_EQ(Format("+{0}% for {1} {{{0}}} {2}", 0.3f, "Ada"), "+0.3% for Ada {0.3} {2}");
    EXPECT_EQ(Format("{0} {1} {2} {", 25.f, 1e-5, -7), "25 1E-05 -7 {");
}

TEST(NumberText, ReadsWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("1.5e1"), 15.f);
    // A fraction, trailing letters, two signs or a number too large for an int all give no value,
    // rather than the part that could be read.
    for (const char* text : {"", "1.5", "12x", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(OrderedMap, KeepsTheOrderOfAdditionThroughCopiesAndRemovals) {
    OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
    EXPECT_FALSE(map.Add(9, 'x'));
    OrderedMap<int, char> copy = map;
    copy.Remove(1);
    // Key 1 was removed, so it comes back at the end and not in its old place. `map` is unaffected
    // by changes to its copy.
    copy[1] = 'd';
    EXPECT_EQ(map.Values(), (std::vector{'a', 'b', 'c'}));
    EXPECT_EQ(copy.Values(), (std::vector{'a', 'c', 'd'}));
}

using Chance = CoreTest;

TEST_F(Chance, TablesCoverConsecutiveRanges) {
    ChanceTable<char> table;
    EXPECT_EQ(table.GetRandomItem(), 0);
    // Weights for the same outcome add up, so A has 2 + 3 = 5; zero and negative weights are
    // ignored, so B stays at 3. The total is 10, and numbers 0 to 9 cover A, B and C in the order
    // of their first addition.
    for (const auto& [outcome, weight] : {std::pair{'A', 2}, {'B', 3}, {'X', 0}, {'C', 2}, {'A', 3}, {'B', -2}})
        table.AddItem(outcome, weight);

    std::string outcomes;
    for (int no = 0; no < table.total; ++no) outcomes += table.GetItem(no);
    EXPECT_EQ(outcomes, "AAAAABBBCC");
    EXPECT_EQ(table.GetItem(table.total), 0);

    table.RemoveItem('A');
    // Without A the total is 5, of which B holds 3.
    EXPECT_EQ(table.GetPercentage('B'), 60);
    std::set<char> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(table.GetRandomItem());
    EXPECT_EQ(drawn, (std::set{'B', 'C'}));
}

TEST_F(Chance, ShufflesReachEveryOrder) {
    std::set<std::vector<int>> orders;
    // With six equally likely orders, the chance that 100 shuffles miss one is below one in a
    // million.
    for (int i = 0; i < 100; ++i) {
        std::vector list{1, 2, 3};
        Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THROW(RandomValues(OrderedMap<int, int>())(), std::out_of_range);
}

TEST(Utilss, WritesTimes) {
    struct Case {
        double seconds;
        const char* texts;
    };
    // Fractions are cut off, not rounded, and negative times show as zero. 90061 seconds are 25
    // hours, 1 minute and 1 second: the clock forms keep counting hours or minutes, 1501 of them,
    // while the two cool-down forms split off a day.
    for (const auto [seconds, texts] : {Case{59.9, "00:00:59 00:00 00:59 0:59 00H:00M:59S 00:00:59"},
                                        {3725, "01:02:05 01:02 62:05 62:05 01H:02M:05S 01:02:05"},
                                        {90'061, "25:01:01 25:01 1501:01 1501:01 1D:01H:01M:01S 1:01:01:01"},
                                        {-5, "00:00:00 00:00 00:00 0:00 00H:00M:00S 00:00:00"}}) {
        EXPECT_EQ(Format("{0} {1} {2} {3} {4} {5}", GetTimeStringFromSecond(seconds), GetTimeStringFromSecond2(seconds),
                         GetTimeStringFromSecond3(seconds), GetTimeString(ToInt(seconds)), GetTextCoolDown(seconds),
                         GetTextCoolDown2(seconds)),
                  texts);
    }
}

TEST(Utilss, ReadsColoursAndEnumerations) {
    EXPECT_EQ(GetColor("#FF000080"), Color::Hex(0xFF0000, 128 / 255.f));
    // Three digits are doubled one by one, and eight end with the alpha, here 0x80 = 128. Text
    // that is no colour gives fully transparent black, whereas an unknown enumerator throws.
    EXPECT_EQ(GetColor("#0af"), Color::Hex(0x00AAFF));
    EXPECT_EQ(GetColor("Orange"), Color::Hex(0xFFA500));
    for (const char* text : {"", "#", "#12345", "#GG0000", "gloomy"})
        EXPECT_EQ(GetColor(text), Color::Hex(0, 0)) << text;
    EXPECT_EQ(ParseEnum<ItemType>("epic_box"), ItemType::EPIC_BOX);
    EXPECT_THROW(ParseEnum<ItemType>("silver"), std::invalid_argument);
}

TEST(Utilss, ConvertsTextsBothWays) {
    // The bytes are UTF-16 with the low byte first, so the emoji takes a surrogate pair, four
    // bytes.
    EXPECT_EQ(GetBytes("é😀"), (std::vector<std::uint8_t>{0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(GetString(GetBytes("é😀")), "é😀");
    EXPECT_EQ(TrimString("«ok»"), "ok");
    EXPECT_EQ(EnCryptMD5("hunters", "key"), "/QDFZzwGzxA=");
    EXPECT_EQ(DeCryptMD5("/QDFZzwGzxA=", "key"), "hunters");
    EXPECT_EQ(DeCryptMD5("not base64", "key"), "");
}

TEST(Utilss, MeasuresAnglesAndCurves) {
    // 360 stays 360, while -360 becomes 0.
    EXPECT_EQ((std::vector{Get360Angle(-30), Get360Angle(725), Get360Angle(360), Get360Angle(-360)}),
              (std::vector<float>{330, 5, 360, 0}));
    // Numbers 3 and 4 lie two steps of 5 on either side of 10.
    EXPECT_EQ(GetShiftedAngle(3, 10, 5), 20);
    EXPECT_EQ(GetShiftedAngle(4, 10, 5), 0);
    // Measured clockwise from the first vector to the second, so swapping them turns 90 into 270.
    EXPECT_NEAR(AngleBetweenVectors({1, 0}, {0, 1}), 270, 1e-3);
    EXPECT_NEAR(AngleBetweenVectors({0, 1}, {1, 0}), 90, 1e-3);
    EXPECT_NEAR(RotateVector(Axis::FORWARD, 90).x, -1, 1e-5);
    // The larger root comes first. Without a real root the list holds the single value 90.
    EXPECT_EQ(SolveQuadratic(1, -3, 2), (std::vector<double>{2, 1}));
    EXPECT_EQ(SolveQuadratic(1, 0, 1), std::vector<double>{90});
    // A quarter circle of radius 100.
    EXPECT_NEAR(bezLength3({Vec3(100, 0, 0), {100, 55.23f, 0}, {55.23f, 100, 0}, {0, 100, 0}}), 157.1, 1);
    // A multiple of ten still belongs to the stretch that it ends.
    EXPECT_EQ((std::vector{GetMilestone(10), GetMilestone(11), GetMilestone(20), GetMilestone(21)}),
              (std::vector{0, 1, 1, 2}));
}

using Destinations = CoreTest;

TEST_F(Destinations, StopAtWallsAndKeepTheirHeight) {
    // The pond covers x from 2 to 4 and the border -10 to -8, both over the full depth of the
    // surface, so there is no way round.
    Make(R"({"NavSurface": {"m_Size": [20, 20]}, "children": {
        "Pond": {"layer": "Water", "position": [3, 0, 0], "solid": [2, 2, 20]},
        "Border": {"layer": "Default", "position": [-9, 0, 0], "solid": [2, 2, 20]}}})");
    Step(2);
    const Vec3 start(0, 0.5f, 0), east(6, 0.5f, 0), west(-12, 0.5f, 0);
    EXPECT_TRUE(IsHitWall(start, east) && IsHitWallTrigger(start, east) && !HasPath(start, east));
    EXPECT_FALSE(IsHitWallTrigger(start, west));
    // Water does not count as the map's border, so the way east comes back whole; the border in
    // the west gives back the start.
    EXPECT_EQ(GetHitMapBorder(start, east), east);
    EXPECT_EQ(GetHitMapBorder(start, west), start);

    for (int i = 0; i < 50; ++i) {
        const Vec3 destination = AIRandomNavmeshLocation(start, 5, 3);
        // The points lie between 3 and 5 away, on the near side of the pond, at the height of the
        // start and not of the ground.
        ASSERT_LE(destination.x, 2);
        ASSERT_EQ(destination.y, start.y);
        ASSERT_NEAR(Distance(start, destination), 4, 1.001);
    }
    // A least distance of 6 cannot be met within 5, so the start itself is returned.
    EXPECT_EQ(AIRandomNavmeshLocation(start, 5, 6), start);
}

}  // namespace
}  // namespace qv
