/*
 * Turns a 64-bit state into repeatable numbers, ranges and points. Each draw goes through Next,
 * which moves the state on, so a result depends on the seed and on how many draws came before it.
 * The Random functions share one stream, seeded from the engine's options.
 */
#include "engine/scene/Random.h"

#include "engine/scene/Engine.h"

namespace qv {
namespace {

struct GameplayRandom {
    RandomStream stream{Engine::Current().Options().seed};
};

}  // namespace

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr int FLOAT_BITS = 24;
    // A float holds 24 bits exactly, so the largest result is (2^24 - 1) / 2^24 and rounding never
    // reaches 1.
    return static_cast<float>(Next() >> (64 - FLOAT_BITS)) / (1 << FLOAT_BITS);
}

int RandomStream::Range(int min, int max) {
    // Widened first, because the difference of two ints can overflow an int.
    const int64_t span = int64_t{max} - min;
    if (span == 0) return min;
    const auto offset = static_cast<int64_t>(Next() % std::abs(span));
    // A reversed range counts down: from 5 to 2 the offset is 0 to 2, giving 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomStream::Range(float min, float max) {
    return Mix(min, max, Value());
}

Vec2 RandomStream::InsideUnitCircle() {
    for (;;) {
        // Points in the corners of the square are drawn again, so the number of draws varies.
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (Length(point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (Length(point) <= 1) return point;
    }
}

RandomStream& Random::Stream() {
    return Engine::Get<GameplayRandom>().stream;
}
float Random::Value() {
    return Stream().Value();
}
int Random::Range(int min, int max) {
    return Stream().Range(min, max);
}
float Random::Range(float min, float max) {
    return Stream().Range(min, max);
}
Vec2 Random::InsideUnitCircle() {
    return Stream().InsideUnitCircle();
}
Vec3 Random::InsideUnitSphere() {
    return Stream().InsideUnitSphere();
}

}  // namespace qv
