/*
 * Reads saves from the fixtures, lays changes over them and puts them into the store of a game as
 * JSON text under a single key.
 */
#include "support/SeededProfiles.h"

#include <fmt/format.h>

#include "drive/Harness.h"
#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "support/EngineTest.h"

namespace qv {

Json FixtureProfile(std::string_view name) {
    return Json::Parse(Files::Read(FixturesFolder() / "profiles" / fmt::format("{}.json", name)).value());
}

void SeedProfile(const Harness& game, const Json& profile) {
    game.SeedStore([&profile](Store& store) { store.SetString("SuperFetch", profile.Dump()); });
}

void SeedFixtureProfile(const Harness& game, std::string_view name, std::string_view changes) {
    // The file is parsed anew on each call, so changes made for one test do not reach another.
    Json profile = FixtureProfile(name);
    profile.Merge(Json::Parse(changes));
    SeedProfile(game, profile);
}

}  // namespace qv
