#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace qv {

/// How long a manager's node lives.
enum class Lifetime { WHOLE_RUN, SCENE };

/// Gives a manager component its `Instance()`. The manager says in its create hook what becomes of a second copy:
///
///     class Weather final : public Component, public SingleInstance<Weather> {
///         void OnCreate() override {
///             if (!ClaimInstance()) return;
///             ...
///
/// One that is made on first use also declares `static Ref<Weather> Instance() { return InstanceOrCreate("Weather");
/// }`.
template <class T>
class SingleInstance {
public:
    /// Empty before the manager's create hook has run, and after it is destroyed.
    static Ref<T> Instance() { return m_Instance; }
    /// Never makes one.
    static bool HasInstance() { return static_cast<bool>(m_Instance); }

protected:
    /// When a later copy's node goes.
    enum class Removal { AT_ONCE, END_OF_FRAME };

    /// The first copy wins: a later one destroys its whole node and answers false.
    bool ClaimInstance(Lifetime lifetime = Lifetime::WHOLE_RUN, Removal removal = Removal::AT_ONCE) {
        if (!m_Instance || m_Instance.Get() == &Manager()) {
            TakeOverInstance(lifetime);
            return true;
        }
        if (removal == Removal::AT_ONCE) {
            Manager().Self().DestroyNow();
        } else {
            Manager().Self().Destroy();
        }
        return false;
    }

    /// The newest copy takes over; an earlier one runs on, out of reach.
    void TakeOverInstance(Lifetime lifetime = Lifetime::WHOLE_RUN) {
        m_Instance = &Manager();
        if (lifetime == Lifetime::WHOLE_RUN) Manager().Self().MakePersistent();
    }

    static Ref<T> InstanceOrCreate(const char* nodeName) {
        if (!m_Instance) m_Instance = Node::Create(nodeName)->AddComponent<T>();
        return m_Instance;
    }

    static inline Ref<T> m_Instance;

private:
    T& Manager() { return static_cast<T&>(*this); }
};

/// A manager that needs no create hook: its accessor finds it in the scene, or else makes one for the whole run.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        if (_instance) return _instance;
        if (const auto found = Node::FindAll<T>(); !found.empty()) return _instance = found.front();
        const Ref<Node> node = Node::Create("[]");
        node->MakePersistent();
        return _instance = node->AddComponent<T>();
    }

    static void SetInstance(Ref<T> instance) { _instance = instance; }

private:
    static inline Ref<T> _instance;
};

}  // namespace qv
