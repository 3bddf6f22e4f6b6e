/*
 * Turns a text into glyphs placed in a box, in two stages. The constructor does what depends on
 * the text alone: it decodes it, takes out colour tags, marks where lines may break and shapes the
 * glyphs. Measure and Place then break those glyphs into lines in units of the font size, so one
 * shaped text serves many sizes and boxes. A glyph's `character` indexes m_Characters, m_Colors
 * and m_MayBreakBefore alike, so these three must stay equally long.
 */
#include "engine/render/flat/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/render/flat/Unicode.h"

namespace qv {
namespace {

constexpr float LINE_SPACING = 1.2f;
/// A line needs less room than its spacing when nothing follows it.
constexpr float LAST_LINE_HEIGHT = 1.0f;
/// Puts the middle of a capital in the middle of its line.
constexpr float BASELINE_BELOW_MIDDLE = 0.355f;
constexpr float SHRINK_STEP = 0.95f;
// Slack in the box's own units. Measure and Place both add it, so that rounding does not wrap or
// shrink a text whose box is just as large as it measured.
constexpr float FIT_TOLERANCE = 0.5f;

struct NamedColor {
    std::string_view name;
    std::string_view code;
};

constexpr NamedColor NAMED_COLORS[] = {
    {"WHITE", "#FFFFFF"}, {"BLACK", "#070A1C"},  {"GREY", "#A9B6E8"},   {"GRAY", "#A9B6E8"},
    {"RED", "#FF4D5E"},   {"GREEN", "#4CD964"},  {"LIME", "#8CFF6B"},   {"BLUE", "#3D9BFF"},
    {"CYAN", "#5CE8FF"},  {"YELLOW", "#FFD94A"}, {"ORANGE", "#FFB020"}, {"PURPLE", "#DA33FF"},
};

// Expects capitals, which ReadTags provides. A name is swapped for its code and a missing alpha
// becomes FF: GREEN turns into #4CD964, then #4CD964FF, and ends as about (0.30, 0.85, 0.39, 1).
std::optional<glm::vec4> ParseTagColor(std::string code) {
    std::erase(code, '"');
    for (const NamedColor& named : NAMED_COLORS) {
        if (code == named.name) code = named.code;
    }
    if (code.size() == std::string_view("#RRGGBB").size()) code += "FF";
    if (code.size() != std::string_view("#RRGGBBAA").size() || code[0] != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = code.data() + code.size();
    // Reading stops at the first character that is no hex digit, so stopping short of the end
    // means a bad code.
    if (std::from_chars(code.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return glm::vec4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0f;
}

/// Applies a tag to the stack of open colours; false when it is no tag of ours and so is ordinary text.
bool ApplyTag(const std::string& tag, std::vector<glm::vec4>& openColors) {
    constexpr std::string_view OPENING = "COLOR=";
    if (tag == "/COLOR") {
        // A closing tag with no colour open is still swallowed, not shown.
        if (!openColors.empty()) openColors.pop_back();
        return true;
    }
    if (!tag.starts_with(OPENING)) return false;
    const auto color = ParseTagColor(tag.substr(OPENING.size()));
    if (color) openColors.push_back(*color);
    return color.has_value();
}

}  // namespace

TextLayout::TextLayout(Fonts& fonts, std::string_view text, bool readTags) {
    if (readTags) {
        ReadTags(DecodeUtf8(text));
    } else {
        m_Characters = DecodeUtf8(text);
        m_Colors.resize(m_Characters.size());
    }
    // Breaks and glyphs are both worked out from m_Characters, so the tags must be gone by now.
    FindBreaks();
    m_Glyphs = fonts.Shape(m_Characters);
    for (ShapedGlyph& glyph : m_Glyphs) {
        // Line ends and other control characters keep their glyphs, since BreakLines looks for the
        // newline among them, but they must add no width.
        if (m_Characters[glyph.character] < U' ') glyph.advance = 0;
    }
}

// Colours nest as a stack, and each kept character takes the innermost: `a<color=red>b</color>c`
// leaves "abc" with only the b coloured.
void TextLayout::ReadTags(std::u32string_view text) {
    std::vector<glm::vec4> openColors;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A `<` that opens no known tag is kept as text, and reading goes on right behind it, so
        // "1 < 2" survives.
        const std::size_t close = text[i] == U'<' ? text.find(U'>', i) : std::u32string_view::npos;
        if (close != std::u32string_view::npos &&
            ApplyTag(ToCapitals(EncodeUtf8(text.substr(i + 1, close - i - 1))), openColors)) {
            i = close;
            continue;
        }
        m_Characters += text[i];
        m_Colors.push_back(openColors.empty() ? std::nullopt : std::optional(openColors.back()));
    }
}

void TextLayout::FindBreaks() {
    if (m_Characters.empty()) return;
    [[maybe_unused]] static const bool IS_READY = (init_linebreak(), true);
    std::vector<char> after(m_Characters.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(m_Characters.data()), after.size(), nullptr, after.data());
    m_MayBreakBefore.resize(after.size());
    for (std::size_t i = 1; i < after.size(); ++i) {
        // Korean reads better broken at its spaces than between any two syllables.
        const bool isInKoreanWord = m_Characters[i - 1] != U' ' && Fonts::IsHangul(m_Characters[i]);
        // The library tells whether a break may follow a character, hence the shift by one; the
        // first character stays false. Forced breaks are not marked here, because BreakLines acts
        // on the newline itself.
        m_MayBreakBefore[i] = after[i - 1] == LINEBREAK_ALLOWBREAK && !isInKoreanWord;
    }
}

std::string TextLayout::PlainText() const {
    return EncodeUtf8(m_Characters);
}

bool TextLayout::IsBlank(const ShapedGlyph& glyph) const {
    return m_Characters[glyph.character] <= U' ';
}

bool TextLayout::LacksGlyph() const {
    return std::ranges::any_of(
        m_Glyphs, [this](const auto& glyph) { return glyph.id == Fonts::MISSING_GLYPH && !IsBlank(glyph); });
}

TextLayout::Line TextLayout::MakeLine(std::size_t begin, std::size_t end) const {
    Line line{begin, end, 0};
    // Blanks at a break take no room; at the very end they do, so that a caret moves past them.
    while (end < m_Glyphs.size() && line.end > begin && IsBlank(m_Glyphs[line.end - 1])) --line.end;
    for (std::size_t i = begin; i < line.end; ++i) line.width += m_Glyphs[i].advance;
    return line;
}

// Greedy, in one pass: glyphs are added until the line is too long, then it is cut at the last
// allowed break. A word wider than the whole line is not split and overhangs. There is always at
// least one line, even for an empty text, which ExtentOf relies on.
std::vector<TextLayout::Line> TextLayout::BreakLines(float width) const {
    std::vector<Line> lines;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float used = 0;
    float usedAtBreak = 0;
    for (std::size_t i = 0; i < m_Glyphs.size(); ++i) {
        const ShapedGlyph& glyph = m_Glyphs[i];
        if (m_Characters[glyph.character] == U'\n') {
            lines.push_back(MakeLine(begin, i));
            begin = i + 1;
            used = 0;
            continue;
        }
        if (m_MayBreakBefore[glyph.character]) {
            lastBreak = i;
            usedAtBreak = used;
        }
        used += glyph.advance;
        // A blank never causes the cut, since MakeLine drops blanks at a break anyway. A break at
        // or before `begin` belongs to an earlier line.
        if (used > width && lastBreak > begin && !IsBlank(glyph)) {
            lines.push_back(MakeLine(begin, lastBreak));
            begin = lastBreak;
            // What stood behind the break is already on the new line: with 5.5 used and the break
            // at 3, it starts with 2.5.
            used -= usedAtBreak;
        }
    }
    lines.push_back(MakeLine(begin, m_Glyphs.size()));
    return lines;
}

glm::vec2 TextLayout::ExtentOf(const std::vector<Line>& lines) {
    // Three lines are 2 * 1.2 + 1 = 3.4 font sizes high.
    return {std::ranges::max(lines, {}, &Line::width).width, (lines.size() - 1) * LINE_SPACING + LAST_LINE_HEIGHT};
}

glm::vec2 TextLayout::Measure(float size, float width) const {
    return ExtentOf(BreakLines((width + FIT_TOLERANCE) / size)) * size;
}

PlacedText TextLayout::Place(const Rect& box, const TextFormat& format) const {
    const glm::vec2 room = box.Size() + FIT_TOLERANCE;
    const float smallest = std::max(format.minSize, 1.0f);
    PlacedText placed;
    std::vector<Line> lines;
    // Lines are broken afresh at each size, as smaller text gets more on a line. From 40 with a
    // minimum of 36 the tries are 40, 38, 36.1 and 36; the last is kept even if it does not fit.
    for (placed.size = format.size;; placed.size = std::max(placed.size * SHRINK_STEP, smallest)) {
        lines = BreakLines(format.wraps ? room.x / placed.size : std::numeric_limits<float>::max());
        placed.extent = ExtentOf(lines) * placed.size;
        placed.fits = m_Glyphs.empty() || (placed.extent.x <= room.x && placed.extent.y <= room.y);
        if (placed.fits || placed.size <= smallest) break;
    }

    // y points up, and the alignment shares out the free height: with 30 to spare and 0.5, the
    // text starts 15 below the top.
    const float top = box.max.y - (box.Size().y - placed.extent.y) * (1 - format.alignment.y);
    float middle = top - LAST_LINE_HEIGHT * placed.size / 2;
    for (const Line& line : lines) {
        glm::vec2 pen{box.min.x + (box.Size().x - line.width * placed.size) * format.alignment.x,
                      middle - BASELINE_BELOW_MIDDLE * placed.size};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const ShapedGlyph& glyph = m_Glyphs[i];
            const glm::vec2 position = pen + glm::vec2(glyph.offsetX, glyph.offsetY) * placed.size;
            // Blanks are not drawn but still move the pen.
            if (!IsBlank(glyph)) placed.glyphs.push_back({glyph.face, glyph.id, position, m_Colors[glyph.character]});
            pen.x += glyph.advance * placed.size;
        }
        placed.end = {pen.x, middle};
        middle -= LINE_SPACING * placed.size;
    }
    return placed;
}

}  // namespace qv
