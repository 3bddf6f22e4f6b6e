/*
 * Joins the flag sprites with the country table into `cachedData`, then finds the player's own
 * country. The code comes from the store if it is known there, else from the web lookup, and is
 * saved for later runs. `myInfo` and `isReady` are filled at the end of that routine.
 */
#include "meta/online/FlagManager.h"

#include <cctype>

#include "core/registries/Flags.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Store.h"
#include "engine/scene/Template.h"
#include "meta/online/CountryTable.h"

namespace qv {
namespace {

constexpr const char* COUNTRY_KEY = "countryCode";
constexpr std::size_t LONGEST_CODE = 8;

/// Throws a `DataError` for an answer that is no JSON.
std::string CodeFrom(const HttpResponse& response) {
    CountryInfo info;
    if (response.IsSuccess() && !response.body.empty()) FromJson(Json::Parse(response.body), info, DataForm::SAVED);
    // The code is kept for good, and the server refuses a leaderboard entry with an absurd one.
    if (info.country.empty() || info.country.size() > LONGEST_CODE) return FlagManager::UNKNOWN;
    // The cast to `unsigned char` matters because `tolower` is undefined for negative values. "US"
    // becomes "us".
    std::ranges::transform(info.country, info.country.begin(), [](unsigned char c) { return std::tolower(c); });
    return info.country;
}

}  // namespace

REGISTER_COMPONENT(FlagManager);

void FlagManager::OnCreate() {
    // Taking over a server copy loads the managers' scene again.
    if (Instance() != this) return Self().DestroyNow();
    Self().MakePersistent();
    // Set before the first frame, which passes it to `LoadData`.
    url = Engine::Get<Settings>().country;
}

void FlagManager::LoadData(const std::string& address) {
    if (!address.empty()) url = address;
    // The tables must be ready before the routine starts, since a stored code needs no waiting and
    // is looked up in `cachedData` directly.
    LoadResourceData();
    StartRoutine(GetCountryCode(url));
}

std::string FlagManager::GetCountryFlag(const std::string& code) const {
    const auto country = cachedData.find(code);
    return country == cachedData.end() ? std::string() : country->second.flag;
}

std::string FlagManager::GetCountryNane(const std::string& code) const {
    const auto country = cachedData.find(code);
    return country == cachedData.end() ? UNKNOWN : country->second.countryName;
}

std::string FlagManager::GetSaveCountryCode() {
    return Engine::Get<Store>().GetString(COUNTRY_KEY, UNKNOWN);
}

void FlagManager::SaveCountryCode(const std::string& code) {
    Engine::Get<Store>().SetString(COUNTRY_KEY, code);
}

bool FlagManager::IsNetworkAvailable() {
    return Device::IsNetworkReachable();
}

void FlagManager::LoadResourceData() {
    LoadSpriteArray();
    const std::vector<CodeInfo> rows = Engine::Get<CountryTable>().Take();

    for (const std::string& sprite : sprites) {
        // A sprite without a row is skipped, and of two sprites with the same code the first is
        // kept.
        const auto row = std::ranges::find(rows, Flags::CodeOf(sprite), &CodeInfo::code);
        if (row != rows.end()) cachedData.try_emplace(row->code, DataFlag{row->code, row->name, sprite});
    }
}

void FlagManager::LoadSpriteArray() {
    sprites = Template::Require("flags").Read<Flags>()->sprites;
}

Routine FlagManager::GetCountryCode(std::string address) {
    std::string code = GetSaveCountryCode();
    // A loopback address is asked even when the device reports no network.
    if (code == UNKNOWN && !address.empty() && (IsLoopbackAddress(address) || IsNetworkAvailable())) {
        const HttpResponse response = co_await Engine::Get<Http>().Fetch({.url = address});
        try {
            code = CodeFrom(response);
        } catch (const DataError& error) {
            Log::Error("The country lookup's answer cannot be read: {}", error.what());
            // Nothing is saved and `isReady` stays false.
            co_return;
        }
        // Saving "unknown" equals having no entry, so the next load asks again.
        SaveCountryCode(code);
    }
    if (const auto country = cachedData.find(code); country != cachedData.end()) myInfo = country->second;
    // Set after the copy, so a code with no flag is still reported, with the name left as it was.
    myInfo.countryCode = code;
    isReady = true;
}

}  // namespace qv
