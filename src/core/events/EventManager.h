#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/Events.h"
#include "core/managers/SingleInstance.h"
#include "engine/scene/Callback.h"

namespace qv {

/// The game's broadcast channel, for the main thread. A listener ends with its owner, which is a component or any other
/// `Object`, and hears the bus while that is inactive too. Without a live bus every call does nothing.
class EventManager final : public Component, public SingleInstance<EventManager> {
public:
    /// `StartListening(Event::UPDATE_GOLD, this, &GoldLabel::Refresh)`, or a lambda in the method's place.
    /// What is registered twice runs twice.
    static void StartListening(std::string_view name, Ref<const Object> owner, std::function<void()> action);
    template <class Owner, class Class, class Result>
    static void StartListening(std::string_view name, Owner* owner, Result (Class::*method)()) {
        Listen(name, {owner, KeyOf(method), [owner, method] { (owner->*method)(); }});
    }

    /// Removes every registration of the owner under that name, or only those of one method.
    static void StopListening(std::string_view name, const Object* owner) { Unlisten(name, owner, ""); }
    template <class Class, class Result>
    static void StopListening(std::string_view name, const Object* owner, Result (Class::*method)()) {
        Unlisten(name, owner, KeyOf(method));
    }

    /// Calls the name's listeners as they stand now, in order. One that fails is logged and ends the firing.
    static void TriggerEvent(std::string_view name);
    /// Runs the action at the bus's next update.
    static void AddEventNextFrame(Action action);

    /// The listeners whose owners live, by event name. A listener ends with its owner, so one that a scene leaves
    /// behind on a longer-lived owner shows here as a count that grows with each visit.
    static std::map<std::string, int, std::less<>> LiveListeners();

    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Listener {
        Ref<const Object> owner;
        std::string methodKey;
        std::function<void()> action;
    };

    // Pointers to methods of different classes have no common type, so their bytes stand in for them.
    template <class Method>
    static std::string KeyOf(Method method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }
    static void Listen(std::string_view name, Listener listener);
    static void Unlisten(std::string_view name, const Object* owner, const std::string& methodKey);

    std::map<std::string, std::vector<std::shared_ptr<const Listener>>, std::less<>> eventDictionary;
    std::deque<Action> eventStack;
};

}  // namespace qv
