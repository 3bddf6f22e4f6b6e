/*
 * Switches the quest page between its daily-quest half and its achievement half, and keeps the
 * notification marks in step with the profile. Both click handlers set the look through
 * ShowSubTab, then have the chosen half rebuild its rows. OnCreate sets only the look and the
 * marks, while Setup also fills the quest half. CHECK_NOTIFY, which a row triggers after a claim,
 * leads back to CheckNotify.
 */
#include "meta/quests/PanelQuest.h"

#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/quests/UIAchievementTab.h"
#include "meta/quests/UIDailyQuestTab.h"
#include "profile/ProfileManager.h"
#include "ui/shell/GUIManager.h"

namespace qv {

REGISTER_COMPONENT(PanelQuest);

void PanelQuest::Describe(Fields& fields) {
    fields("m_BtnQuestTab", m_BtnQuestTab);
    fields("m_BtnAchievementTab", m_BtnAchievementTab);
    fields("m_SprBtnTab", m_SprBtnTab);
    fields("m_Notifys", m_Notifys);
    fields("m_ObjQuestTab", m_ObjQuestTab);
    fields("m_ObjAchievementTab", m_ObjAchievementTab);
    fields("m_UIDailyQuestTab", m_UIDailyQuestTab);
    fields("m_UIDailyAchievementTab", m_UIDailyAchievementTab);
}

void PanelQuest::OnCreate() {
    GUIManager::AddClickEvent(m_BtnQuestTab, this, &PanelQuest::OpenQuestTab);
    GUIManager::AddClickEvent(m_BtnAchievementTab, this, &PanelQuest::OpenAchievementTab);
    EventManager::StartListening(Event::CHECK_NOTIFY, this, &PanelQuest::CheckNotify);
    ShowSubTab(true);
    CheckNotify();
}

void PanelQuest::Setup() {
    Log::Info("Open Quest");
    UITab::Setup();
    OpenQuestTab();
    CheckNotify();
}

void PanelQuest::OpenQuestTab() {
    ShowSubTab(true);
    m_UIDailyQuestTab->Setup();
}

void PanelQuest::OpenAchievementTab() {
    ShowSubTab(false);
    m_UIDailyAchievementTab->Setup();
}

void PanelQuest::ShowSubTab(bool isQuest) {
    m_ObjQuestTab->SetActive(isQuest);
    m_ObjAchievementTab->SetActive(!isQuest);
    // Index 0 is the inactive sprite and index 1 the active one, so both must be there. With
    // fewer, the halves still switch and the buttons keep their faces.
    if (m_SprBtnTab.size() < 2) return;
    const auto look = [this](const Ref<Button>& button, bool isActive) {
        if (const auto face = button->Self().GetComponent<Image>()) face->SetSprite(m_SprBtnTab[isActive ? 1 : 0]);
    };
    look(m_BtnQuestTab, isQuest);
    look(m_BtnAchievementTab, !isQuest);
}

void PanelQuest::CheckNotify() {
    const auto profile = ProfileManager::MyProfile();
    // Each index has its own guard: with a single mark only the daily quests are reported.
    if (!m_Notifys.empty()) m_Notifys[0]->SetActive(profile->IsDailyQuestReadyToClaim());
    if (m_Notifys.size() > 1) m_Notifys[1]->SetActive(profile->HasAnyAchievementToClaim());
}

}  // namespace qv
