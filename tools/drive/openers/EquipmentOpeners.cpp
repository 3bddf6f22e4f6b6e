#include "drive/Openers.h"
#include "profile/ProfileManager.h"
#include "ui/equipment/heroes/PopupCharacter.h"

namespace qv {

std::vector<Opener> EquipmentOpeners() {
    return {
        {UIID::POPUP_CHARACTER, Opener::Place::MENU,
         [] {
             ScreenOf<PopupCharacter>(UIID::POPUP_CHARACTER)
                 ->Setup(ProfileManager::MyProfile()->GetSelectedCharacterType());
         }},
    };
}

}  // namespace qv
