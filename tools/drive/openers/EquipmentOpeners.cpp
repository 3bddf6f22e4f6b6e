#include "drive/Openers.h"
#include "ui/equipment/catalogue/PopupAllItem.h"
#include "ui/equipment/skills/PopupSkillTree.h"

namespace qv {

std::vector<Opener> EquipmentOpeners() {
    return {
        {UIID::POPUP_SKILLTREE, Opener::Place::MENU, [] { ScreenOf<PopupSkillTree>(UIID::POPUP_SKILLTREE)->Setup(); }},
        {UIID::POPUP_COURIER, Opener::Place::MENU},
        {UIID::POPUP_ALL_ITEM, Opener::Place::MENU, [] { ScreenOf<PopupAllItem>(UIID::POPUP_ALL_ITEM)->Setup(); }},
    };
}

}  // namespace qv
