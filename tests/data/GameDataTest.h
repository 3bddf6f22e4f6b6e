#pragma once

#include <gmock/gmock.h>

#include "data/GameData.h"
#include "data/equipment/OwnedEquipment.h"
#include "data/loading/TableRow.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace qv {

/// Loads the shipped tables, some of which a test may first replace or remove.
class GameDataTest : public EngineTest {
protected:
    GameDataTest() {
        for (const char* folder : {"tables", "texts"}) {
            for (const std::string& path : Assets::List(folder)) {
                m_Tables[std::filesystem::path(path).stem()] = Assets::ReadText(path);
            }
        }
    }

    /// Loads anew, in the place of any earlier load; `isReadAhead` hands over the tables already read as JSON.
    GameData& Load(bool isReadAhead = false) {
        if (m_Node) m_Node->DestroyNow();
        m_Node = Node::Create("GameData");
        m_Node->SetActive(false);
        const Ref<GameData> data = m_Node->AddComponent<GameData>();
        for (const auto& [name, text] : m_Tables) {
            data->m_DataText.push_back({name, text, isReadAhead ? ParsedTable::Of(text) : nullptr});
        }
        m_Node->SetActive(true);
        return *data;
    }

    /// The logged lines that report a bad row or item.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> lines = m_Log.lines;
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("Err"); });
        return lines;
    }

    /// A table of weapon or outfit rows, each completed with the required cells that it lacks.
    static std::string EquipmentTable(std::string_view rows) {
        Json table = Json::Parse(rows);
        for (Json& row : table.Items()) {
            for (const char* column : {"Rank_1", "Rank_2", "Rank_3", "Rank_4", "Rank_5"}) {
                if (!row.Find(column)) row.Set(column, "CRIT:1");
            }
            if (!row.Find("SubWeapons")) row.Set("SubWeapons", 0);
        }
        return table.Dump();
    }

    template <class Piece>
    static std::shared_ptr<Piece> Owned(int configID, int level, int rank) {
        auto piece = std::make_shared<Piece>();
        piece->init(configID, level, rank);
        return piece;
    }

    std::map<std::string, std::string> m_Tables;

private:
    LogCapture m_Log{LogLevel::INFO};
    Ref<Node> m_Node;
};

using Amounts = std::vector<std::pair<ItemType, int>>;

inline Amounts AmountsOf(const std::vector<ItemPackage>& items) {
    Amounts amounts;
    for (const ItemPackage& item : items) amounts.emplace_back(item.it, item.GetAmount());
    return amounts;
}

template <class Config>
std::vector<int> IdsOf(const std::vector<const Config*>& configs) {
    std::vector<int> ids;
    for (const Config* config : configs) ids.push_back(config->id);
    return ids;
}

}  // namespace qv
