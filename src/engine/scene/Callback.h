#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

namespace qv {

/// Logs the exception being handled as a fault, with the path of `where` if it is a node or component.
void ReportFault(const char* during, const Object* where);

/// Runs `work`; what it throws is logged as a fault and goes no further. False when it threw.
template <class Work>
bool Guarded(const char* during, const Object* where, Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        ReportFault(during, where);
        return false;
    }
}

/// A function that ends with its owner: `{this, [this] { Refresh(); }}`. Calling an empty or ended one
/// does nothing. It may be replaced or destroyed by its own call.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Ref<const Object> owner, Function function) : m_Owner(owner), m_Function(std::move(function)) {}

    explicit operator bool() const { return m_Owner && m_Function; }
    const Object* Owner() const { return m_Owner.Get(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const Ref<const Object> owner = m_Owner;
        try {
            // Its own copies of the values are handed on, not copied once more: a report may carry a whole profile.
            Function{m_Function}(std::forward<Args>(args)...);
        } catch (...) {
            ReportFault("a callback", owner.Get());
        }
    }

private:
    Ref<const Object> m_Owner;
    Function m_Function;
};

using Action = Callback<>;

/// Ordered listeners. A call delivers to the list as it stood, less those whose owner has ended.
template <class... Args>
class Signal {
public:
    void Add(Ref<const Object> owner, std::function<void(Args...)> listener) { Add({owner, std::move(listener)}); }
    void Add(Callback<Args...> listener) {
        std::erase_if(m_Listeners, [](const auto& old) { return !old; });
        m_Listeners.push_back(std::move(listener));
    }
    void Remove(const Object* owner) {
        std::erase_if(m_Listeners, [owner](const auto& listener) { return listener.Owner() == owner; });
    }
    void Clear() { m_Listeners.clear(); }

    int Count() const {
        int living = 0;
        for (const auto& listener : m_Listeners) living += listener ? 1 : 0;
        return living;
    }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(m_Listeners)) listener(args...);
    }

private:
    std::vector<Callback<Args...>> m_Listeners;
};

}  // namespace qv
