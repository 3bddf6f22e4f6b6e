/*
 * Turns each event into one JSON object and appends it as a line to a local file.
 */
#include "services/analytics/Analytics.h"

#include "engine/platform/Device.h"
#include "engine/platform/RollingFile.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace qv {

Analytics::Analytics() = default;

// Defined here, where RollingFile is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
Analytics::~Analytics() = default;

void Analytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Json values = Json::MakeObject();
    for (const AnalyticsParameter& parameter : parameters) {
        values.Set(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
    }
    Json event = Json::MakeObject({{"name", name}, {"params", values}});
    // Each event carries the properties as they stand now, and has no "user" entry while there are
    // none.
    if (!m_UserProperties.empty()) event.Set("user", ToJson(m_UserProperties));

    const std::string path = Engine::Get<Device>().DataPath("analytics.jsonl");
    // Without a path the event is dropped silently.
    if (path.empty()) return;
    if (!m_File) m_File = std::make_unique<RollingFile>(path);
    m_File->AppendLine(event.Dump());
}

}  // namespace qv
