#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

#include "engine/platform/HttpMessage.h"

namespace qv {

/// Carries out web requests side by side on a thread of its own. Ending it abandons those still under way.
class HttpWorker {
public:
    using Ticket = std::uint64_t;

    HttpWorker();
    ~HttpWorker();

    Ticket Start(HttpRequest request);
    std::map<Ticket, HttpResponse> TakeFinished();
    /// Returns early once that request has finished.
    void WaitFor(Ticket ticket, std::chrono::steady_clock::time_point deadline);

private:
    void Run();

    /// libcurl's multi handle.
    void* m_Multi = nullptr;
    Ticket m_LastTicket = 0;

    std::mutex m_Mutex;
    std::condition_variable m_HasFinished;
    std::map<Ticket, HttpRequest> m_Waiting;
    std::map<Ticket, HttpResponse> m_Finished;
    bool m_IsEnding = false;
    std::thread m_Thread;
};

}  // namespace qv
