#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "meta/gifts/PopupOnlineReward.h"
#include "support/SeededProfiles.h"
#include "ui/shell/widgets/UIGameText.h"

namespace qv {
namespace {

constexpr glm::ivec2 USUAL{540, 960};
constexpr glm::ivec2 TALL{540, 1200};
constexpr double ENTRANCE_SECONDS = 2.5;
/// What the game logs when a text id has no text in the language.
constexpr std::string_view NO_TEXT = ": no text ";

/// In window pixels, as the driver tells them.
bool Overlap(const Vec4& a, const Vec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

std::string Text(const Vec4& rect) {
    return fmt::format("{} {} {}x{}", rect.x, rect.y, rect.z, rect.w);
}

Vec4 WindowRectOf(const Node& node) {
    const Rect bounds = node.GetComponent<RectTransform>()->WorldRect();
    const Vec2 corner = Canvas::ToWindow(bounds.At({0, 1}));
    return {corner, Canvas::ToWindow(bounds.At({1, 0})) - corner};
}

struct Viewing {
    LANGUAGE_ID language;
    glm::ivec2 size;
};

// Each language at each size is a test of its own, so that ctest runs them side by side.
std::vector<Viewing> Viewings() {
    std::vector<Viewing> viewings;
    for (const glm::ivec2& size : {USUAL, TALL}) {
        for (const LANGUAGE_ID language : EnumValues<LANGUAGE_ID>()) {
            if (language != LANGUAGE_ID::CNT) viewings.push_back({language, size});
        }
    }
    return viewings;
}

class EveryScreen : public testing::TestWithParam<Viewing> {
protected:
    EveryScreen() {
        SeedFixtureProfile(m_Game, "veteran");
        m_Game.Start();
        WaitUntilSettled(m_Game);
        GameData::SetCurrentLanguage(GetParam().language);
        GameData::Instance()->LoadGameText(GetParam().language);
    }

    // A text id that the language lacks shows as a blank, wherever code or a template asks for it.
    void TearDown() override {
        for (const LogLine& line : m_Game.TakeLog()) {
            EXPECT_THAT(line.text, testing::Not(testing::HasSubstr(NO_TEXT))) << "a label shows nothing";
        }
    }

    void ExpectPresentable(const Node& screen) {
        m_Game.Wait(ENTRANCE_SECONDS);
        int shown = 0;
        for (const InspectedNode& seen : m_Game.Ui()) {
            if (!seen.node->IsWithin(screen)) continue;
            ++shown;
            const Ref<Label> label = seen.node->GetComponent<Label>();
            if (label && label->LacksGlyph()) {
                ADD_FAILURE() << seen.path << " has no glyph for a character of \"" << seen.text << '"';
            } else {
                EXPECT_FALSE(seen.overflow) << seen.path << " cannot hold \"" << seen.text << '"';
            }
            // What a list holds is reached by scrolling.
            const bool mustBeInReach = seen.button && seen.enabled && !seen.node->GetComponentInParent<ScrollView>();
            EXPECT_TRUE(seen.reachable || !mustBeInReach) << seen.path << " is out of reach";
        }
        EXPECT_GT(shown, 0) << screen.Name() << " shows nothing";
        for (const Ref<UIGameText>& caption : screen.GetComponentsInChildren<UIGameText>()) {
            EXPECT_NE(caption->GetComponent<Label>()->Text(), "") << caption->Self().Path() << " is blank";
        }
    }

    void ExpectAllPresentable(Opener::Place place) {
        for (const Opener& opener : AllOpeners()) {
            if (opener.place != place) continue;
            SCOPED_TRACE(EnumName(opener.id));
            if (place == Opener::Place::MATCH) {
                StartBattle(m_Game, {});
            } else {
                GoToMainMenu(m_Game);
                GUIManager::Instance()->HideAllUIPopup();
            }
            OpenScreen(m_Game, opener);
            ExpectPresentable(ScreenOf<UICanvas>(opener.id)->Self());
        }
    }

    Harness m_Game{{.size = GetParam().size}};
};

TEST_P(EveryScreen, TheTitleFitsAndIsInReach) {
    ExpectPresentable(*Node::FindByName("PanelStartMenu"));
}

TEST_P(EveryScreen, TheMenusFitAndAreInReach) {
    ExpectAllPresentable(Opener::Place::MENU);
}

TEST_P(EveryScreen, TheWorkshopPageFitsAndIsInReach) {
    GoToMainMenu(m_Game);
    GUIManager::Instance()->HideAllUIPopup();
    m_Game.Tap("CraftTab");
    ExpectPresentable(*Node::FindByName("PanelCrafting"));
}

TEST_P(EveryScreen, TheHunterPageFitsAndIsInReach) {
    GoToMainMenu(m_Game);
    GUIManager::Instance()->HideAllUIPopup();
    m_Game.Tap("InventoryTab");
    ExpectPresentable(*Node::FindByName("PanelInventory"));
}

TEST_P(EveryScreen, TheMatchScreensFitAndAreInReach) {
    ExpectAllPresentable(Opener::Place::MATCH);
}

// Pages and panels without a screen id, opened as a player opens them.
TEST_P(EveryScreen, TheQuestPageAndTheRewardPanelsFitAndAreInReach) {
    GoToMainMenu(m_Game);
    GUIManager::Instance()->HideAllUIPopup();
    m_Game.Tap("QuestTab");
    m_Game.Wait(1);
    const Ref<Node> page = Node::FindByName("PanelQuest");
    ASSERT_TRUE(page);
    const Node& quests = *page;
    ExpectPresentable(quests);
    m_Game.Tap("Tabs/Achievements");
    ExpectPresentable(quests);
    m_Game.Tap("DashboardTab");
    m_Game.Wait(1);
    m_Game.Tap("PanelDashboard.m_ButtonOnlineReward");
    m_Game.Wait(0.5);
    const auto online = GUIManager::Instance()->GetMainCanvas()->GetComponentInChildren<PopupOnlineReward>(true);
    ASSERT_TRUE(online);
    ExpectPresentable(online->Self());
    const Ref<Node> codes =
        GUIManager::GetPopupPrefabByName("PopupGiftCode").Instantiate(GUIManager::Instance()->GetMainCanvas());
    ExpectPresentable(*codes);
}

// The notice that progress cannot be saved lies over every scene for as long as saving fails: each reason fits, and
// it hides no control and none of the match's figures.
TEST_P(EveryScreen, TheSaveNoticeFitsAndHidesNoControl) {
    const Ref<Node> notice = Node::FindByName("SaveNotice");
    ASSERT_TRUE(notice);
    const Ref<Node> banner = notice->FindChild("Banner");
    const std::vector<Ref<Node>> reasons = banner->FindChild("Reasons")->Children();
    banner->SetActive(true);
    for (const Ref<Node>& reason : reasons) {
        SCOPED_TRACE(reason->Name());
        for (const Ref<Node>& other : reasons) other->SetActive(other == reason);
        ExpectPresentable(*banner);
    }

    const auto expectUncovered = [&](const char* scene) {
        m_Game.Wait(ENTRANCE_SECONDS);
        const Vec4 area = WindowRectOf(*banner);
        for (const InspectedNode& seen : m_Game.Ui()) {
            if (seen.node->IsWithin(*banner)) continue;
            // A tap anywhere on the title is still a tap around the notice.
            const bool isAround = seen.rect.x <= area.x && seen.rect.x + seen.rect.z >= area.x + area.z &&
                                  seen.rect.y <= area.y && seen.rect.y + seen.rect.w >= area.y + area.w;
            const bool matters = (seen.button && seen.enabled && seen.reachable && !isAround) ||
                                 seen.path.find("PanelIngame/") != std::string::npos;
            EXPECT_FALSE(matters && Overlap(area, seen.rect))
                << scene << ": the notice at " << Text(area) << " hides " << seen.path << " at " << Text(seen.rect);
        }
    };
    expectUncovered("title");
    GoToMainMenu(m_Game);
    GUIManager::Instance()->HideAllUIPopup();
    expectUncovered("main menu");
    StartBattle(m_Game, {});
    expectUncovered("match");
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(Viewings()), [](const auto& info) {
    return EnumName(info.param.language) + (info.param.size == TALL ? "_Tall" : "");
});

}  // namespace
}  // namespace qv
