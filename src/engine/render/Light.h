#pragma once

#include "engine/render/view/View.h"
#include "engine/scene/Component.h"

namespace qv {

/// Lights the whole scene along its node's forward axis. Of several, the one enabled last counts.
class Light final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    float Intensity() const { return m_Lighting.intensity; }
    void SetIntensity(float intensity) { m_Lighting.intensity = intensity; }
    Lighting GetLighting() const;

private:
    Lighting m_Lighting;
};

}  // namespace qv
