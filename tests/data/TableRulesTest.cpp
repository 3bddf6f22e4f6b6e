/*
 * Copies the shipped tables to a temporary folder, requires that they yield no breach, then spoils
 * one table at a time and expects exactly one breach with exactly the given text. Each case puts
 * its file back, so the cases do not depend on one another.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "data/TableRules.h"
#include "drive/TemporaryFolder.h"
#include "engine/platform/Files.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Json.h"

namespace qv {
namespace {

using namespace testing;

// What the content test runs on the shipped tables, here on a copy with one fault laid in.
TEST(TableRules, ACopyWithABreachFailsNamingTheTableTheRowAndTheColumn) {
    const TemporaryFolder copy;
    std::filesystem::copy(Assets::ShareFolder() / "assets/tables", copy.Path());
    // Stops here if the shipped tables already have a breach, as every case below expects its own
    // to be the only one.
    ASSERT_THAT(BreachesOfTableRules(ReadTables(copy.Path())), IsEmpty());

    struct Case {
        std::string table;
        std::function<void(std::vector<Json>&)> edit;
        std::string breach;
    };
    // Rows count from 0. Erasing index 9 of Experience, which holds level 10, moves level 11 into
    // row 9.
    const Case cases[] = {
        {"WeaponPrice", [](auto& rows) { rows.at(3).Set("Price", -5); }, "WeaponPrice, row 3, Price: -5 is below 0"},
        {"GearCost", [](auto& rows) { rows.at(0).Set("Dust", "-1K"); }, "GearCost, row 0, Dust: -1K is below 0"},
        {"EpicBox", [](auto& rows) { rows.at(2).Set("Amount", -1); }, "EpicBox, row 2, Amount: -1 is below 0"},
        {"Enemy", [](auto& rows) { rows.clear(); }, "Enemy: there are no rows"},
        {"Experience", [](auto& rows) { rows.erase(rows.begin() + 9); },
         "Experience, row 9, Level: 11 where 10 is due"},
    };
    for (const auto& [table, edit, breach] : cases) {
        const std::string file = copy / (table + ".json");
        const std::string shipped = Files::Read(file).value();
        Json rows = Json::Parse(shipped);
        edit(rows.Items());
        Files::Replace(file, rows.Dump());
        EXPECT_THAT(BreachesOfTableRules(ReadTables(copy.Path())), ElementsAre(breach));
        // Without this the fault would still be in the folder and show up as a second breach in
        // the next case.
        Files::Replace(file, shipped);
    }
}

}  // namespace
}  // namespace qv
