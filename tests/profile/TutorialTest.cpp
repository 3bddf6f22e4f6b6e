/*
 * Checks which scene node the tutorial pointer is set up on, and that a passed step points no
 * more. RecordingOverlay takes the place of the real overlay and keeps the anchor's name;
 * AnchorsAfter() triggers a step, gathers those names and destroys the overlays.
 */
#include "engine/scene/Scenes.h"
#include "profile/ProfileTest.h"
#include "profile/tutorial/TutorialElement.h"
#include "profile/tutorial/TutorialManager.h"
#include "profile/tutorial/TutorialOverlay.h"
#include "support/EngineTest.h"
#include "ui/shell/GUIManager.h"

namespace qv {
namespace {

using namespace testing;
/// Stands in for the pointer overlay, and remembers what it was set up on.
class RecordingOverlay final : public Component, public TutorialOverlay {
public:
    void Setup(Ref<Node> anchor) override { m_Anchor = anchor->Name(); }

    std::string m_Anchor;
};

REGISTER_COMPONENT(RecordingOverlay);

using Tutorial = ProfileTest;

std::vector<std::string> AnchorsAfter(TutorialType step) {
    TutorialManager::Instance()->TryTriggerTutorial(step);
    std::vector<std::string> anchors;
    for (const auto& overlay : Node::FindAll<RecordingOverlay>()) {
        anchors.push_back(overlay->m_Anchor);
        // Destroyed at once, so that the next call finds only the overlays its own step made.
        overlay->Self().DestroyNow();
    }
    return anchors;
}

TEST_F(Tutorial, PointsAtTheFirstActiveMarkerUntilTheStepIsPassed) {
    AppOptions options;
    options.engine.assetRoots = {Assets::ShareFolder() / "assets", FixturesFolder() / "tutorial"};
    m_Game.emplace(options);
    Play();
    Node::Create("GUIManager")->AddComponent<GUIManager>();

    Engine::Get<Scenes>().LoadNow("MainSceneBoss");
    // This scene gives Battle no anchor, and the attempt must not count as passing: the step still
    // points at Play in MainMenu.
    EXPECT_THAT(AnchorsAfter(TutorialType::Battle), IsEmpty());

    Engine::Get<Scenes>().LoadNow("MainMenu");
    EXPECT_THAT(AnchorsAfter(TutorialType::Battle), ElementsAre("Play"));
    EXPECT_THAT(AnchorsAfter(TutorialType::BoxOpen), IsEmpty());
    Node::FindByName("Play")->Call("PassTutorial");
    EXPECT_THAT(AnchorsAfter(TutorialType::Battle), IsEmpty());
    EXPECT_THAT(Profile()->GetTutorialPassed(), ElementsAre(TutorialType::Battle));
}

}  // namespace
}  // namespace qv
