#pragma once

#include <initializer_list>

#include "core/states/State.h"

namespace qv {

/// Whether the game holds every state machine still.
bool AreStateMachinesPaused();

/// An actor's behaviour, kept as a member of the actor: `StateMachine<Guard> m_StateMachine{*this};`. Each frame runs
/// the global state, the current one and the control state.
template <class T>
class StateMachine {
public:
    using StatePointer = const State<T>*;

    explicit StateMachine(T& owner) : m_Owner(owner) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// The setters call none of the state's operations.
    void SetCurrentState(StatePointer state) { m_CurrentState = state; }
    void SetPreviousState(StatePointer state) { m_PreviousState = state; }
    void SetControlState(StatePointer state) { m_ControlState = state; }
    void SetGlobalState(StatePointer state) { m_GlobalState = state; }

    StatePointer CurrentState() const { return m_CurrentState; }
    StatePointer PreviousState() const { return m_PreviousState; }
    StatePointer ControlState() const { return m_ControlState; }
    StatePointer GlobalState() const { return m_GlobalState; }
    StatePointer NextState() const { return m_NextState; }
    bool isInState(StatePointer state) const { return m_CurrentState == state; }

    void Update() {
        if (AreStateMachinesPaused()) return;
        if (m_GlobalState) m_GlobalState->Execute(m_Owner);
        if (m_CurrentState) m_CurrentState->Execute(m_Owner);
        if (m_ControlState) m_ControlState->Execute(m_Owner);
    }

    /// Changing to the current state leaves it and enters it again.
    void ChangeState(StatePointer state) {
        m_PreviousState = m_CurrentState;
        if (m_CurrentState) m_CurrentState->Exit(m_Owner);
        m_CurrentState = state;
        if (state) state->Enter(m_Owner);
    }

    void RevertToPreviousState() { ChangeState(m_PreviousState); }

    bool HandleMessage(const Telegram& telegram) {
        for (StatePointer state : {m_ControlState, m_CurrentState, m_GlobalState}) {
            if (state && state->OnMessage(m_Owner, telegram)) return true;
        }
        return false;
    }

private:
    T& m_Owner;
    StatePointer m_CurrentState = nullptr;
    StatePointer m_PreviousState = nullptr;
    StatePointer m_ControlState = nullptr;
    StatePointer m_GlobalState = nullptr;
    StatePointer m_NextState = nullptr;
};

}  // namespace qv
