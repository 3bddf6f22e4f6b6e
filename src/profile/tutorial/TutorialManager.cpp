/*
 * Finds the control marked for a tutorial step and opens the pointer overlay on it. The marks are
 * searched for anew on each request, so the list reflects the scene as it is then.
 */
#include "profile/tutorial/TutorialManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "profile/ProfileManager.h"
#include "profile/tutorial/TutorialElement.h"
#include "profile/tutorial/TutorialOverlay.h"
#include "ui/shell/GUIManager.h"

namespace qv {

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::OnCreate() {
    ClaimInstance(Lifetime::SCENE);
}

void TutorialManager::TryTriggerTutorial(TutorialType type) {
    if (!ProfileManager::MyProfile()->IsTutorialPassed(type)) LoadAllTutorial(type);
}

void TutorialManager::LoadAllTutorial(TutorialType type) {
    m_TutorialElements.clear();
    const std::string& scene = Engine::Get<Scenes>().ActiveName();
    // In other scenes the list stays empty, so nothing is shown.
    if (scene == "MainMenu" || scene == "MainScene") m_TutorialElements = Node::FindAll<TutorialElement>();

    const auto marked =
        std::ranges::find_if(m_TutorialElements, [type](const auto& element) { return element->m_TutorialID == type; });
    // The passed check is repeated because LoadAllTutorial can also be called directly. If several
    // elements carry the step, the first one found is used.
    if (marked == m_TutorialElements.end() || ProfileManager::MyProfile()->IsTutorialPassed(type)) return;
    GUIManager::Instance()->ShowTutorialPanel()->GetComponent<TutorialOverlay>()->Setup((*marked)->GetNode());
}

}  // namespace qv
