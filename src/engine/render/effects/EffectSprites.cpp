/*
 * Computes white sprites from formulas, with no image files involved. A table pairs a name with an
 * edge length and a coverage function over the square from -1 to 1, y up. Painting looks the name
 * up, samples that function at the pixel centres and writes the result to the four channels alike.
 * The shape functions are built from a few soft-edged helpers, chiefly `Within`, which turns a
 * distance into coverage. Nothing is cached, so a repeated call computes the picture again.
 */
#include "engine/render/effects/EffectSprites.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/models/Mesh.h"
#include "engine/scene/Json.h"
#include "engine/scene/Math.h"

namespace qv {

namespace {

// Edge lengths in pixels. Cost grows with the square: a LARGE sprite evaluates its formula 65536
// times, a SOFT one 4096 times.
constexpr int SOFT = 64, CRISP = 128, LARGE = 256;

/// 1 up to `inner`, 0 from `outer` on.
float Within(float value, float inner, float outer) {
    return 1 - glm::smoothstep(inner, outer, value);
}

// Full within `halfWidth` of `center` on either side, then fading out over a further `softness`.
// With 0.9, 0.04 and 0.03 it is full from 0.86 to 0.94 and gone below 0.83 and above 0.97.
float Band(float value, float center, float halfWidth, float softness) {
    return Within(std::abs(value - center), halfWidth, halfWidth + softness);
}

// Falls off with the square: 1 at distance 0, 0.25 at 0.5, and 0 from 1 on, where the clamp keeps
// the square from rising again.
float Glow(float distance) {
    const float left = Clamp01(1 - distance);
    return left * left;
}

// The angle from +y towards +x, hence the swapped arguments. `Vec2(sin, cos)` of it, times the
// length, gives the point back; `Splat` and `Snowflake` rely on that.
float Bearing(Vec2 p) {
    return std::atan2(p.x, p.y);
}

// The sum of the roots is 1 at distance 1 along an axis, but already at 0.35 along a diagonal,
// which pulls the outline into four points. A round glow fills the middle.
float Spikes(Vec2 p) {
    const Vec2 a = glm::abs(p);
    return Within(std::sqrt(a.x) + std::sqrt(a.y), 0.7f, 1) + Glow(Length(p) * 1.3f) * 0.7f;
}

/// Distance outside the nearest of some discs (x, y, radius).
float OutsideDiscs(Vec2 p, std::initializer_list<Vec3> discs) {
    // Starting at 1 caps the answer for points far from the discs. Inside a disc it is negative.
    float nearest = 1;
    for (Vec3 disc : discs) nearest = std::min(nearest, Distance(p, Vec2(disc)) - disc.z);
    return nearest;
}

// The fade runs from 0.28 inside a disc's edge to 0.14 outside it, wide enough to blur the four
// discs into one cloud.
float Puff(Vec2 p) {
    return Within(OutsideDiscs(p, {{0, 0, 0.66f}, {0.3f, 0.24f, 0.46f}, {-0.36f, 0.16f, 0.42f}, {0.1f, -0.3f, 0.48f}}),
                  -0.28f, 0.14f);
}

// `seed` both turns the blot and shifts the waves of its rim against each other, so different
// seeds give different outlines.
float Splat(Vec2 p, float seed) {
    const float angle = Bearing(p) + seed;
    // The multiples of `angle` must be whole numbers, or the rim would show a step where the
    // bearing jumps from PI to -PI.
    const float rim = 0.5f + 0.07f * std::sin(3 * angle + seed * 2) + 0.07f * std::sin(7 * angle) +
                      0.05f * std::sin(11 * angle + seed * 5);
    const Vec2 turned = Vec2(std::sin(angle), std::cos(angle)) * Length(p);
    const float drops = OutsideDiscs(turned, {{0.72f, 0.3f, 0.09f},
                                              {-0.5f, 0.62f, 0.07f},
                                              {-0.25f, -0.78f, 0.1f},
                                              {0.55f, -0.66f, 0.05f},
                                              {-0.84f, -0.1f, 0.05f}});
    // The smaller of two distances joins the shapes: a point is covered if it lies in the blot or
    // in a drop.
    return Within(std::min(Length(p) - rim, drops), -0.02f, 0.02f);
}

/// A zigzag along x that meets itself at both ends.
float Bolt(Vec2 p, float seed) {
    constexpr int KINKS = 8;
    const float along = (p.x + 1) / 2 * KINKS;
    const auto height = [&](int kink) {
        // The remainder makes kink 8 the same as kink 0, so the right edge ends at the height
        // where the left begins and copies join up.
        const auto step = static_cast<float>(kink % KINKS);
        return std::sin(step * step * 1.7f + step * seed * 2.3f) * 0.5f;
    };
    const int kink = FloorToInt(along);
    const float distance = std::abs(p.y - Mix(height(kink), height(kink + 1), glm::fract(along)));
    return Within(distance, 0.06f, 0.14f) + Glow(distance * 2) * 0.6f;
}

float Flame(Vec2 p) {
    // The width narrows towards the top but stops at 0.05, which keeps the division below from
    // reaching zero.
    const float width = Mix(1.0f, 0.05f, glm::smoothstep(-0.5f, 1.2f, p.y));
    // The centre sits at y = -0.3, with the upper part stretched by 1.3 and the lower by 0.68, so
    // the shape ends near 1 and -0.98.
    return Within(Length(Vec2(p.x / width * 1.25f, (p.y + 0.3f) / (p.y > -0.3f ? 1.3f : 0.68f))), 0.55f, 1);
}

float Plus(Vec2 p) {
    const Vec2 a = glm::abs(p);
    // The smaller coordinate limits the thickness of the arms to 0.26 either side, the larger
    // their reach to 0.8. Taking the maximum keeps only points that meet both.
    return Within(std::max(std::min(a.x, a.y) - 0.26f, std::max(a.x, a.y) - 0.8f), -0.04f, 0.04f);
}

float Snowflake(Vec2 p) {
    // Folds the six arms onto one, leaving an angle of 0 to PI / 6 from the nearest arm. Bearings
    // of 0 and 60 degrees both give 0; 30 degrees gives the full PI / 6.
    const float angle = std::abs(Repeat(Bearing(p) + PI / 6, PI / 3) - PI / 6);
    // In the folded frame x is the distance from the arm and y the distance along it. The twig
    // leaves the arm at y = 0.48 and slants outwards at 45 degrees.
    const Vec2 arm = Vec2(std::sin(angle), std::cos(angle)) * Length(p);
    const float twig = Band(arm.y - arm.x, 0.48f, 0.05f, 0.08f) * Within(arm.x, 0.2f, 0.27f);
    return (Within(arm.x, 0.05f, 0.11f) + twig) * Within(Length(p), 0.85f, 0.95f);
}

float Reticle(Vec2 p) {
    // `gap` is the distance to the nearer axis. It cuts four openings into the ring and shapes
    // four wedges that start as points at radius 0.6 and widen outwards.
    const float gap = std::min(std::abs(p.x), std::abs(p.y)), radius = Length(p);
    return Band(radius, 0.78f, 0.055f, 0.03f) * (1 - Within(gap, 0.2f, 0.23f)) +
           Within(gap - (radius - 0.6f) * 0.35f, -0.02f, 0.01f) * Within(radius, 0.94f, 0.97f);
}

float Zone(Vec2 p) {
    const float radius = Length(p);
    return Band(radius, 0.95f, 0.02f, 0.015f) + Within(radius, 0.95f, 0.97f) * (0.22f + 0.35f * std::pow(radius, 5.0f));
}

// Points towards +x, with its middle line at x = 0.45 - |y|. It fades out before the left and
// right edges, so repeated copies stay apart.
float Chevron(Vec2 p) {
    return Band(p.x + std::abs(p.y), 0.45f, 0.28f, 0.08f) * Within(std::abs(p.y), 0.75f, 0.82f);
}

/// How much of each point of the square from -1 to 1 (y up) a sprite covers.
struct Recipe {
    std::string_view name;
    int size;
    // A plain function pointer, so a lambda in the table cannot capture anything.
    float (*cover)(Vec2 p);
    bool repeats = false;
};

constexpr Recipe RECIPES[] = {
    {"fx:dot", SOFT, [](Vec2 p) { return Within(Length(p), 0.25f, 1); }},
    {"fx:glow", SOFT, [](Vec2 p) { return Glow(Length(p)) * 1.3f; }},
    {"fx:disc", CRISP, [](Vec2 p) { return Within(Length(p), 0.92f, 0.98f); }},
    {"fx:square", SOFT, [](Vec2) { return 1.0f; }},
    {"fx:shadow", SOFT, [](Vec2 p) { return Within(Length(p), 0.4f, 1); }},
    {"fx:spark", SOFT, [](Vec2 p) { return Within(Length(p * Vec2(1.2f + std::abs(p.y), 1)), 0.45f, 1); }},
    {"fx:star", CRISP, Spikes},
    {"fx:burst", CRISP,
     [](Vec2 p) { return Within(Length(p) / (1 - 0.55f * std::abs(std::sin(Bearing(p) * 4.5f))), 0.5f, 1); }},
    {"fx:rays", LARGE,
     [](Vec2 p) { return glm::smoothstep(-0.3f, 0.5f, std::cos(Bearing(p) * 12)) * Within(Length(p), 0.1f, 1); }},
    {"fx:ring", LARGE, [](Vec2 p) { return Band(Length(p), 0.9f, 0.04f, 0.03f); }},
    {"fx:wave", CRISP,
     [](Vec2 p) { return std::pow(glm::smoothstep(0.4f, 0.92f, Length(p)), 3.0f) * Within(Length(p), 0.92f, 0.99f); }},
    {"fx:zone", LARGE, Zone},
    {"fx:reticle", CRISP, Reticle},
    {"fx:smoke", SOFT, Puff},
    {"fx:flame", SOFT, Flame},
    {"fx:shard", SOFT, [](Vec2 p) { return Within(std::abs(p.x + p.y * 0.15f) * 1.8f + std::abs(p.y), 0.85f, 0.97f); }},
    {"fx:snow", SOFT, Snowflake},
    {"fx:plus", SOFT, Plus},
    {"fx:arrow", CRISP, [](Vec2 p) { return Chevron({p.y, p.x}); }},
    {"fx:splat1", CRISP, [](Vec2 p) { return Splat(p, 1); }},
    {"fx:splat2", CRISP, [](Vec2 p) { return Splat(p, 2.6f); }},
    {"fx:splat3", CRISP, [](Vec2 p) { return Splat(p, 4.4f); }},
    {"fx:beam", SOFT, [](Vec2 p) { return Within(std::abs(p.y), 0.15f, 1); }, true},
    {"fx:lane", SOFT,
     [](Vec2 p) { return Band(std::abs(p.y), 0.86f, 0.05f, 0.06f) + Within(std::abs(p.y), 0.85f, 0.9f) * 0.3f; }, true},
    {"fx:dash", SOFT, [](Vec2 p) { return Within(std::abs(p.x), 0.5f, 0.65f) * Within(std::abs(p.y), 0.6f, 0.95f); },
     true},
    {"fx:chevrons", SOFT, Chevron, true},
    {"fx:bolt1", CRISP, [](Vec2 p) { return Bolt(p, 1); }, true},
    {"fx:bolt2", CRISP, [](Vec2 p) { return Bolt(p, 2); }, true},
    {"fx:bolt3", CRISP, [](Vec2 p) { return Bolt(p, 3); }, true},
};

// The reference points into the static table and stays valid for the whole run.
const Recipe& RecipeOf(std::string_view name) {
    const auto found = std::ranges::find(RECIPES, name, &Recipe::name);
    if (found == std::end(RECIPES)) throw DataError(fmt::format("no sprite \"{}\"", name));
    return *found;
}

}  // namespace

std::vector<std::string_view> EffectSprites::Names() {
    std::vector<std::string_view> names;
    for (const Recipe& recipe : RECIPES) names.push_back(recipe.name);
    return names;
}

void EffectSprites::Check(std::string_view name) {
    // Names without the prefix pass unchecked, as they don't refer to this table. `Repeats` and
    // `Paint` throw for them.
    if (name.starts_with(PREFIX)) RecipeOf(name);
}

bool EffectSprites::Repeats(std::string_view name) {
    return RecipeOf(name).repeats;
}

Picture EffectSprites::Paint(std::string_view name) {
    const Recipe& recipe = RecipeOf(name);
    Picture picture = Picture::Blank(glm::ivec2(recipe.size));
    for (int y = 0; y < recipe.size; ++y) {
        for (int x = 0; x < recipe.size; ++x) {
            // Half a pixel is added to sample at centres: at size 64 the columns run from -0.984
            // to 0.984, evenly about the middle.
            const Vec2 point = (Vec2(x, y) + 0.5f) / static_cast<float>(recipe.size) * 2.0f - 1.0f;
            // y is negated because row 0 is the top of the sprite. The same number in colour and
            // alpha is what makes white with premultiplied alpha.
            picture.Set(x, y, ToBytes(Vec4(recipe.cover({point.x, -point.y}))));
        }
    }
    return picture;
}

}  // namespace qv
