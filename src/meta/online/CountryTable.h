#pragma once

#include <future>
#include <vector>

#include "core/records/CountryRecords.h"

namespace qv {

/// The countries' names and codes, read and parsed on a worker thread from the start of the game, so that the frame
/// which makes the flag manager waits for no file: `Engine::Get<CountryTable>()`.
class CountryTable {
public:
    CountryTable();

    /// Waits for the reading if it is still going, or throws what it threw. Asked again, it reads the table anew.
    std::vector<CodeInfo> Take();

    /// Reads it here and now.
    static std::vector<CodeInfo> Read();

private:
    std::future<std::vector<CodeInfo>> m_Rows;
};

}  // namespace qv
