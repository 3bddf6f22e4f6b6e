#pragma once

#include <string_view>

/// Keys that answer only while the setting `developer` is true.
namespace qv::DeveloperKeys {

bool AreEnabled();
bool IsHeld(std::string_view key);
bool WasPressed(std::string_view key);

}  // namespace qv::DeveloperKeys
