#include <gmock/gmock.h>

#include "core/events/EventManager.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/platform/Display.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "match/IngameManager.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/SceneNames.h"

namespace qv {
namespace {

/// The longest that the bot takes to end a match, in virtual seconds. The veteran's endless run ends at one of the
/// later bosses, some ten minutes in.
constexpr double MATCH_SECONDS = 1500;

struct Entrance {
    const char* card;
    /// What is picked on the mode's screen before Play.
    std::vector<const char*> choices;
    const char* play;
    const char* scene;
};

// The veteran plays the world's first level again: the map opens on the last one and must be scrolled down to it.
const Entrance CAMPAIGN = {
    "PanelDashboard.m_ButtonBattle", {"UIWorld_1/Level1"}, "PopupSelectLevel.m_ButtonPlay", SceneName::CAMPAIGN};
// The level map opens again on the level chosen last.
const Entrance CAMPAIGN_AGAIN = {
    "PanelDashboard.m_ButtonBattle", {}, "PopupSelectLevel.m_ButtonPlay", SceneName::CAMPAIGN};
const Entrance TOWER = {"Modes/Tower", {}, "PopupTower/Drawer/Play", SceneName::TOWER};
const Entrance BOSS = {"Modes/Bosses", {}, "PopupBossMode/Drawer/Play", SceneName::BOSS};
const Entrance ENDLESS = {"Modes/Endless", {}, "PopupEndless/Drawer/Play", SceneName::ENDLESS};

bool IsMatchOver() {
    return IsOnTop(UIID::POPUP_WIN_LEVEL) || IsOnTop(UIID::POPUP_LOSE_LEVEL);
}

/// A veteran, on the main menu with today's gift claimed.
class ModesJourney : public testing::Test {
protected:
    ModesJourney() {
        SeedFixtureProfile(m_Game, "veteran");
        m_Game.Start();
        GoToMainMenu(m_Game);
        // Today's gift is still to claim, so the menu opens with it.
        AnswerTheMenuOpening(m_Game, GiftAnswer::CLAIM);
        EXPECT_TRUE(GUIManager::Instance()->CurrentOpenedPopup().empty());
    }

    bool CanTap(std::string_view query) const {
        const std::optional<InspectedNode> node = m_Game.Find(query);
        return node && node->enabled && node->reachable;
    }

    /// Drags the screen's content up, as a finger does to bring up what lies below, and lets it come to rest.
    void ScrollUntilReachable(std::string_view query) {
        constexpr int MOST_DRAGS = 20;
        const Vec2 size = Engine::Get<Display>().Size();
        for (int drag = 0; drag < MOST_DRAGS && !CanTap(query); ++drag) {
            m_Game.Drag({size.x / 2, size.y * 0.7f}, {size.x / 2, size.y * 0.3f});
            std::optional<Vec4> last;
            m_Game.WaitUntil(
                [&] {
                    const std::optional<InspectedNode> node = m_Game.Find(query);
                    const std::optional<Vec4> now = node ? std::optional(node->rect) : std::nullopt;
                    return std::exchange(last, now) == now;
                },
                "the content to come to rest");
        }
    }

    void Enter(const Entrance& mode) {
        m_Game.Tap(mode.card);
        for (const char* choice : mode.choices) {
            ScrollUntilReachable(choice);
            m_Game.Tap(choice);
        }
        m_Game.Tap(mode.play);
        m_Game.WaitForScene(mode.scene);
        m_Game.WaitUntil([] { return IngameManager::Instance() && IngameManager::Instance()->m_CurrentRoom; },
                         "the first room");
        // A match's first room hears what it heard at the last visit: no trip to the menu and back leaves a
        // listener behind. The menu cannot show this, as some entries make an offer's popup.
        const auto listeners = EventManager::LiveListeners();
        const auto [earlier, isFirst] = m_Listeners.try_emplace(mode.scene, listeners);
        if (!isFirst) EXPECT_EQ(listeners, earlier->second) << "listeners left behind since the last visit";
    }

    /// The bot fights until the match ends, giving up a revive, and the player goes home from the result.
    UIID Finish() {
        m_Game.SetBot(true);
        m_Game.WaitUntil([] { return IsMatchOver() || IsOnTop(UIID::POPUP_REVIVE); }, "the end of the match",
                         MATCH_SECONDS);
        if (IsOnTop(UIID::POPUP_REVIVE)) m_Game.Tap("PopupRevive.m_ButtonSkip");
        m_Game.WaitUntil(IsMatchOver, "the result");
        m_Game.SetBot(false);
        const UIID result = GUIManager::Instance()->GetCurrentPopup()->ID();
        m_Game.Tap(result == UIID::POPUP_WIN_LEVEL ? "PopupWinLevel.m_ButtonHome"
                                                   : "PopupLoseLevel/Window/Choices/Home");
        TakeTheWayHome(m_Game);
        return result;
    }

    void GoHomeByPause() {
        m_Game.Tap("PanelIngame.m_ButtonPause");
        m_Game.Tap("PopupPause.m_ButtonHome");
    }

    /// Back on the menu, which may show an offer, as after each entry.
    void Arrive() {
        m_Game.WaitForScene(SceneName::MENU);
        WaitUntilSettled(m_Game);
        // A claimed gift opens no more, but an offer may.
        AnswerTheMenuOpening(m_Game, GiftAnswer::CLAIM);
        EXPECT_FALSE(m_Game.IsShown("PopupDailyGift.m_btClose"));
    }

    Harness m_Game;
    /// What the first room of each scene heard at its first visit.
    std::map<std::string, std::map<std::string, int, std::less<>>> m_Listeners;
};

// The veteran enters each mode from the dashboard, plays its first room a while and goes home by the pause popup.
TEST_F(ModesJourney, EachModeIsEnteredAndLeftByTapsAgainAndAgain) {
    for (const Entrance& mode : {TOWER, BOSS, ENDLESS}) {
        for (int visit = 0; visit < 3; ++visit) {
            SCOPED_TRACE(std::string(mode.scene) + " " + std::to_string(visit));
            Enter(mode);
            m_Game.Wait(2);
            GoHomeByPause();
            Arrive();
        }
    }
}

// The bot fights the campaign, the tower and boss mode to their ends, and the veteran wins each; an endless run ends
// only with a fall, which its bosses bring as they grow with the rounds. The result leads home by taps. Every mode is
// entered again at the end: its first room hears what it heard before.
TEST_F(ModesJourney, EachModeIsPlayedToItsEndAndLeftByTaps) {
    struct Case {
        const Entrance& mode;
        UIID result;
    };
    const Case cases[] = {
        {CAMPAIGN, UIID::POPUP_WIN_LEVEL},
        {TOWER, UIID::POPUP_WIN_LEVEL},
        {BOSS, UIID::POPUP_WIN_LEVEL},
        {ENDLESS, UIID::POPUP_LOSE_LEVEL},
    };
    for (const auto& [mode, result] : cases) {
        SCOPED_TRACE(mode.scene);
        Enter(mode);
        EXPECT_EQ(Finish(), result);
        Arrive();
    }
    for (const Entrance& mode : {CAMPAIGN_AGAIN, TOWER, BOSS, ENDLESS, ENDLESS}) {
        SCOPED_TRACE(std::string(mode.scene) + " again");
        Enter(mode);
        GoHomeByPause();
        Arrive();
    }
}

}  // namespace
}  // namespace qv
