#include "data/loading/TableRow.h"

#include <fmt/format.h>

#include "core/text/NumberText.h"
#include "data/GameData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Json.h"

namespace qv {

namespace {

template <class Number>
Number Expect(const std::optional<Number>& parsed, std::string_view text, const char* expected) {
    if (!parsed) throw DataError(fmt::format("\"{}\" is not {}", text, expected));
    return *parsed;
}

BigNumber ParseBigCell(std::string_view text) {
    return Expect(BigNumber::Parse(text), text, "an amount");
}

std::string DescribeRowError(const TextAsset& table, const TableRow& row, const std::exception& error) {
    return fmt::format("table \"{}\", row {}: {}", table.name, row.Index(), error.what());
}

Json ParseRows(std::string_view text) {
    Json rows = Json::Parse(text);
    if (!rows.IsArray()) throw DataError("expected an array of rows");
    return rows;
}

void ForEachRow(const TextAsset& table, const RowReader& read) {
    Json parsedNow;
    const Json* rows = &parsedNow;
    try {
        if (!table.parsed) {
            parsedNow = ParseRows(table.text);
        } else if (table.parsed->failure) {
            std::rethrow_exception(table.parsed->failure);
        } else {
            rows = table.parsed->rows.get();
        }
    } catch (const DataError& error) {
        throw DataError(fmt::format("table \"{}\": {}", table.name, error.what()));
    }
    int index = 0;
    for (const Json& cells : rows->Items()) read(TableRow(cells, index++, table.name));
}

}  // namespace

std::shared_ptr<const ParsedTable> ParsedTable::Of(std::string_view text) {
    auto parsed = std::make_shared<ParsedTable>();
    try {
        parsed->rows = std::make_shared<const Json>(ParseRows(text));
    } catch (...) {
        parsed->failure = std::current_exception();
    }
    return parsed;
}

int ParseIntCell(std::string_view text) {
    return Expect(ParseInt(text), text, "a whole number");
}

float ParseFloatCell(std::string_view text) {
    return Expect(ParseFloat(text), text, "a number");
}

std::vector<std::string> SplitCell(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string TableRow::Cell(std::string_view column) const {
    if (!m_Cells.IsObject()) throw DataError("the row is not an object");
    const Json& cell = m_Cells[column];
    if (cell.IsNull()) return {};
    if (cell.IsArray() || cell.IsObject()) throw DataError("expected a text or a number");
    return cell.IsString() ? cell.AsString() : cell.Dump();
}

template <class T>
T TableRow::Read(std::string_view column, const std::optional<T>& fallback, T (*parse)(std::string_view)) const {
    try {
        const std::string cell = Cell(column);
        if (!cell.empty()) return parse(cell);
        if (!fallback) throw DataError("the cell is required");
        return *fallback;
    } catch (const DataError& error) {
        throw error.Under(column);
    }
}

std::string TableRow::Place(const std::exception& error) const {
    // A cell's failure begins with its column; any other, such as a key taken twice, is the row's.
    const bool isInCell = dynamic_cast<const DataError*>(&error) != nullptr;
    return fmt::format("{}, row {}{} {}", m_Table, m_Index, isInCell ? "," : ":", error.what());
}

int TableRow::Int(std::string_view column, std::optional<int> fallback) const {
    return Read(column, fallback, ParseIntCell);
}

float TableRow::Float(std::string_view column, std::optional<float> fallback) const {
    return Read(column, fallback, ParseFloatCell);
}

BigNumber TableRow::Big(std::string_view column, std::optional<int> fallback) const {
    return Read(column, fallback ? std::optional(BigNumber(*fallback)) : std::nullopt, ParseBigCell);
}

std::string TableRow::Text(std::string_view column, std::optional<std::string_view> fallback) const {
    return Read<std::string>(column, std::optional<std::string>(fallback),
                             [](std::string_view cell) { return std::string(cell); });
}

std::vector<float> TableRow::LevelValues(int count) const {
    std::vector<float> values;
    for (int level = 1; level <= count; ++level) values.push_back(Float(fmt::format("Lv{}", level)));
    return values;
}

std::vector<int> TableRow::IntList(std::string_view column, char separator) const {
    std::vector<int> items;
    for (const std::string& item : SplitCell(Text(column), separator)) {
        try {
            items.push_back(ParseIntCell(item));
        } catch (const DataError& error) {
            throw error.Under(column);
        }
    }
    return items;
}

std::vector<int> TableRow::GuardedIntList(std::string_view column) const {
    std::vector<int> items;
    ForEachGuardedItem(column, [&](size_t, const std::string& item) { items.push_back(ParseIntCell(item)); });
    return items;
}

void TableRow::ForEachGuardedItem(std::string_view column,
                                  const std::function<void(size_t, const std::string&)>& read) const {
    const std::vector<std::string> items = SplitCell(Text(column), ',');
    for (size_t position = 0; position < items.size(); ++position) {
        try {
            read(position, items[position]);
        } catch (const std::exception& error) {
            Log::Info("Errr {} e {}", m_Index, error.what());
            Log::Error("{}, row {}, {}[{}]: {}", m_Table, m_Index, column, position, error.what());
        }
    }
}

void ReadRowsUnguarded(const TextAsset& table, const RowReader& read) {
    ForEachRow(table, [&](const TableRow& row) {
        try {
            read(row);
        } catch (const std::exception& error) {
            throw DataError(DescribeRowError(table, row, error));
        }
    });
}

void ReadRows(const TextAsset& table, const RowReader& read) {
    ForEachRow(table, [&](const TableRow& row) {
        try {
            read(row);
        } catch (const std::exception& error) {
            Log::Info("Erro  {}", DescribeRowError(table, row, error));
            Log::Error("{}", row.Place(error));
        }
    });
}

}  // namespace qv
