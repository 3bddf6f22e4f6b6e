/*
 * Reads the country table on a worker thread from construction on, and hands the rows to the first
 * caller of `Take`.
 */
#include "meta/online/CountryTable.h"

#include "engine/platform/Files.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Fields.h"

namespace qv {
namespace {

/// The build takes it from the installed set of flags.
constexpr const char* COUNTRY_TABLE = "Flag/Data/dataFlag.json";

}  // namespace

CountryTable::CountryTable() : m_Rows(std::async(std::launch::async, &CountryTable::Read)) {}

std::vector<CodeInfo> CountryTable::Take() {
    // `get()` leaves the future invalid, so a second call comes here and reads the file on the
    // calling thread.
    if (!m_Rows.valid()) return Read();
    return m_Rows.get();
}

std::vector<CodeInfo> CountryTable::Read() {
    const std::string path = Assets::DerivedFolder() / COUNTRY_TABLE;
    const auto text = Files::Read(path);
    if (!text) throw DataError("is missing").InFile(path);
    std::vector<CodeInfo> rows;
    FromJson(Json::Parse(*text), rows, DataForm::SAVED);
    return rows;
}

}  // namespace qv
