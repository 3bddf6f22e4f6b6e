#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace qv {

class LineRenderer;

/// Draws jagged lightning out of several lines.
class BuildLightning {
public:
    BuildLightning(float segmentLength, int index) : SegmentLength(segmentLength), Index(index) {}

    /// Makes the lines, hidden, and the light.
    void Init(int lineRendererCount, const Template& linePrefab, const Template& lightPrefab);
    void Activate();
    void DrawLightning(Vec3 source, Vec3 target, Color LColor);

    std::vector<Ref<LineRenderer>> lineRenderer;
    Ref<LineRenderer> lightRenderer;
    float SegmentLength;
    /// Its creator's number for it.
    int Index;
    bool IsActive = false;
};

}  // namespace qv
