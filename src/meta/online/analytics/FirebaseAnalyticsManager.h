#pragma once

#include <string>

#include "services/analytics/Analytics.h"

namespace qv {

/// Hands events to the analytics service, and keeps its failures from the game.
class FirebaseAnalyticsManager {
public:
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters);
    void LogEvent(const std::string& name, const std::string& parameter, int value);
    void LogEvent(const std::string& name, const std::string& parameter, double value);
    void SetUserProperty(const std::string& name, const std::string& value);
};

}  // namespace qv
