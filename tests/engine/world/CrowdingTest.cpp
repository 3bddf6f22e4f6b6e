#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "engine/world/Crowding.h"

namespace qv {
namespace {

/// Every walker against every earlier one, as the crowd was first pressed apart: what the quick search must repeat.
std::vector<Vec2> EveryPair(const std::vector<Walker>& walkers) {
    std::vector<Vec2> crowding(walkers.size());
    for (size_t i = 0; i < walkers.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const Walker &walker = walkers[i], &other = walkers[j];
            const Vec2 apart = walker.position - other.position;
            const float room = walker.radius + other.radius;
            if (!walker.isWalking || !other.isWalking || glm::dot(apart, apart) >= room * room) continue;
            const Vec2 push = (apart == Vec2(0) ? Vec2(1, 0) : Normalized(apart)) * (room - Length(apart));
            crowding[i] += push;
            crowding[j] -= push;
        }
    }
    return crowding;
}

/// Every bit, but a NaN is one whatever its sign, which builds of other optimisation set as they please.
std::vector<uint32_t> Bits(const std::vector<Vec2>& sums) {
    std::vector<uint32_t> bits;
    for (const Vec2& sum : sums) {
        for (const float value : {sum.x, sum.y}) {
            bits.push_back(std::isnan(value) ? 0x7FC00000u : std::bit_cast<uint32_t>(value));
        }
    }
    return bits;
}

TEST(Crowding, GivesEveryPairsSumsToTheLastBitInCrowdsOfAnyShape) {
    std::mt19937 random(7);
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    constexpr float NOWHERE = std::numeric_limits<float>::quiet_NaN();
    constexpr float FAR = std::numeric_limits<float>::infinity();
    for (int layout = 0; layout < 400; ++layout) {
        const int count = layout % 5 == 0 ? layout % 7 : static_cast<int>(uniform(0, 500));
        // From a packed room to a sparse hall, a line along z, and radii of none to wide.
        const float width = layout % 3 == 0 ? 0.5f : uniform(1, 40), depth = layout % 4 == 0 ? 0 : uniform(1, 40);
        const float widest = layout % 6 == 0 ? 0 : uniform(0.1f, 2);
        std::vector<Walker> walkers;
        for (int i = 0; i < count; ++i) {
            Walker& walker = walkers.emplace_back(
                Walker{{uniform(-width, width), uniform(-depth, depth)}, uniform(0, widest), uniform(0, 1) < 0.8f});
            // Some stand on the very spot of an earlier one, some are a whole number apart, a few are nowhere.
            if (i > 0 && uniform(0, 1) < 0.05f) walker.position = walkers[static_cast<size_t>(uniform(0, i))].position;
            if (uniform(0, 1) < 0.05f) walker.position = glm::round(walker.position);
            if (layout % 50 == 7 && i % 40 == 3) walker.position.x = i % 80 == 3 ? NOWHERE : FAR;
            if (layout % 50 == 9 && i % 60 == 5) walker.radius = i % 120 == 5 ? NOWHERE : -walker.radius;
        }
        ASSERT_EQ(Bits(Crowding(walkers)), Bits(EveryPair(walkers)))
            << "layout " << layout << ", " << count << " walkers";
    }
}

TEST(Crowding, PressesOverlappingWalkersApartAndLeavesTheStandingAlone) {
    const std::vector<Walker> walkers = {
        {{0, 0}, 0.5f, true}, {{0.6f, 0}, 0.5f, true}, {{0.3f, 0}, 0.5f, false}, {{5, 5}, 1, true}, {{5, 5}, 1, true}};
    const std::vector<Vec2> crowding = Crowding(walkers);
    EXPECT_FLOAT_EQ(crowding[0].x, -0.4f);
    EXPECT_FLOAT_EQ(crowding[1].x, 0.4f);
    EXPECT_EQ(crowding[2], Vec2(0));
    // On the same spot, the later one goes along +x.
    EXPECT_EQ(crowding[3], Vec2(-2, 0));
    EXPECT_EQ(crowding[4], Vec2(2, 0));
}

}  // namespace
}  // namespace qv
