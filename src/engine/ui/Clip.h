#pragma once

#include "engine/ui/Widget.h"

namespace qv {

/// Hides whatever lies outside its rectangle, from the eye and from the pointer.
class Clip final : public Widget {
public:
    void Affect(DrawState& state, const Rect& bounds) const override;
};

}  // namespace qv
