#pragma once

#include <glm/vec2.hpp>

namespace qv {

/// The window's size and what the game asks of it: `Engine::Get<Display>()`.
class Display {
public:
    static constexpr glm::ivec2 DEFAULT_SIZE{540, 960};
    static constexpr int DEFAULT_FRAME_RATE = 60;

    /// In window pixels, the unit of `Input`.
    glm::ivec2 Size() const { return m_Size; }
    void SetSize(glm::ivec2 size) { m_Size = size; }

    /// Caps the drawing size at that height. The window keeps its size, and the picture is stretched over it.
    void CapResolution(int height) { m_MaxHeight = height; }
    glm::ivec2 DrawingSize() const {
        if (m_MaxHeight <= 0 || m_Size.y <= m_MaxHeight) return m_Size;
        return {(m_Size.x * m_MaxHeight + m_Size.y - 1) / m_Size.y, m_MaxHeight};
    }

    int TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }

private:
    glm::ivec2 m_Size = DEFAULT_SIZE;
    int m_MaxHeight = 0;
    int m_TargetFrameRate = DEFAULT_FRAME_RATE;
};

}  // namespace qv
