/*
 * Each suite parameter names both a fuzz target and a folder of input files; every file there is
 * fed to that target, which must not throw and must expect each fault that was captured.
 */
#include <fstream>
#include <set>

#include "fuzz/FuzzTargets.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace qv {
namespace {

class FuzzCases : public testing::TestWithParam<std::string> {};

// The fuzzers' seeds, and every input that one of them has found fault with.
TEST_P(FuzzCases, AreHandled) {
    using Listing = std::filesystem::directory_iterator;
    // The set sorts the paths, as a directory iterator promises no order. An empty folder fails
    // below rather than passing with nothing tried.
    const std::set<std::filesystem::path> cases(Listing(FixturesFolder() / "fuzz" / GetParam()), Listing());
    ASSERT_FALSE(cases.empty());
    const std::unique_ptr<FuzzTarget> target = FuzzTarget::Named(GetParam());
    for (const std::filesystem::path& path : cases) {
        std::ifstream file(path, std::ios::binary);
        ExpectedFaults faults;
        EXPECT_NO_THROW(target->Feed(std::string(std::istreambuf_iterator<char>(file), {}))) << path;
        for (const std::string& fault : faults.lines) EXPECT_TRUE(target->Expects(fault)) << path << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzCases, testing::Values("profile", "table", "reply", "request"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace qv
