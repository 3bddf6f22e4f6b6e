#pragma once

#include "core/kinds/CharacterType.h"
#include "core/kinds/StatType.h"
#include "ui/shell/UICanvas.h"

namespace qv {

class Label;
class UIStatEquipment;

/// Every fighting value of one owned hero, with the four pieces it wears and their gears.
class PopupStats final : public UICanvas {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// For an owned hero only.
    void Setup(CharacterType characterType);

private:
    /// A game text with the sum of that stat from the hero's gears and the skills.
    void ShowBonus(Ref<Label> label, int textID, StatType stat, CharacterType characterType);

    Ref<Label> m_TextAttack, m_TextBonusAttackSpeed, m_TextMoveSpeed, m_TextCriticalChance, m_TextCriticalDamage;
    Ref<Label> m_TextBossDamage, m_TextHP, m_TextShield, m_TextShieldRegen, m_TextAllDamageReduce;
    Ref<Label> m_TextBulletDamageReduce, m_TextImpactDamageReduce, m_TextEvade;
    Ref<UIStatEquipment> m_UIWeapon, m_UIHelmet, m_UIArmor, m_UIWing;
};

}  // namespace qv
