#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/flat/PanelStyle.h"
#include "engine/render/flat/Rect.h"

namespace qv {

class Fingerprint;
class GlTexture;
struct PlacedText;

/// How a picture or panel is coloured and how much of it shows.
struct Brush {
    glm::vec4 tint{1};
    bool isGrey = false;
    /// The part that shows, in fractions of the box.
    Rect part{{0, 0}, {1, 1}};
    /// The part of a full turn that shows, clockwise from the top.
    float sweep = 1;
};

/// Draws flat things in the order given, in as few calls as their textures allow: `Engine::Get<Painter>()`.
/// Pixels count from the lower left corner. It touches no GL until `Begin`.
class Painter {
public:
    Painter();
    ~Painter();

    /// Starts painting over the bound framebuffer.
    void Begin(glm::ivec2 size);
    /// Starts gathering a picture for `End` to paint over whatever framebuffer is bound then, or for `Discard` to
    /// drop. Nothing is painted before. Text that the glyph atlas cannot hold all at once is left out of it.
    void BeginHeld(glm::ivec2 size);
    void End();
    void Discard();
    /// False when text was left out of the held picture.
    bool IsWhole() const { return m_IsWhole; }
    /// Everything that the picture gathered so far depends on.
    void AddTo(Fingerprint& fingerprint) const;

    /// What follows is given in units that `toPixels` maps, cut to `clip` (pixels) and faded by `alpha`.
    void Place(const glm::mat4& toPixels, const Rect& clip, float alpha);

    void DrawPicture(const GlTexture& texture, const Rect& box, const Brush& brush);
    void DrawPanel(const PanelStyle& style, const Rect& box, const Brush& brush);
    /// `outline` is a fraction of the font size.
    void DrawText(const PlacedText& text, glm::vec4 color, float outline, glm::vec4 outlineColor);

private:
    enum class Shader { PICTURE, GLYPH, PANEL, PLAIN };

    struct Vertex {
        glm::vec2 position{0};
        glm::vec2 uv{0};
        glm::u8vec4 tint{0};
        glm::u8vec4 top{0};
        glm::u8vec4 bottom{0};
        glm::u8vec4 edge{0};
        /// Half width, half height, radius, outline.
        glm::vec4 shape{0};
        /// Lip, gloss, shadow, pixels per unit.
        glm::vec4 finish{0};
        float grey = 0;
    };

    struct Batch {
        Shader shader = Shader::PLAIN;
        const GlTexture* texture = nullptr;
        Rect clip;
        std::size_t firstVertex = 0;
    };

    struct Device;

    void Select(Shader shader, const GlTexture* texture);
    Vertex Inked(const Brush& brush) const;
    void AddBox(const Rect& box, const Rect& uv, const Brush& brush, Vertex vertex);
    void DrawGlyphs(const PlacedText& text, glm::vec4 color, float outline);
    void Flush();

    std::unique_ptr<Device> m_Device;
    std::vector<Vertex> m_Vertices;
    std::vector<Batch> m_Batches;
    glm::ivec2 m_Size{0};
    glm::mat4 m_ToPixels{1};
    Rect m_Clip;
    float m_Alpha = 1;
    float m_PixelsPerUnit = 1;
    bool m_IsHeld = false;
    bool m_IsWhole = true;
};

}  // namespace qv
