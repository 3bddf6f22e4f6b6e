#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace qv {

/// RGBA bytes, top row first.
struct Picture {
    glm::ivec2 size{0};
    std::vector<unsigned char> pixels;

    static Picture Blank(glm::ivec2 size);
    /// From rows as GL reads them, the bottom one first.
    static Picture FromBottomUp(glm::ivec2 size, std::vector<unsigned char> pixels);

    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 color);

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace qv
