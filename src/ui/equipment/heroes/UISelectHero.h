#pragma once

#include "core/kinds/CharacterType.h"
#include "engine/scene/Node.h"

namespace qv {

class Button;

/// A mode screen's button for one hero, locked until the player owns it.
class UISelectHero final : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup();

    CharacterType m_Type = CharacterType::LARZ;
    Ref<Button> m_button;
    Ref<Node> m_Lock;
};

}  // namespace qv
