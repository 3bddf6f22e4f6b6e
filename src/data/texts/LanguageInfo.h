#pragma once

#include <string>

namespace qv {

/// The numbers are stored. `CNT` has no text table.
enum class LANGUAGE_ID {
    EN = 0,
    FR = 1,
    GR = 2,
    IT = 3,
    ES = 4,
    PT = 5,
    RU = 6,
    ZH = 7,
    CNT = 8,
    JA = 9,
    VN = 10,
    IND = 11,
    KO = 12,
};

/// One language of the settings list.
struct LanguageInfo {
    LANGUAGE_ID languageID = LANGUAGE_ID::EN;
    std::string name;            ///< In the language itself.
    std::string fileName;        ///< Its text table.
    std::string systemLanguage;  ///< As `Device::Language` gives it: "de".
};

}  // namespace qv
