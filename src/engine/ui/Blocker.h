#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace qv {

/// Keeps presses from whatever lies behind its rectangle. Images and labels alone do not.
class Blocker final : public Component, public PointerHandler {};

}  // namespace qv
