#include "drive/Openers.h"
#include "ui/equipment/skills/PopupSkillTree.h"

namespace qv {

std::vector<Opener> EquipmentOpeners() {
    return {
        {UIID::POPUP_SKILLTREE, Opener::Place::MENU, [] { ScreenOf<PopupSkillTree>(UIID::POPUP_SKILLTREE)->Setup(); }},
        {UIID::POPUP_COURIER, Opener::Place::MENU},
    };
}

}  // namespace qv
