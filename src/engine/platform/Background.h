#pragma once

#include <cstdint>
#include <deque>
#include <future>

#include "engine/scene/Callback.h"
#include "engine/scene/Engine.h"

namespace qv {

/// Work that would hold up a frame, and reports that must not arrive inside the call that asked for them:
/// `Engine::Get<Background>()`. Reports come on the main thread at the start of a later frame, in the order asked:
/// never in the frame that asked, even when a system that begins its frame earlier asks and the work is done at once,
/// so that a run on a virtual clock does not depend on how fast the machine is.
class Background final : public System {
public:
    /// `work` runs on another thread and must touch nothing of the engine. What it holds is let go there too, once it
    /// has run, so that a large copy handed to it is not freed on the main thread with the report.
    template <class Result>
    void Run(std::function<Result()> work, Callback<Result> report) {
        const auto result = std::make_shared<Result>();
        m_Jobs.push_back({std::async(std::launch::async,
                                     [work = std::move(work), result]() mutable {
                                         const std::function<Result()> running = std::exchange(work, nullptr);
                                         *result = running();
                                     }),
                          [report, result] { report(std::move(*result)); }, m_Frame});
    }

    void Post(Action report) { m_Jobs.push_back({{}, std::move(report), m_Frame}); }

    /// Blocks until all work is done, so that a run on a virtual clock is the same every time.
    void WaitForWork() const;

    void BeginFrame() override;
    void EndFrame() override { ++m_Frame; }

private:
    struct Job {
        std::future<void> work;
        std::function<void()> report;
        /// The frame that asked.
        uint64_t frame = 0;
    };

    std::deque<Job> m_Jobs;
    uint64_t m_Frame = 0;
};

}  // namespace qv
