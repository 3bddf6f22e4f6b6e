/*
 * Hands out reports strictly in the order of the queue, so an unfinished job holds back those
 * behind it.
 */
#include "engine/platform/Background.h"

#include <chrono>

namespace qv {

void Background::WaitForWork() const {
    for (const Job& job : m_Jobs) {
        // A posted report has no future to wait for. Reports stay queued for `BeginFrame`.
        if (job.work.valid()) job.work.wait();
    }
}

void Background::BeginFrame() {
    // What a report asks for belongs to the next frame.
    for (std::size_t due = m_Jobs.size(); due > 0; --due) {
        if (m_Jobs.front().frame == m_Frame) return;
        const std::future<void>& next = m_Jobs.front().work;
        if (next.valid() && next.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;

        // Taken off the queue before it reports, since a report may queue more.
        Job job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        Guarded("background work", nullptr, [&job] {
            // Rethrows what the work threw, which skips the report.
            if (job.work.valid()) job.work.get();
            job.report();
        });
    }
}

}  // namespace qv
