/*
 * Provides number helpers, enum parsing and two random streams. The streams sit in one object held
 * by the engine and are derived from the run's seed, so what each yields depends on how often it
 * was drawn from before.
 */
#include "core/utility/Utilss.h"

#include <algorithm>

#include "engine/render/flat/Unicode.h"
#include "engine/scene/Engine.h"

namespace qv::Utilss {
namespace {

constexpr std::string_view RANDOM_CHARACTERS = "0123456789ABCDEFGHIJKLMNOPQRSTabcdefghijklmnopqrst";
constexpr int LEVELS_PER_WORLD = 5;
constexpr int LEVELS_PER_MILESTONE = 10;

/// Seeded from the run's seed, so that a run can be repeated.
struct Generators {
    // Members are initialised in the order of declaration, so `seeds` must stay first, and
    // swapping the other two would exchange their sequences.
    RandomStream seeds{~Engine::Current().Options().seed};
    RandomStream rng{seeds.Next()};
    RandomStream random{seeds.Next()};
};

}  // namespace

RandomStream& ShuffleStream() {
    return Engine::Get<Generators>().rng;
}

std::string RandomString(int length) {
    RandomStream& random = Engine::Get<Generators>().random;
    std::string text;
    for (int i = 0; i < length; ++i)
        text += RANDOM_CHARACTERS[random.Range(0, static_cast<int>(RANDOM_CHARACTERS.size()))];
    return text;
}

int ParseEnumValue(const EnumNames& names, std::string_view name) {
    const std::string wanted = ToCapitals(name);
    for (const auto& [member, value] : names.All()) {
        // If two members differ only in case, the first one listed is taken.
        if (ToCapitals(member) == wanted) return value;
    }
    throw std::invalid_argument("no member is named \"" + std::string(name) + "\"");
}

float GetMax(const std::vector<float>& values) {
    return values.empty() ? 0 : std::ranges::max(values);
}

float GetMin(const std::vector<float>& values) {
    return values.empty() ? 0 : std::ranges::min(values);
}

float GetBiger(float a, float b) {
    return std::max(a, b);
}

int GetBiger(int a, int b) {
    return std::max(a, b);
}

bool IsInRange(int value, int min, int max) {
    return min <= value && value <= max;
}

int GetPercentageRemaining(int part, int whole) {
    // The division is done in floats because 1 / 3 in integers would already be 0.
    return ToInt(static_cast<float>(part) / static_cast<float>(whole) * 100);
}

int GetTotalZero(int number) {
    int zeros = 0;
    // 1000 takes three divisions to fall below 10 and gives 3; negative numbers give 0.
    for (; number >= 10; number /= 10) ++zeros;
    return zeros;
}

int GetWorldByLevel(int level) {
    // Levels 0 to 4 give 1, and 5 to 9 give 2.
    return level / LEVELS_PER_WORLD + 1;
}

int GetMilestone(int level) {
    // Subtracting one keeps a multiple of ten in the lower group: 11 to 20 give 1, and 21 gives 2.
    return level <= LEVELS_PER_MILESTONE ? 0 : (level - 1) / LEVELS_PER_MILESTONE;
}

}  // namespace qv::Utilss
