/*
 * Keeps one square texture of glyphs, each rasterised by FreeType when Find first meets its key.
 * Rasterise renders the glyph, Reserve finds room for it, and Find uploads the pixels and
 * remembers the slot. Room is handed out shelf by shelf and comes back only through Clear, after
 * which no pointer from Find may be used.
 */
#include "engine/render/flat/GlyphAtlas.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qv {
namespace {

constexpr int ATLAS_SIZE = 2048;
constexpr int BORDER = 1;
constexpr int RASTER_SIZES[] = {14, 18, 22, 26, 30, 36, 44, 52, 64, 80, 104, 136, 176};
/// Rasterising a little larger keeps glyphs even wherever they fall between two pixels.
constexpr float OVERSAMPLING = 1.3f;
constexpr int FIXED_POINT_PER_QUARTER_PIXEL = 16;

}  // namespace

GlyphAtlas::GlyphAtlas() : m_Texture(glm::ivec2(ATLAS_SIZE), nullptr, GlTexture::Format::RED) {
    if (FT_Init_FreeType(&m_Library) || FT_Stroker_New(m_Library, &m_Stroker)) {
        throw std::runtime_error("cannot start the font rasteriser");
    }
}

GlyphAtlas::~GlyphAtlas() {
    FT_Stroker_Done(m_Stroker);
    // Closes the faces opened from the library as well, so they need no release of their own.
    FT_Done_FreeType(m_Library);
}

int GlyphAtlas::RasterSize(float pixels) {
    // Picks the first step that is large enough; the search stops before the last entry, so
    // anything larger gets that one. 25 pixels become 32.5 and pick 36, while 200 become 260 and
    // pick 176.
    return *std::lower_bound(std::begin(RASTER_SIZES), std::end(RASTER_SIZES) - 1, pixels * OVERSAMPLING);
}

void GlyphAtlas::Clear() {
    // Only the bookkeeping is reset; the old pixels stay in the texture until new glyphs cover
    // them.
    m_Slots.clear();
    m_Cursor = {0, 0};
    m_ShelfHeight = 0;
}

FT_Face GlyphAtlas::Face(Typeface face) {
    FT_Face& loaded = m_Faces[static_cast<int>(face)];
    if (!loaded && FT_New_Face(m_Library, Fonts::FileOf(face).c_str(), Fonts::IndexInFile(face), &loaded)) {
        throw std::runtime_error(Fonts::FileOf(face).string() + ": cannot read the font");
    }
    return loaded;
}

FT_Glyph GlyphAtlas::Rasterise(const Key& key) {
    FT_Face face = Face(key.face);
    FT_Glyph glyph = nullptr;
    FT_Set_Pixel_Sizes(face, 0, key.pixels);
    // Embedded bitmaps are refused because the stroker needs an outline to work on.
    if (FT_Load_Glyph(face, key.id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph)) {
        return nullptr;
    }
    if (key.outlineQuarterPixels > 0) {
        // FreeType counts in 64ths of a pixel: 6 quarter pixels make 96, a radius of 1.5 pixels.
        FT_Stroker_Set(m_Stroker, key.outlineQuarterPixels * FIXED_POINT_PER_QUARTER_PIXEL, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Taking the outer border alone gives a solid, thicker letter instead of a hollow ring.
        // The plain glyph is freed and replaced.
        FT_Glyph_StrokeBorder(&glyph, m_Stroker, false, true);
    }
    // If this fails, the glyph keeps its outline format, which Find checks for.
    FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    return glyph;
}

bool GlyphAtlas::Reserve(glm::ivec2 size, glm::ivec2& corner) {
    // A glyph that would cross the right edge opens a new shelf, past the tallest glyph of the
    // current one: 40 pixels do not fit at x 2020 of 2048.
    if (m_Cursor.x + size.x > ATLAS_SIZE) {
        m_Cursor = {0, m_Cursor.y + m_ShelfHeight};
        m_ShelfHeight = 0;
    }
    if (size.x > ATLAS_SIZE || m_Cursor.y + size.y > ATLAS_SIZE) return false;
    corner = m_Cursor;
    m_Cursor.x += size.x;
    m_ShelfHeight = std::max(m_ShelfHeight, size.y);
    return true;
}

const GlyphAtlas::Slot* GlyphAtlas::Find(const Key& key) {
    // Each part has bits of its own: the id the low 32, the outline 16, the size 8, which hold up
    // to 255 and so the largest step, 176.
    const std::uint64_t packed = std::uint64_t(key.face) << 56 | std::uint64_t(key.pixels) << 48 |
                                 std::uint64_t(key.outlineQuarterPixels) << 32 | key.id;
    if (auto found = m_Slots.find(packed); found != m_Slots.end()) return &found->second;

    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> glyph(Rasterise(key), FT_Done_Glyph);
    // A glyph that cannot be rendered is remembered as an empty slot, so it is tried once and null
    // still means a full atlas.
    if (!glyph || glyph->format != FT_GLYPH_FORMAT_BITMAP) return &m_Slots[packed];
    const auto& picture = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    const FT_Bitmap& bitmap = picture.bitmap;

    // The empty border is uploaded too: it wipes whatever was there before the atlas was last cleared.
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.rows) + 2 * BORDER;
    glm::ivec2 corner;
    if (!Reserve(size, corner)) return nullptr;
    std::vector<unsigned char> pixels(size.x * size.y);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // Rows in the bitmap lie pitch bytes apart, which may differ from its width.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, &pixels[(row + BORDER) * size.x + BORDER]);
    }
    m_Texture.Update(corner, size, pixels.data());

    constexpr float RIM = 0.5f;
    // The box takes in half the border on each side, so its edges run through the middle of empty
    // texels: a 10 by 12 bitmap gives 11 by 13.
    const glm::vec2 inner = glm::vec2(bitmap.width, bitmap.rows) + 2 * RIM;
    const glm::vec2 lowerLeft{picture.left - RIM, picture.top + RIM - inner.y};
    const glm::vec2 upperLeftTexel = glm::vec2(corner) + (BORDER - RIM);
    Slot& slot = m_Slots[packed];
    slot.box = {lowerLeft / float(key.pixels), (lowerLeft + inner) / float(key.pixels)};
    // Bitmap rows run downwards, so the lower left corner has the larger v.
    slot.uv = {(upperLeftTexel + glm::vec2(0, inner.y)) / float(ATLAS_SIZE),
               (upperLeftTexel + glm::vec2(inner.x, 0)) / float(ATLAS_SIZE)};
    return &slot;
}

}  // namespace qv
