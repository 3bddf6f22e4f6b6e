#include "engine/platform/Background.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "support/EngineTest.h"

namespace qv {
namespace {

using testing::ElementsAre;

/// Begins its frame before the background does, and on its second frame asks for a report and for work that is done
/// before the background looks, as a scene that arrives at the start of a frame may.
class EarlyAsker final : public System {
public:
    void BeginFrame() override {
        if (++m_Frame != 2) return;
        Engine::Get<Background>().Post({&m_Owner, [this] { heard.push_back("posted in 2, heard in " + Frame()); }});
        std::atomic<bool> isDone = false;
        Engine::Get<Background>().Run<int>(
            [&isDone] {
                isDone = true;
                return 0;
            },
            {&m_Owner, [this](int) { heard.push_back("run in 2, heard in " + Frame()); }});
        while (!isDone) {
        }
        Engine::Get<Background>().WaitForWork();
    }

    std::vector<std::string> heard;

private:
    std::string Frame() const { return std::to_string(m_Frame); }

    Object m_Owner;
    int m_Frame = 0;
};

class BackgroundTest : public EngineTest {};

// However fast the work, its report waits for the frame after the one that asked for it.
TEST_F(BackgroundTest, AReportNeverComesInTheFrameThatAskedForIt) {
    EarlyAsker& asker = Engine::Install<EarlyAsker>();
    Engine::Get<Background>();
    Step(3);
    EXPECT_THAT(asker.heard, ElementsAre("posted in 2, heard in 3", "run in 2, heard in 3"));
}

/// Notes the thread that lets it go.
struct Tracer {
    explicit Tracer(std::shared_ptr<std::thread::id> freedOn) : freedOn(std::move(freedOn)) {}
    ~Tracer() { *freedOn = std::this_thread::get_id(); }
    std::shared_ptr<std::thread::id> freedOn;
};

// A large copy handed to the work would otherwise be freed on the main thread, in the frame of its report.
TEST_F(BackgroundTest, WhatTheWorkHoldsIsLetGoOnItsOwnThread) {
    Object owner;
    const auto freedOn = std::make_shared<std::thread::id>();
    bool isHeard = false;
    {
        auto held = std::make_shared<Tracer>(freedOn);
        std::function<int()> work = [held = std::move(held)] { return 1; };
        Engine::Get<Background>().Run<int>(std::move(work), {&owner, [&isHeard](int) { isHeard = true; }});
    }
    Engine::Get<Background>().WaitForWork();
    Step(2);
    ASSERT_TRUE(isHeard);
    EXPECT_NE(*freedOn, std::thread::id());
    EXPECT_NE(*freedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace qv
