#pragma once

#include "core/events/EventManager.h"
#include "engine/platform/Clock.h"
#include "support/EngineTest.h"

namespace qv {

/// A bare engine with the event bus, on a Wednesday morning in Greenwich.
class CoreTest : public EngineTest {
protected:
    CoreTest() {
        Engine::Get<Clock>().SetUtcOffset(0);
        Engine::Get<Clock>().SetUtcNow(DateTime(2026, 3, 4, 10));
        Add<EventManager>();
    }

    template <class T>
    static Ref<T> Add() {
        return Node::Create("Fixture")->AddComponent<T>();
    }

    /// Appends a letter to `m_Heard` at each firing.
    void Hear(std::string_view event, char letter) {
        EventManager::StartListening(event, &m_Owner, [this, letter] { m_Heard += letter; });
    }

    Object m_Owner;
    std::string m_Heard;
};

}  // namespace qv
