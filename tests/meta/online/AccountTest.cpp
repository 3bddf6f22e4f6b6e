/*
 * Signs players in and out against a real server process, a fake one or an address where nobody
 * answers, and follows where the profile, the session and the account id end up. Tests with
 * several machines use one harness for each and run them in turn, quitting one before the next
 * starts, because Engine::Get and ProfileManager speak for the running game. Most steps finish in
 * the background, so the tests wait for log lines and use TakeLog to set older lines aside. The
 * Credentials tests need no game and check derivation and passphrase strength alone.
 */
#include "services/account/Account.h"

#include <gmock/gmock.h>

#include "drive/Harness.h"
#include "engine/platform/Http.h"
#include "engine/platform/MessagePack.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "meta/online/SynchronizeManager.h"
#include "meta/online/server/ServerRecords.h"
#include "profile/ProfileManager.h"
#include "services/account/Credentials.h"
#include "support/FakeServer.h"
#include "support/OlderServerFolder.h"
#include "support/SeededProfiles.h"
#include "support/ServerProcess.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The pinned values in the first Credentials test are derived from this, so changing it means
// changing them too.
constexpr const char* PASSPHRASE = "correct horse";

// Called before the game starts, or after it has quit, so that the next start reads the new
// address.
void UseServer(Harness& game, const std::string& address) {
    game.WriteFile("settings.json", Json::MakeObject({{"server", address}}).Dump());
}

void ReachTitle(Harness& game) {
    game.Start();
    game.WaitForScene("StartMenu");
}

// Returns once the button is tapped; the caller waits for the outcome it expects. Each field is
// tapped first, so that the typing goes to it.
void SignIn(Harness& game, const std::string& name, const std::string& passphrase = PASSPHRASE) {
    ProfileManager::Instance()->LoginFB();
    game.Tap("SignInDialog.m_Name");
    game.Type(name);
    game.Tap("SignInDialog.m_Passphrase");
    game.Type(passphrase);
    game.Tap("SignInDialog.m_ButtonSignIn");
}

/// Signs in to an account that the server does not know, and uploads a profile that has passed `level`.
void BeginAccount(Harness& game, const std::string& name, int level, const std::string& passphrase = PASSPHRASE) {
    ReachTitle(game);
    SignIn(game, name, passphrase);
    game.WaitForLog("Cloud Null");
    // "Cloud Null" tells that the account has no backup yet. The new account is confirmed before
    // the level is set and pushed, so that the upload goes to it.
    ProfileManager::Instance()->ConfirmNewAccount();
    ProfileManager::MyProfile()->lv = level;
    SynchronizeManager::Instance()->PushRanking();
    game.WaitUntil([&] { return game.CountLogged("Request sucess") >= 3 && game.CountLogged("Save success"); });
}

void AwaitServerCopy(Harness& game) {
    game.WaitForLog("have data on server, use server");
    // The title is still up when the line is logged, so waiting for "StartMenu" alone could end at
    // once on the old one. Seeing scene 0 first proves that the game has started over.
    game.WaitUntil([] { return Engine::Get<Scenes>().ActiveIndex() == 0; }, "the start-up road");
    game.WaitForScene("StartMenu");
}

TEST(Credentials, GiveTheSameAccountOnEveryMachine) {
    const std::string token = Credentials::DeriveToken("Ann Lee", PASSPHRASE);
    // Pinned, because the result may depend on nothing but the name and the passphrase. A change
    // to the derivation would fail here before it cut players off from their accounts.
    EXPECT_EQ(token, "765153606e57a1b3104eb4ae1448bc85f11fdba001f354e8e76e39180b335b0c");
    EXPECT_EQ(Credentials::AccountId(token), "276f34c4b065d67f626c70b9107e229c");
}

