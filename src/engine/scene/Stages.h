#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace qv {

/// Work that may be cut between frames at places it marks. A coroutine returning `Stages` marks each place with
/// `co_yield Stages::PAUSE` and runs another's stages as part of its own with `co_await`, the other's pauses then
/// being its own. Nothing runs until asked: `Next` runs up to the next pause, `RunToEnd` runs it whole at once, as a
/// plain call would. What escapes a stage that another awaits is thrown inside the awaiting one, at its `co_await`.
class [[nodiscard]] Stages {
public:
    enum Pause { PAUSE };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// The stages that this one is awaiting, until they end.
        Handle inner;
        std::exception_ptr failure;
        bool isPaused = false;

        Stages get_return_object() { return Stages(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Pause) noexcept {
            isPaused = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Stages(Stages&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    Stages& operator=(Stages&& other) noexcept {
        if (this != &other) {
            if (m_Handle) m_Handle.destroy();
            m_Handle = std::exchange(other.m_Handle, nullptr);
        }
        return *this;
    }
    ~Stages() {
        if (m_Handle) m_Handle.destroy();
    }

    /// Runs up to the next pause. False once it has ended; then throws what escaped it.
    bool Next() {
        if (!m_Handle) return false;
        if (RunShare(m_Handle)) return true;
        if (std::exception_ptr failure = std::exchange(m_Handle.promise().failure, nullptr)) {
            std::rethrow_exception(failure);
        }
        return false;
    }
    void RunToEnd() {
        while (Next()) {
        }
    }
    bool IsDone() const { return !m_Handle || m_Handle.done(); }

    bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(Handle outer) const noexcept { outer.promise().inner = m_Handle; }
    void await_resume() const {
        if (!m_Handle) return;
        if (std::exception_ptr failure = std::exchange(m_Handle.promise().failure, nullptr)) {
            std::rethrow_exception(failure);
        }
    }

private:
    explicit Stages(Handle handle) : m_Handle(handle) {}

    /// True when it stopped at a pause, its own or an awaited one's; false once it has ended. Throws nothing.
    static bool RunShare(Handle handle) {
        promise_type& promise = handle.promise();
        while (!handle.done()) {
            if (promise.inner) {
                if (RunShare(promise.inner)) return true;
                promise.inner = nullptr;
            }
            handle.resume();
            if (std::exchange(promise.isPaused, false)) return true;
        }
        return false;
    }

    Handle m_Handle;
};

/// The rest of a component's creation, as stages: run whole at once, or, when a scene change may take frames for it
/// (`Component::MayTakeFrames`), its first share now and one more at each `Next`. It serves the component's
/// `IsBeingMade` and `MakeMore`.
class Making {
public:
    void Begin(bool mayTakeFrames, Stages stages) {
        m_Stages.emplace(std::move(stages));
        if (mayTakeFrames) {
            m_Stages->Next();
        } else {
            m_Stages->RunToEnd();
        }
    }
    bool IsGoingOn() const { return m_Stages && !m_Stages->IsDone(); }
    void Next() { m_Stages->Next(); }

private:
    std::optional<Stages> m_Stages;
};

}  // namespace qv
