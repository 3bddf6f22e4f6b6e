/*
 * Checks the text commands that drive the game. Two tests run the built driver as a child process,
 * writing a line and reading its answer in turn; the others call `RunCommand` or `Tap` on a
 * `Harness` in this process, where the scene, clock and files can be looked at directly. Each
 * answer is JSON with an `ok` flag, and a refusal carries an `error` text. The tests cover
 * repeatable runs, bad input, blanks between words, recorded files, and the reasons given when a
 * press fails.
 */
#include "drive/Driver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/time/DateTimeManager.h"
#include "drive/Harness.h"
#include "engine/audio/Score.h"
#include "engine/scene/Template.h"
#include "support/ChildProcess.h"
#include "support/SeededProfiles.h"

namespace qv {
namespace {

/// All that the real driver answers to the commands, on a fresh folder.
std::string Transcript(const std::string& seed, const std::vector<std::string>& commands) {
    // A new folder for each run, or the second run would load what the first had saved and the
    // transcripts could differ for that reason.
    const TemporaryFolder folder;
    ChildProcess driver({ChildProcess::Built("quorvane-drive"), "--data", folder.Path(), "--seed", seed, "--now",
                         "2026-03-04T10:00:00"});
    std::string transcript;
    for (const std::string& command : commands) {
        driver.WriteLine(command);
        const std::string answer = driver.ReadLine();
        // Not fatal, so a refused command still lets the rest of the script run and the child come
        // to its end.
        EXPECT_EQ(Json::Parse(answer)["ok"], Json(true)) << answer;
        transcript += answer;
    }
    // Both callers' scripts end with `quit`, after which the driver must print nothing more and
    // exit with 0.
    EXPECT_EQ(driver.ReadLine(), "");
    EXPECT_EQ(driver.Finish(), 0);
    return transcript;
}

TEST(Driver, TheSameSeedAndCommandsGiveTheSameRun) {
    // 90000 seconds are 25 hours, so the run passes from 10:00 on one day to after 11:00 on the
    // next and takes in a change of day.
    const std::vector<std::string> commands{"wait 3", "key space", "skip 90000", "wait 0.5", "ui", "state", "quit"};
    const std::string first = Transcript("7", commands);
    EXPECT_EQ(Transcript("7", commands), first);
    // Without this, a transcript in which the seed plays no part would pass the check above.
    EXPECT_NE(Transcript("8", commands), first);
}

TEST(Driver, MakesItsFolderOnFirstUse) {
    const TemporaryFolder folder;
    // Three levels that do not exist yet, so making just the last one would not be enough.
    const std::string fresh = folder.Path() + "/not/yet/there";
    ChildProcess driver({ChildProcess::Built("quorvane-drive"), "--data", fresh});
    driver.WriteLine("state");
    EXPECT_EQ(Json::Parse(driver.ReadLine())["ok"], Json(true));
    driver.WriteLine("quit");
    // Takes the answer to `quit` before waiting for the process to end.
    driver.ReadLine();
    EXPECT_EQ(driver.Finish(), 0);
    EXPECT_TRUE(std::filesystem::exists(fresh + "/store.sqlite"));
}

TEST(Driver, RefusesWhatItCannotDoAndGoesOn) {
    Harness game;
    game.Start();
    // Empty and unknown commands, missing, wordy, negative and surplus arguments, an unknown key,
    // a query of blanks alone, and files in a folder that does not exist.
    for (const char* line : {"", "dance", "wait", "wait soon", "wait -1", "wait nan", "tap 1", "tap 1 2 3",
                             "key Nothing", "press  ", "shot /no/such/folder.png", "record -1 heard.wav", "record 1"}) {
        const Json answer = RunCommand(game, line);
        EXPECT_EQ(answer["ok"], Json(false)) << line;
        EXPECT_TRUE(answer["error"].IsString()) << line;
    }
    // A refusal must come before any frame is run, even for `wait -1` or a recording that cannot
    // be written.
    EXPECT_EQ(Time::Frame(), 0);
    // The same game still obeys a proper command after all those refusals.
    EXPECT_EQ(RunCommand(game, "shot " + game.Folder() + "/shot.png")["ok"], Json(true));
    // A PNG file begins with one byte that is not text, then these three letters, hence the start
    // at 1.
    EXPECT_EQ(game.ReadFile("shot.png").substr(1, 3), "PNG");
}

TEST(Driver, RecordsWhatIsHeardAsAWavFile) {
    Harness game;
    game.Start();
    // Recording starts from the title scene, since it is its music that must be heard.
    game.WaitForScene("StartMenu");
    const Json answer = RunCommand(game, "record 2 " + game.Folder() + "/heard.wav");
    ASSERT_EQ(answer["ok"], Json(true)) << answer.Dump();
    // The title's music, which had played unheard, starts again.
    EXPECT_GT(answer["peak"].AsFloat(), 0.01f);
    // Together the bounds rule out silence and a signal at full scale.
    EXPECT_LT(answer["peak"].AsFloat(), 1);
    const std::string wav = game.ReadFile("heard.wav");
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    constexpr size_t HEADER = 44, BYTES_PER_SAMPLE = 4;
    // Two seconds of sound after the header: at a rate of 48000, that would be 44 + 2 * 48000 * 4
    // = 384044 bytes.
    EXPECT_EQ(wav.size(), HEADER + 2 * SAMPLE_RATE * BYTES_PER_SAMPLE);
    EXPECT_EQ(RunCommand(game, "record 1 /no/such/folder.wav")["ok"], Json(false));
}

// Blanks around a query belong to whoever wrote the line, not to the control's name.
TEST(Driver, PressesAControlWhateverBlanksSurroundItsName) {
    Harness game;
    game.Start();
    for (const char* press : {"press  PopupRevive.m_ButtonFreeRevive", "press PopupRevive.m_ButtonFreeRevive \t"}) {
        // Opened again for each line, so the second press does not depend on what the first left
        // behind.
        ASSERT_EQ(RunCommand(game, "open POPUP_REVIVE")["ok"], Json(true));
        const Json answer = RunCommand(game, press);
        EXPECT_EQ(answer["ok"], Json(true)) << press << ": " << answer.Dump();
    }
}

// Tabs part words as spaces do, and neither they nor a script's carriage returns become a part of any argument.
TEST(Driver, EveryCommandTakesItsWordsWhateverBlanksPartThem) {
    Harness game;
    game.Start();
    // Strings rather than literals, as two of the lines contain the harness's folder. The first
    // line starts with a UTF-8 byte order mark, which must not become part of the command's name.
    // The order matters in one place: the popup has to be open before its button is pressed.
    for (const std::string& line : std::vector<std::string>{
             "\xEF\xBB\xBFwait\t0.1",
             "wait 0.1\t",
             "skip 1 \r",
             "tap 1\t2",
             "bot on\t",
             "bot\toff \r\r",
             "key\tspace ",
             "state\t",
             "ui \r",
             "open POPUP_REVIVE\t",
             "press\tPopupRevive.m_ButtonFreeRevive\r",
             "shot\t" + game.Folder() + "/shot.png \r",
             "record 0.1\t" + game.Folder() + "/heard.wav\t",
         }) {
        const Json answer = RunCommand(game, line);
        EXPECT_EQ(answer["ok"], Json(true)) << line << ": " << answer.Dump();
    }
    // Found under their plain names, the files show that the blanks after the paths were left out
    // of them.
    EXPECT_FALSE(game.ReadFile("shot.png").empty());
    EXPECT_FALSE(game.ReadFile("heard.wav").empty());
    // Comes last and outside the loop, because it ends the game.
    EXPECT_EQ(RunCommand(game, "quit\t\r\r")["ok"], Json(true));
    EXPECT_FALSE(game.IsRunning());
}

// A press that gives up says what keeps its control from a tap, not only what the screen shows by then.
TEST(Driver, APressThatGivesUpSaysWhy) {
    Harness game;
    // Starts with no scene of the game's own, so that nothing but the fixture can lie under a tap.
    game.StartEmpty();
    Template::FromJson("Fixture", Json::Parse(R"({"canvas": 0, "children": {
        "Hidden": {"extends": "theme/MainButton", "active": false},
        "Folded": {"active": false, "children": {"Inner": {"extends": "theme/MainButton"}}},
        "Greyed": {"extends": "theme/MainButton", "rect": "top 520 156 0 100", "text": "Greyed out",
                   "Button": {"m_IsInteractable": false}},
        "Note": {"rect": "bottom 400 60 0 300", "text": "Just words"},
        "Covered": {"extends": "theme/MainButton", "rect": "top 520 156 0 400"},
        "Cover": {"rect": "top 600 200 0 380", "blocks": true},
        "Away": {"extends": "theme/MainButton", "rect": "left 520 156 -400 0"},
        "Plain": {"rect": "bottom 100 100 0 100"}}})"))
        .Instantiate();
    game.Step();
    struct Case {
        const char* query;
        const char* why;
    };
    for (const auto& [query, why] : {
             // The points follow from the fixture's rects, whose units are half a pixel here.
             // Covered starts 400 from the top and is 156 high, so its centre is at (400 + 78) / 2
             // = 239, within Cover, which spans 380 to 580. Note's centre is 330 from the bottom,
             // 165 pixels, thus 960 - 165 = 795. Away's is at (-400 + 260) / 2 = -70, left of the
             // screen. Greyed is asked for by name and by its text, and the answers differ.
             Case{"Hidden", "nothing shown is Hidden: Fixture/Hidden is inactive"},
             Case{"Inner", "Fixture/Folded/Inner is under the inactive Fixture/Folded"},
             Case{"Plain", "Fixture/Plain is neither a control nor a text"},
             Case{"Nobody", "nothing is Nobody"},
             Case{"Greyed", "Fixture/Greyed is disabled"},
             Case{"Greyed out", "would press Fixture/Greyed, which is disabled"},
             Case{"Just words", "a tap on the centre of Fixture/Note (270, 795) would press nothing"},
             Case{"Covered", "a tap on the centre of Fixture/Covered (270, 239) would press Fixture/Cover"},
             Case{"Away", "the centre of Fixture/Away (-70, 480) is off the screen"},
         }) {
        try {
            game.Tap(query);
            // Marks the test as failed but goes on to the remaining cases.
            ADD_FAILURE() << query << " was tapped";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string_view(error.what()).find(why), std::string_view::npos) << error.what();
        }
    }
}

