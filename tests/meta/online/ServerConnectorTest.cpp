/*
 * Checks the traffic with the game server from both ends: plain tests pin the exact MessagePack
 * bytes of records, and fixture tests run a whole game against a FakeServer whose answer they set
 * beforehand. Calls go in through SynchronizeManager, and results come back as callbacks, log
 * lines and the requests the server has recorded. The answer and the profile stay in force between
 * calls inside one test, so the order of steps matters.
 */
#include "meta/online/server/ServerConnector.h"

#include <gmock/gmock.h>

#include "drive/Harness.h"
#include "engine/platform/MessagePack.h"
#include "engine/platform/Store.h"
#include "meta/online/SynchronizeManager.h"
#include "profile/ProfileManager.h"
#include "support/FakeServer.h"

namespace qv {
namespace {

using namespace std::string_literals;
using namespace TamselClient;

std::string Pack(const std::string& json) {
    return MessagePack::Encode(Json::Parse(json));
}

template <class Record>
std::string Bytes(const Record& record) {
    return MessagePack::Encode(ToJson(record, DataForm::WIRE));
}

/// A text of fewer than 32 bytes.
std::string Str(const std::string& text) {
    // A short MessagePack text carries its length in the low five bits of one header byte: "42"
    // becomes 0xa2 and two characters. At 32 the sum would reach 0xc0, which is nil.
    return static_cast<char>(0xa0 + text.size()) + text;
}

TEST(ServerRecords, TravelAsTheseBytes) {
    EXPECT_EQ(Bytes(FetchPlayerProfileRequest{.id = "42"}),
              "\x83" + Str("type") + Str("LOAD_GAME2") + Str("deviceType") + Str("ANDROID") + Str("id") + Str("42"));
    // The s suffix on the zero playTime keeps its four null bytes, which would otherwise end the
    // literal.
    EXPECT_EQ(Bytes(PushPlayerProfileRequest<UserDataObject>{.data = {"42", "{}"}}),
              "\x83" + Str("type") + Str("SAVE_GAME2") + Str("data") + "\x83" + Str("id") + Str("42") + Str("data") +
                  Str("{}") + Str("playTime") + "\xca\0\0\0\0"s + Str("deviceType") + Str("ANDROID"));
    EXPECT_EQ(Bytes(PullRankingProfileRequest{.id = "-1", .size = 50, .cc = "de", .field = "p2", .global = true}),
              "\x86" + Str("type") + Str("READ_LEADERBOARD2") + Str("id") + Str("-1") + Str("size") + "\x32" +
                  Str("cc") + Str("de") + Str("field") + Str("p2") + Str("global") + "\xc3");

    // Signed forms only, each the smallest that holds its number.
    for (const auto& [number, form] : std::initializer_list<std::pair<std::int64_t, std::string>>{
             {-1, "\xff"},
             {-32, "\xe0"},
             {-33, "\xd0\xdf"},
             {-129, "\xd1\xff\x7f"},
             {127, "\x7f"},
             {128, "\xd1\x00\x80"s},
             {32'768, "\xd2\x00\x00\x80\x00"s},
             {12'345'678'910, "\xd3\x00\x00\x00\x02\xdf\xdc\x1c\x3e"s}}) {
        const std::string bytes = Bytes(RankingProfile{.p1 = number});
        // Searching for the next key as well pins where the number ends: 128 must be 0xd1 0x00
        // 0x80, and a longer or unsigned form would not match.
        EXPECT_NE(bytes.find(Str("p1") + form + Str("p2")), std::string::npos) << number;
    }

    const auto zeroes = [](std::initializer_list<const char*> keys) {
        std::string bytes;
        for (const char* key : keys) bytes += Str(key) + '\0';
        return bytes;
    };
    const RankingProfile entry{.fid = "42", .fn = "Ann", .st = 200, .cu = {{3, 100}}, .p1 = 25'003'010};
    // 27 fields are more than the 15 a one-byte map header can count, hence 0xde with a 16-bit
    // 0x001b. Fields left unset are still sent: an empty text as 0xa0, empty lists as 0x90, and
    // cce as -1.
    EXPECT_EQ(Bytes(PushRankingProfileRequest<RankingProfile>{.data = entry}),
              "\x82" + Str("type") + Str("PUSH_LEADERBOARD2") + Str("data") + "\xde\0\x1b"s + Str("fid") + Str("42") +
                  Str("fn") + Str("Ann") + Str("cc") + "\xa0" + Str("st") + "\xd1\0\xc8"s +
                  zeroes({"vip", "lv", "sc", "ek", "bk"}) + Str("ucpd") + "\x90" + Str("eqi") + "\x90" +
                  zeroes({"pc", "spc"}) + Str("cu") + "\x91\x82" + Str("id") + "\x03" + Str("lv") + "\x64" +
                  Str("cce") + "\xff" + zeroes({"hres", "nres"}) + Str("p1") + "\xd2\x01\x7d\x84\x02" +
                  zeroes({"p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"}));
}

class ServerConnectorTest : public testing::Test {
protected:
    struct Page {
        std::vector<RankingProfile> records;
        int rank;
    };

    ServerConnectorTest() {
        m_Game.WriteFile("settings.json", Json::MakeObject({{"server", m_Server.Address()}}).Dump());
        m_Game.Start();
        m_Game.WaitForScene("StartMenu");
    }

    static ServerConnector& Connector() { return *SynchronizeManager::Instance()->connector; }

    /// Empty when the request ended without calling back.
    std::optional<Page> ReadBoard(RankType type = RankType::GENERAL) {
        // An error line left over from an earlier read would end the wait below at once.
        m_Game.TakeLog();
        const Object owner;
        std::optional<Page> page;
        // The callback writes to page through a reference, so it must not run after this function
        // has returned. The wait therefore ends on an answer or on a log line that tells of a
        // failed request.
        SynchronizeManager::Instance()->FetchRankingProfile(
            {&owner, [&page](const auto& records, int rank) { page = {records, rank}; }}, "de", true, type);
        m_Game.WaitUntil(
            [&] { return page || m_Game.CountLogged("OnError ") || m_Game.CountLogged("cannot be read"); });
        return page;
    }

    // Declared before the game, so the address exists when the constructor writes the settings,
    // and the server outlives the game on the way down.
    FakeServer m_Server;
    Harness m_Game;
};

TEST_F(ServerConnectorTest, ReadsAPageAndKeepsTheRankOfASignedInPlayer) {
    m_Server.AnswerWith(Pack(R"({"records": [{"fn": "Ann", "new": 1}], "status": 0, "rank": "17"})"));
    const Page page = ReadBoard(RankType::TOWER).value();
    EXPECT_EQ(page.rank, 17);
    EXPECT_EQ(page.records.at(0).cce, -1);
    // Nobody is signed in yet: the caller gets 17, but the profile keeps "0" until fbid is set and
    // the board is read again.
    EXPECT_EQ(ProfileManager::MyProfile()->plrRank, "0");

    const FakeServer::Request sent = m_Server.Requests("POST").at(0);
    EXPECT_EQ(sent.path + " " + sent.contentType, "/api1/ozt/pack application/json");
    EXPECT_EQ(MessagePack::Decode(sent.body)["field"], Json("p4"));

    ProfileManager::MyProfile()->fbid = "42";
    ReadBoard();
    EXPECT_EQ(ProfileManager::MyProfile()->plrRank, "17");

    // None of these ranks is usable: blank, a word, one too big for 32 bits, a negative, null and
    // a list. The page must still arrive, with null records as an empty list, and the first round
    // also takes the stored "17" back to "0".
    for (const char* rank : {R"("")", R"("first")", R"("99999999999")", R"("-3")", "null", "[]"}) {
        m_Server.AnswerWith(Pack(fmt::format(R"({{"records": null, "rank": {}}})", rank)));
        const Page empty = ReadBoard().value();
        EXPECT_TRUE(empty.records.empty() && empty.rank == 0) << rank;
        EXPECT_EQ(ProfileManager::MyProfile()->plrRank, "0");
    }
}

TEST_F(ServerConnectorTest, GarbageAndErrorsCallNobodyBack) {
    for (const std::string& garbage : {"<html>"s, "\xc0"s, std::string(9999, '\x91'), Pack(R"({"records": 3})")}) {
        m_Server.AnswerWith(garbage);
        EXPECT_FALSE(ReadBoard());
    }
    m_Server.AnswerWith(Pack(R"({"records": []})"), 500);
    EXPECT_FALSE(ReadBoard());
    EXPECT_EQ(m_Game.CountLogged("Error While Sending: HTTP status 500"), 1);
    EXPECT_EQ(m_Game.CountLogged("Try request again"), 0);
}

TEST_F(ServerConnectorTest, FramesGoOnUntilASilentServerTimesOut) {
    m_Server.Hold(true);
    // More than one frame has to pass during the wait, which shows that the request does not block
    // the game loop.
    const int64_t frameBefore = Time::Frame();
    EXPECT_FALSE(ReadBoard());
    EXPECT_EQ(m_Game.CountLogged("OnError Timeout"), 1);
    EXPECT_GT(Time::Frame(), frameBefore + 1);
}

TEST_F(ServerConnectorTest, ARaisedBudgetTriesTheNextAddressOnceForTheWholeRun) {
    m_Server.AnswerWith("", 500);
    // The first address is refused before anything reaches the server, which uses one of the two
    // tries; the second gets the request.
    Connector().prodUrls = {"http://game.invalid/api1/ozt/pack", m_Server.Address() + "/second"};
    Connector().tryRequestMax = 2;
    ReadBoard();
    EXPECT_EQ(m_Game.CountLogged("needs an https address"), 1);
    EXPECT_EQ(m_Game.CountLogged("Try request again: READ_LEADERBOARD2. Using url: " + Connector().prodUrls[1]), 1);

    Engine::Get<Store>().SetInt("ServerTest", 1);
    ReadBoard();
    const auto requests = m_Server.Requests("POST");
    // The second read fails with 500 too, yet is not repeated: with a budget renewed per request
    // there would be a third entry here.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path + " " + requests[1].path, "/second /api1/ozt/pack");
}

TEST_F(ServerConnectorTest, AFetchOfTheOwnBackupWaitsForAnAcceptedUpload) {
    const auto kinds = [this] {
        std::string sent;
        // One letter for each request, S for SAVE_GAME2 and L for LOAD_GAME2, so the order can be
        // read off as "SSL".
        for (const auto& request : m_Server.Requests("POST"))
            sent += MessagePack::Decode(request.body)["type"].AsString()[0];
        return sent;
    };
    const Object owner;
    std::optional<UserDataObject> backup;
    const SynchronizeManager::BackupCallback keep{&owner, [&backup](const auto& record) { backup = record; }};
    ProfileManager::MyProfile()->fbid = "42";

    // The failed upload must not count as done: the next fetch begins with an upload again, and no
    // load has gone out.
    m_Server.AnswerWith("", 500);
    SynchronizeManager::Instance()->FetchPlayerProfile(keep);
    m_Game.WaitForLog("OnError ");

    m_Server.AnswerWith(Pack(R"({"data": {"id": "42", "data": "secret progress"}, "status": 0})"));
    m_Server.Hold(true);
    SynchronizeManager::Instance()->FetchPlayerProfile(keep);
    m_Game.WaitUntil([&] { return kinds().size() >= 2; });
    m_Game.Wait(0.2);
    EXPECT_EQ(kinds(), "SS");

    m_Server.Hold(false);
    m_Game.WaitUntil([&] { return backup.has_value(); });
    EXPECT_EQ(kinds(), "SSL");
    EXPECT_EQ(m_Game.CountLogged("secret progress"), 0);
}

TEST_F(ServerConnectorTest, ABusyServerIsWrittenToAgainWhenItSaysAndTheProgressStaysHere) {
    const auto sent = [this](const char* type) {
        return std::ranges::count_if(m_Server.Requests("POST"), [type](const auto& request) {
            return MessagePack::Decode(request.body)["type"] == Json(type);
        });
    };
    struct Case {
        const char* name;
        int status;
        HttpHeaders headers;
        /// How long the game holds its writes back.
        double held;
    };
    // Without a number of seconds to go by, the game still waits rather than backing up every ten seconds.
    const Case cases[] = {
        {"seconds", 429, {{"Retry-After", "35"}}, 35},
        {"none said", 429, {}, 60},
        {"a date", 503, {{"Retry-After", "Wed, 21 Oct 2099 07:28:00 GMT"}}, 60},
    };
    const auto profile = ProfileManager::MyProfile();
    profile->fbid = "42";
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        const auto before = sent("SAVE_GAME2");
        m_Server.AnswerWith("too many writes from this address", refusal.status, refusal.headers);
        m_Game.WaitUntil([&] { return sent("SAVE_GAME2") == before + 1; });

        // Five seconds short of the end of the pause, so 30 for the 35 second refusal and 55 for
        // the others: backups made every ten seconds would have shown by then.
        m_Game.Wait(refusal.held - 5);
        EXPECT_EQ(sent("SAVE_GAME2"), before + 1);
        EXPECT_EQ(ProfileManager::MyProfile(), profile);
        EXPECT_EQ(profile->fbid, "42");
        // Reading goes on while writes are held back, and this same answer later accepts the
        // postponed save.
        m_Server.AnswerWith(Pack(R"({"records": [], "status": 0, "rank": ""})"));
        EXPECT_TRUE(ReadBoard().has_value());

        m_Game.TakeLog();
        m_Game.WaitForLog("Save success");
        EXPECT_EQ(sent("SAVE_GAME2"), before + 2);
    }
}

}  // namespace
}  // namespace qv
