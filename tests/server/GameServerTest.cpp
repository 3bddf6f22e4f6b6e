#include <gmock/gmock.h>

#include <csignal>

#include "drive/TemporaryFolder.h"
#include "engine/platform/Database.h"
#include "engine/platform/Http.h"
#include "engine/platform/MessagePack.h"
#include "meta/online/server/RankingProfile.h"
#include "meta/online/server/ServerRecords.h"
#include "services/account/Credentials.h"
#include "support/EngineTest.h"
#include "support/ServerProcess.h"

namespace qv {
namespace {

using namespace TamselClient;
using testing::ElementsAre;

struct Player {
    explicit Player(char digit) : token(64, digit), id(Credentials::AccountId(token)) {}

    std::string token;
    std::string id;
};

const Player ANN('a'), BOB('b'), CY('c');

template <class Record>
std::string Bytes(const Record& record) {
    return MessagePack::Encode(ToJson(record, DataForm::WIRE));
}

std::string Save(const Player& player, const std::string& profile) {
    return Bytes(PushPlayerProfileRequest<UserDataObject>{.data = {player.id, profile}});
}

std::string Load(const Player& player) {
    return Bytes(FetchPlayerProfileRequest{.id = player.id});
}

std::string Push(const RankingProfile& entry) {
    return Bytes(PushRankingProfileRequest<RankingProfile>{.data = entry});
}

class GameServerTest : public EngineTest {
protected:
    HttpResponse Post(const std::string& body, const std::string& token = "", HttpHeaders headers = {}) {
        headers.emplace_back("Authorization", "Bearer " + token);
        const Object owner;
        HttpResponse answer;
        Engine::Get<Http>().Send({.url = m_Server->Address() + "/api1/ozt/pack",
                                  .method = HttpRequest::Method::POST,
                                  .headers = headers,
                                  .body = body,
                                  .timeout = 30,
                                  .trustedCertificate = m_TrustedCertificate},
                                 {&owner, [&](const HttpResponse& response) { answer = response; }});
        Engine::Get<Http>().WaitForAnswers(60);
        Step();
        return answer;
    }

    Json BackupOf(const Player& player) {
        return MessagePack::Decode(Post(Load(player), player.token).body)["data"]["data"];
    }

    /// The names on the page, then the asker's rank.
    std::vector<std::string> Board(const Player& asker, const char* field, const std::string& country = "",
                                   int size = 50) {
        const Json reply = MessagePack::Decode(
            Post(Bytes(PullRankingProfileRequest{
                     .id = asker.id, .size = size, .cc = country, .field = field, .global = country.empty()}))
                .body);
        std::vector<std::string> lines;
        for (const Json& record : reply["records"].Items()) lines.push_back(record["fn"].AsString());
        lines.push_back(reply["rank"].AsString());
        return lines;
    }

