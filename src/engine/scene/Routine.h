#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/Ref.h"

namespace qv {

class RoutineTask;

/// A coroutine that a component starts. It may co_await a Wait, or another Routine to run that to its end.
/// Take parameters by value; a lambda is never a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        Handle caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RoutineTask;
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

/// What a routine waits for.
struct [[nodiscard]] Wait {
    enum class Kind { SECONDS, REAL_SECONDS, END_OF_FRAME, FIXED_STEP, CONDITION };

    Kind kind = Kind::SECONDS;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::CONDITION && condition(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

/// Scaled time; never less than a frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
Wait NextFixedStep();
/// Tested at once, then once a frame.
Wait Until(std::function<bool()> condition);

/// One started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineTask> task) : m_Task(task) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RoutineTask> m_Task;
};

}  // namespace qv
