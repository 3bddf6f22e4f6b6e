#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace qv {

/// One started routine, with the routines that it is waiting in.
class RoutineTask final : public Object {
public:
    RoutineTask(Component& owner, Routine routine);

    bool IsRunning() const;
    void Stop() { m_IsStopped = true; }
    void Suspend(Routine::Handle waiting, const Wait& wait);
    Wait::Kind WaitKind() const { return m_Wait.kind; }
    bool IsDue() const;
    void Resume();

private:
    Ref<Component> m_Owner;
    uint32_t m_OwnerEpoch;
    Routine m_Outermost;
    Routine::Handle m_Innermost;
    Wait m_Wait;
    double m_DueAt = 0;
    int64_t m_SuspendedInFrame = 0;
    bool m_IsStopped = false;
};

/// Resumes routines in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);

    void RunFrame();
    /// Resumes those that wait for exactly this moment.
    void Run(Wait::Kind moment);
    /// Never from inside a routine.
    void FreeEnded();

private:
    template <class Test>
    void ResumeWhere(Test test);

    std::vector<std::unique_ptr<RoutineTask>> m_Tasks;
};

}  // namespace qv
