#pragma once

#include "engine/scene/Math.h"

namespace qv {

class Fields;

/// A rounded rectangle that is sharp at any size. Lengths are canvas units.
struct PanelStyle {
    Color top;
    Color bottom;
    float radius = 0;
    float outline = 0;
    Color outlineColor = Color::Hex(0x070A1C);
    /// The darker band along the lower edge.
    float lip = 0;
    /// Above 0 a light rim along the top, below 0 a dark one.
    float gloss = 0;
    float shadow = 0;

    void Describe(Fields& fields);
    bool IsPlain() const { return radius == 0 && outline == 0 && lip == 0 && gloss == 0 && shadow == 0; }
};

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace qv
