#pragma once

#include "engine/ui/Widget.h"

namespace qv {

/// The root of a tree of widgets. On the screen, world coordinates are canvas units from the screen's centre.
/// In the world, it floats at its node's position, faces the main camera and takes no input.
class Canvas final : public Component {
public:
    static constexpr Vec2 DESIGN_SIZE{1080, 1920};
    /// How large a world canvas is drawn, and the factor for distances on the screen that are given in metres.
    static constexpr float UNITS_PER_METRE = 100;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Always DESIGN_SIZE wide, and higher in a tall window.
    static Rect ScreenRect();
    /// Between window pixels (from the top left) and canvas units.
    static Vec2 FromWindow(Vec2 pixel);
    static Vec2 ToWindow(Vec2 point);
    static float PixelsPerUnit(Vec2 windowSize);

    /// Higher orders are drawn later and take input first. World canvases lie under all others.
    int m_Order = 0;
    bool m_World = false;
};

}  // namespace qv