// A button that leaps about is seen in one place and gone from it when the finger comes down or lifts.
TEST(Driver, APressThatMissesItsMovingControlSaysSo) {
    Harness game;
    game.StartEmpty();
    Template::FromJson("Fixture", Json::Parse(R"({"canvas": 0, "children": {
        "Leaping": {"extends": "theme/MainButton", "flourish": "bob 300 period 0.1"}}})"))
        .Instantiate();
    game.Step();
    // The button bobs with a period of 0.1 seconds, about six frames at 60 a second, so it is
    // elsewhere by the time the tap is carried out.
    try {
        game.Tap("Leaping");
        ADD_FAILURE() << "the press answered as though it had pressed the button";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string_view(error.what()).find("pressed nothing: the control moved"), std::string_view::npos)
            << error.what();
    }
}

// Past the first match the revive costs gems or a video, and its free button stays hidden: the press says so, though
// by the time it gives up the countdown has lost the match.
TEST(Driver, APressOnTheFreeReviveAfterTheFirstMatchSaysItIsHidden) {
    Harness game;
    // The profile has to be in place before `Start`, so that the game starts with it.
    SeedFixtureProfile(game, "veteran");
    game.Start();
    ASSERT_EQ(RunCommand(game, "open POPUP_REVIVE")["ok"], Json(true));
    const Json answer = RunCommand(game, "press PopupRevive.m_ButtonFreeRevive");
    EXPECT_EQ(answer["ok"], Json(false));
    // The error must name the hidden node by its whole path, not just say that the press failed.
    EXPECT_NE(answer["error"].AsString().find("MainCanvas/PopupRevive/Window/Free is inactive"), std::string::npos)
        << answer["error"].AsString();
}

TEST(Driver, MovesTheDeviceClockAndTheTrustedClockTogether) {
    Harness game({.now = DateTime(2020, 9, 15, 17, 20, 30), .utcOffset = 7 * 3600});
    game.Start();
    RunCommand(game, "wait 10");
    RunCommand(game, "skip 3600");
    // 17:20:30 plus 10 seconds waited and 3600 skipped is 18:20:40.
    EXPECT_EQ(DateTime::Now(), DateTime(2020, 9, 15, 18, 20, 40));
    EXPECT_TRUE(DateTimeManager::Instance()->IsConnectedTimeToNetwork);
    // The trusted clock must include the offset too: left at UTC it would be 25200 seconds away
    // from the device's.
    EXPECT_NEAR(DateTimeManager::Now() - DateTime::Now(), 0, 1);
}

}  // namespace
}  // namespace qv
