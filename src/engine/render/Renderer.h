#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace qv {

/// RGBA bytes, top row first.
struct Picture {
    glm::ivec2 size{0};
    std::vector<unsigned char> pixels;

    glm::u8vec4 At(int x, int y) const;

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

/// Draws whole frames into the current GL context: the scene's cameras, then the interface. Reach it with
/// `Engine::Get<Renderer>()`. It touches no GL until the first draw; the context must outlive the engine.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws a frame of `size` pixels and stretches it over `viewport` (x, y from the bottom left, width, height) of
    /// the window's framebuffer. The rest of the window is cleared.
    void Draw(glm::ivec2 size, glm::ivec4 viewport);
    void Draw(glm::ivec2 size) { Draw(size, {0, 0, size.x, size.y}); }

    /// Draws a frame off screen and reads it back. Needs no window surface.
    Picture Capture(glm::ivec2 size);

private:
    struct Surfaces;

    void DrawFrame(glm::ivec2 size);

    std::unique_ptr<Surfaces> m_Surfaces;
};

}  // namespace qv
