#pragma once

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace qv {

/// Shows a text, wrapped and then shrunk to fit its rectangle.
class Label final : public Graphic, public SizedContent {
public:
    Label();
    ~Label() override;

    void Describe(Fields& fields) override;
    void Paint(Painter& painter, const DrawState& state, const Rect& bounds) override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

    const std::string& Text() const { return m_Text; }
    /// `<color=#RRGGBB>...</color>` colours a stretch.
    void SetText(std::string text);
    /// For what a player wrote: tags are shown as they stand.
    void SetPlainText(std::string text);
    /// As it reads on the screen: without tags, in capitals if the label asks for them.
    std::string ShownText() const;

    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size) { m_FontSize = size; }
    void SetOutlineColor(Color color) { m_OutlineColor = color; }

    /// Whether the text does not fit even at its smallest size, or lacks a glyph.
    bool Overflows() const;
    /// Whether the fonts cannot draw one of its characters.
    bool LacksGlyph() const;
    /// Where a caret belongs, in the node's own space.
    Vec2 EndOfText() const;
    /// The part of the node's own space that the text covers.
    Rect TextArea() const;

private:
    struct Setting;

    void Change(std::string text, bool isLiteral);
    Setting& Shaped() const;
    Setting& PlacedIn(const Rect& bounds) const;

    std::string m_Text;
    float m_FontSize = 40;
    /// The fraction of its size down to which the text may shrink.
    float m_Shrink = 0.6f;
    Vec2 m_Alignment{0.5f};
    bool m_Wraps = true;
    bool m_IsCapitals = false;
    bool m_ReadsTags = true;
    /// A fraction of the font size.
    float m_Outline = 0.085f;
    Color m_OutlineColor = Color::Hex(0x070A1C);

    bool m_IsLiteral = false;
    mutable std::unique_ptr<Setting> m_Setting;
};

}  // namespace qv
