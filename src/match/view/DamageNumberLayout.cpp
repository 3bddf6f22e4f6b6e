#include "match/view/DamageNumberLayout.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace qv {
namespace {

/// A label's line, as a share of its font size.
constexpr float LINE_HEIGHT = 1.1f;
/// The space kept between two numbers, as a share of their size.
constexpr float GAP = 0.15f;
/// Columns tried beside the first, in turn.
constexpr std::array<int, 5> COLUMNS = {0, -1, 1, -2, 2};
/// How many lines a number may stand above or below its spot, so that it still tells what was hit.
constexpr float MOST_LINES_AWAY = 3;
constexpr int MOST_CLIMBS = 12;
/// Just past touching, so that a number that has moved on does not count as covering.
constexpr float CLEARANCE = 1.001f;
/// The template's climb: its keys, as age and height.
constexpr std::array<std::pair<float, float>, 3> RISE_KEYS = {{{0, 0}, {0.3f, 0.9f}, {1, DamageNumberLayout::RISE}}};
/// How finely two numbers' climbs are compared.
constexpr float DRIFT_STEP = 0.02f;

}  // namespace

bool DamageNumberLayout::Box::Covers(const Box& other) const {
    const Vec2 apart = glm::abs(center - other.center);
    const Vec2 reach = (half + other.half) * (1 + GAP);
    return apart.x < reach.x && apart.y < reach.y;
}

float DamageNumberLayout::RiseAt(float age) {
    if (age <= RISE_KEYS.front().first) return RISE_KEYS.front().second;
    for (size_t i = 1; i < RISE_KEYS.size(); ++i) {
        const auto [from, low] = RISE_KEYS[i - 1];
        const auto [to, high] = RISE_KEYS[i];
        if (age >= to) continue;
        const float t = (age - from) / (to - from);
        return low + (high - low) * t * t * (3 - 2 * t);
    }
    return RISE_KEYS.back().second;
}

std::pair<float, float> DamageNumberLayout::DriftAgainst(float age, float ownScale, float otherScale) {
    float least = 0, most = 0;
    for (float t = DRIFT_STEP; t < READABLE_SECONDS - age + DRIFT_STEP / 2; t += DRIFT_STEP) {
        const float drift = ownScale * RiseAt(t) - otherScale * (RiseAt(age + t) - RiseAt(age));
        least = std::min(least, drift);
        most = std::max(most, drift);
    }
    return {least, most};
}

DamageNumberLayout::Box DamageNumberLayout::BoxOf(const Camera& camera, const Label& label, Vec3 at, float scale) {
    const Vec3 center = camera.WorldToViewportPoint(at);
    // The label faces the camera, so its width lies along the camera's right and its height along its up.
    const Vec3 right = camera.WorldToViewportPoint(at + camera.Self().Right()) - center;
    const Vec3 up = camera.WorldToViewportPoint(at + camera.Self().Up()) - center;
    const Vec2 metres = Vec2(label.PreferredWidth(), label.FontSize() * LINE_HEIGHT) * scale / Canvas::UNITS_PER_METRE;
    return {Vec2(center), Vec2(std::abs(right.x), std::abs(up.y)) * metres / 2.f};
}

