#pragma once

#include "engine/scene/Node.h"

namespace qv {

/// A marker that points the way from the middle of the screen, and stays between its corners.
class PanelDirection final : public Component {
public:
    void Describe(Fields& fields) override;
    /// The direction is in the world, the distance in metres.
    void SetDirection(Vec3 direction, float distance);
    void ShowDirectionIcon(bool isShown) { m_DirectionIcon->SetActive(isShown); }

private:
    Ref<Node> m_DirectionIcon;
    Ref<Node> m_TopLeft, m_TopRight, m_BottomLeft, m_BottomRight, m_Center;
};

}  // namespace qv
