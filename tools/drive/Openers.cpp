#include "drive/Openers.h"

#include <algorithm>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "match/IngameManager.h"

namespace qv {
namespace {

constexpr double FADE_SECONDS = 0.25;

}  // namespace

std::vector<Opener> AllOpeners() {
    std::vector<Opener> all;
    for (const auto& some : {MatchOpeners(), MenuOpeners(), EquipmentOpeners(), ShopOpeners()}) {
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

void OpenScreen(Harness& game, UIID id) {
    const std::vector<Opener> openers = AllOpeners();
    const auto opener = std::ranges::find(openers, id, &Opener::id);
    if (opener == openers.end()) throw std::invalid_argument("nothing opens " + EnumName(id));
    OpenScreen(game, *opener);
}

void OpenScreen(Harness& game, const Opener& opener) {
    const UIID id = opener.id;
    if (opener.place == Opener::Place::MENU) {
        GoToMainMenu(game);
    } else if (!IngameManager::Instance()) {
        StartBattle(game, {});
    }
    if (opener.prepare) opener.prepare();

    const Ref<GUIManager> screens = GUIManager::Instance();
    if (id == UIID::PANEL_INGAME || id == UIID::PANEL_MAINMENU) {
        screens->ShowUIPanel(id);
    } else if (const Ref<UICanvas> popup = screens->GetUICanvasByID(id); screens->GetCurrentPopup() != popup) {
        screens->ShowUIPopup(popup, false);
    }
    game.Wait(FADE_SECONDS);
}

}  // namespace qv
