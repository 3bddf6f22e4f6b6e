#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/flat/Fonts.h"
#include "engine/render/flat/Rect.h"

namespace qv {

/// How a text is fitted into its box.
struct TextFormat {
    float size = 40;
    /// The text shrinks as far as this to fit.
    float minSize = 40;
    bool wraps = true;
    /// (0, 0) is the lower left corner, (1, 1) the upper right.
    glm::vec2 alignment{0.5f};

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    Typeface face = Typeface::MAIN;
    unsigned id = 0;
    glm::vec2 position{0};
    std::optional<glm::vec4> tagColor;
};

/// A text set in lines inside a box.
struct PlacedText {
    std::vector<PlacedGlyph> glyphs;
    float size = 0;
    glm::vec2 extent{0};
    /// The middle of the last line's right end, where a caret belongs.
    glm::vec2 end{0};
    bool fits = true;
};

/// A text shaped once, then broken into lines for any box and size. Needs no GL.
class TextLayout {
public:
    TextLayout() = default;
    /// With `readTags`, `<color=#RRGGBB>` or `<color=green>` up to `</color>` colours a stretch.
    TextLayout(Fonts& fonts, std::string_view text, bool readTags);

    /// What is shown: the text without its tags.
    std::string PlainText() const;
    bool LacksGlyph() const;

    /// The room that the text takes at a size when no line may be longer than `width`.
    glm::vec2 Measure(float size, float width) const;
    PlacedText Place(const Rect& box, const TextFormat& format) const;

private:
    /// Glyphs from `begin` up to `end`; the width is in font sizes.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    void ReadTags(std::u32string_view text);
    void FindBreaks();
    std::vector<Line> BreakLines(float width) const;
    Line MakeLine(std::size_t begin, std::size_t end) const;
    bool IsBlank(const ShapedGlyph& glyph) const;
    static glm::vec2 ExtentOf(const std::vector<Line>& lines);

    std::u32string m_Characters;
    std::vector<std::optional<glm::vec4>> m_Colors;
    std::vector<bool> m_MayBreakBefore;
    std::vector<ShapedGlyph> m_Glyphs;
};

}  // namespace qv
