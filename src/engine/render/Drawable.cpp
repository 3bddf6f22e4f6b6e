/*
 * Binds the content names to the fields of the material, and keeps the component registered with
 * the `RenderWorld` between being enabled and disabled.
 */
#include "engine/render/Drawable.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

namespace qv {

void Drawable::Describe(Fields& fields) {
    fields("m_Color", m_Material.tint);
    fields("m_Sprite", m_Material.texture);
    fields("m_Shader", m_Material.shader);
}

void Drawable::OnEnable() {
    Engine::Get<RenderWorld>().Add(*this);
}

void Drawable::OnDisable() {
    Engine::Get<RenderWorld>().Remove(*this);
}

}  // namespace qv
