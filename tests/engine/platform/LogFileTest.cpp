#include "engine/platform/LogFile.h"

#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "support/SmallDisk.h"

namespace qv {
namespace {

using testing::HasSubstr;

// What is logged as the disk fills up is what the player's report most needs.
TEST(LogFile, ADiskThatFillsUpStillTakesTheNextLines) {
    if (const auto reason = WhyNoSmallDisk()) GTEST_SKIP() << *reason;
    SmallDisk disk;
    const std::string path = disk / "game.log";
    {
        const LogFile log(path);
        Log::Info("The game starts");
        disk.SetFull(true);
        for (int line = 0; line < 100; ++line) Log::Error("The latest progress could not be saved: line {}", line);
    }
    const std::string text = Files::Read(path).value();
    EXPECT_THAT(text, HasSubstr("The game starts"));
    EXPECT_THAT(text, HasSubstr("could not be saved: line 99"));
}

}  // namespace
}  // namespace qv
