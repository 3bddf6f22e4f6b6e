#pragma once

#include "engine/scene/Component.h"

namespace qv {

class Character;

/// The bar that floats over the hero for a while after each hit.
class HeroHealthBar final : public Component {
public:
    void Setup(Ref<Character> character);
    void Show();
};

}  // namespace qv