    TemporaryFolder m_Folder;
    std::optional<ServerProcess> m_Server{m_Folder.Path()};
    std::string m_TrustedCertificate;
};

TEST_F(GameServerTest, OnlyAnAccountsOwnTokenReadsOrWritesIt) {
    EXPECT_TRUE(BackupOf(ANN).IsNull());
    ASSERT_EQ(Post(Save(ANN, "hers"), ANN.token).status, 200);

    for (const std::string& request : {Load(ANN), Save(ANN, "his"), Push({.fid = ANN.id, .fn = "forged"})}) {
        EXPECT_EQ(Post(request).status, 401);
        EXPECT_EQ(Post(request, ANN.id).status, 401);
        EXPECT_EQ(Post(request, BOB.token).status, 403);
    }
    EXPECT_EQ(BackupOf(ANN), Json("hers"));
    EXPECT_THAT(Board(ANN, "p1"), ElementsAre(""));
}

TEST_F(GameServerTest, RanksByEachScoreInTheWorldAndInACountry) {
    Post(Push({.fid = ANN.id, .fn = "Ann", .cc = "de", .p1 = 10, .p4 = 12'345'678'910}), ANN.token);
    Post(Push({.fid = BOB.id, .fn = "Bob", .cc = "vn", .p1 = 30, .p4 = 1}), BOB.token);
    Post(Push({.fid = CY.id, .fn = "Cy", .cc = "de", .p1 = 10, .p4 = 2}), CY.token);

    EXPECT_THAT(Board(CY, "p1"), ElementsAre("Bob", "Ann", "Cy", "3"));
    EXPECT_THAT(Board(CY, "p1", "", 1), ElementsAre("Bob", "3"));
    EXPECT_THAT(Board(CY, "p4"), ElementsAre("Ann", "Cy", "Bob", "2"));
    EXPECT_THAT(Board(CY, "p1", "de"), ElementsAre("Ann", "Cy", "2"));
    EXPECT_THAT(Board(BOB, "p1", "de"), ElementsAre("Ann", "Cy", ""));

    Post(Push({.fid = ANN.id, .fn = "Ann", .cc = "vn", .p1 = 5}), ANN.token);
    EXPECT_THAT(Board(CY, "p1"), ElementsAre("Bob", "Cy", "Ann", "2"));
    EXPECT_THAT(Board(CY, "p1", "de"), ElementsAre("Cy", "1"));
}

TEST_F(GameServerTest, RefusesBadRequestsAndKeepsServing) {
    const auto pack = [](const std::string& json) { return MessagePack::Encode(Json::Parse(json)); };
    const auto entryWith = [&](const char* member) {
        return pack(fmt::format(R"({{"type": "PUSH_LEADERBOARD2", "data": {{"fid": "{}", {}}}}})", ANN.id, member));
    };
    const std::pair<std::string, int> cases[] = {
        {"", 400},
        {"{\"type\": 17}", 400},
        {std::string(100'000, '\x91'), 400},
        {pack(R"({"type": "SAVE_GAME"})"), 400},
        {pack(R"({"type": "SAVE_GAME2", "data": 3})"), 400},
        {Bytes(PullRankingProfileRequest{.field = "p1; DROP TABLE players"}), 400},
        {Bytes(PullRankingProfileRequest{.size = -1, .field = "p1"}), 400},
        {entryWith(R"("fn": 5)"), 400},
        {entryWith(R"("lv": 12345678910)"), 400},
        {entryWith(R"("cu": [{"id": "x"}])"), 400},
        {Push({.fid = ANN.id, .fn = std::string(5000, 'n')}), 413},
        {Save(ANN, std::string(5 << 20, 'x')), 413},
    };
    for (const auto& [body, status] : cases) {
        EXPECT_EQ(Post(body, ANN.token, {{"Content-Type", "application/json"}}).status, status)
            << testing::PrintToString(body.substr(0, 60));
    }
    EXPECT_EQ(Post("x", "", {{"Content-Type", "multipart/form-data; boundary=x"}}).status, 415);
    EXPECT_FALSE(Post(Save(ANN, std::string(5 << 20, 'x')), ANN.token, {{"Transfer-Encoding", "chunked"}}).IsSuccess());
    EXPECT_TRUE(BackupOf(ANN).IsNull());
}

TEST_F(GameServerTest, AKillLosesNoAcknowledgedSave) {
    for (const char* profile : {"first", "second", "third"}) {
        ASSERT_EQ(Post(Save(ANN, profile), ANN.token).status, 200);
        m_Server->Signal(SIGKILL);
        m_Server.emplace(m_Folder.Path());
        EXPECT_EQ(BackupOf(ANN), Json(profile));
    }
    m_Server->Signal(SIGTERM);
    EXPECT_EQ(m_Server->Finish(), 0);
}

TEST_F(GameServerTest, AFailedLoadIsAnErrorRatherThanNoBackup) {
    Post(Save(ANN, "hers"), ANN.token);
    Database database(m_Folder / "server.sqlite");
    for (const char* damage : {"UPDATE backups SET record = x'c1'", "DROP TABLE backups"}) {
        database.Execute(damage);
        EXPECT_EQ(Post(Load(ANN), ANN.token).status, 500);
    }
}

TEST_F(GameServerTest, SpeaksHttpsToThoseWhoTrustItsCertificate) {
    const std::string certificate = m_Folder / "cert.pem", key = m_Folder / "key.pem";
    ChildProcess openssl({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
                          "subjectAltName=IP:127.0.0.1", "-out", certificate, "-keyout", key});
    ASSERT_EQ(openssl.Finish(), 0);
    m_Server.emplace(m_Folder.Path(), std::vector<std::string>{"--cert", certificate, "--key", key});

    EXPECT_TRUE(Post(Load(ANN), ANN.token).IsNetworkError());
    m_TrustedCertificate = certificate;
    EXPECT_EQ(Post(Load(ANN), ANN.token).status, 200);
}

}  // namespace
}  // namespace qv
