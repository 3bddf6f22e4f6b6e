#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace qv {

class RollingFile;

/// One named value of an analytics event.
struct AnalyticsParameter {
    AnalyticsParameter(std::string name, int value) : name(std::move(name)), value(std::int64_t{value}) {}
    AnalyticsParameter(std::string name, double value) : name(std::move(name)), value(value) {}
    AnalyticsParameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// The analytics service: `Engine::Get<Analytics>()`. It appends one line for each event to `analytics.jsonl` in the
/// player's folder, and sends nothing anywhere.
class Analytics {
public:
    Analytics();
    ~Analytics();

    /// Throws when the line cannot be written.
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters);
    /// Later events carry it under "user".
    void SetUserProperty(const std::string& name, const std::string& value) { m_UserProperties[name] = value; }

private:
    std::unique_ptr<RollingFile> m_File;
    std::map<std::string, std::string> m_UserProperties;
};

}  // namespace qv
