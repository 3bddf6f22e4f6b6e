#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/render/Fingerprint.h"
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
    /// the window's framebuffer. The rest of the window is cleared. A frame that would come out as the last one drawn
    /// is not drawn again: the answer is whether this one was.
    bool Draw(glm::ivec2 size, glm::ivec4 viewport);
    bool Draw(glm::ivec2 size) { return Draw(size, {0, 0, size.x, size.y}); }
    /// The next `Draw` draws, changed or not: the window has lost what it showed.
    void Invalidate() { m_Drawn.reset(); }
    /// How many frames `Draw` has drawn.
    long DrawnFrames() const { return m_DrawnFrames; }
    /// How many of them were drawn off screen and copied to the window, rather than straight into it.
    long CopiedFrames() const { return m_CopiedFrames; }

    /// Draws a frame off screen and reads it back. Needs no window surface.
    Picture Capture(glm::ivec2 size);

private:
    struct Frame;

    /// Gathers all that the frame shows, and what it depends on, without painting it.
    void Gather(Frame& frame, glm::ivec2 size);
    /// Paints off screen at so many samples; at 0, straight into the window's framebuffer.
    void Paint(const Frame& frame, glm::ivec2 size, int samples);

    std::unique_ptr<GlRenderTarget> m_Frame;
    int m_Samples = 0;
    std::optional<bool> m_HasWindowDepth;
    std::optional<Fingerprint> m_Drawn;
    long m_DrawnFrames = 0;
    long m_CopiedFrames = 0;
};

}  // namespace qv
