#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Picture.h"

namespace qv {

/// A model's portrait: turned as its "icon" says, fitted to a square, with a dark outline.
struct ModelIcon {
    /// From "NAME[:PALETTE][#RANK]"; nothing when there is no such model or palette.
    static std::optional<ModelIcon> Parse(std::string_view text);

    /// With premultiplied alpha. It needs GL, and leaves its state as it was.
    Picture Render(int size) const;

    std::string model;
    std::string palette;
    int rank = 1;
};

}  // namespace qv
