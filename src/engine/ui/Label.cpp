/*
 * Shows text through a cache built in stages: shaping depends on the text, placing on the
 * rectangle and format, and wrapped height on the width. Const methods fill the cache on demand,
 * and Change discards it whole.
 */
#include "engine/ui/Label.h"

#include <limits>

#include "engine/render/flat/Painter.h"
#include "engine/render/flat/TextLayout.h"
#include "engine/render/flat/Unicode.h"
#include "engine/scene/Engine.h"

namespace qv {

REGISTER_COMPONENT(Label);

/// The text as it was last shaped, measured and placed.
struct Label::Setting {
    TextLayout layout;
    /// In font sizes.
    Vec2 unwrapped;
    // No real width is negative, so the first request always measures.
    float measuredWidth = -1;
    float measuredHeight = 0;
    std::optional<Rect> box;
    TextFormat format;
    PlacedText placed;
};

// Constructor and destructor stand here because the unique_ptr member needs the complete Setting
// type.
Label::Label() = default;
Label::~Label() = default;

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("m_Text", m_Text);
    fields("m_FontSize", m_FontSize);
    fields("m_Shrink", m_Shrink);
    fields("m_Alignment", m_Alignment);
    fields("m_Wraps", m_Wraps);
    fields("m_IsCapitals", m_IsCapitals);
    fields("m_ReadsTags", m_ReadsTags);
    fields("m_Outline", m_Outline);
    fields("m_OutlineColor", m_OutlineColor);
}

void Label::SetText(std::string text) {
    Change(std::move(text), false);
}

void Label::SetPlainText(std::string text) {
    Change(std::move(text), true);
}

void Label::Change(std::string text, bool isLiteral) {
    // Setting the same text again keeps the cache, so callers may do it every frame.
    if (text == m_Text && isLiteral == m_IsLiteral) return;
    m_Text = std::move(text);
    m_IsLiteral = isLiteral;
    m_Setting.reset();
}

Label::Setting& Label::Shaped() const {
    if (!m_Setting) {
        TextLayout layout(Engine::Get<Fonts>(), m_IsCapitals ? ToCapitals(m_Text) : m_Text,
                          m_ReadsTags && !m_IsLiteral);
        // Measured at size 1 without a width limit, so the result scales with any font size: 6
        // wide becomes 240 at size 40. A new font size therefore needs no new shaping.
        const Vec2 unwrapped = layout.Measure(1, std::numeric_limits<float>::infinity());
        m_Setting = std::make_unique<Setting>(std::move(layout), unwrapped);
    }
    return *m_Setting;
}

Label::Setting& Label::PlacedIn(const Rect& bounds) const {
    Setting& setting = Shaped();
    // The second value is the smallest size allowed: 40 with a shrink of 0.6 gives 24.
    const TextFormat format{m_FontSize, m_FontSize * m_Shrink, m_Wraps, m_Alignment};
    // Settings are compared here rather than tracked by setters. An empty box equals no rectangle,
    // so fresh text is always placed.
    if (setting.box != bounds || setting.format != format) {
        setting.box = bounds;
        setting.format = format;
        setting.placed = setting.layout.Place(bounds, format);
    }
    return setting;
}

void Label::Paint(Painter& painter, const DrawState& state, const Rect& bounds) {
    if (m_Text.empty() || Alpha() <= 0) return;
    constexpr float DISABLED_DIMMING = 0.85f;
    Vec4 color = ToVec4(GetColor());
    // Darkens the colour and leaves alpha alone.
    if (state.isGrey) color *= Vec4(Vec3(DISABLED_DIMMING), 1);
    painter.DrawText(PlacedIn(bounds).placed, color, m_Outline, ToVec4(m_OutlineColor));
}

float Label::PreferredWidth() const {
    return Shaped().unwrapped.x * m_FontSize;
}

float Label::PreferredHeight(float width) const {
    Setting& setting = Shaped();
    if (!m_Wraps) return setting.unwrapped.y * m_FontSize;
    // The key is the width in font sizes: 400 at size 40 and 200 at size 20 are both 10 and share
    // one measurement.
    if (setting.measuredWidth != width / m_FontSize) {
        setting.measuredWidth = width / m_FontSize;
        setting.measuredHeight = setting.layout.Measure(m_FontSize, width).y / m_FontSize;
    }
    return setting.measuredHeight * m_FontSize;
}

std::string Label::ShownText() const {
    return Shaped().layout.PlainText();
}

bool Label::Overflows() const {
    const Setting& setting = PlacedIn(RectTransform::LocalRectOf(Self()));
    return !setting.placed.fits || setting.layout.LacksGlyph();
}

bool Label::LacksGlyph() const {
    return Shaped().layout.LacksGlyph();
}

Vec2 Label::EndOfText() const {
    return PlacedIn(RectTransform::LocalRectOf(Self())).placed.end;
}

// Each line is aligned on its own, and the widest one spans the whole extent.
Rect Label::TextArea() const {
    const Rect box = RectTransform::LocalRectOf(Self());
    const Vec2 extent = PlacedIn(box).placed.extent;
    // Alignment divides the free space: a text 120 wide in a box of 200, aligned at 0.5, starts 40
    // in.
    const Vec2 min = box.min + (box.Size() - extent) * m_Alignment;
    return {min, min + extent};
}

}  // namespace qv
