/*
 * Lets the player choose between two drones while the match stands still. `Setup` fills both cards
 * and gives them the same callback, so a click on either comes back as a drone id, which is
 * equipped before the popup closes. Opening pauses the game and the match separately and closing
 * resumes both, so each way of closing has to go through `OnClose`.
 */
#include "combat/heroes/drones/PopupSelectDrone.h"

#include "combat/heroes/drones/UIDronePickup.h"
#include "core/registries/SoundManager.h"
#include "data/GameData.h"
#include "engine/audio/AudioSource.h"
#include "match/IngameManager.h"
#include "match/player/Player.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr const char* CHOSEN_SOUND = "drone_chosen";

}  // namespace

REGISTER_COMPONENT(PopupSelectDrone);

void PopupSelectDrone::Describe(Fields& fields) {
    UICanvas::Describe(fields);
    fields("m_UIDronePickup_1", m_UIDronePickup_1);
    fields("m_UIDronePickup_2", m_UIDronePickup_2);
}

void PopupSelectDrone::OnCreate() {
    m_ID = UIID::POPUP_SELECT_DRONE;
    Init(false);
}

// Keys and a gamepad's stick still steer under a popup: left running, the hero could walk on to the next room.
void PopupSelectDrone::OnStartOpen() {
    UICanvas::OnStartOpen();
    GameManager::PauseGame();
    if (const auto match = IngameManager::Instance()) match->Pause();
}

void PopupSelectDrone::OnClose() {
    UICanvas::OnClose();
    GameManager::ResumeGame();
    if (const auto match = IngameManager::Instance()) match->Resume();
}

void PopupSelectDrone::Setup(int droneID_1, int droneID_2) {
    const Ref<GameData> data = GameData::Instance();
    const Callback<int> onSelect{this, [this](int droneID) { OnSelectDrone(droneID); }};
    m_UIDronePickup_1->Setup(data->GetDroneConfigData(droneID_1), onSelect);
    m_UIDronePickup_2->Setup(data->GetDroneConfigData(droneID_2), onSelect);
}

void PopupSelectDrone::OnSelectDrone(int droneID) {
    // Without a match the choice is dropped, but the code still goes on to `OnClose`, since the
    // game would otherwise stay paused.
    if (const auto match = IngameManager::Instance()) match->GetPlayer()->EquipDrone(droneID);
    const auto sounds = SoundManager::Instance();
    if (sounds && SoundManager::IsSoundOn()) sounds->m_IngameShootingFx->PlayOneShot(CHOSEN_SOUND);
    OnClose();
}

}  // namespace qv
