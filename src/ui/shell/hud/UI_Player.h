#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// The hero's part of the in-match panel: its bars, drones and gears.
class UI_Player final : public Component {
public:
    /// Binds the panel to the match's hero.
    void Setup();

    float m_TargetShield = 0;
    /// The clocks by which the shown health and shield ease towards their targets.
    float timer = 0;
    float sTimer = 0;
};

}  // namespace qv