TEST(Account, CarriesAProfileToAnotherMachineAndOntoTheLeaderboard) {
    const TemporaryFolder serverFolder;
    const ServerProcess server(serverFolder.Path());
    Harness home, stranger, away;
    for (Harness* game : {&home, &stranger, &away}) UseServer(*game, server.Address());

    BeginAccount(home, "Ann Lee", 7);
    // Taken while the home game is still running, since MyProfile belongs to the game that runs.
    const std::string annsAccount = ProfileManager::MyProfile()->fbid;
    home.Quit();
    // Another account can neither read Ann's backup nor replace it.
    stranger.TakeLog();
    BeginAccount(stranger, "Ann Leigh", 9, "a wild guess");
    // Owns the callbacks below, and with isAnswered has to outlive them.
    const Object owner;
    bool isAnswered = false;
    SynchronizeManager::Instance()->FindPlayerProfileByID({&owner, [&](const auto&) { isAnswered = true; }},
                                                          annsAccount);
    stranger.WaitForLog("OnError HTTP status 403");
    // The stranger now writes Ann's id into its own profile and uploads that. The server still
    // answers 403, so it goes by the session and not by the id it is sent.
    ProfileManager::MyProfile()->fbid = annsAccount;
    SynchronizeManager::Instance()->PushPlayerProfile({&owner, [&](const auto&) { isAnswered = true; }});
    // The refused read has already logged the line once, so the refused upload makes it two.
    stranger.WaitUntil([&] { return stranger.CountLogged("OnError HTTP status 403") >= 2; });
    EXPECT_FALSE(isAnswered);
    stranger.Quit();

    away.TakeLog();
    ReachTitle(away);
    SignIn(away, "Ann Lee");
    AwaitServerCopy(away);
    // 7 and not the stranger's 9, so the refused upload left no trace in Ann's backup.
    EXPECT_EQ(ProfileManager::MyProfile()->lv, 7);
    EXPECT_EQ(ProfileManager::MyProfile()->fbnm, "Ann Lee");

    std::vector<int> levels;
    SynchronizeManager::Instance()->FetchRankingProfile({&owner,
                                                         [&levels](const auto& records, int) {
                                                             for (const auto& record : records)
                                                                 levels.push_back(record.lv);
                                                         }},
                                                        "unknown", true, RankType::GENERAL);
    away.WaitUntil([&] { return !levels.empty(); });
    // The higher level comes first: the stranger's 9, then Ann's 7, which puts Ann second.
    EXPECT_THAT(levels, ElementsAre(9, 7));
    EXPECT_EQ(ProfileManager::MyProfile()->plrRank, "2");
}

TEST(Account, IsRememberedPrivatelyAndARestartLosesNothing) {
    Harness game;
    BeginAccount(game, "Ann", 3);
    const std::string token = Engine::Get<Account>().Token();
    // The server has level 3 at this point, and 4 is saved on the device alone. The restart ends
    // by using the server's copy, so 4 survives because the device's profile goes up before that
    // copy comes down.
    ProfileManager::MyProfile()->lv = 4;
    ProfileManager::Instance()->SaveData(false);

    game.TakeLog();
    game.Restart();
    AwaitServerCopy(game);
    EXPECT_EQ(ProfileManager::MyProfile()->lv, 4);

    using std::filesystem::perms;
    // The file keeps the sign-in, so nobody but its owner may read or write it.
    EXPECT_EQ(std::filesystem::status(game.Folder() + "/account.json").permissions(),
              perms::owner_read | perms::owner_write);
    for (const char* file : {"game.log", "store.sqlite", "account.json"}) {
        EXPECT_EQ(game.ReadFile(file).find(PASSPHRASE), std::string::npos) << file;
    }
    EXPECT_THAT(game.ReadFile("game.log"), Not(HasSubstr(token)));

    ProfileManager::Instance()->LogoutFB();
    // The restart shows that signing out also cleared the remembered sign-in, not just the one in
    // memory.
    game.Restart();
    EXPECT_FALSE(Engine::Get<Account>().IsLoggedIn());
}

/// The status that the server at `address` answers a read of the account's backup with, under the session.
int StatusOfLoad(Harness& game, const std::string& address, const std::string& id, const std::string& session) {
    const Object owner;
    // -1 stands for no answer yet, so the wait below ends on a refusal as well as on a success.
    int status = -1;
    // Sent by hand rather than through SynchronizeManager, so that a session the game itself has
    // already dropped can be tried.
    Engine::Get<Http>().Send(
        {.url = address + "/api1/ozt/pack",
         .method = HttpRequest::Method::POST,
         .headers = {{"Authorization", "Bearer " + session}},
         .body = MessagePack::Encode(ToJson(TamselClient::FetchPlayerProfileRequest{.id = id}, DataForm::WIRE)),
         .timeout = 30},
        {&owner, [&status](const HttpResponse& response) { status = response.status; }});
    game.WaitUntil([&status] { return status != -1; }, "the server's answer");
    return status;
}

