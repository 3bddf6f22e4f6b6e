#pragma once

#include <string>

#include "engine/scene/Fields.h"

namespace qv {

/// A country with its flag's sprite.
struct DataFlag {
    std::string countryCode;
    std::string countryName;
    std::string flag;
};

/// One row of the country list.
struct CodeInfo {
    std::string name;
    std::string code;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("code", code);
    }
};

/// The answer of the service that locates the device.
struct CountryInfo {
    std::string country;

    void Describe(Fields& fields) { fields("country", country); }
};

/// What the game keeps about the device: nothing so far.
struct DeviceData {};

}  // namespace qv
