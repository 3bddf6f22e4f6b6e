/*
 * Holds what a frame is gathered from: drawables, lights and lighting overrides. Add and Remove
 * keep each listed drawable's slot equal to its index, and Collect walks that list to fill a
 * DrawList. CurrentLighting lays the overrides over the light enabled last.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/Drawable.h"
#include "engine/render/Light.h"
#include "engine/render/view/DrawList.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace qv {

RandomStream& RenderWorld::LookRandom() {
    return Engine::Get<RenderWorld>().m_Random;
}

void RenderWorld::Add(Drawable& drawable) {
    drawable.m_Slot = m_Drawables.size();
    m_Drawables.push_back(&drawable);
}

// Moves the last drawable into the freed slot, which avoids a search but does not keep the order.
// Removing A from A, B, C leaves C, B, with C's slot now 0.
void RenderWorld::Remove(Drawable& drawable) {
    const std::size_t slot = drawable.m_Slot;
    // A drawable already removed fails this check, so removing it twice does nothing.
    if (slot >= m_Drawables.size() || m_Drawables[slot] != &drawable) return;
    m_Drawables[slot] = m_Drawables.back();
    m_Drawables[slot]->m_Slot = slot;
    m_Drawables.pop_back();
}

void RenderWorld::Collect(DrawList& list) const {
    for (Drawable* drawable : m_Drawables) {
        if (!list.GetView().layers.Has(drawable->Self().Layer())) continue;
        Guarded("drawing", drawable, [&] { drawable->Draw(list); });
    }
}

Lighting RenderWorld::CurrentLighting() const {
    Lighting lighting = m_Lights.empty() ? Lighting() : m_Lights.back()->GetLighting();
    lighting.toLight = m_ToLight.value_or(lighting.toLight);
    lighting.intensity = m_LightIntensity.value_or(lighting.intensity);
    return lighting;
}

void RenderWorld::SetGlobalVector(std::string_view name, Vec4 value) {
    if (name == "_LightDirectionVec") m_ToLight = Normalized(Vec3(value));
}

void RenderWorld::SetGlobalFloat(std::string_view name, float value) {
    if (name == "_LightIntensity") m_LightIntensity = value;
}

void RenderWorld::ClearGlobals() {
    m_ToLight.reset();
    m_LightIntensity.reset();
}

}  // namespace qv
