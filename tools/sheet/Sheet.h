#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace qv {

/// One picture of a contact sheet.
struct SheetCell {
    enum class Kind { MODEL, TEMPLATE, ICON };

    Kind kind = Kind::MODEL;
    /// A template's name, or "MODEL[:PALETTE][#RANK]".
    std::string name;
    std::string label;
    float yaw = 28;
    float pitch = 18;
    /// As in a battle: coarse curves, the scene's light, and the same scale for all that fits.
    bool isInBattle = false;
    /// A model plays `clip` of this controller; a template plays its own state of that name.
    std::string rig;
    std::string clip;
    float time = 0;
};

/// Draws the cells in rows. Needs an engine and a GL context.
Picture DrawSheet(const std::vector<SheetCell>& cells, int columns, int cellSize);

}  // namespace qv