std::vector<Ref<Node>> DamageNumberLayout::Place(Node& number, Label& label, const Camera& camera,
                                                 const Rect& playArea) {
    const double now = Time::Now();
    std::erase_if(m_Shown, [&](const Shown& shown) {
        return !shown.number || !shown.label || !shown.number->IsActive() || shown.number == &number ||
               now - shown.placedAt >= READABLE_SECONDS;
    });

    // The label stands above its node by the lift, grown with the node's scale, as a critical hit's is.
    const Vec3 lift = label.Position() - number.Position();
    const Vec3 anchor = number.Position() + lift;
    const float depth = camera.WorldToViewportPoint(anchor).z;
    if (depth <= 0) return {};
    const float scale = number.LocalScale().x;
    const Box wanted = BoxOf(camera, label, anchor, scale);
    // A critical hit's number climbs as far as its scale grows it.
    const float height = RISE * scale;
    const float rise = camera.WorldToViewportPoint(anchor + Vec3(0, height, 0)).y - wanted.center.y;

    // Where the label's middle may start, so that the whole label stays in while it climbs. Seen in perspective, a
    // climb near a side of the picture also leans towards or away from it.
    const auto leanAt = [&](float x) {
        const Vec3 from = camera.ViewportToWorldPoint({x, wanted.center.y, depth});
        return camera.WorldToViewportPoint(from + Vec3(0, height, 0)).x - x;
    };
    Vec2 lowest = playArea.min + wanted.half;
    Vec2 highest = playArea.max - wanted.half - Vec2(0, std::max(rise, 0.f));
    lowest.x += std::max(-leanAt(lowest.x), 0.f);
    highest.x -= std::max(leanAt(highest.x), 0.f);
    const auto within = [](float value, float low, float high) {
        return low > high ? (low + high) / 2 : std::clamp(value, low, high);
    };
    const Vec2 start(within(wanted.center.x, lowest.x, highest.x), within(wanted.center.y, lowest.y, highest.y));

    // A label's node stays where it was placed and its clip lifts it as it is drawn, so a number on show is where its
    // age has lifted it. It takes the whole of the band that it sweeps, seen from the new one, while both climb and
    // can be read: a young one soon races past an older one above it, and lingers at its first key under a new one.
    const float perMetre = std::max(rise, 0.f) / height;
    std::vector<Box> taken;
    for (const Shown& shown : m_Shown) {
        const auto age = static_cast<float>(now - shown.placedAt);
        const float itsScale = shown.number->LocalScale().x;
        Box box = BoxOf(camera, *shown.label, shown.label->Position() + Vec3(0, itsScale * RiseAt(age), 0), itsScale);
        const auto [least, most] = DriftAgainst(age, scale, itsScale);
        box.center.y -= (least + most) / 2 * perMetre;
        box.half.y += (most - least) / 2 * perMetre;
        taken.push_back(box);
    }
    // Climbs over whatever it would cover, or else steps down under it, within the play area.
    const auto climb = [&](float x, float way) -> std::optional<Vec2> {
        Box box{{x, start.y}, wanted.half};
        for (int step = 0; step < MOST_CLIMBS; ++step) {
            std::optional<float> edge;
            for (const Box& other : taken) {
                if (!box.Covers(other)) continue;
                const float clear = (other.half.y + box.half.y) * (1 + GAP) * CLEARANCE;
                const float beyond = other.center.y + way * clear;
                edge = edge ? (way > 0 ? std::max(*edge, beyond) : std::min(*edge, beyond)) : beyond;
            }
            if (!edge) return box.center;
            box.center.y = *edge;
            const bool isFar = std::abs(box.center.y - start.y) > MOST_LINES_AWAY * box.half.y * 2 * (1 + GAP);
            if (isFar || box.center.y > std::max(highest.y, start.y) || box.center.y < std::min(lowest.y, start.y))
                return std::nullopt;
        }
        return std::nullopt;
    };

    std::vector<Ref<Node>> givingWay;
    std::optional<Vec2> place;
    while (!place) {
        for (const int column : COLUMNS) {
            const float x = within(start.x + column * wanted.half.x * 2 * (1 + GAP) * CLEARANCE, lowest.x, highest.x);
            if (column != 0 && std::abs(x - start.x) < wanted.half.x) continue;
            if ((place = climb(x, 1)) || (place = climb(x, -1))) break;
        }
        if (place) break;
        if (m_Shown.empty()) {
            place = start;
            break;
        }
        givingWay.push_back(m_Shown.front().number);
        m_Shown.erase(m_Shown.begin());
        taken.erase(taken.begin());
    }

    number.SetPosition(camera.ViewportToWorldPoint({*place, depth}) - lift);
    m_Shown.push_back({&number, &label, now});
    return givingWay;
}

}  // namespace qv
