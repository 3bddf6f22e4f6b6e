/*
 * Routes values given by property name to a material's plain fields.
 */
#include "engine/render/Material.h"

#include "engine/scene/Fields.h"

namespace qv {

void Material::SetColor(std::string_view property, Color value) {
    if (property == "Shader_Color") flashColor = value;
    if (property == "_Color") tint = value;
}

void Material::SetFloat(std::string_view property, float value) {
    if (property == "FresnelOn") flash = value;
}

void Material::SetTexture(std::string_view property, std::string sprite) {
    // Both names write the same field, so the later call wins.
    if (property == "_MainTex" || property == "_BaseMap") texture = std::move(sprite);
}

// The texture offset and the flash values are not described here, so Fields never sees them.
void Material::Describe(Fields& fields) {
    fields("shader", shader);
    fields("texture", texture);
    fields("tint", tint);
}

}  // namespace qv
