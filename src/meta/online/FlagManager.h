#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/managers/SingleInstance.h"
#include "core/records/CountryRecords.h"

namespace qv {

/// Knows the player's country, asking the configured service until it has told, and every country's name and flag.
class FlagManager final : public Singleton<FlagManager> {
public:
    static constexpr const char* UNKNOWN = "unknown";

    void OnCreate() override;
    void OnFirstFrame() override { LoadData(url); }

    /// An empty address keeps the one in use.
    void LoadData(const std::string& address);
    bool GetIsReady() const { return isReady; }

    /// In lower case; "unknown" until the lookup has finished.
    const std::string& GetMyCountryCode() const { return myInfo.countryCode; }
    const std::string& GetMyContryFlag() const { return myInfo.flag; }
    const std::string& GetMyContryName() const { return myInfo.countryName; }
    std::string GetCountryFlag(const std::string& code) const;
    std::string GetCountryNane(const std::string& code) const;

    static std::string GetSaveCountryCode();
    static void SaveCountryCode(const std::string& code);
    static bool IsNetworkAvailable();

private:
    void LoadResourceData();
    void LoadSpriteArray();
    Routine GetCountryCode(std::string address);

    std::vector<std::string> sprites;
    std::string url;
    std::map<std::string, DataFlag> cachedData;
    DataFlag myInfo{UNKNOWN, UNKNOWN, ""};
    bool isReady = false;
};

}  // namespace qv