// A copy of the device's sign-in must prove nothing once the player has signed out, even of one made offline.
TEST(Account, SigningOutEndsTheSessionOnTheServerAtOnceOrWhenItIsNextThere) {
    const TemporaryFolder serverFolder;
    const ServerProcess server(serverFolder.Path());
    Harness game;
    const auto signIn = [&] {
        UseServer(game, server.Address());
        ReachTitle(game);
        SignIn(game, "Ann Lee");
        game.WaitUntil([] { return Engine::Get<Account>().IsLoggedIn(); }, "the sign-in");
        // Read after the sign-in is confirmed; the token is the session that the server will later
        // be asked about.
        return std::pair(Engine::Get<Account>().UserId(), Engine::Get<Account>().Token());
    };
    const auto [id, online] = signIn();
    game.TakeLog();
    ProfileManager::Instance()->LogoutFB();
    EXPECT_FALSE(Engine::Get<Account>().IsLoggedIn());
    game.WaitForLog("The server has ended the session that was signed out of");
    // The same id with the ended session is refused, although the account itself still exists.
    EXPECT_EQ(StatusOfLoad(game, server.Address(), id, online), 401);
    game.Quit();

    const auto [sameId, offline] = signIn();
    EXPECT_EQ(sameId, id);
    game.Quit();
    // Nothing answers at this address, so the sign-out that follows cannot reach the server.
    UseServer(game, "http://127.0.0.1:1");
    ReachTitle(game);
    game.TakeLog();
    ProfileManager::Instance()->LogoutFB();
    EXPECT_FALSE(Engine::Get<Account>().IsLoggedIn());
    // The device forgets the sign-in at once, without waiting for the server.
    EXPECT_EQ(game.ReadFile("account.json"), "");
    game.WaitForLog("telling it later");
    // The real server has not been told, so it still accepts the session.
    EXPECT_EQ(StatusOfLoad(game, server.Address(), id, offline), 200);
    game.Quit();
    // The session waits in a file, so the debt outlives the game that could not pay it. The file
    // holds a working session and is closed to others like account.json.
    EXPECT_THAT(game.ReadFile("sessions-to-end.json"), HasSubstr(offline));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(game.Folder() + "/sessions-to-end.json").permissions(),
              perms::owner_read | perms::owner_write);

    // The next start that finds the server tells it, and signs nobody in.
    game.TakeLog();
    // The same line was logged for the online sign-out, which is why the log is taken first: the
    // wait must not be met by the old one.
    UseServer(game, server.Address());
    ReachTitle(game);
    game.WaitForLog("The server has ended the session that was signed out of");
    EXPECT_EQ(StatusOfLoad(game, server.Address(), id, offline), 401);
    EXPECT_FALSE(Engine::Get<Account>().IsLoggedIn());
    // Emptied once the server has been told, so later starts have nothing left to end.
    EXPECT_EQ(game.ReadFile("sessions-to-end.json"), "");
    for (const std::string& session : {online, offline})
        EXPECT_THAT(game.ReadFile("game.log"), Not(HasSubstr(session)));
}

TEST(Account, KeepsTheProfileWhenTheServerIsDownOrTalksNonsense) {
    Harness game;
    BeginAccount(game, "Ann", 3);
    ProfileManager::Instance()->SaveData(false);
    FakeServer babbler;
    babbler.AnswerWith("<html>");

    // The first round has no server at all, the second one that answers with something that is not
    // a valid reply. Each is recognised by its own complaint.
    for (const auto& [address, complaint] : {std::pair<std::string, std::string>{"http://127.0.0.1:1", "OnError "},
                                             {babbler.Address(), "cannot be read"}}) {
        game.Quit();
        game.TakeLog();
        UseServer(game, address);
        ReachTitle(game);
        game.WaitUntil([&] { return game.CountLogged(complaint) >= 2; }, complaint);
        EXPECT_EQ(ProfileManager::MyProfile()->lv, 3);
    }
    // The babbler comes last, so the game still running is the one that called it. Its first
    // request carries the session, which shows that the failed round before did not sign the
    // player out.
    EXPECT_EQ(babbler.Requests("POST").at(0).authorization, "Bearer " + Engine::Get<Account>().Token());
}

