/*
 * Runs the game through a Harness, a new one for each case, to check what start-up leaves behind:
 * a single set of managers, the keys a player may use and a clock set from the network.
 */
#include <gtest/gtest.h>

#include "core/managers/LoadingStart.h"
#include "core/managers/Managers.h"
#include "core/time/DateTimeManager.h"
#include "drive/Harness.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"

namespace qv {
namespace {

TEST(Boot, ShowsTheVersionAndMakesTheManagersOnce) {
    Harness game;
    game.Start();
    EXPECT_EQ(game.TextOf("LoadingStart.m_TextVersion"), "v" + Device::VersionName());
    game.WaitUntil([] { return Node::FindAll<LoadingStart>().empty(); }, "the boot screen to go");
    EXPECT_FALSE(game.IsShown("FPSMonitor.m_Readout"));
    const auto clock = DateTimeManager::Instance();

    // Going through the boot scenes again must not make a second set: the clock found afterwards
    // has to be the very object held from the first pass.
    Engine::Get<Scenes>().Load(0);
    game.WaitForScene("BootScene");
    game.WaitForScene("InitScene");
    EXPECT_EQ(Node::FindAll<Managers>().size(), 1u);
    EXPECT_EQ(Node::FindAll<DateTimeManager>(), std::vector{clock});
}

TEST(Boot, LeavesTheLetterKeysToADeveloper) {
    for (const bool isDeveloper : {false, true}) {
        Harness game;
        // The settings file is written before the game starts.
        game.WriteFile("settings.json", isDeveloper ? R"({"developer": true})" : "{}");
        game.StartEmpty();
        Engine::Get<Input>().PressKey("W");
        EXPECT_EQ(Engine::Get<Input>().Axes().y, isDeveloper ? 0 : 1);
    }
}

TEST(TrustedClock, TakesTheServersDateAsLocalTimeOnEachReturn) {
    constexpr int SEVEN_HOURS_EAST = 7 * 3600;
    Harness game({.now = DateTime(2020, 9, 15, 17, 20, 30), .utcOffset = SEVEN_HOURS_EAST});
    game.StartEmpty();
    const auto clock = DateTimeManager::Instance();
    // The first answer must be in before the date is spoilt, or its late arrival could pass for
    // the second one.
    game.WaitUntil([&] { return clock->IsConnectedTimeToNetwork; });

    // With 2001 planted, the year 2020 can only come back through a fresh answer after the return.
    clock->m_GoogleDateTime = DateTime(2001, 1, 1);
    game.SetMinimised(true);
    game.SetMinimised(false);
    game.WaitUntil([&] { return DateTimeManager::Now().Year() == 2020; });
    // A date taken without the seven-hour offset would miss by far more than this tolerance.
    EXPECT_NEAR(DateTimeManager::Now() - DateTime::Now(), 0, 1.5);
}

}  // namespace
}  // namespace qv
