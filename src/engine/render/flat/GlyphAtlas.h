#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/render/flat/Fonts.h"
#include "engine/render/flat/Rect.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_StrokerRec_;
struct FT_GlyphRec_;

namespace qv {

/// One texture that holds every glyph drawn lately, plain or thickened into an outline. Needs GL.
class GlyphAtlas {
public:
    struct Key {
        Typeface face = Typeface::MAIN;
        unsigned id = 0;
        int pixels = 0;
        int outlineQuarterPixels = 0;
    };

    struct Slot {
        /// Round the pen's position, in fractions of the font size.
        Rect box;
        /// Texture coordinates of the box's lower left and upper right corners.
        Rect uv;
    };

    GlyphAtlas();
    ~GlyphAtlas();

    /// The size at which to rasterise text that is `pixels` high on screen. Sizes come in steps, so that growing
    /// text does not fill the atlas.
    static int RasterSize(float pixels);

    /// Null when the atlas is full: draw what is pending, `Clear` and ask again.
    const Slot* Find(const Key& key);
    void Clear();
    const GlTexture& Texture() const { return m_Texture; }

private:
    FT_FaceRec_* Face(Typeface face);
    FT_GlyphRec_* Rasterise(const Key& key);
    bool Reserve(glm::ivec2 size, glm::ivec2& corner);

    GlTexture m_Texture;
    FT_LibraryRec_* m_Library = nullptr;
    FT_StrokerRec_* m_Stroker = nullptr;
    std::array<FT_FaceRec_*, TYPEFACE_COUNT> m_Faces{};
    std::unordered_map<std::uint64_t, Slot> m_Slots;
    glm::ivec2 m_Cursor{0};
    int m_ShelfHeight = 0;
};

}  // namespace qv
