/*
 * Lets the configuration of one hero be edited in text fields. Enabling the panel copies the
 * configuration into a member and fills the labels and fields from it; Save writes the parsed
 * fields into that copy and hands it back to the game data. Restart is a separate step and saves
 * nothing.
 */
#include "ui/shell/hud/PanelCharacterEditor.h"

#include "core/text/NumberText.h"
#include "data/GameData.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "ui/shell/GameManager.h"

namespace qv {

REGISTER_COMPONENT(PanelCharacterEditor);

void PanelCharacterEditor::Describe(Fields& fields) {
    fields("m_TextName", m_TextName);
    fields("m_TextHP", m_TextHP);
    fields("m_TextShield", m_TextShield);
    fields("m_InputMoveSpeed", m_InputMoveSpeed);
    fields("m_InputRechargeShieldRate", m_InputRechargeShieldRate);
}

void PanelCharacterEditor::Expose(Operations& operations) {
    operations("Save", [this] { Save(); });
    operations("Restart", [this] { Restart(); });
}

// Reads the configuration afresh each time, so text that was typed but not saved is overwritten.
void PanelCharacterEditor::OnEnable() {
    m_CharacterDataConfig = GameData::Instance()->GetCharacterDataConfig(CharacterType::HANK);
    m_TextName->SetText(m_CharacterDataConfig.name);
    m_TextHP->SetText(ToText(m_CharacterDataConfig.baseHealthPoint));
    m_TextShield->SetText(ToText(m_CharacterDataConfig.baseShieldPoint));
    m_InputMoveSpeed->SetText(ToText(m_CharacterDataConfig.moveSpeed));
    m_InputRechargeShieldRate->SetText(ToText(m_CharacterDataConfig.rechargeShieldRate));
}

void PanelCharacterEditor::Save() {
    CharacterDataConfig& config = m_CharacterDataConfig;
    // Text that does not parse falls back to the value in the copy, and the other field is still
    // saved.
    config.moveSpeed = ParseFloat(m_InputMoveSpeed->Text()).value_or(config.moveSpeed);
    config.rechargeShieldRate = ParseFloat(m_InputRechargeShieldRate->Text()).value_or(config.rechargeShieldRate);
    GameData::Instance()->SetCharacterDataConfig(config.id, config);
}

void PanelCharacterEditor::Restart() {
    GameManager::Instance()->Restart();
}

}  // namespace qv
