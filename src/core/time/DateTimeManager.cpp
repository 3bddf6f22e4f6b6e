/*
 * Keeps a clock that is set from a server's answer and then moved on by each frame's time.
 * Creation and every return from a pause start a new request, whose answer replaces the clock's
 * value.
 */
#include "core/time/DateTimeManager.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"

namespace qv {

REGISTER_COMPONENT(DateTimeManager);

void DateTimeManager::OnCreate() {
    TakeOverInstance();
    LoadTimeCurrent();
}

void DateTimeManager::OnUpdate() {
    const double owed = m_CarriedSeconds + Time::Delta();
    const DateTime later = m_GoogleDateTime.AddSeconds(owed);
    // The difference is what the date really moved by; the rest is carried over, or the rounding
    // would add up frame after frame.
    m_CarriedSeconds = owed - (later - m_GoogleDateTime);
    m_GoogleDateTime = later;
}

void DateTimeManager::OnAppPause(bool paused) {
    if (!paused) LoadTimeCurrent();
}

void DateTimeManager::LoadTimeCurrent() {
    StartRoutine(GetWorldAsynDateTimeNow());
}

Routine DateTimeManager::GetWorldAsynDateTimeNow() {
    const Settings& settings = Engine::Get<Settings>();
    HttpResponse response;
    if (!settings.ClockAddress().empty()) {
        HttpRequest request{.url = settings.ClockAddress()};
        // The certificate goes along only when the clock address is the configured server itself.
        if (request.url == settings.server) request.trustedCertificate = settings.serverCertificate;
        response = co_await Engine::Get<Http>().Fetch(std::move(request));
    }

    // A network error puts the clock on device time. An answer without a readable date still
    // counts as connected but leaves the clock running as it was.
    IsConnectedTimeToNetwork = !response.IsNetworkError();
    if (!IsConnectedTimeToNetwork) {
        Log::Info("Get date time error. ");
        m_GoogleDateTime = DateTime::Now();
    } else if (const auto utc = DateTime::ParseHttp(response.Header("date"))) {
        m_GoogleDateTime = Engine::Get<Clock>().ToLocal(*utc);
    }
}

}  // namespace qv
