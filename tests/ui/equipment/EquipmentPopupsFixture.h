#pragma once

#include <gmock/gmock.h>

#include "data/equipment/EquipmentItemData.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GUIManager.h"

namespace qv {

/// The veteran's save in the main menu, with the equipment popups at hand.
class EquipmentPopups : public testing::Test {
protected:
    static constexpr double FADE_SECONDS = 0.3;
    /// From the veteran's bag: spare Larz weapons of rarity rare, and a locked epic one at rank 2 with a gear.
    static constexpr int SPARE_WEAPON = 18;
    static constexpr int OTHER_SPARE_WEAPON = 19;
    static constexpr int LOCKED_WEAPON = 17;
    /// Worn by Larz.
    static constexpr int WORN_WEAPON = 1;
    static constexpr int SPARE_HANK_WEAPON = 23;
    static constexpr int SPARE_WING = 44;

    explicit EquipmentPopups(std::string_view changes = "{}") {
        SeedFixtureProfile(m_Game, "veteran", changes);
        m_Game.Start();
        GoToMainMenu(m_Game);
    }

    static PlayerProfile& Profile() { return *ProfileManager::MyProfile(); }
    static std::shared_ptr<EquipmentItemData> Piece(int id) { return Profile().GetEquipmentItemByInventoryID(id); }

    template <class Popup>
    static Ref<Popup> Screen(UIID id) {
        return GUIManager::Instance()->GetUICanvasByID<Popup>(id);
    }

    template <class Popup>
    Ref<Popup> Show(UIID id) {
        const Ref<Popup> popup = Screen<Popup>(id);
        GUIManager::Instance()->ShowUIPopup(popup, false);
        m_Game.Wait(FADE_SECONDS);
        return popup;
    }

    bool IsShown(std::string_view query) const { return m_Game.IsShown(query); }

    Harness m_Game;
};

}  // namespace qv