TEST(Account, KeepingTheDevicesProgressSignsOutAgain) {
    Harness game;
    ReachTitle(game);
    // Set before the sign-in, so the device has progress to compare with a new account's level 1.
    ProfileManager::MyProfile()->lv = 5;
    ProfileManager::MyProfile()->m_Coin = BigNumber(84250);
    SignIn(game, "Ann");
    game.WaitForLog("Cloud Null");
    // The test builds a canvas of its own and puts the confirm panel on it, instead of waiting for
    // a screen to open it.
    const Ref<Node> canvas = Template::FromJson("Canvas", Json::Parse(R"({"canvas": 100})")).Instantiate();
    Template::Require("UIPanelConfirmLogin").Instantiate(canvas)->SetActive(true);
    EXPECT_EQ(game.TextOf("UIPanelConfirmLogin.m_LevelDevice"), "Level 5");
    EXPECT_EQ(game.TextOf("UIPanelConfirmLogin.m_LevelServer"), "Level 1");
    // Gold is shown in full up to ten million, as the stats are.
    EXPECT_EQ(game.TextOf("UIPanelConfirmLogin.m_TextGoldDevice"), "84250");

    game.Tap("UIPanelConfirmLogin.m_ButtonDevice");
    game.WaitUntil([] { return !Engine::Get<Account>().IsLoggedIn(); });
    EXPECT_EQ(ProfileManager::MyProfile()->lv, 5);
    EXPECT_FALSE(game.IsShown("UIPanelConfirmLogin.m_ButtonDevice"));
}

TEST(Account, TheDialogRefusesAShortPassphraseAndCanBeCancelled) {
    Harness game;
    ReachTitle(game);
    // The dialog turns this down itself and stays open, which the Escape below relies on.
    SignIn(game, "Ann", "short");
    EXPECT_TRUE(game.IsShown("SignInDialog.m_NeedsPassphrase"));

    game.PressKey("Escape");
    game.WaitForLog("User cancelled login");
    EXPECT_FALSE(game.IsShown("SignInDialog.m_Name") || Engine::Get<Account>().IsLoggedIn());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Credentials, JudgeAPassphraseByTheGuessesItWouldTake) {
    struct Case {
        const char* passphrase;
        bool isEasilyGuessed;
    };
    // Length alone does not decide: the ten characters of "qwertyuiop" are easy, the eight of
    // "zq8#Lm2p" are not. "alicesmith1" is easy because the player's own name is passed along.
    for (const auto [passphrase, isEasilyGuessed] : {Case{"sunshine", true},
                                                     {"password1", true},
                                                     {"qwertyuiop", true},
                                                     {"alicesmith1", true},
                                                     {"19081985", true},
                                                     {PASSPHRASE, false},
                                                     {"Vorek hunter 42", false},
                                                     {"zq8#Lm2p", false}}) {
        EXPECT_EQ(Credentials::IsEasilyGuessed(passphrase, "Alice Smith"), isEasilyGuessed) << passphrase;
    }
}

