/*
 * Keeps the requests in flight in a table under the worker's tickets, and hands over their answers
 * from `BeginFrame`, on its caller's thread. `Send` and `Fetch` share `Start` and differ only in
 * what takes the answer: a callback, or a slot that the waiting routine polls. The worker is made
 * for the first request.
 */
#include "engine/platform/Http.h"

#include <algorithm>

#include "engine/platform/HttpWorker.h"

namespace qv {
namespace {

/// How long a request without a time-out may hold up a caller that waits for answers.
constexpr double PATIENCE_SECONDS = 5;
/// The worker notices a time-out a moment after it has passed.
constexpr double TIMEOUT_MARGIN_SECONDS = 1;

std::chrono::steady_clock::time_point SecondsFromNow(double seconds) {
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace

Http::Http() = default;

// Defined here because destroying the `unique_ptr` needs the complete `HttpWorker`, which the
// header only declares.
Http::~Http() = default;

void Http::Send(HttpRequest request, Callback<const HttpResponse&> onAnswer) {
    Start(std::move(request), std::move(onAnswer));
}

PendingResponse Http::Fetch(HttpRequest request) {
    const auto slot = std::make_shared<std::optional<HttpResponse>>();
    Start(std::move(request), [slot](HttpResponse response) { *slot = std::move(response); });
    return PendingResponse(slot);
}

void Http::WaitForAnswers(double seconds) {
    if (m_InFlight.empty()) return;
    const auto deadline = SecondsFromNow(seconds);
    // The requests are waited for in turn but share one deadline, so the whole loop keeps to
    // `seconds`.
    for (const auto& [ticket, request] : m_InFlight) {
        m_Worker->WaitFor(ticket, std::min(deadline, request.worthWaitingUntil));
    }
}

void Http::BeginFrame() {
    if (m_InFlight.empty()) return;
    for (auto& [ticket, response] : m_Worker->TakeFinished()) {
        // The entry leaves the table before its callback runs, so the callback can start another
        // request.
        m_InFlight.extract(ticket).mapped().deliver(std::move(response));
    }
}

void Http::Start(HttpRequest request, std::function<void(HttpResponse)> deliver) {
    if (!m_Worker) m_Worker = std::make_unique<HttpWorker>();
    const double patience = request.timeout > 0 ? request.timeout + TIMEOUT_MARGIN_SECONDS : PATIENCE_SECONDS;
    m_InFlight[m_Worker->Start(std::move(request))] = {std::move(deliver), SecondsFromNow(patience)};
}

}  // namespace qv
