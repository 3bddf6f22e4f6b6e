#include "data/loading/TableTexts.h"

#include <filesystem>
#include <utility>

#include "data/loading/TableRow.h"
#include "engine/scene/Assets.h"

namespace qv {

TableTexts::TableTexts() {
    Read();
}

std::vector<TextAsset> TableTexts::Take() {
    if (std::exchange(m_IsTaken, true)) Read();
    if (m_Failure) std::rethrow_exception(std::exchange(m_Failure, nullptr));
    return std::move(m_Assets);
}

void TableTexts::Read() {
    m_Assets.clear();
    try {
        for (const char* folder : {"tables", "texts"}) {
            const bool isTable = std::string_view(folder) == "tables";
            for (const std::string& path : Assets::List(folder)) {
                TextAsset& asset = m_Assets.emplace_back(std::filesystem::path(path).stem(), Assets::ReadText(path));
                if (isTable) asset.parsed = ParsedTable::Of(asset.text);
            }
        }
    } catch (...) {
        m_Assets.clear();
        m_Failure = std::current_exception();
    }
}

}  // namespace qv
