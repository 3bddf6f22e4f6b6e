/*
 * Builds its bolts once, then redraws them on a timer as a chain: bolt 0 runs from the component
 * to the first target, and bolt i from target i - 1 to target i.
 */
#include "dev/scripts/LightningTest.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace qv {
namespace {

constexpr float REFRESH_GAP = 0.01f;

}  // namespace

REGISTER_COMPONENT(LightningTest);

void LightningTest::Describe(Fields& fields) {
    fields("m_LinePrefab", m_LinePrefab);
    fields("m_LightPrefab", m_LightPrefab);
    fields("chainLength", chainLength);
    fields("lightnings", lightnings);
    fields("nextRefresh", nextRefresh);
    fields("segmentLength", segmentLength);
    fields("Targets", Targets);
    fields("LightningColor", LightningColor);
}

void LightningTest::OnCreate() {
    LightningBolts.clear();
    for (int i = 0; i < chainLength; ++i) {
        BuildLightning& bolt = LightningBolts.emplace_back(segmentLength, i);
        bolt.Init(lightnings, m_LinePrefab, m_LightPrefab);
        bolt.Activate();
    }
}

void LightningTest::OnUpdate() {
    const auto now = static_cast<float>(Time::Now());
    // nextRefresh is a moment, not a gap. At most one redraw happens per frame, so long frames
    // lower the rate.
    if (now <= nextRefresh) return;
    // The shorter list ends the chain: 3 targets with 2 bolts draw 2 links.
    for (size_t i = 0; i < Targets.size() && i < LightningBolts.size(); ++i) {
        LightningBolts[i].DrawLightning(i == 0 ? Position() : Targets[i - 1], Targets[i], LightningColor);
    }
    nextRefresh = now + REFRESH_GAP;
}

}  // namespace qv
