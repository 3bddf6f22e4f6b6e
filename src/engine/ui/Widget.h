#pragma once

#include "engine/render/flat/Rect.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace qv {

class Painter;

/// What a node hands down to everything below it on the way to the screen.
struct DrawState {
    /// From the world to the screen, in canvas units from its centre.
    Mat4 toScreen{1};
    Rect clip;
    float alpha = 1;
    int order = 0;
    bool isGrey = false;
    bool takesPointer = true;
};

/// A component that takes part in drawing a canvas.
class Widget : public Component {
public:
    /// Changes how this node and those below it are shown. `bounds` is its rectangle in its own space.
    virtual void Affect(DrawState& state, const Rect& bounds) const {}
    virtual void Paint(Painter& painter, const DrawState& state, const Rect& bounds) {}

    /// Its node's rectangle, which is added if there is none.
    Ref<RectTransform> GetRect() const { return Self().GetOrAddComponent<RectTransform>(); }

protected:
    void ClipTo(DrawState& state, const Rect& bounds) const;
    /// Moves, scales and turns the picture about its middle, leaving the node where it is.
    void Displace(DrawState& state, const Rect& bounds, Vec2 shift, float scale, float degrees = 0) const;
};

/// A widget that draws something in a colour.
class Graphic : public Widget {
public:
    void Describe(Fields& fields) override { fields("m_Color", m_Color); }

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

private:
    Color m_Color;
};

/// What gives a rectangle of automatic size its size.
class SizedContent {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;

protected:
    ~SizedContent() = default;
};

}  // namespace qv
