/*
 * Fills a popup with the numbers and worn pieces of one hero. Setup takes attack, health and
 * shield from the hero's totals, sends the further stats through ShowBonus, and hands the worn
 * pieces to their widgets. The values are read once, so a change of equipment or skills shows up
 * after another call of Setup.
 */
#include "ui/equipment/stats/PopupStats.h"

#include "core/text/Format.h"
#include "data/GameData.h"
#include "data/texts/FilledText.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "profile/PlayerProfile.h"
#include "profile/heroes/CharacterProfileData.h"
#include "ui/equipment/EquipmentUi.h"
#include "ui/equipment/stats/UIStat.h"
#include "ui/equipment/stats/UIStatEquipment.h"

namespace qv {

using namespace EquipmentUi;

REGISTER_COMPONENT(PopupStats);

void PopupStats::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_TextAttack", m_TextAttack);
    fields("m_TextBonusAttackSpeed", m_TextBonusAttackSpeed);
    fields("m_TextMoveSpeed", m_TextMoveSpeed);
    fields("m_TextCriticalChance", m_TextCriticalChance);
    fields("m_TextCriticalDamage", m_TextCriticalDamage);
    fields("m_TextBossDamage", m_TextBossDamage);
    fields("m_TextHP", m_TextHP);
    fields("m_TextShield", m_TextShield);
    fields("m_TextShieldRegen", m_TextShieldRegen);
    fields("m_TextAllDamageReduce", m_TextAllDamageReduce);
    fields("m_TextBulletDamageReduce", m_TextBulletDamageReduce);
    fields("m_TextImpactDamageReduce", m_TextImpactDamageReduce);
    fields("m_TextEvade", m_TextEvade);
    fields("m_UIWeapon", m_UIWeapon);
    fields("m_UIHelmet", m_UIHelmet);
    fields("m_UIArmor", m_UIArmor);
    fields("m_UIWing", m_UIWing);
}

void PopupStats::OnCreate() {
    m_ID = UIID::POPUP_STATS;
    Init(false);
}

void PopupStats::Setup(CharacterType characterType) {
    const auto hero = Profile().GetCharacterProfile(characterType);
    // Without a profile for this hero the popup stays as it was, with the texts of the last Setup
    // if there was one.
    if (!hero) return;
    m_TextAttack->SetText(GameText(Text::ATTACK_CAPTION) + hero->GetTotalAttack().ToString3());
    m_TextHP->SetText(FilledText(Text::TOTAL_HP, hero->GetTotalHP().ToString3()));
    // As on the inventory page, the gears give the shield no bonus.
    const BigNumber shield =
        RaisedByPercent(hero->GetTotalShieldFromItem(), Profile().GetStatValueFromSkillData(StatType::SHIELD));
    m_TextShield->SetText(GameText(Text::SHIELD_CAPTION) + " " + shield.ToString3());

    // From here on gears and skills both count, unlike for the shield above.
    ShowBonus(m_TextCriticalChance, Text::STAT_CRITICAL, StatType::CRITICAL, characterType);
    ShowBonus(m_TextCriticalDamage, Text::STAT_CRITICAL_DAMAGE, StatType::CRITICAL_DAMAGE, characterType);
    ShowBonus(m_TextBossDamage, Text::STAT_DAMAGE_TO_BOSS, StatType::DAMAGE_TO_BOSS, characterType);
    ShowBonus(m_TextShieldRegen, Text::STAT_SHIELD_REGEN, StatType::REGEN_SHIELD, characterType);
    ShowBonus(m_TextBulletDamageReduce, Text::STAT_BULLET_DAMAGE_REDUCE, StatType::BULLET_DAMAGE_REDUCE, characterType);
    ShowBonus(m_TextImpactDamageReduce, Text::STAT_IMPACT_DAMAGE_REDUCE, StatType::IMPACT_DAMAGE_REDUCE, characterType);
    ShowBonus(m_TextAllDamageReduce, Text::STAT_ALL_DAMAGE_REDUCE, StatType::ALL_DAMAGE_REDUCE, characterType);
    ShowBonus(m_TextEvade, Text::STAT_EVADE, StatType::EVADE, characterType);

    // A missing piece is passed on as null: the widget then hides its item and its gears but stays
    // active itself.
    m_UIWeapon->Setup(hero->GetEquippedWeaponData());
    m_UIHelmet->Setup(hero->GetEquippedHelmetData());
    m_UIArmor->Setup(hero->GetEquippedArmorData());
    const auto wing = hero->GetEquippedWingData();
    // For the wing the whole widget is hidden when none is worn, so its Setup is not called with
    // null.
    Show(m_UIWing, wing != nullptr);
    if (wing) m_UIWing->Setup(wing);
}

void PopupStats::ShowBonus(Ref<Label> label, int textID, StatType stat, CharacterType characterType) {
    // The two shares are added, not compounded: 5 from gears and 7.5 from skills put 12.5 into the
    // text. The skill share is asked for without a hero, because it is the same for all of them.
    const float sum =
        Profile().GetStatValueFromGearData(stat, characterType) + Profile().GetStatValueFromSkillData(stat);
    label->SetText(Format(GameText(textID), sum));
}

}  // namespace qv
