#pragma once

#include <string>
#include <vector>

#include "ui/shell/widgets/UITab.h"

namespace qv {

class Button;
class Image;
class UIAchievementTab;
class UIDailyQuestTab;

/// The quest page of the main menu: the day's quests with their bonus track, and the achievements.
class PanelQuest final : public UITab {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Setup() override;
    void OpenQuestTab();
    void OpenAchievementTab();
    void CheckNotify();

    bool IsQuestTabOpen() const { return m_ObjQuestTab->IsActiveSelf(); }

private:
    void ShowSubTab(bool isQuest);

    Ref<Button> m_BtnQuestTab, m_BtnAchievementTab;
    /// The inactive and the active look of a sub-tab button.
    std::vector<std::string> m_SprBtnTab;
    /// Daily quests, then achievements.
    std::vector<Ref<Node>> m_Notifys;
    Ref<Node> m_ObjQuestTab, m_ObjAchievementTab;
    Ref<UIDailyQuestTab> m_UIDailyQuestTab;
    Ref<UIAchievementTab> m_UIDailyAchievementTab;
};

}  // namespace qv
