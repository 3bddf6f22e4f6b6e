#include "drive/Monkey.h"

#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

constexpr int ACTIONS = 1200;

class MonkeyOn : public testing::TestWithParam<std::string> {};

// quorvane-soak runs the same for as long as is wanted.
TEST_P(MonkeyOn, BreaksNothing) {
    Harness game;
    if (GetParam() != "newcomer") SeedFixtureProfile(game, GetParam());
    game.Start();
    Monkey monkey(game, 1);
    for (int action = 0; action < ACTIONS && !HasFailure(); ++action) monkey.Act();
}

INSTANTIATE_TEST_SUITE_P(, MonkeyOn, testing::Values("newcomer", "midgame", "veteran"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace qv
