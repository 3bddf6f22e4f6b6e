/*
 * Places a direction marker around a centre node and keeps it inside the box that the corner nodes
 * span.
 */
#include "ui/shell/hud/PanelDirection.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace qv {

REGISTER_COMPONENT(PanelDirection);

void PanelDirection::Describe(Fields& fields) {
    fields("m_DirectionIcon", m_DirectionIcon);
    fields("m_TopLeft", m_TopLeft);
    fields("m_TopRight", m_TopRight);
    fields("m_BottomLeft", m_BottomLeft);
    fields("m_BottomRight", m_BottomRight);
    fields("m_Center", m_Center);
}

// The world's x and z become the screen's x and y, and height is ignored: (0, 7, 5) points
// straight up. Each axis is clamped on its own, so a far target slides the marker along an edge.
void PanelDirection::SetDirection(Vec3 direction, float distance) {
    const Vec3 onScreen = Normalized(Vec3(direction.x, direction.z, 0));
    const Vec3 spot = m_Center->Position() + onScreen * distance * Canvas::UNITS_PER_METRE;
    m_DirectionIcon->SetPosition({std::clamp(spot.x, m_TopLeft->Position().x, m_TopRight->Position().x),
                                  std::clamp(spot.y, m_BottomLeft->Position().y, m_TopLeft->Position().y),
                                  m_DirectionIcon->Position().z});
}

}  // namespace qv
