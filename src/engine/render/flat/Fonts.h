#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

struct hb_font_t;

namespace qv {

/// The main typeface and its fallbacks, which draw the same Han characters each in their own way.
enum class Typeface { MAIN, CHINESE, TRADITIONAL_CHINESE, JAPANESE, KOREAN };
constexpr std::size_t TYPEFACE_COUNT = 5;

/// One glyph of a shaped text. Lengths are fractions of the font size.
struct ShapedGlyph {
    Typeface face = Typeface::MAIN;
    unsigned id = 0;
    std::size_t character = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// Turns characters into glyphs, choosing a typeface for each: `Engine::Get<Fonts>()`. Needs no GL.
class Fonts {
public:
    static constexpr unsigned MISSING_GLYPH = 0;

    Fonts() = default;
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// The typeface for Han characters in a text whose kana or hangul does not settle it.
    void SetHanTypeface(Typeface face) { m_Han = face; }

    std::vector<ShapedGlyph> Shape(std::u32string_view text);

    static std::filesystem::path FileOf(Typeface face);
    static int IndexInFile(Typeface face);
    static bool IsHangul(char32_t character);

private:
    hb_font_t* Font(Typeface face);
    Typeface FallbackFor(std::u32string_view text) const;
    void ShapeRun(std::u32string_view text, std::size_t begin, std::size_t end, Typeface face,
                  std::vector<ShapedGlyph>& glyphs);

    std::array<hb_font_t*, TYPEFACE_COUNT> m_Fonts{};
    Typeface m_Han = Typeface::CHINESE;
};

}  // namespace qv
