#pragma once

#include <vector>

#include "combat/heroes/effects/BuildLightning.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace qv {

/// Chains lightning from itself through its targets, redrawn a hundred times a second.
class LightningTest final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    Template m_LinePrefab;
    Template m_LightPrefab;
    /// At least as many as there are targets.
    int chainLength = 0;
    int lightnings = 0;
    float nextRefresh = 0;
    float segmentLength = 0.2f;
    std::vector<BuildLightning> LightningBolts;
    std::vector<Vec3> Targets;
    Color LightningColor;
};

}  // namespace qv
