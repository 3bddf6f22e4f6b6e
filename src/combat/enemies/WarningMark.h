#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace qv {

/// A mark on the floor that shows where an enemy's blow will land: a lobbed shell, falling fire, a leap. The match
/// knows the marks on show, so that in a boss's room the camera can keep them in view.
class WarningMark : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// The farthest points of the mark on the floor, either way along and across it, as far as its widest sprite
    /// reaches.
    std::array<Vec3, 4> Edges() const;
    /// Whether the camera keeps it in view wherever it is, and not only near the hero, who alone can be hit there.
    virtual bool IsFramedAnywhere() const { return false; }
};

}  // namespace qv
