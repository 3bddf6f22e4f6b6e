/*
 * Gathers pictures, panels and text as triangles and draws them in order, one call for each batch.
 * Begin comes first, since it makes the GL objects and drops what was gathered; Place then sets
 * the mapping, clip and fade for what follows. The Draw methods call Select, which opens a new
 * batch when shader, texture or clip changes, and AddBox, which appends vertices already mapped to
 * pixels. Flush uploads and draws it all, at End or, unless the picture is held, midway through a
 * text that overfills the glyph atlas.
 */
#include "engine/render/flat/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/Fingerprint.h"
#include "engine/render/Gl.h"
#include "engine/render/flat/GlyphAtlas.h"
#include "engine/render/flat/TextLayout.h"

namespace qv {
namespace {

/// An outline hangs a little below its letter, which makes a drop shadow of it. In outline widths.
constexpr float OUTLINE_DROP = 0.45f;
/// How far a panel's shadow reaches beyond its box, in shadow sizes.
constexpr float SHADOW_REACH = 1.5f;

glm::u8vec4 ToBytes(glm::vec4 color) {
    // Adding a half makes the cut to bytes round to the nearest: 0.5 becomes 128, and 1 stays at
    // 255.
    return glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
}

glm::u8vec4 Premultiplied(glm::vec4 color) {
    // Flush blends with GL_ONE for the source, so the colour must already carry its alpha: white
    // at half alpha is 128 in all four bytes.
    return ToBytes({glm::vec3(color) * color.a, color.a});
}

/// Where a clock hand at `sweep` of a turn meets the edge of the unit square.
glm::vec2 SquareEdgeAt(float sweep) {
    const float angle = sweep * 2 * std::numbers::pi_v<float>;
    const glm::vec2 hand{std::sin(angle), std::cos(angle)};
    // Dividing by the larger component stretches the hand from the circle to the square: an eighth
    // of a turn, (0.71, 0.71), lands on the corner (1, 1).
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

// The GL objects, made by the first Begin and kept from then on. The attribute list mirrors
// Vertex, so a change to one needs a change to the other.
struct Painter::Device {
    Device() {
        array.Attach(buffer, sizeof(Vertex),
                     {{0, 2, GL_FLOAT, offsetof(Vertex, position)},
                      {1, 2, GL_FLOAT, offsetof(Vertex, uv)},
                      {2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint)},
                      {3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, top)},
                      {4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, bottom)},
                      {5, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, edge)},
                      {6, 4, GL_FLOAT, offsetof(Vertex, shape)},
                      {7, 4, GL_FLOAT, offsetof(Vertex, finish)},
                      {8, 1, GL_FLOAT, offsetof(Vertex, grey)}});
    }

    /// In the order of `Shader`. Software GL pays for every branch at every pixel, hence one program for each.
    GlProgram programs[4] = {GlProgram("flat", "#define PICTURE\n"), GlProgram("flat", "#define GLYPH\n"),
                             GlProgram("flat", "#define PANEL\n"), GlProgram("flat", "#define PLAIN\n")};
    GlBuffer buffer{GL_ARRAY_BUFFER};
    GlVertexArray array;
    GlyphAtlas atlas;
};

// Both are defined here because the unique_ptr can only destroy Device where the type is complete.
Painter::Painter() = default;
Painter::~Painter() = default;

void Painter::Begin(glm::ivec2 size) {
    if (!m_Device) m_Device = std::make_unique<Device>();
    m_Size = size;
    Discard();
}

void Painter::BeginHeld(glm::ivec2 size) {
    Begin(size);
    // Has to follow Begin, whose Discard turns the flag off.
    m_IsHeld = true;
}

void Painter::End() {
    // m_IsWhole is left alone, so IsWhole still answers for the picture just painted.
    Flush();
    m_IsHeld = false;
}

void Painter::Discard() {
    m_Vertices.clear();
    m_Batches.clear();
    m_IsHeld = false;
    m_IsWhole = true;
}

