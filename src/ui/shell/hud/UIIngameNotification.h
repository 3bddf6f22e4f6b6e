#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace qv {

class Achievement;
class BottomTabController;
class Label;
class Quest;
class UIItemReward;

/// The notice that announces a completed achievement. When it goes, the next one may come.
class UIIngameNotification final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void SetupAchievement(std::shared_ptr<Achievement> achievement);
    /// Quests are not announced.
    void Setup(const Quest& quest) {}

private:
    /// Where the card's foot goes: the foot of the screen, or above the main menu's tabs while they are in view.
    float Floor() const;
    void Settle();

    Ref<Label> m_Title;
    Ref<Label> m_Detail;
    Ref<UIItemReward> m_Item;
    std::shared_ptr<Achievement> achive;
    /// The main menu's tab bar, when the notice came over the menu.
    Ref<BottomTabController> m_Tabs;
    /// Where the card's foot was put.
    float m_Floor = 0;
};

}  // namespace qv
