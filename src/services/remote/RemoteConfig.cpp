/*
 * Reads named numbers from a local file on another thread and looks them up with a fallback. Fetch
 * only delivers a result; GetValue sees those values once the caller has passed that result to
 * Activate.
 */
#include "services/remote/RemoteConfig.h"

#include "engine/platform/Background.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

namespace qv {
namespace {

FetchResult ReadValues(const std::string& path, DateTime now) {
    FetchResult result{.status = FetchResult::Status::SUCCESS, .fetchTime = now};
    try {
        if (const auto text = Files::Read(path)) FromJson(Json::Parse(*text), result.values);
    } catch (const std::exception& error) {
        // Replaces the whole result, so values read before the error are discarded and fetchTime
        // returns to its default.
        result = {.status = FetchResult::Status::FAILURE, .error = path + ": " + error.what()};
    }
    return result;
}

}  // namespace

void RemoteConfig::CheckDependencies(const Callback<DependencyStatus>& report) {
    Engine::Get<Background>().Post({report.Owner(), [report] { report(DependencyStatus::AVAILABLE); }});
}

void RemoteConfig::Fetch(Callback<FetchResult> report) {
    const std::string path = Engine::Get<Device>().DataPath("remote-config.json");
    // The path and the time are taken before the work is handed over, so the worker needs no
    // engine service, and fetchTime is the moment of the request.
    Engine::Get<Background>().Run<FetchResult>([path, now = DateTime::Now()] { return ReadValues(path, now); },
                                               std::move(report));
}

double RemoteConfig::GetValue(const std::string& key) const {
    // Fetched values come before defaults. Presence decides, not the number: a fetched 0 wins over
    // a default of 5. A key in neither map gives 0.
    for (const RemoteValues* values : {&m_Active, &m_Defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return 0;
}

}  // namespace qv