TEST(Account, TheDialogSaysWhyTheServerRefusedASignIn) {
    const TemporaryFolder serverFolder;
    // A low limit, so that the second wrong guess is already held back.
    const ServerProcess server(serverFolder.Path(), {"--failures-per-minute", "2"});
    Harness home, away;
    for (Harness* game : {&home, &away}) UseServer(*game, server.Address());
    BeginAccount(home, "Ann Lee", 7);
    home.Quit();

    // An easily guessed passphrase makes no new account; a wrong one is refused until the guesses are held back.
    ReachTitle(away);
    struct Case {
        const char* name;
        const char* passphrase;
        const char* line;
    };
    // The order matters: the third case gets its line because a wrong guess at the same account
    // came just before it.
    for (const auto [name, passphrase, line] : {Case{"Dee", "sunshine", "SignInDialog.m_WeakPassphrase"},
                                                {"Ann Lee", "a wild guess", "SignInDialog.m_WrongPassphrase"},
                                                {"Ann Lee", "another guess", "SignInDialog.m_TooManyTries"}}) {
        // A refusal leaves the dialog open, so it is opened only when it is not there.
        if (!away.IsShown("SignInDialog.m_Name")) ProfileManager::Instance()->LoginFB();
        away.Tap("SignInDialog.m_Name");
        // Clears what the previous case typed. The longest name here has 7 characters and the
        // longest passphrase 13, so 10 and 20 presses are enough; a longer case needs more.
        for (int i = 0; i < 10; ++i) away.PressKey("Backspace");
        away.Type(name);
        away.Tap("SignInDialog.m_Passphrase");
        for (int i = 0; i < 20; ++i) away.PressKey("Backspace");
        away.Type(passphrase);
        away.Tap("SignInDialog.m_ButtonSignIn");
        away.WaitFor(line);
        EXPECT_FALSE(Engine::Get<Account>().IsLoggedIn()) << name << ", " << passphrase;
    }
    away.PressKey("Escape");
    away.WaitForLog("User cancelled login");

    away.Quit();
    UseServer(away, "http://127.0.0.1:1");
    ReachTitle(away);
    SignIn(away, "Ann Lee");
    away.WaitFor("SignInDialog.m_NoServer");
}

// The player signed in with an older game, whose server knew the account by a hash of its proof, and whose
// passphrase would not be taken today. The server's folder and their game both carry over.
TEST(Account, AnOlderGamesSignInKeepsItsAccountAndBackup) {
    constexpr const char* WEAK = "sunshine";
    const std::string proof = Credentials::DeriveToken("Ann", WEAK);
    const std::string formerId = Credentials::AccountId(proof);
    const TemporaryFolder serverFolder;
    // Written before the server starts, so that the server finds the older folder when it comes
    // up.
    WriteOlderServerFolder(serverFolder.Path(), "Ann", proof, 16);
    const ServerProcess server(serverFolder.Path());
    Harness home, away;
    for (Harness* game : {&home, &away}) UseServer(*game, server.Address());

    // On another machine the same pair signs in to the account, and brings its backup.
    ReachTitle(away);
    SignIn(away, "Ann", WEAK);
    AwaitServerCopy(away);
    EXPECT_EQ(ProfileManager::MyProfile()->lv, 16);
    const std::string id = ProfileManager::MyProfile()->fbid;
    // The account has been given a new id that is no longer the hash of the proof.
    EXPECT_NE(id, formerId);
    away.Quit();

    // The older game's own device signs in by itself, to the same account. Its profile was the account's, so it goes
    // up first and comes back, as at any signed-in start.
    home.WriteFile("account.json", Json::MakeObject({{"name", "Ann"}, {"token", proof}}).Dump());
    // Level 17 against the server's 16 tells the two copies apart afterwards. The doubled braces
    // are literal ones for fmt. The profile still carries the former id, which has to become the
    // new one.
    SeedFixtureProfile(home, "midgame", fmt::format(R"({{"fbid": "{}", "lv": 17}})", formerId));
    ReachTitle(home);
    AwaitServerCopy(home);
    EXPECT_EQ(ProfileManager::MyProfile()->lv, 17);
    EXPECT_EQ(ProfileManager::MyProfile()->fbid, id);
    EXPECT_EQ(Engine::Get<Account>().UserId(), id);
    // After one start the proof itself is no longer kept on the device.
    EXPECT_THAT(home.ReadFile("account.json"), Not(HasSubstr(proof)));
}

TEST(Account, AGamePausedBeforeTheDialogStaysPausedAfterIt) {
    Harness game;
    ReachTitle(game);
    // Closing the dialog has to bring back the scale that was there before. The cancelled sign-in
    // above starts from a running game and expects 1; here a fixed 1 would wrongly resume the
    // game.
    Time::SetScale(0);
    ProfileManager::Instance()->LoginFB();
    game.WaitFor("SignInDialog.m_Name");
    game.PressKey("Escape");
    game.WaitForLog("User cancelled login");
    EXPECT_EQ(Time::Scale(), 0);
}

}  // namespace
}  // namespace qv