void Painter::AddTo(Fingerprint& fingerprint) const {
    fingerprint.Add(m_Size);
    fingerprint.Add(std::span(m_Vertices));
    for (const Batch& batch : m_Batches) {
        fingerprint.Add(batch.shader);
        fingerprint.Add(batch.texture);
        fingerprint.Add(batch.clip);
        fingerprint.Add(batch.firstVertex);
    }
}

void Painter::Place(const glm::mat4& toPixels, const Rect& clip, float alpha) {
    m_ToPixels = toPixels;
    // The result may be empty; Flush skips such batches.
    m_Clip = clip.CutTo({{0, 0}, m_Size});
    m_Alpha = alpha;
    const glm::vec2 origin = Project(toPixels, glm::vec2(0));
    // The longer of two unit steps, measured at the origin: a scale of 2 across and 3 up gives 3,
    // so text is rasterised finely enough for both.
    m_PixelsPerUnit = std::max(glm::distance(origin, Project(toPixels, glm::vec2(1, 0))),
                               glm::distance(origin, Project(toPixels, glm::vec2(0, 1))));
}

void Painter::Select(Shader shader, const GlTexture* texture) {
    const Batch* last = m_Batches.empty() ? nullptr : &m_Batches.back();
    if (last && last->shader == shader && last->texture == texture && last->clip == m_Clip) return;
    // A batch starts at the present end of the vertices, so Select must run before its own are
    // added.
    m_Batches.push_back({shader, texture, m_Clip, m_Vertices.size()});
}

Painter::Vertex Painter::Inked(const Brush& brush) const {
    Vertex vertex;
    // The fade goes into the alpha before the multiplication, so colour and alpha fade together.
    vertex.tint = Premultiplied({glm::vec3(brush.tint), brush.tint.a * m_Alpha});
    vertex.grey = brush.isGrey ? 1 : 0;
    return vertex;
}

void Painter::AddBox(const Rect& box, const Rect& uv, const Brush& brush, Vertex vertex) {
    const auto addTriangle = [&](const std::array<glm::vec2, 3>& corners) {
        for (glm::vec2 corner : corners) {
            vertex.position = Project(m_ToPixels, box.At(corner));
            vertex.uv = uv.At(corner);
            m_Vertices.push_back(vertex);
        }
    };
    // With the full turn showing, the part is two triangles. Its corners are fractions of the box,
    // so the texture is cut along with it, not squeezed.
    if (brush.sweep >= 1) {
        addTriangle({brush.part.min, brush.part.At({1, 0}), brush.part.max});
        addTriangle({brush.part.min, brush.part.max, brush.part.At({0, 1})});
        return;
    }
    constexpr float EIGHTH = 0.125f;
    // The square's corners lie on odd eighths of a turn, so no wedge cuts across one. A sweep of
    // 0.3 gives wedges to 0.125, 0.25 and 0.3; a sweep of 0 adds nothing.
    for (float from = 0; from < brush.sweep; from += EIGHTH) {
        addTriangle({glm::vec2(0.5f), SquareEdgeAt(from), SquareEdgeAt(std::min(from + EIGHTH, brush.sweep))});
    }
}

void Painter::DrawPicture(const GlTexture& texture, const Rect& box, const Brush& brush) {
    Select(Shader::PICTURE, &texture);
    // Turned over in v, since the first row of a picture is its top while y here points up.
    AddBox(box, {{0, 1}, {1, 0}}, brush, Inked(brush));
}

void Painter::DrawPanel(const PanelStyle& style, const Rect& box, const Brush& brush) {
    // A partly filled bar keeps its round end.
    const Rect shown{box.At(brush.part.min), box.At(brush.part.max)};
    // Also keeps the margin below from dividing by zero.
    if (shown.IsEmpty() || m_PixelsPerUnit <= 0) return;
    const glm::vec2 half = shown.Size() / 2.0f;
    Vertex vertex = Inked(brush);
    vertex.top = Premultiplied(ToVec4(style.top));
    vertex.bottom = Premultiplied(ToVec4(style.bottom));
    vertex.edge = Premultiplied(ToVec4(style.outlineColor));
    // The radius is held to half the shorter side: a 40 by 10 panel with radius 8 gets 5.
    vertex.shape = {half, std::min({style.radius, half.x, half.y}), style.outline};
    vertex.finish = {style.lip, style.gloss, style.shadow, m_PixelsPerUnit};

    const glm::vec2 margin(style.IsPlain() ? 0 : style.shadow * SHADOW_REACH + 1 / m_PixelsPerUnit);
    Select(style.IsPlain() ? Shader::PLAIN : Shader::PANEL, nullptr);
    // Box and uv grow by the same margin, so uv still measures units from the panel's centre. The
    // part was applied above, so only the sweep is passed on.
    AddBox(shown.Grown(margin), Rect{-half, half}.Grown(margin), {.sweep = brush.sweep}, vertex);
}

