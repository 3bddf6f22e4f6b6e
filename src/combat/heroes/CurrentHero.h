#pragma once

#include "engine/scene/Ref.h"

namespace qv {

class Node;

/// The node of the running match's hero, or empty. A revive replaces the hero, so ask each time.
Ref<Node> CurrentHeroNode();

}  // namespace qv
