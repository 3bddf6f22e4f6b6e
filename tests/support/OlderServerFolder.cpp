/*
 * Creates the server's database from SQL spelled out here, then puts one row into each of its two
 * tables. Both rows carry the id made from the proof, in their id column and again within the
 * packed record.
 */
#include "support/OlderServerFolder.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/platform/Database.h"
#include "engine/platform/MessagePack.h"
#include "meta/online/server/RankingProfile.h"
#include "server/GameService.h"
#include "services/account/Credentials.h"

namespace qv {

void WriteOlderServerFolder(const std::string& folder, const std::string& name, const std::string& proof, int level) {
    const std::string id = Credentials::AccountId(proof);
    std::filesystem::create_directories(folder);
    Database database(folder + "/" + GameService::DATABASE_FILE);
    // The tables are created without IF NOT EXISTS, so the folder must not hold them yet.
    database.Execute(
        "PRAGMA journal_mode = WAL;"
        "CREATE TABLE backups(id TEXT PRIMARY KEY, record BLOB NOT NULL);"
        "CREATE TABLE players(joined INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, country TEXT NOT NULL, "
        "p1 INTEGER, p2 INTEGER, p3 INTEGER, p4 INTEGER, record BLOB NOT NULL)");
    // The profile is stored as JSON text within the record, not as a nested object. The name goes
    // in unescaped, so it must need no escaping in JSON.
    const std::string profile = fmt::format(R"({{"fbid": "{}", "fbnm": "{}", "lv": {}}})", id, name, level);
    database.Prepare("INSERT INTO backups VALUES(?, ?)")
        .Bind(id)
        .BindBytes(MessagePack::Encode(Json::MakeObject({{"id", id}, {"data", profile}, {"playTime", 60.0f}})))
        .Step();
    // The scores as the game made them of the figures, p2 of no endless round.
    const RankingProfile entry{.fid = id, .fn = name, .lv = level, .p1 = level * std::int64_t{1000}, .p2 = 1001};
    // For level 12 the row holds p1 = 12000 and p2 = 1001, with p3 and p4 at 0. The same scores
    // are in the packed entry, which must agree with the columns.
    database.Prepare("INSERT INTO players VALUES(1, ?, 'de', ?, ?, 0, 0, ?)")
        .Bind(id)
        .Bind(entry.p1)
        .Bind(entry.p2)
        .BindBytes(MessagePack::Encode(ToJson(entry, DataForm::WIRE)))
        .Step();
}

}  // namespace qv
