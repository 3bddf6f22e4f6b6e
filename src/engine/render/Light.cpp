/*
 * Enters a light into RenderWorld's list while it is enabled, and hands out its settings with the
 * direction taken from its node at each call.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace qv {

REGISTER_COMPONENT(Light);

void Light::Describe(Fields& fields) {
    fields("m_Color", m_Lighting.key);
    fields("m_Intensity", m_Lighting.intensity);
    fields("m_SkyColor", m_Lighting.sky);
    fields("m_GroundColor", m_Lighting.ground);
    fields("m_RimColor", m_Lighting.rim);
    fields("m_FogColor", m_Lighting.fog);
    fields("m_FogDepth", m_Lighting.fogDepth);
    fields("m_Vignette", m_Lighting.vignette);
}

void Light::OnEnable() {
    auto& world = Engine::Get<RenderWorld>();
    world.m_Lights.emplace_back(this);
    world.ClearGlobals();
}

void Light::OnDisable() {
    auto& world = Engine::Get<RenderWorld>();
    // Null references are swept out too, since CurrentLighting dereferences the last entry without
    // a check.
    std::erase_if(world.m_Lights, [this](const Ref<Light>& light) { return !light || light == this; });
    world.ClearGlobals();
}

Lighting Light::GetLighting() const {
    Lighting lighting = m_Lighting;
    // Forward points away from the light, so a node facing (0, 0, 1) gives (0, 0, -1).
    lighting.toLight = -Self().Forward();
    return lighting;
}

}  // namespace qv