void Painter::DrawText(const PlacedText& text, glm::vec4 color, float outline, glm::vec4 outlineColor) {
    // The outline goes first, so that the letters cover it, and fades with their alpha.
    if (outline > 0) DrawGlyphs(text, {glm::vec3(outlineColor), outlineColor.a * color.a}, outline);
    DrawGlyphs(text, color, 0);
}

void Painter::DrawGlyphs(const PlacedText& text, glm::vec4 color, float outline) {
    GlyphAtlas& atlas = m_Device->atlas;
    const int pixels = GlyphAtlas::RasterSize(text.size * m_PixelsPerUnit);
    // Rounded up to whole quarter pixels: 0.06 of a 30 pixel glyph is 7.2 quarters and becomes 8.
    const int outlineQuarterPixels = static_cast<int>(std::ceil(outline * pixels * 4));
    for (const PlacedGlyph& glyph : text.glyphs) {
        const GlyphAtlas::Key key{glyph.face, glyph.id, pixels, outlineQuarterPixels};
        const GlyphAtlas::Slot* slot = atlas.Find(key);
        if (!slot && m_IsHeld) {
            // The glyphs held so far would lose their places in the atlas.
            m_IsWhole = false;
            continue;
        }
        if (!slot) {
            // Vertices gathered so far point at places in the atlas, so they must be drawn before
            // those places are given away.
            Flush();
            atlas.Clear();
            slot = atlas.Find(key);
        }
        // Still no slot in an empty atlas means that the glyph is too large for it.
        if (!slot) continue;
        const glm::vec2 pen = glyph.position - glm::vec2(0, outline * OUTLINE_DROP * text.size);
        // A tag colours the letter but not its outline, and still fades with the text.
        const Brush brush{glyph.tagColor && outline == 0 ? *glyph.tagColor * glm::vec4(1, 1, 1, color.a) : color};
        // Comes after the lookup, because a flush there empties the batch list.
        Select(Shader::GLYPH, &atlas.Texture());
        AddBox({pen + slot->box.min * text.size, pen + slot->box.max * text.size}, slot->uv, brush, Inked(brush));
    }
}

void Painter::Flush() {
    if (m_Batches.empty()) return;
    // Of the state set here only the scissor test is put back at the end; blending stays on, and
    // depth, stencil and culling stay off.
    glViewport(0, 0, m_Size.x, m_Size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    m_Device->array.Bind();
    m_Device->buffer.Upload(m_Vertices);
    // Uniforms belong to a program, so each needs the size for itself.
    for (const GlProgram& program : m_Device->programs) {
        program.Use();
        program.Set("uSize", glm::vec2(m_Size));
    }

    for (std::size_t i = 0; i < m_Batches.size(); ++i) {
        const Batch& batch = m_Batches[i];
        if (batch.clip.IsEmpty()) continue;
        // A batch runs up to the start of the next, the last one to the end of the vertices.
        const std::size_t end = i + 1 < m_Batches.size() ? m_Batches[i + 1].firstVertex : m_Vertices.size();
        // The corners are rounded, not the size, so two clips that share an edge still meet there
        // without a gap.
        const glm::ivec2 low = glm::round(batch.clip.min), high = glm::round(batch.clip.max);
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        m_Device->programs[static_cast<int>(batch.shader)].Use();
        if (batch.texture) batch.texture->Bind();
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, end - batch.firstVertex);
    }
    glDisable(GL_SCISSOR_TEST);
    m_Vertices.clear();
    m_Batches.clear();
}

}  // namespace qv
