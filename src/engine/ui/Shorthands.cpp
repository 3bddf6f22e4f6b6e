// The lower-case keys with which templates describe widgets; docs/interface.md is their manual.

#include "engine/scene/Template.h"
#include "engine/scene/Words.h"
#include "engine/ui/Layout.h"

namespace qv {
namespace {

/// The words of a shorthand's value, taken one by one until none may be left.
class Phrase {
public:
    explicit Phrase(const Json& value) {
        if (value.IsArray()) {
            // An item of an array stays one word even with spaces in it, which suits names that
            // Split would break up.
            for (const Json& item : value.Items()) m_Words.push_back(item.IsString() ? item.AsString() : item.Dump());
        } else {
            m_Words = Words::Split(value.IsNumber() ? value.Dump() : value.AsString());
        }
    }

    // Removes repeats as well, so a word given twice does not trip End.
    bool Take(std::string_view word) { return std::erase(m_Words, word) > 0; }

    /// Empty when none is left.
    std::string TakeFirst() {
        if (m_Words.empty()) return {};
        std::string first = std::move(m_Words.front());
        m_Words.erase(m_Words.begin());
        return first;
    }

    // Looks at the front only and stops at the first word that is no number, so callers take the
    // expected words out first.
    std::vector<float> TakeNumbers() { return TakeNumbersAt(m_Words.begin()); }

    std::vector<float> TakeNumbersAfter(std::string_view word) {
        const auto found = std::ranges::find(m_Words, word);
        // Erasing the word yields the position after it, where its numbers begin.
        return found == m_Words.end() ? std::vector<float>{} : TakeNumbersAt(m_Words.erase(found));
    }

