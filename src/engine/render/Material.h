#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Math.h"

namespace qv {

class Fields;

/// How something is drawn, apart from its geometry. Every drawable has its own.
struct Material {
    /// Lines, trails and sprites with this shader add light instead of covering what is behind them.
    static constexpr std::string_view ADDITIVE = "additive";
    /// A model with this shader throbs red.
    static constexpr std::string_view WARNING = "warning";

    /// Any other name than the two above is the plain look.
    std::string shader;
    /// A sprite's name. On a model it fills the `picture` shapes.
    std::string texture;
    Vec2 textureOffset;
    /// Multiplies every colour; its alpha fades the whole.
    Color tint;
    /// A model is washed with `flashColor` by this much, most at its edges.
    float flash = 0;
    Color flashColor;

    /// The fields by their property names: colours "Shader_Color" and "_Color", the float "FresnelOn", and the
    /// textures "_MainTex" and "_BaseMap". Other names are ignored.
    void SetColor(std::string_view property, Color value);
    void SetFloat(std::string_view property, float value);
    void SetTexture(std::string_view property, std::string sprite);

    void Describe(Fields& fields);
};

}  // namespace qv
