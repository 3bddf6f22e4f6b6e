#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"

namespace qv {

class Json;
struct TextAsset;

/// These take the whole text, whatever the locale, and throw a `DataError` for anything but a plain decimal number.
int ParseIntCell(std::string_view text);
float ParseFloatCell(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> SplitCell(std::string_view text, char separator);

/// One row of a table. An absent cell and an empty one are the same: they take the fallback, or fail the row with a
/// `DataError` where none is given.
class TableRow {
public:
    TableRow(const Json& cells, int index, std::string_view table = {})
        : m_Cells(cells), m_Index(index), m_Table(table) {}

    int Index() const { return m_Index; }
    /// "Enemy, row 4, Health: "x" is not a whole number", for a failure of this row's reading.
    std::string Place(const std::exception& error) const;

    int Int(std::string_view column, std::optional<int> fallback = {}) const;
    float Float(std::string_view column, std::optional<float> fallback = {}) const;
    BigNumber Big(std::string_view column, std::optional<int> fallback = {}) const;
    std::string Text(std::string_view column, std::optional<std::string_view> fallback = {}) const;
    template <class Enumeration>
    Enumeration Enum(std::string_view column, std::optional<int> fallback = {}) const {
        return static_cast<Enumeration>(Int(column, fallback));
    }

    /// The columns "Lv1" to "Lv<count>".
    std::vector<float> LevelValues(int count) const;
    /// A list in which a bad item fails the row.
    std::vector<int> IntList(std::string_view column, char separator) const;
    /// A comma-separated list in which a bad item is logged and left out.
    std::vector<int> GuardedIntList(std::string_view column) const;
    /// Hands over each item of a comma-separated list with its position; what `read` throws is logged.
    void ForEachGuardedItem(std::string_view column, const std::function<void(size_t, const std::string&)>& read) const;

private:
    std::string Cell(std::string_view column) const;
    template <class T>
    T Read(std::string_view column, const std::optional<T>& fallback, T (*parse)(std::string_view)) const;

    const Json& m_Cells;
    int m_Index;
    std::string_view m_Table;
};

/// A table's text read as JSON ahead of its loading, which meets what that reading threw as if it read the text itself.
struct ParsedTable {
    std::shared_ptr<const Json> rows;
    std::exception_ptr failure;

    static std::shared_ptr<const ParsedTable> Of(std::string_view text);
};

using RowReader = std::function<void(const TableRow&)>;

/// Reads the rows in order. Throws, naming the table, when it is no JSON array or when a row fails.
void ReadRowsUnguarded(const TextAsset& table, const RowReader& read);
/// The same, but a row that fails is logged and skipped.
void ReadRows(const TextAsset& table, const RowReader& read);

}  // namespace qv
