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
    if (m_ParsedTexts.valid()) {
        const ParsedTexts texts = m_ParsedTexts.get();
        for (size_t i = 0; i < texts.size(); ++i) m_Assets[m_FirstText + i].parsed = texts[i];
    }
    if (m_Failure) std::rethrow_exception(std::exchange(m_Failure, nullptr));
    return std::move(m_Assets);
}

void TableTexts::Read() {
    if (m_ParsedTexts.valid()) m_ParsedTexts.wait();
    m_Assets.clear();
    try {
        for (const std::string& path : Assets::List("tables")) {
            TextAsset& asset = m_Assets.emplace_back(std::filesystem::path(path).stem(), Assets::ReadText(path));
            asset.parsed = ParsedTable::Of(asset.text);
        }
        m_FirstText = m_Assets.size();
        for (const std::string& path : Assets::List("texts")) {
            m_Assets.emplace_back(std::filesystem::path(path).stem(), Assets::ReadText(path));
        }
    } catch (...) {
        m_Assets.clear();
        m_Failure = std::current_exception();
        return;
    }
    std::vector<std::string_view> texts;
    for (size_t i = m_FirstText; i < m_Assets.size(); ++i) texts.push_back(m_Assets[i].text);
    m_ParsedTexts = std::async(std::launch::async, [texts] {
        ParsedTexts parsed;
        for (const std::string_view text : texts) parsed.push_back(ParsedTable::Of(text));
        return parsed;
    });
}

}  // namespace qv
