/*
 * Exercises the shell around the matches: the list of open popups, the back key, yes/no messages,
 * scene changes, the payment for a battle and a remotely set value. The fixture starts a game on a
 * seeded profile, and the popup tests put bare canvases built from JSON on its GUI manager.
 * Callbacks add to local counters, which tells one run from two or none. The remote setting has to
 * be in place before the game starts, so its test builds a Harness for each value.
 */
#include <gmock/gmock.h>

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/platform/Store.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "profile/ProfileManager.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/SceneNames.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Waited after a popup opens or closes, so that its fade is over before its state is checked.
constexpr double FADE_SECONDS = 0.25;

class Shell : public testing::Test {
protected:
    Shell() {
        SeedFixtureProfile(m_Game, "midgame");
        m_Game.Start();
        WaitUntilSettled(m_Game);
        m_Screens = GUIManager::Instance();
    }

    // Builds a popup from nothing but a UICanvas and its ID, so the list is tested without any
    // real screen's logic. It joins the list only when it is passed to ShowUIPopup.
    Ref<UICanvas> MakePopup(const char* id) const {
        const Json description = Json::MakeObject({{"UICanvas", Json::MakeObject({{"m_ID", id}})}});
        return Template::FromJson(id, description).Make<UICanvas>(m_Screens->GetMainCanvas());
    }

    // The counter is captured by reference, so it has to live for as long as the action can still
    // run.
    Action Counting(int& count) {
        return {&m_Owner, [&count] { ++count; }};
    }

    Harness m_Game;
    Object m_Owner;
    Ref<GUIManager> m_Screens;
};

TEST_F(Shell, ClosingAPopupBringsBackTheOneItReplacedEvenInAPause) {
    const Ref<UICanvas> lower = MakePopup("POPUP_CRAFT"), upper = MakePopup("POPUP_SHOP");
    int closings = 0;
    upper->SetCloseCallback(Counting(closings));
    // Stops scaled time, so the fades below can finish only if they run on unscaled time.
    Time::SetScale(0);
    m_Screens->ShowUIPopup(lower, false);
    // Passing true hides the lower popup but keeps it in the list, where closing the upper one
    // finds it again.
    m_Screens->ShowUIPopup(upper, true);
    EXPECT_THAT(m_Screens->CurrentOpenedPopup(), ElementsAre(lower, upper));

    // The lower one is still fading out, and that must not hide it once it is back.
    upper->OnClose();
    // A second close while the first is still fading must not run the callback again.
    upper->OnClose();
    m_Game.Wait(FADE_SECONDS);
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(m_Screens->CurrentOpenedPopup(), ElementsAre(lower));
    EXPECT_TRUE(lower->Self().IsActive());
    EXPECT_FALSE(upper->Self().IsActive());

    // A popup with IsAutoRemove leaves the list when it is replaced, so closing the upper one now
    // has nothing to bring back.
    lower->IsAutoRemove = true;
    m_Screens->ShowUIPopup(upper, true);
    upper->OnClose();
    EXPECT_THAT(m_Screens->CurrentOpenedPopup(), IsEmpty());
}

TEST_F(Shell, TheBackKeyClosesOnePopupAndWaitsForASlide) {
    const Ref<UICanvas> lower = MakePopup("POPUP_CRAFT"), upper = MakePopup("POPUP_SHOP");
    m_Screens->ShowUIPopup(lower, false);
    m_Screens->ShowUIPopup(upper, false);
    upper->MoveRightToCenter();
    // The slide holds the back key, so this press is lost and the upper popup stays.
    m_Game.PressKey("Escape");
    EXPECT_EQ(m_Screens->GetCurrentPopup(), upper);

    m_Game.WaitUntil([this] { return !m_Screens->IsHoldBackkey; });
    m_Game.PressKey("Escape");
    EXPECT_EQ(m_Screens->GetCurrentPopup(), lower);
    // Exempts the popup from the back key, so the next press leaves it open.
    lower->IsAvoidBackKey = true;
    m_Game.PressKey("Escape");
    EXPECT_EQ(m_Screens->GetCurrentPopup(), lower);
}

TEST_F(Shell, AMessageIsAnsweredOnceAndTheBackKeyMeansNo) {
    int yes = 0, no = 0;
    m_Screens->ShowConfirmConsumeGem(Counting(yes), Counting(no));
    m_Game.Wait(FADE_SECONDS);
    // Read before the first tap, because the button may be gone by the second. The first two
    // components are the corner and the last two the size: x = 40 with a width of 100 puts the
    // centre at 90.
    const Vec4 rect = m_Game.WaitFor("PopupMessage.m_BtnYes").rect;
    for (int tap = 0; tap < 2; ++tap) m_Game.TapAt({rect.x + rect.z / 2, rect.y + rect.w / 2});
    m_Game.Wait(FADE_SECONDS);
    EXPECT_FALSE(m_Game.IsShown("Loading/Bar/Caption")) << "the second tap fell through to the title";

    // This message is answered by the back key alone, so no goes to 1 while yes stays at the 1
    // left by the two taps.
    m_Screens->ShowConfirmConsumeGem(Counting(yes), Counting(no));
    m_Game.PressKey("Escape");
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
}