    /// (0, 0) is the lower left corner.
    std::optional<Vec2> TakePlace() {
        static const std::pair<std::string_view, Vec2> PLACES[] = {
            {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
            {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
            {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
        };
        // Compares whole words, so "top" does not match "top-left". The order of the table
        // decides, not that of the phrase: "left top" yields top, and "left" stays behind.
        for (const auto& [word, place] : PLACES) {
            if (Take(word)) return place;
        }
        return std::nullopt;
    }

    // Called last by the expanders: a word that none of the takers wanted is reported instead of
    // being ignored.
    void End() const {
        if (!m_Words.empty()) throw DataError("unexpected \"" + m_Words.front() + "\"");
    }

private:
    std::vector<float> TakeNumbersAt(std::vector<std::string>::iterator word) {
        std::vector<float> numbers;
        // The first character decides, so a fraction needs its leading zero: "0.5" is a number
        // here, ".5" is not.
        while (word != m_Words.end() &&
               (std::isdigit(static_cast<unsigned char>(word->front())) || word->front() == '-')) {
            numbers.push_back(Words::Number(*word));
            word = m_Words.erase(word);
        }
        return numbers;
    }

    std::vector<std::string> m_Words;
};

/// The fields of a component on a node that also has a rectangle.
Json& WidgetOf(Json& node, std::string_view component) {
    for (std::string_view name : {std::string_view("RectTransform"), component}) {
        // What is already there stays, so several shorthands can add to the same component.
        if (!node.Find(name)) node.Set(name, Json::MakeObject());
    }
    return node.Slot(component);
}

/// No number is zero, and one stands for both.
Vec2 PairOf(std::span<const float> numbers) {
    if (numbers.size() > 2) throw DataError("too many numbers");
    return numbers.empty() ? Vec2(0) : Vec2(numbers.front(), numbers.back());
}

// What a "rect" phrase amounts to before it is written out as fields. The anchors start at
// opposite corners, where size is the excess over the parent's; ReadBox draws them together on an
// axis with a length of its own.
struct Placement {
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 position;
    Vec2 size;
    glm::bvec2 fits{false};
};

Placement ReadInsets(Phrase& phrase) {
    const std::vector<float> insets = phrase.TakeNumbers();
    const bool hasAllFour = insets.size() == 4;
    // Four insets run left, top, right, bottom. "10 20 30 40" gives a lower left of (10, 40) and
    // an upper right of (30, 20), hence position (-10, 10) and size (-40, -60). One number serves
    // all sides, two are horizontal and vertical, and three are refused by PairOf.
    const Vec2 lowerLeft = hasAllFour ? Vec2(insets[0], insets[3]) : PairOf(insets);
    const Vec2 upperRight = hasAllFour ? Vec2(insets[2], insets[1]) : lowerLeft;
    return {.position = (lowerLeft - upperRight) / 2.0f, .size = -lowerLeft - upperRight};
}

Placement ReadBox(Phrase& phrase) {
    const bool isPinned = phrase.Take("pin");
    // Pin and place have to go before the lengths are read, or TakeFirst would hand them out as a
    // width.
    const Vec2 anchor = phrase.TakePlace().value_or(Vec2(0.5f));
    const std::string lengths[] = {phrase.TakeFirst(), phrase.TakeFirst()};
    const std::vector<float> offsets = phrase.TakeNumbers();
    // An empty second length covers a missing first one too. More than two offsets are caught by
    // PairOf below.
    if (lengths[1].empty() || offsets.size() == 1)
        throw DataError("expected a width and a height, then none or both of x and y");

    Placement placement{.position = PairOf(offsets)};
    for (int axis : {0, 1}) {
        const std::string& length = lengths[axis];
        if (length.starts_with('*')) {
            // A star keeps the anchors apart, so the number is what the rectangle has beyond its
            // parent: "*-40" stores -40, and "*+40" stores 40 once the plus is skipped.
            placement.size[axis] = length == "*" ? 0 : Words::Number(length.substr(length[1] == '+' ? 2 : 1));
            continue;
        }
        placement.anchorMin[axis] = placement.anchorMax[axis] = anchor[axis];
        placement.fits[axis] = length == "auto";
        if (!placement.fits[axis]) placement.size[axis] = Words::Number(length);
        // An automatic length is unknown here and its size stays 0, so the pivot goes to the
        // anchor: content then grows away from that edge without moving it.
        if (isPinned || placement.fits[axis]) placement.pivot[axis] = anchor[axis];
        // An offset leads inwards from the edge that the rectangle clings to.
        if (anchor[axis] == 1) placement.position[axis] *= -1;
        // Makes up for a pivot that is not at the anchor. In "top-right 100 50 10 20" the x offset
        // 10 turns into -10, and (0.5 - 1) * 100 brings it to -60; the right edge then lies 10
        // inside the parent. With "pin" the pivot is 1 and the position stays -10.
        placement.position[axis] += (placement.pivot[axis] - anchor[axis]) * placement.size[axis];
    }
    return placement;
}

void ExpandRect(const Json& value, Json& node) {
    Phrase phrase(value);
    // Taken before the rest, since ReadBox would read a leading "free" as a length.
    const bool isFree = phrase.Take("free");
    const Placement placement = phrase.Take("fill") ? ReadInsets(phrase) : ReadBox(phrase);
    phrase.End();
    node.Slot("RectTransform")
        .Set("m_AnchorMin", ToJson(placement.anchorMin))
        .Set("m_AnchorMax", ToJson(placement.anchorMax))
        .Set("m_Pivot", ToJson(placement.pivot))
        .Set("m_AnchoredPosition", ToJson(placement.position))
        .Set("m_SizeDelta", ToJson(placement.size))
        .Set("m_FitsWidth", placement.fits.x)
        .Set("m_FitsHeight", placement.fits.y)
        .Set("m_IgnoresLayout", isFree);
}

void ExpandImage(const Json& value, Json& node) {
    Phrase phrase(value);
    Json& image = WidgetOf(node, "Image");
    // The sprite must be the first word; it is taken before the flags, so a sprite called "cover"
    // still works. What remains after the flags is the color.
    image.Set("m_Sprite", phrase.TakeFirst());
    if (phrase.Take("stretch")) image.Set("m_Fit", "STRETCH");
    if (phrase.Take("cover")) image.Set("m_Fit", "COVER");
    if (const std::string color = phrase.TakeFirst(); !color.empty()) image.Set("m_Color", color);
    phrase.End();
}

void ExpandFilled(const Json& value, Json& node) {
    Phrase phrase(value);
    Json& image = WidgetOf(node, "Image");
    if (phrase.Take("radial")) image.Set("m_FillMethod", "RADIAL");
    if (phrase.Take("vertical")) image.Set("m_FillMethod", "VERTICAL");
    // The loop stands in for a test: without a number the field is not touched, and of several the
    // last one stays.
    for (float amount : phrase.TakeNumbers()) image.Set("m_FillAmount", amount);
    phrase.End();
}

void ExpandText(const Json& value, Json& node) {
    // Made for a number as well, so the node has its Label whichever way the text arrives.
    Json& label = WidgetOf(node, "Label");
    if (value.IsNumber()) {
        // The engine knows no languages: whoever does supplies this shorthand.
        node.Set("say", value);
    } else {
        label.Set("m_Text", value);
    }
}

void ExpandFont(const Json& value, Json& node) {
    constexpr std::pair<std::string_view, int> SIZES[] = {
        {"huge", 88}, {"title", 60}, {"heading", 48}, {"body", 40}, {"small", 32}};
    Phrase phrase(value);
    Json& label = WidgetOf(node, "Label");
    for (const auto& [word, size] : SIZES) {
        // A named size is set before the numbers are read, so in "title 54" the 60 gives way to
        // 54.
        if (phrase.Take(word)) label.Set("m_FontSize", size);
    }
    if (const auto place = phrase.TakePlace()) label.Set("m_Alignment", ToJson(*place));
    if (phrase.Take("caps")) label.Set("m_IsCapitals", true);
    if (phrase.Take("line")) label.Set("m_Wraps", false);
    if (phrase.Take("plain")) label.Set("m_ReadsTags", false);
    if (phrase.Take("flat")) label.Set("m_Outline", 0);
    for (float size : phrase.TakeNumbers()) label.Set("m_FontSize", size);
    // By now sizes, place and flags are gone, so a word that is left must be the color, and a
    // second one fails in End.
    if (const std::string color = phrase.TakeFirst(); !color.empty()) label.Set("m_Color", color);
    phrase.End();
}

void ExpandLayout(LayoutKind kind, const Json& value, Json& node) {
    Phrase phrase(value);
    Json& layout = WidgetOf(node, "Layout");
    layout.Set("m_Kind", ToJson(kind));
    // Numbers that belong to a word go first, so that the free ones are left for cell size and
    // spacing. "120 80 8 columns 3 pad 10" as a grid gives padding 10, 3 columns, cells of 120 by
    // 80 and spacing 8. Since "pad" and "columns" take the whole run of numbers behind them, free
    // numbers stand in front or after another word.
    layout.Set("m_Padding", ToJson(PairOf(phrase.TakeNumbersAfter("pad"))));
    layout.Set("m_Columns", ToInt(PairOf(phrase.TakeNumbersAfter("columns")).x));
    layout.Set("m_CentersLastRow", phrase.Take("balanced"));
    // Unless a place is named, a row is centered both ways, while columns and grids start from the
    // middle of the top.
    layout.Set("m_Alignment", ToJson(phrase.TakePlace().value_or(Vec2(0.5f, kind == LayoutKind::ROW ? 0.5f : 1))));
    std::vector<float> numbers = phrase.TakeNumbers();
    if (kind == LayoutKind::GRID) {
        if (numbers.size() < 2) throw DataError("expected the width and height of a cell");
        layout.Set("m_CellSize", ToJson(Vec2(numbers[0], numbers[1])));
        // Leaves the spacing alone in the list, as it is for rows and columns; an empty list means
        // 0.
        numbers.erase(numbers.begin(), numbers.begin() + 2);
    }
    layout.Set("m_Spacing", ToJson(PairOf(numbers)));
    phrase.End();
}

void ExpandCalls(const Json& value, Json& node) {
    const auto [first, second] = Words::Cut(value.AsString(), '.');
    // With a dot, the part before it is the target and the rest the operation. Without one, the
    // whole value is the operation and m_Target is not written.
    node.Slot("Binding").Set("m_Operation", second.empty() ? first : second);
    if (!second.empty()) node.Slot("Binding").Set("m_Target", first);
}

void ExpandFlourish(const Json& value, Json& node) {
    constexpr std::pair<std::string_view, std::string_view> MOTIONS[] = {
        {"spin", "m_Spin"}, {"pulse", "m_Pulse"}, {"bob", "m_Bob"}, {"period", "m_Period"}};
    Phrase phrase(value);
    for (const auto& [word, field] : MOTIONS) {
        // The component is added once a motion has an amount; a motion word without a number is
        // used up and changes nothing.
        for (float amount : phrase.TakeNumbersAfter(word)) WidgetOf(node, "Flourish").Set(field, amount);
    }
    phrase.End();
}

void ExpandSwitch(std::string_view component, const Json& value, Json& node) {
    WidgetOf(node, component);
    // False writes a null in place of the component instead of leaving the key out. The
    // RectTransform that WidgetOf added stays in both cases.
    if (!value.AsBool()) node.Set(component, nullptr);
}

const Shorthand SHORTHANDS[] = {
    {"rect", ExpandRect},
    {"image", ExpandImage},
    {"showImage", [](const Json& value, Json& node) { node.Set("image", value).Set("active", true); }},
    {"tint", [](const Json& value, Json& node) { WidgetOf(node, "Image").Set("m_Color", value); }},
    {"panel", [](const Json& value, Json& node) { WidgetOf(node, "Image").Set("m_Sprite", "").Set("m_Panel", value); }},
    {"filled", ExpandFilled},
    {"text", ExpandText},
    {"font", ExpandFont},
    {"row", [](const Json& value, Json& node) { ExpandLayout(LayoutKind::ROW, value, node); }},
    {"column", [](const Json& value, Json& node) { ExpandLayout(LayoutKind::COLUMN, value, node); }},
    {"grid", [](const Json& value, Json& node) { ExpandLayout(LayoutKind::GRID, value, node); }},
    {"button", [](const Json& value, Json& node) { ExpandSwitch("Button", value, node); }},
    {"blocks", [](const Json& value, Json& node) { ExpandSwitch("Blocker", value, node); }},
    {"clip", [](const Json& value, Json& node) { ExpandSwitch("Clip", value, node); }},
    {"calls", ExpandCalls},
    {"alpha", [](const Json& value, Json& node) { WidgetOf(node, "CanvasGroup").Set("m_Alpha", value); }},
    {"lift", [](const Json& value, Json& node) { WidgetOf(node, "Lift").Set("m_Order", value); }},
    {"flourish", ExpandFlourish},
    {"canvas",
     [](const Json& value, Json& node) {
         // The value is either the word "world", which gets order 0, or the whole number that
         // becomes the order.
         const bool isWorld = value == Json("world");
         WidgetOf(node, "Canvas").Set("m_World", isWorld).Set("m_Order", isWorld ? 0 : value.AsInt());
     }},
};

}  // namespace
}  // namespace qv
