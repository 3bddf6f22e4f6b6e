/*
 * Runs a menu in which opening one popup closes the others. Each opener first calls
 * CloseAllPopups, which hides the four popups and clears their flags, then sets its own flag and
 * shows its own node. The Show flags therefore follow what this menu last opened. Expose binds the
 * same methods to names, so that they can be called as operations.
 */
#include "dev/scripts/UI_Manager.h"

#include "dev/workshop/EquipmentUI.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace qv {
namespace {

constexpr int GAME_SCENE_INDEX = 1;

}  // namespace

REGISTER_COMPONENT(UI_Manager);

void UI_Manager::Describe(Fields& fields) {
    fields("SettingsPopup", SettingsPopup);
    fields("QuestPopup", QuestPopup);
    fields("EquipPopup", EquipPopup);
    fields("CraftPopup", CraftPopup);
    fields("ShowS", ShowS);
    fields("ShowQ", ShowQ);
    fields("ShowE", ShowE);
    fields("ShowC", ShowC);
}

void UI_Manager::Expose(Operations& operations) {
    operations("Play", [this] { Play(); });
    operations("Quit", [this] { Quit(); });
    operations("CloseAllPopups", [this] { CloseAllPopups(); });
    operations("Settings", [this] { Settings(); });
    operations("Quests", [this] { Quests(); });
    operations("Equipment", [this] { Equipment(); });
    operations("Craft", [this] { Craft(); });
}

void UI_Manager::Play() {
    Engine::Get<Scenes>().Load(GAME_SCENE_INDEX);
}

void UI_Manager::Quit() {
    Engine::RequestQuit();
}

void UI_Manager::CloseAllPopups() {
    // Popups are hidden whatever their flags say, so this works from any state. All four must be
    // set.
    for (const Ref<Node>& popup : {SettingsPopup, QuestPopup, EquipPopup, CraftPopup}) popup->SetActive(false);
    // Fusing panels belong to the equipment screens, not to this menu, so they are looked up
    // there; a screen may have none.
    for (const Ref<EquipmentUI>& equipment : Node::FindAll<EquipmentUI>()) {
        if (equipment->FusingPanel) equipment->FusingPanel->SetActive(false);
    }
    ShowS = ShowQ = ShowE = ShowC = false;
}

void UI_Manager::Settings() {
    // This has to come first, since it also hides SettingsPopup and clears ShowS.
    CloseAllPopups();
    ShowS = true;
    SettingsPopup->SetActive(true);
}

void UI_Manager::Quests() {
    CloseAllPopups();
    ShowQ = true;
    QuestPopup->SetActive(true);
}

void UI_Manager::Equipment() {
    CloseAllPopups();
    ShowE = !ShowE;
    if (ShowE) EquipPopup->SetActive(true);
}

void UI_Manager::Craft() {
    CloseAllPopups();
    ShowC = !ShowC;
    if (ShowC) CraftPopup->SetActive(true);
}

}  // namespace qv
