#pragma once

#include <type_traits>

namespace qv {

struct Telegram;

/// One behaviour of an actor. A state is shared by all actors of its kind, so all that varies lives in the owner.
template <class T>
class State {
public:
    virtual void Enter(T& /*owner*/) const {}
    virtual void Execute(T& /*owner*/) const {}
    virtual void Exit(T& /*owner*/) const {}
    /// True when the state has handled the telegram.
    virtual bool OnMessage(T& /*owner*/, const Telegram& /*telegram*/) const { return false; }

protected:
    ~State() = default;
};

/// Gives a hand-written state its one shared object: `class Patrol final : public SharedState<Patrol, Guard>`.
template <class Self, class T>
class SharedState : public State<T> {
public:
    static const State<T>* Instance() {
        static const Self state{};
        return &state;
    }

protected:
    ~SharedState() = default;
};

/// A state that only calls public hooks of its owner; `nullptr` stands for no hook. One line declares one:
///
///     using GuardIdleState = ForwardingState<Guard, &Guard::OnIdleStart, &Guard::OnIdleExecute, &Guard::OnIdleExit>;
///     m_StateMachine.ChangeState(GuardIdleState::Instance());
///
/// Two states with the same three hooks are the same state.
template <class T, auto OnEnter, auto OnExecute = nullptr, auto OnExit = nullptr>
class ForwardingState final : public SharedState<ForwardingState<T, OnEnter, OnExecute, OnExit>, T> {
public:
    void Enter(T& owner) const override { Call<OnEnter>(owner); }
    void Execute(T& owner) const override { Call<OnExecute>(owner); }
    void Exit(T& owner) const override { Call<OnExit>(owner); }

private:
    template <auto Hook>
    static void Call([[maybe_unused]] T& owner) {
        if constexpr (!std::is_null_pointer_v<decltype(Hook)>) (owner.*Hook)();
    }
};

}  // namespace qv
