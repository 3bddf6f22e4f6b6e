/*
 * Draws a bolt as several lines that share both ends and stray from each other in between. `Init`
 * has to come first, as it makes the lines; `Activate` shows them, and `DrawLightning` only places
 * their points, so it is called again whenever an end moves.
 */
#include "combat/heroes/effects/BuildLightning.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/effects/Ribbons.h"

namespace qv {
namespace {

constexpr int SHORT_BOLT_VERTICES = 4;
constexpr float JITTER = 0.1f;

Vec3 Jitter() {
    RandomStream& looks = RenderWorld::LookRandom();
    Vec3 offset;
    for (int axis = 0; axis < 3; ++axis) offset[axis] = looks.Range(-JITTER, JITTER);
    return offset;
}

}  // namespace

void BuildLightning::Init(int lineRendererCount, const Template& linePrefab, const Template& lightPrefab) {
    lineRenderer.clear();
    for (int i = 0; i < lineRendererCount; ++i) {
        lineRenderer.push_back(linePrefab.Make<LineRenderer>());
        lineRenderer.back()->SetEnabled(false);
    }
    lightRenderer = lightPrefab.Make<LineRenderer>();
    IsActive = false;
}

void BuildLightning::Activate() {
    for (const auto& line : lineRenderer) line->SetEnabled(true);
    lightRenderer->SetEnabled(true);
    IsActive = true;
}

void BuildLightning::DrawLightning(Vec3 source, Vec3 target, Color LColor) {
    const float distance = Distance(source, target);
    const bool isLong = SegmentLength > 0 && distance > SegmentLength;
    // With a segment length of 2, a distance of 7 gives floor(3.5) + 2 = 5 points. A bolt no
    // longer than one segment gets 4, and so does a segment length of 0, which must not reach the
    // division.
    const int vertices = isLong ? FloorToInt(distance / SegmentLength) + 2 : SHORT_BOLT_VERTICES;
    for (const auto& line : lineRenderer) {
        line->SetPositionCount(vertices);
        line->m_StartColor = LColor;
        line->SetPosition(0, source);
        // Only the inner points are jittered, so the bolt starts and ends exactly on its source
        // and target.
        for (int i = 1; i < vertices - 1; ++i) {
            line->SetPosition(i, Lerp(source, target, static_cast<float>(i) / vertices) + Jitter());
        }
        line->SetPosition(vertices - 1, target);
    }
}

}  // namespace qv
