#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// The menu of an early prototype: four popups, one at a time, and the way into the game.
class UI_Manager final : public Component {
public:
    static inline Ref<UI_Manager> instance;

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void OnCreate() override { instance = this; }

    void Play();
    void Quit();
    void CloseAllPopups();
    void Settings();
    void Quests();
    void Equipment();
    void Craft();
    bool Switcher(bool change) const { return !change; }

    Ref<Node> SettingsPopup;
    Ref<Node> QuestPopup;
    Ref<Node> EquipPopup;
    Ref<Node> CraftPopup;
    bool ShowS = false;
    bool ShowQ = false;
    bool ShowE = false;
    bool ShowC = false;
};

}  // namespace qv
