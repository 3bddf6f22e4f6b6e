#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Picture.h"

namespace qv {

class GlRenderTarget;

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
    void DrawFrame(glm::ivec2 size, int samples);

    std::unique_ptr<GlRenderTarget> m_Frame;
    int m_Samples = 0;
};

}  // namespace qv
