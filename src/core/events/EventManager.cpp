/*
 * Keeps listeners by event name and a queue of deferred actions, both in the one live instance
 * that the static calls reach. Registering and removing edit a name's list, and firing runs it at
 * once within the call. Queued actions wait for the bus's own update.
 */
#include "core/events/EventManager.h"

namespace qv {

REGISTER_COMPONENT(EventManager);

void EventManager::OnCreate() {
    ClaimInstance();
}

void EventManager::OnUpdate() {
    while (!eventStack.empty()) {
        const Action action = std::move(eventStack.front());
        // Leaves the queue before it runs, so an action that throws is not met again, and one that
        // adds to the queue does not disturb it.
        eventStack.pop_front();
        action();
    }
}

void EventManager::StartListening(std::string_view name, Ref<const Object> owner, std::function<void()> action) {
    Listen(name, {owner, "", std::move(action)});
}

void EventManager::Listen(std::string_view name, Listener listener) {
    if (!m_Instance) return;
    auto& listeners = m_Instance->eventDictionary[std::string(name)];
    // Each registration also clears this name's entries whose owners are gone, which keeps the
    // list from filling with dead ones.
    std::erase_if(listeners, [](const auto& old) { return !old->owner; });
    listeners.push_back(std::make_shared<const Listener>(std::move(listener)));
}

void EventManager::Unlisten(std::string_view name, const Object* owner, const std::string& methodKey) {
    if (!m_Instance) return;
    const auto found = m_Instance->eventDictionary.find(name);
    if (found == m_Instance->eventDictionary.end()) return;
    std::erase_if(found->second, [&](const auto& listener) {
        // An owner that is being destroyed already reads as empty.
        if (!listener->owner) return true;
        // An empty `methodKey` matches all of the owner's entries, including lambdas, which are
        // stored with an empty key.
        return listener->owner.Get() == owner && (methodKey.empty() || listener->methodKey == methodKey);
    });
}

void EventManager::TriggerEvent(std::string_view name) {
    if (!m_Instance) return;
    const auto found = m_Instance->eventDictionary.find(name);
    if (found == m_Instance->eventDictionary.end()) return;
    // Goes through a copy, so listeners may register or remove others while it runs. One removed
    // during the pass is still called if its owner lives.
    for (const auto& listener : std::vector(found->second)) {
        if (!listener->owner) continue;
        try {
            listener->action();
        } catch (...) {
            ReportFault("an event listener", listener->owner.Get());
            return;
        }
    }
}

void EventManager::AddEventNextFrame(Action action) {
    if (m_Instance) m_Instance->eventStack.push_back(std::move(action));
}

std::map<std::string, int, std::less<>> EventManager::LiveListeners() {
    std::map<std::string, int, std::less<>> counts;
    if (!m_Instance) return counts;
    for (const auto& [name, listeners] : m_Instance->eventDictionary) {
        const auto live = std::ranges::count_if(listeners, [](const auto& listener) { return !!listener->owner; });
        if (live > 0) counts[name] = static_cast<int>(live);
    }
    return counts;
}

}  // namespace qv
