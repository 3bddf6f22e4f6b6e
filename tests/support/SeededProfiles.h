#pragma once

#include <string_view>

#include "engine/scene/Json.h"

namespace qv {

class Harness;

/// A save from tests/fixtures/profiles: "veteran" or "midgame".
Json FixtureProfile(std::string_view name);

/// Gives a closed game that save. Keys that it lacks load as they do in an old save.
void SeedProfile(const Harness& game, const Json& profile);

/// A fixture with changes laid over it: `SeedFixtureProfile(game, "midgame", R"({"cc": 0})")`.
void SeedFixtureProfile(const Harness& game, std::string_view name, std::string_view changes = "{}");

}  // namespace qv
