/*
 * Splits a text into runs that one typeface can draw and has HarfBuzz shape each run into glyphs.
 * Shape picks one fallback for the whole text, gives each character to the main typeface or that
 * fallback, and lets ShapeRun append the glyphs to a shared list. Fonts are opened when first
 * needed and kept until destruction.
 */
#include "engine/render/flat/Fonts.h"

#include <hb.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Assets.h"

namespace qv {
namespace {

// HarfBuzz gives whole numbers, so they are made fine here and divided again in ShapeRun: an
// advance of 512 becomes 0.5 of the font size.
constexpr int UNITS_PER_SIZE = 1024;

bool IsKana(char32_t character) {
    return character >= U'ぁ' && character <= U'ヺ';
}

}  // namespace

Fonts::~Fonts() {
    for (hb_font_t* font : m_Fonts) hb_font_destroy(font);
}

std::filesystem::path Fonts::FileOf(Typeface face) {
    return Assets::DerivedFolder() / "fonts" / (face == Typeface::MAIN ? "main.ttf" : "fallback.ttc");
}

int Fonts::IndexInFile(Typeface face) {
    // In the order of Typeface, and to be changed with it. The fallbacks share one collection
    // file, so the index is what tells them apart.
    constexpr int INDICES[TYPEFACE_COUNT] = {0, 2, 3, 0, 1};
    return INDICES[static_cast<int>(face)];
}

bool Fonts::IsHangul(char32_t character) {
    return character >= U'가' && character <= U'힣';
}

hb_font_t* Fonts::Font(Typeface face) {
    // A reference to the slot, so the assignment below is what keeps the font for later calls.
    hb_font_t*& font = m_Fonts[static_cast<int>(face)];
    if (font) return font;
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(FileOf(face).c_str());
    if (!blob) throw std::runtime_error(FileOf(face).string() + ": cannot read the font");
    hb_face_t* typeface = hb_face_create(blob, IndexInFile(face));
    font = hb_font_create(typeface);
    hb_font_set_scale(font, UNITS_PER_SIZE, UNITS_PER_SIZE);
    // The font holds its own reference to the face, and the face to the blob, so destroying the
    // font later frees all three.
    hb_face_destroy(typeface);
    hb_blob_destroy(blob);
    return font;
}

Typeface Fonts::FallbackFor(std::u32string_view text) const {
    // Kana wins over hangul when a text has both. Han characters alone settle nothing and get
    // m_Han.
    if (std::ranges::any_of(text, IsKana)) return Typeface::JAPANESE;
    return std::ranges::any_of(text, IsHangul) ? Typeface::KOREAN : m_Han;
}

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view text) {
    const Typeface fallback = FallbackFor(text);
    const auto faceOf = [&](char32_t character) {
        hb_codepoint_t glyph = 0;
        // Control characters such as line breaks stay with the main typeface without a lookup, so
        // they never call for a fallback.
        const bool isMain = character < U' ' || hb_font_get_nominal_glyph(Font(Typeface::MAIN), character, &glyph);
        return isMain ? Typeface::MAIN : fallback;
    };
    std::vector<ShapedGlyph> glyphs;
    // The inner loop first tests the character at begin itself, so each run has at least one. Two
    // main characters and a Han one that the main font lacks give the runs [0, 2) and [2, 3).
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const Typeface face = faceOf(text[begin]);
        while (end < text.size() && faceOf(text[end]) == face) ++end;
        ShapeRun(text, begin, end, face, glyphs);
    }
    return glyphs;
}

void Fonts::ShapeRun(std::u32string_view text, std::size_t begin, std::size_t end, Typeface face,
                     std::vector<ShapedGlyph>& glyphs) {
    // A ligature would hide the place between two letters from a colour tag.
    constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_font_t* font = Font(face);
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole text goes in with the run marked out, so clusters count from the start of the
    // text, not of the run.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), text.size(), begin, end - begin);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is still unset, which here is the script.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
    constexpr float SCALE = 1.0f / UNITS_PER_SIZE;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({face, infos[i].codepoint, infos[i].cluster, places[i].x_advance * SCALE,
                          places[i].x_offset * SCALE, places[i].y_offset * SCALE});
    }
    hb_buffer_destroy(buffer);
}

}  // namespace qv
