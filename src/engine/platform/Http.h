#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/platform/HttpMessage.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Routine.h"

namespace qv {

class HttpWorker;

/// A request under way, for a routine to wait on.
class [[nodiscard]] PendingResponse {
public:
    explicit PendingResponse(std::shared_ptr<std::optional<HttpResponse>> response) : m_Response(std::move(response)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const {
        Until([response = m_Response] { return response->has_value(); }).await_suspend(waiting);
    }
    HttpResponse await_resume() const { return std::move(**m_Response); }

private:
    std::shared_ptr<std::optional<HttpResponse>> m_Response;
};

/// Web requests that never hold up a frame: `Engine::Get<Http>()`. Answers arrive at the start of a later frame.
class Http final : public System {
public:
    Http();
    ~Http() override;

    void Send(HttpRequest request, Callback<const HttpResponse&> onAnswer);
    /// In a routine: `const HttpResponse response = co_await Engine::Get<Http>().Fetch({.url = address});`
    PendingResponse Fetch(HttpRequest request);

    /// For a caller that runs frames faster than real time: blocks for at most `seconds` while a request is in flight,
    /// so that its frames do not outrun the request's time-out.
    void WaitForAnswers(double seconds);

    void BeginFrame() override;

private:
    struct InFlight {
        std::function<void(HttpResponse)> deliver;
        std::chrono::steady_clock::time_point worthWaitingUntil;
    };

    void Start(HttpRequest request, std::function<void(HttpResponse)> deliver);

    std::unique_ptr<HttpWorker> m_Worker;
    std::map<std::uint64_t, InFlight> m_InFlight;
};

}  // namespace qv
