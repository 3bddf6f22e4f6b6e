/*
 * Shows one hero's button as owned or locked; Setup reads the profile only when called, so it must
 * run again after an unlock to show it.
 */
#include "ui/equipment/heroes/UISelectHero.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "ui/equipment/EquipmentUi.h"

namespace qv {

using namespace EquipmentUi;

REGISTER_COMPONENT(UISelectHero);

void UISelectHero::Describe(Fields& fields) {
    fields("m_Type", m_Type);
    fields("m_button", m_button);
    fields("m_Lock", m_Lock);
}

void UISelectHero::Setup() {
    const bool isOwned = Profile().IsUnlockCharacter(m_Type);
    m_button->SetInteractable(isOwned);
    Show(m_Lock, !isOwned);
}

}  // namespace qv