TEST_F(Shell, ASceneChangeDropsASecondRequestAndRunsItsActionOnce) {
    int first = 0, second = 0;
    // Held by hand, so that the last check shows the scene change releasing it.
    m_Screens->HoldBackkey(true);
    GameManager::Instance()->ChangeScene(SceneName::TITLE, Counting(first));
    GameManager::Instance()->ChangeScene(SceneName::MENU, Counting(second));
    WaitUntilSettled(m_Game);
    // Enters the same scene again without the shell. The action belongs to the one change it was
    // given to, so it must not run a second time.
    Engine::Get<Scenes>().Load(SceneName::TITLE);
    m_Game.Wait(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(m_Screens->IsHoldBackkey);
}

TEST_F(Shell, ARestartInTheMiddleOfAChangeReachesTheTitleWithoutTheStaleAction) {
    int stale = 0;
    GameManager::Instance()->ChangeScene(SceneName::MENU, Counting(stale));
    // Cuts the change short by going back to the first scene, past the shell.
    Engine::Get<Scenes>().Load(0);
    m_Game.WaitForScene(SceneName::INIT);
    m_Game.WaitForScene(SceneName::TITLE);
    // Gives a leftover of the interrupted change time to show itself, either as a move to the menu
    // or as a run of its action.
    m_Game.Wait(3);
    EXPECT_EQ(Engine::Get<Scenes>().ActiveName(), SceneName::TITLE);
    EXPECT_EQ(stale, 0);
}

TEST_F(Shell, TheTitleTakesATapAsSoonAsItArrives) {
    m_Game.Step();
    EXPECT_TRUE(m_Game.WaitFor("TapToStart").reachable);
}

TEST_F(Shell, ABattleIsPaidOnceOnArrivalAndSavedAsPaid) {
    const auto profile = ProfileManager::MyProfile();
    const auto shell = GameManager::Instance();
    profile->AddEnergyToMax();
    // Leaves 2 * 10 - 1 = 19, enough for one match but not for two, so a double payment could not
    // pass unnoticed.
    profile->ConsumeEnergy(profile->GetCurrentEnergy() - (2 * GameManager::MATCH_ENERGY - 1));
    profile->InitNewMatch(1, 1, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    shell->ChangeToMainMenu();
    shell->ChangeToBattle(GameMode::CAMPAIGN);
    m_Game.WaitForScene(SceneName::MENU);
    WaitUntilSettled(m_Game);
    EXPECT_EQ(profile->GetCurrentEnergy(), 19) << "a start asked for during a change is dropped";

    shell->ChangeToBattle(GameMode::CAMPAIGN);
    m_Game.WaitForScene(SceneName::CAMPAIGN);
    WaitUntilSettled(m_Game);
    EXPECT_EQ(profile->GetCurrentEnergy(), 9);
    // What a killed game would resume from.
    EXPECT_EQ(Json::Parse(Engine::Get<Store>().GetString("mdt"))["isN"].AsInt(), 0);
    // The 9 left are below the price of another match, and the analytics file must record that.
    EXPECT_THAT(m_Game.ReadFile("analytics.jsonl"), HasSubstr("out_of_energy"));

    // The match data is no longer new, so arriving a second time takes no energy.
    shell->ChangeToBattle(GameMode::CAMPAIGN);
    m_Game.WaitForScene(SceneName::CAMPAIGN);
    WaitUntilSettled(m_Game);
    EXPECT_EQ(profile->GetCurrentEnergy(), 9) << "a resumed match is free";
}

TEST_F(Shell, GivingUpAnInterruptedMatchClearsIt) {
    // Leaves an unfinished match in the profile, which the title offers to give up after the
    // restart.
    ProfileManager::MyProfile()->InitNewMatch(3, 1, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    m_Game.Restart();
    m_Game.Tap("GiveUp");
    EXPECT_FALSE(ProfileManager::MyProfile()->IsInPreviousMatch());
    EXPECT_TRUE(m_Game.WaitFor("TapToStart").reachable);
}

TEST(ShellSettings, TheRemoteBloodValueIsTruncatedAndOneOutOfRangeIsIgnored) {
    struct Case {
        const char* value;
        BloodLifeType expected;
    };
    // The fraction is cut off, not rounded: 2.9 counts as 2. The values -1 and 3 lie just outside
    // the accepted range and leave the type at NONE.
    for (const auto [value, expected] : {Case{"2.9", BloodLifeType::NO_AUTO_DEACTIVE},
                                         {"1", BloodLifeType::AUTO_DEACTIVE},
                                         {"-1", BloodLifeType::NONE},
                                         {"3", BloodLifeType::NONE}}) {
        SCOPED_TRACE(value);
        Harness game;
        // Doubled braces are fmt's escape for single ones, so the first case writes
        // {"active_blood": 2.9}, a number without quotes.
        game.WriteFile("remote-config.json", fmt::format(R"({{"active_blood": {}}})", value));
        game.Start();
        // The value arrives while the game is running, so it is read only after the fetch is
        // logged and one more step has passed.
        game.WaitForLog("Fetch Remote Success");
        game.Step();
        EXPECT_EQ(GameManager::Instance()->GetBloodType(), expected);
    }
}

}  // namespace
}  // namespace qv
