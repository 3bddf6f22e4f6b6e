/*
 * Passes events to the analytics service through Send, which turns a standard exception into a
 * message, so that a failed event does not interrupt its caller.
 */
#include "meta/online/analytics/FirebaseAnalyticsManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"

namespace qv {
namespace {

/// Answers the message of a failure.
std::optional<std::string> Send(const std::string& name, const AnalyticsParameters& parameters) {
    try {
        Engine::Get<Analytics>().LogEvent(name, parameters);
    } catch (const std::exception& error) {
        // The text is copied into the returned string here, before the exception that owns it is
        // destroyed.
        return error.what();
    }
    return std::nullopt;
}

}  // namespace

void FirebaseAnalyticsManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // This overload writes the failure to the log; the two for a single value ignore what Send
    // answers.
    if (const auto failure = Send(name, parameters)) Log::Info("EX {}", *failure);
}

void FirebaseAnalyticsManager::LogEvent(const std::string& name, const std::string& parameter, int value) {
    Send(name, {{parameter, value}});
}

void FirebaseAnalyticsManager::LogEvent(const std::string& name, const std::string& parameter, double value) {
    Send(name, {{parameter, value}});
}

void FirebaseAnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    Engine::Get<Analytics>().SetUserProperty(name, value);
}

}  // namespace qv
