#pragma once

#include <functional>
#include <vector>

#include "ui/shell/GUIManager.h"

namespace qv {

class Harness;

/// How one screen is filled and shown, as its usual opener would do it.
struct Opener {
    enum class Place { MENU, MATCH };

    UIID id;
    Place place;
    /// Calls the screen's Setup with the first fitting data; empty when it needs none. The screen is shown after it,
    /// unless this has done so.
    std::function<void()> prepare;
};

/// For an opener: `ScreenOf<PopupFuse>(UIID::POPUP_FUSE)->Setup(...)`.
template <class Screen>
Ref<Screen> ScreenOf(UIID id) {
    return GUIManager::Instance()->GetUICanvasByID<Screen>(id);
}

std::vector<Opener> MatchOpeners();
std::vector<Opener> MenuOpeners();
std::vector<Opener> EquipmentOpeners();
std::vector<Opener> ShopOpeners();
std::vector<Opener> AllOpeners();

/// Goes to the screen's place if need be, and runs frames until it has faded in. By id, the first of its openers.
void OpenScreen(Harness& game, UIID id);
void OpenScreen(Harness& game, const Opener& opener);

}  // namespace qv
