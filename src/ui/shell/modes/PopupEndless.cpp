/*
 * Opens the endless season's track and starts an endless match. The shared base does the track
 * itself; this class supplies the countdown text, the reset at a new season and the action of
 * Play.
 */
#include "ui/shell/modes/PopupEndless.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "data/texts/FilledText.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {

REGISTER_COMPONENT(PopupEndless);

void PopupEndless::OnCreate() {
    m_ID = UIID::POPUP_ENDLESS;
    Init(false);
    EventManager::StartListening(Event::RESET_ENDLESS_MODE, this, &PopupEndless::ResetEndless);
}

void PopupEndless::OnEnable() {
    Activate();
}

void PopupEndless::ResetEndless() {
    // A hidden popup needs nothing here, since `OnEnable` runs `Activate` when it is next shown.
    if (Self().IsActive()) Activate();
}

std::string PopupEndless::SeasonTime() const {
    return FilledText(Text::SEASON_ENDS_IN, ProfileManager::MyProfile()->GetTimeEndlessEndSeason());
}

void PopupEndless::OnPlay() {
    const Ref<GameManager> shell = GameManager::Instance();
    if (shell->IsChanging || IsClosing) return;
    const auto profile = ProfileManager::MyProfile();
    // Too little energy leads to the energy popup, and no match is created.
    if (!profile->IsEnoughEnergy(GameManager::MATCH_ENERGY)) {
        GUIManager::Instance()->ShowUIPopup(UIID::POPUP_OUT_OF_ENERGY, false);
        return;
    }
    // Takes the difficulty held by the shell, and creates the match before asking for the battle.
    profile->InitNewEndlessMatch(shell->GetEndlessDifType(), GameMode::ENDLESS);
    shell->ChangeToBattle(GameMode::ENDLESS);
}

}  // namespace qv
