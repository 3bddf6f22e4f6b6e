#pragma once

#include <glm/vec2.hpp>

#include <string>

#include "drive/Battles.h"

namespace qv {

/// A battle that a journey plays, with the name that its case goes by.
struct NamedBattle {
    Battle battle;
    const char* name;
};

/// The windows that the game is laid out for: the shortest and the tallest.
inline constexpr glm::ivec2 WINDOW_SIZES[] = {{540, 960}, {540, 1200}};

inline std::string SizeName(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

}  // namespace qv
