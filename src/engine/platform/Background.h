#pragma once

#include <deque>
#include <future>

#include "engine/scene/Callback.h"
#include "engine/scene/Engine.h"

namespace qv {

/// Work that would hold up a frame, and reports that must not arrive inside the call that asked for them:
/// `Engine::Get<Background>()`. Reports come on the main thread at the start of a later frame, in the order asked.
class Background final : public System {
public:
    /// `work` runs on another thread and must touch nothing of the engine.
    template <class Result>
    void Run(std::function<Result()> work, Callback<Result> report) {
        const auto result = std::make_shared<Result>();
        m_Jobs.push_back({std::async(std::launch::async, [work, result] { *result = work(); }),
                          [report, result] { report(std::move(*result)); }});
    }

    void Post(Action report) { m_Jobs.push_back({{}, std::move(report)}); }

    /// Blocks until all work is done, so that a run on a virtual clock is the same every time.
    void WaitForWork() const;

    void BeginFrame() override;

private:
    struct Job {
        std::future<void> work;
        std::function<void()> report;
    };

    std::deque<Job> m_Jobs;
};

}  // namespace qv
