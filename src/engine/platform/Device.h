#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qv {

/// Facts about the app and the machine, and what the game may ask of them: `Engine::Get<Device>()`.
class Device {
public:
    static std::string VersionName();
    static int VersionCode();
    static std::string OperatingSystem();
    /// True when a network interface other than loopback is up.
    static bool IsNetworkReachable();

    /// The player's folder; empty when the engine runs without one.
    std::string m_DataFolder;
    /// "de_DE", or only the language.
    std::string m_Locale = "en_US";
    /// A phone or a tablet.
    bool m_IsHandheld = false;
    /// Set by the window. Without one, an address is only logged and nothing shakes.
    std::function<void(const std::string&)> m_OpenAddress;
    std::function<void()> m_Vibrate;

    /// "de"
    std::string Language() const;
    /// "DE", or empty.
    std::string Region() const;
    /// A file in the player's folder; empty when there is no folder.
    std::string DataPath(std::string_view name) const;

    /// Shows a web page in the player's browser. Anything but a web address, such as an unset one, opens nothing.
    void OpenAddress(const std::string& address) const;
    /// Rumbles the gamepad, when there is one.
    void Vibrate() const;

    /// For a game that cannot go on: logs the reason as a fault, and ends the app after this frame as a failure. What
    /// the store's file has not yet taken is dropped, and nothing more is written to it.
    void Abort(const std::string& reason);
    /// Empty unless the app was aborted.
    std::string m_AbortReason;
};

}  // namespace qv
