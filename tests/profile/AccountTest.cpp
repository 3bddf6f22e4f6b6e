/*
 * Checks what happens to the device's profile when the player is signed in: a copy on the server
 * replaces it, an unreadable copy leaves it alone, and with no copy the player either starts
 * afresh or signs out. Most tests sign in through a written account file, push a copy with
 * PutOnServer and start a lookup with LookUp, whose log line tells how it ended. The last tests
 * cover the leaderboard entry and the fetching of profile pictures.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "meta/online/SynchronizeManager.h"
#include "meta/online/server/ServerConnector.h"
#include "profile/ProfileTest.h"
#include "services/account/Account.h"
#include "support/FakeServer.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

using namespace testing;
class Accounts : public ProfileTest {
protected:
    /// Plays "midgame", signed in to an account that the server has not heard of.
    void PlaySignedIn() {
        // The account file has to be there before the game starts, since the sign-in is read from
        // it.
        m_Game->WriteFile("account.json",
                          fmt::format(R"({{"name": "Mira Voss", "token": "{}"}})", std::string(64, 'a')));
        PlayWith("{}");
        // This line ends the lookup made at start-up, so a copy pushed later is met only by a
        // lookup that the test asks for.
        m_Game->WaitForLog("Cloud Null");
    }

    static std::string AccountID() { return Engine::Get<Account>().UserId(); }

    // Pushes through the game's own connector and steps the game until the answer is in. The
    // callback writes to a local by reference, so the method must not return before it has run.
    void PutOnServer(const std::string& text) {
        bool isDone = false;
        const Ref<SynchronizeManager> server = SynchronizeManager::Instance();
        server->connector->Request(SynchronizeManager::PushCallback(server, [&](const auto&) { isDone = true; }),
                                   TamselClient::PushPlayerProfileRequest<UserDataObject>{.data = {AccountID(), text}});
        m_Game->WaitUntil([&] { return isDone; });
    }

    void LookUp(const std::string& outcome) {
        // Takes away what was logged so far; otherwise the "Cloud Null" of the start-up could pass
        // for the outcome of this lookup.
        m_Game->TakeLog();
        ProfileManager::Instance()->SynchronizeUserData();
        m_Game->WaitForLog(outcome);
    }
};

TEST_F(Accounts, TheServersCopyWinsAndTheDevicesProfileIsKept) {
    PlaySignedIn();
    EXPECT_EQ(Profile()->GetFacebookName(), "Mira Voss");
    // Holds on to the replaced profile, so that the test can save it after the change.
    const auto old = Profile();
    old->InitNewMatch(3, 1, LevelDifficulty::NORMAL, GameMode::CAMPAIGN);
    PutOnServer(fmt::format(R"({{"lv": 2, "fbid": "{}"}})", AccountID()));
    LookUp("use server");

    // A late save of the replaced profile must not write over the server's copy: the stored lv
    // stays 2, while the old profile, with its 8, is kept under a key of its own.
    old->SaveDataToLocal(false);
    EXPECT_EQ(Saved()["lv"].AsInt(), 2);
    EXPECT_EQ(Json::Parse(Stored().GetString("SuperFetch.replaced.-1"))["lv"].AsInt(), 8);
    EXPECT_TRUE(Profile()->IsInPreviousMatch());
    m_Game->WaitUntil([] { return Engine::Get<Scenes>().ActiveIndex() == 0; });
}

// The answer may come on any frame of a change of scene, also on the one that lets the next scene in: the copy still
// goes through the start-up road, and never on into a scene that was made ready for the profile it replaced.
TEST_F(Accounts, ACopyArrivingDuringASceneChangeStillGoesThroughTheStartUp) {
    m_Game->WriteFile("account.json", fmt::format(R"({{"name": "Mira Voss", "token": "{}"}})", std::string(64, 'a')));
    SeedFixtureProfile(*m_Game, "midgame");
    m_Game->Start();
    m_Game->WaitForLog("Cloud Null");
    PutOnServer(R"({"lv": 2})");
    const Ref<GameManager> shell = GameManager::Instance();
    m_Game->WaitUntil([&] { return !shell->IsChanging; });
    shell->ChangeToMainMenu();
    // Counts the frames of one undisturbed change, so that the loop below can start a lookup at
    // every offset into it, from 0 up to and including the frame on which it ends.
    int changeFrames = 0;
    for (; shell->IsChanging; ++changeFrames) m_Game->Step();

    const Object witness;
    std::vector<int> arrivals;
    Engine::Get<Scenes>().loaded.Add(&witness, [&arrivals](int index) { arrivals.push_back(index); });
    for (int frame = 0; frame <= changeFrames; ++frame) {
        shell->ChangeToMainMenu();
        m_Game->Step(frame);
        // Forgets scenes that came in before the lookup, so that a 0 found below can only belong
        // to the copy.
        arrivals.clear();
        LookUp("use server");
        // The start-up scene is asked for on the frame of the answer, and arrives on the next.
        m_Game->Step();
        ASSERT_THAT(arrivals, Contains(0)) << "the copy arrived " << frame << " frames into the change";
        // Waits for the start-up to run to its end, so that each turn begins from the same settled
        // scene.
        m_Game->WaitUntil([&] { return Engine::Get<Scenes>().ActiveName() == "StartMenu" && !shell->IsChanging; });
        EXPECT_EQ(Profile()->lv, 2);
    }
}

TEST_F(Accounts, AnUnreadableCopyLeavesTheDevicesProfile) {
    PlaySignedIn();
    const auto profile = Profile();
    // Unlike the device's own text, a copy is taken whole or not at all.
    for (const char* copy : {R"({"lv": 2, "eqi": [{"id)", R"({"lv": 2, "cc": "1340"})"}) {
        PutOnServer(copy);
        LookUp("The profile cannot be read");
        m_Game->Step(2);
        // Compares the pointers: the profile must be the same object, not an equal one that was
        // loaded again.
        EXPECT_EQ(Profile(), profile) << copy;
        EXPECT_EQ(Saved()["lv"].AsInt(), 8);
        EXPECT_EQ(Engine::Get<Scenes>().ActiveName(), "InitScene");
    }
}

TEST_F(Accounts, WithoutACopyThePlayerMayStartAfreshUnderTheAccount) {
    PlaySignedIn();
    Heard heard{"ShowConfirmPopupNew"};
    LookUp("Cloud Null");
    EXPECT_EQ(heard.events.size(), 1u);
    // As long as the player has not chosen, there is no entry for the leaderboard.
    EXPECT_EQ(ProfileManager::Instance()->GetRankingProfile(), nullptr);

    ProfileManager::Instance()->ConfirmNewAccount();
    // The new profile starts at lv 0 under the account's id, and the device's old one is set aside
    // and not lost.
    EXPECT_EQ(std::pair(Saved()["lv"].AsInt(), Saved()["fbid"].AsString()), std::pair(0, AccountID()));
    EXPECT_TRUE(Stored().Has("SuperFetch.replaced.-1"));
    m_Game->WaitForLog("Save success", 1);
}

TEST_F(Accounts, KeepingTheDevicesProfileSignsOut) {
    PlaySignedIn();
    Heard heard{"TurnOffLoading"};
    // The player is already signed in, so the callback runs within the call, before the loading
    // screen is told to go; no frame is stepped in between.
    ProfileManager::Instance()->LoginFB({&heard, [&heard] { heard.events.push_back("callback"); }});
    EXPECT_THAT(heard.events, ElementsAre("callback", "TurnOffLoading"));
    ProfileManager::Instance()->ConfirmLocalProfile();
    EXPECT_FALSE(ProfileManager::IsLoggedInFB());
    EXPECT_FALSE(ProfileManager::Instance()->IsReadyToCloudSave());
    EXPECT_EQ(Profile()->lv, 8);
}

TEST_F(Accounts, TheLeaderboardScoresPackTheirTieBreakers) {
    PlayWith(R"({"fbid": "someone", "lv": 52, "vp": 2000})");
    Profile()->helh = 12;
    Profile()->nelh = 40;
    const auto entry = ProfileManager::Instance()->GetRankingProfile();
    // In p1 the 12 of helh stands in the millions and the lv of 52 in the thousands, so a
    // difference in helh outweighs one in lv.
    EXPECT_EQ(std::pair(entry->p1, entry->p2), (std::pair<std::int64_t, std::int64_t>(12'052'030, 13'041)));
}

// The picture's text holds zero bytes, so its length of 67 is passed along; without it the string
// would end at the first zero.
TEST_F(Accounts, APictureIsFetchedFromItsOwnPathOnlyAndMayOutliveItsImage) {
    // One grey pixel.
    const std::string png(
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\0\0\0\0\x3a\x7e\x9b\x55\0\0\0\nIDAT"
        "\x78\x9c\x63\x68\0\0\0\x82\0\x81\x77\xcd\x72\xb6\0\0\0\0IEND\xae\x42\x60\x82",
        67);
    FakeServer host;
    m_Game->WriteFile("settings.json", fmt::format(R"({{"pictures": "{}"}})", host.Address()));
    Play();
    const auto fetch = [&](const std::string& body, bool keepsImage) {
        host.AnswerWith(body);
        const Ref<Image> image = Node::Create("Avatar")->AddComponent<Image>();
        // Empty until the callback has run, which tells "no answer yet" from an answer with an
        // empty name.
        std::optional<std::string> sprite;
        ProfileManager::Instance()->GetProfilePictureById(
            "../a?b", image, {ProfileManager::Instance(), [&](std::string name) { sprite = name; }});
        // Destroys the image while the request is under way. The callback must still come, with an
        // empty name, as it does for a body that is no picture.
        if (!keepsImage) image->Self().DestroyNow();
        m_Game->WaitUntil([&] { return sprite.has_value(); });
        if (keepsImage) EXPECT_EQ(image->Sprite(), *sprite);
        return *sprite;
    };
    // The dots, the slash and the question mark of the id are escaped, so it stays one path
    // segment and can neither climb the path nor begin the query.
    EXPECT_THAT(fetch(png, true), HasSubstr("/%2E%2E%2Fa%3Fb/picture?type=large"));
    EXPECT_EQ(fetch(png, false), "");
    EXPECT_EQ(fetch("no picture", true), "");
    EXPECT_EQ(host.Requests("GET").at(0).path, "/../a?b/picture");
}

}  // namespace
}  // namespace qv
