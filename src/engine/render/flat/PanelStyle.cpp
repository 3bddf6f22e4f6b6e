/*
 * Names a panel's fields for reading and writing.
 */
#include "engine/render/flat/PanelStyle.h"

#include "engine/scene/Fields.h"

namespace qv {

void PanelStyle::Describe(Fields& fields) {
    fields("top", top);
    // Has to come before bottom is read, so that top serves as its default.
    if (fields.IsReading()) bottom = top;
    fields("bottom", bottom);
    fields("radius", radius);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("lip", lip);
    fields("gloss", gloss);
    fields("shadow", shadow);
}

}  // namespace qv
