/*
 * Runs coroutines on behalf of components. The scheduler owns a task for each started routine; the
 * task keeps the outermost coroutine alive and resumes the innermost one, which is where the
 * waiting happens. Start runs a routine to its first wait at once, RunFrame and Run resume those
 * whose wait is over, and FreeEnded drops the ended ones.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Callback.h"
#include "engine/scene/Time.h"
#include "engine/scene/detail/FrameClock.h"
#include "engine/scene/detail/RoutineScheduler.h"

namespace qv {

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    // An awaited routine hands control straight back to its caller; the outermost has none, and
    // control returns to RoutineTask::Resume.
    if (const Handle caller = finished.promise().caller) return caller;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    m_Handle.promise().caller = caller;
    // Passing the task down lets a wait at any depth suspend the same task.
    m_Handle.promise().task = caller.promise().task;
    return m_Handle;
}

void Routine::await_resume() const {
    if (m_Handle.promise().failure) std::rethrow_exception(m_Handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiting) const {
    waiting.promise().task->Suspend(waiting, *this);
}

Wait Seconds(float seconds) {
    return {Wait::Kind::SECONDS, seconds};
}
Wait RealSeconds(float seconds) {
    return {Wait::Kind::REAL_SECONDS, seconds};
}
Wait NextFrame() {
    // Zero seconds still lasts until the next frame, since IsDue refuses a task in the frame in
    // which it was suspended.
    return Seconds(0);
}
Wait EndOfFrame() {
    return {Wait::Kind::END_OF_FRAME};
}
Wait NextFixedStep() {
    return {Wait::Kind::FIXED_STEP};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::CONDITION, 0, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    return m_Task && m_Task->IsRunning();
}

void RoutineHandle::Stop() {
    if (m_Task) m_Task->Stop();
}

RoutineTask::RoutineTask(Component& owner, Routine routine)
    : m_Owner(&owner),
      m_OwnerEpoch(owner.m_RoutineEpoch),
      m_Outermost(std::move(routine)),
      m_Innermost(m_Outermost.m_Handle) {
    m_Innermost.promise().task = this;
}

bool RoutineTask::IsRunning() const {
    // A change of the owner's epoch ends all the tasks started under the old one, without visiting
    // them.
    return !m_IsStopped && m_Owner && m_Owner->m_RoutineEpoch == m_OwnerEpoch;
}

void RoutineTask::Suspend(Routine::Handle waiting, const Wait& wait) {
    m_Innermost = waiting;
    m_Wait = wait;
    m_SuspendedInFrame = Time::Frame();
    m_DueAt = (wait.kind == Wait::Kind::REAL_SECONDS ? Time::UnscaledNow() : Time::Now()) + wait.seconds;
}

bool RoutineTask::IsDue() const {
    if (m_SuspendedInFrame == Time::Frame()) return false;
    switch (m_Wait.kind) {
        case Wait::Kind::SECONDS: return Time::Now() + FrameClock::TOLERANCE >= m_DueAt;
        case Wait::Kind::REAL_SECONDS: return Time::UnscaledNow() + FrameClock::TOLERANCE >= m_DueAt;
        case Wait::Kind::CONDITION: return m_Wait.condition();
        // The end of a frame and the fixed step are not tested by time; Run resumes those waits by
        // their kind.
        default: return false;
    }
}

void RoutineTask::Resume() {
    const Component* owner = m_Owner.Get();
    m_Innermost.resume();
    if (!m_Outermost.m_Handle.done()) return;
    // Ended before the result is read, so a routine that failed is not resumed again.
    Stop();
    Guarded("a routine", owner, [this] { m_Outermost.await_resume(); });
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // Each task has its own allocation, so this reference holds when the routine starts others and
    // the list grows.
    RoutineTask& task = *m_Tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    task.Resume();
    return RoutineHandle(&task);
}

template <class Test>
void RoutineScheduler::ResumeWhere(Test test) {
    // The count is fixed up front: a routine started during the pass has already run to its first
    // wait and is not visited until the next pass.
    for (size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
        RoutineTask& task = *m_Tasks[i];
        try {
            // Tested in this order so that the condition of an ended task is not called.
            if (task.IsRunning() && test(task)) task.Resume();
        } catch (...) {
            task.Stop();
            ReportFault("a routine's condition", nullptr);
        }
    }
}

void RoutineScheduler::RunFrame() {
    ResumeWhere([](const RoutineTask& task) { return task.IsDue(); });
}

void RoutineScheduler::Run(Wait::Kind moment) {
    ResumeWhere([moment](const RoutineTask& task) { return task.WaitKind() == moment; });
}

void RoutineScheduler::FreeEnded() {
    // Kept apart from ResumeWhere, whose indices and references rely on nothing being removed
    // during a pass.
    std::erase_if(m_Tasks, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace qv
