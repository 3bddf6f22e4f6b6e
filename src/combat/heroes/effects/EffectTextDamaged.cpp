/*
 * Turns a hit into a coloured number that lives for a second. The damage overload picks size and
 * colour, then passes the finished text to the plain overload.
 */
#include "combat/heroes/effects/EffectTextDamaged.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace qv {
namespace {

constexpr float LIFE_TIME = 1;
constexpr float CRITICAL_SCALE = 1.3f;

Color ColorOf(DamageType damageType) {
    switch (damageType) {
        case DamageType::ICE: return Color::Hex(0x00CFFF);
        case DamageType::FIRE: return Color::Hex(0xFF5A00);
        case DamageType::POISON: return Color::Hex(0xB25FFF);
        case DamageType::CRITICAL: return Color::Hex(0xFF0000);
        default: return Color::Hex(0xFFEB04);
    }
}

}  // namespace

REGISTER_COMPONENT(EffectTextDamaged);

void EffectTextDamaged::Describe(Fields& fields) {
    fields("m_TextDamage", m_TextDamage);
}

void EffectTextDamaged::OnEnable() {
    // The base is not called, so the described default life has no effect here.
    m_LifeTime = LIFE_TIME;
}

void EffectTextDamaged::SetTextDamage(BigNumber damage, DamageType damageType) {
    // Set for ordinary hits too, since a reused label may still have the size of a critical one.
    Self().SetLocalScale(damageType == DamageType::CRITICAL ? CRITICAL_SCALE : 1);
    m_TextDamage->SetColor(ColorOf(damageType));
    const std::string number = damage.ToString2();
    // A number printed as 25 shows as "-25", while one printed as "0" leaves the label blank.
    SetTextDamage(number == "0" ? "" : "-" + number);
}

void EffectTextDamaged::SetTextDamage(const std::string& info) {
    m_TextDamage->SetText(info);
}

}  // namespace qv
