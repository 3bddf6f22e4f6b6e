#pragma once

#include "data/heroes/CharacterDataConfig.h"
#include "engine/scene/Component.h"

namespace qv {

class Label;
class TextField;

/// A developer's panel that changes the first hero's configuration until the game is closed.
class PanelCharacterEditor final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnEnable() override;

    /// A field that holds no number changes nothing.
    void Save();
    void Restart();

private:
    Ref<Label> m_TextName, m_TextHP, m_TextShield;
    Ref<TextField> m_InputMoveSpeed, m_InputRechargeShieldRate;
    CharacterDataConfig m_CharacterDataConfig;
};

}  // namespace qv
