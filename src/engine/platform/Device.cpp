/*
 * Reports facts about the app and its host, and passes the game's wishes on to hooks that the
 * window sets. The locale and folder methods work on public fields and reflect whatever these hold
 * at the time of the call. `Abort` alone reaches into other systems: it gives up the store and
 * then asks the engine to quit.
 */
#include "engine/platform/Device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/platform/Store.h"
#include "engine/scene/Engine.h"

namespace qv {
namespace {

constexpr int VERSION_CODE = 1;

}  // namespace

std::string Device::VersionName() {
    return QUORVANE_VERSION;
}

int Device::VersionCode() {
    return VERSION_CODE;
}

std::string Device::OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return "unknown";
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

bool Device::IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool isReachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // One running interface is enough. This says nothing about whether any server can be
        // reached through it.
        isReachable |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return isReachable;
}

std::string Device::Language() const {
    // Without a separator the search gives `npos`, and `substr` then takes the whole locale: "de"
    // stays "de".
    return m_Locale.substr(0, m_Locale.find_first_of("_-.@"));
}

std::string Device::Region() const {
    const std::size_t separator = m_Locale.find_first_of("_-");
    if (separator == std::string::npos) return {};
    const std::string rest = m_Locale.substr(separator + 1);
    // "de_DE.UTF-8" leaves "DE.UTF-8" after the separator, and "DE" once the encoding is cut off.
    return rest.substr(0, rest.find_first_of(".@"));
}

std::string Device::DataPath(std::string_view name) const {
    // Without the check, an empty folder would give a path relative to the working directory.
    return m_DataFolder.empty() ? std::string() : (std::filesystem::path(m_DataFolder) / name).string();
}

void Device::OpenAddress(const std::string& address) const {
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        Log::Info("No web address is set for this page");
        return;
    }
    Log::Info("Opening {}", address);
    if (m_OpenAddress) m_OpenAddress(address);
}

void Device::Vibrate() const {
    if (m_Vibrate) m_Vibrate();
}

void Device::Abort(const std::string& reason) {
    m_AbortReason = reason;
    Log::Fault("{}", reason);
    Engine::Get<Store>().Abandon();
    Engine::RequestQuit();
}

}  // namespace qv
