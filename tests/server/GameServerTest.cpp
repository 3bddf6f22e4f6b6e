#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <semaphore>
#include <set>

#include "drive/TemporaryFolder.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Database.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/MessagePack.h"
#include "meta/online/server/RankingProfile.h"
#include "meta/online/server/ServerRecords.h"
#include "server/AccountBook.h"
#include "server/GameServer.h"
#include "services/account/Credentials.h"
#include "support/EngineTest.h"
#include "support/OlderServerFolder.h"
#include "support/ServerProcess.h"

namespace qv {
namespace {

using namespace TamselClient;
using testing::ElementsAre;

/// A name and the proof that the game makes of it and a passphrase; once signed in, the account's id and session.
struct Player {
    std::string name;
    std::string proof;
    std::string id = {};
    std::string token = {};
};

template <class Record>
std::string Bytes(const Record& record) {
    return MessagePack::Encode(ToJson(record, DataForm::WIRE));
}

std::string SignInRequest(const Player& player, bool mayOpen = true) {
    return MessagePack::Encode(
        Json::MakeObject({{"type", "SIGN_IN"}, {"name", player.name}, {"proof", player.proof}, {"mayOpen", mayOpen}}));
}

std::string Save(const Player& player, const std::string& profile) {
    return Bytes(PushPlayerProfileRequest<UserDataObject>{.data = {player.id, profile}});
}

std::string Load(const Player& player) {
    return Bytes(FetchPlayerProfileRequest{.id = player.id});
}

const std::string SIGN_OUT = MessagePack::Encode(Json::MakeObject({{"type", "SIGN_OUT"}}));

std::string Push(const RankingProfile& entry) {
    return Bytes(PushRankingProfileRequest<RankingProfile>{.data = entry});
}

/// What a player's entry is built from.
struct Figures {
    int stars = 0, level = 0, vip = 0, heroicRound = 0, normalRound = 0;
};

/// The player's entry with its scores made from its figures, as the game makes them.
RankingProfile Entry(const Player& player, const std::string& name, const std::string& country, Figures figures) {
    return {.fid = player.id,
            .fn = name,
            .cc = country,
            .st = figures.stars,
            .vip = figures.vip,
            .lv = figures.level,
            .hres = figures.heroicRound,
            .nres = figures.normalRound,
            .p1 = figures.stars * std::int64_t{1'000'000} + figures.level * 1'000 + figures.vip * 10,
            .p2 = figures.heroicRound * std::int64_t{1'000} + figures.normalRound + 1'001};
}

bool IsIpv6(const std::string& address) {
    return address.find(':') != std::string::npos;
}

/// A connection from a loopback address of its own choosing, as a stranger's machine would make; from "::1", to the
/// server's IPv6 loopback address.
class Connection {
public:
    Connection(const std::string& from, int port)
        : m_Socket(socket(IsIpv6(from) ? AF_INET6 : AF_INET, SOCK_STREAM, 0)) {
        if (IsIpv6(from)) {
            // Any address of a network that is routed to this machine, as `WhyNoOwnNetwork` sets one up.
            const int yes = 1;
            setsockopt(m_Socket, IPPROTO_IPV6, IPV6_FREEBIND, &yes, sizeof(yes));
            sockaddr_in6 address{.sin6_family = AF_INET6};
            inet_pton(AF_INET6, from.c_str(), &address.sin6_addr);
            Join(from, address, port, [&] {
                address.sin6_port = htons(static_cast<std::uint16_t>(port));
                address.sin6_addr = in6addr_loopback;
            });
        } else {
            sockaddr_in address{.sin_family = AF_INET};
            inet_pton(AF_INET, from.c_str(), &address.sin_addr);
            Join(from, address, port, [&] {
                address.sin_port = htons(static_cast<std::uint16_t>(port));
                inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
            });
        }
    }
    ~Connection() { close(m_Socket); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Whatever the server takes before it closes the connection.
    void Send(std::string_view bytes) { send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// What arrives until the server closes the connection, or `seconds` pass without a byte.
    std::string Receive(double seconds) {
        return ReceiveWhile([&](const std::string&) { return seconds; });
    }
    bool IsClosed() const { return m_IsClosed; }

    /// The head of the next answer on a connection that stays open; what has come when none has within `seconds`.
    std::string ReceiveHead(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        return ReceiveWhile([&](const std::string& bytes) {
            const double left = std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count();
            return bytes.find("\r\n\r\n") != std::string::npos || left <= 0 ? -1 : left;
        });
    }

private:
    /// Binds to `address`, which `aim` then turns into the server's.
    template <class Address>
    void Join(const std::string& from, Address& address, int port, const std::function<void()>& aim) {
        if (bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) throw std::runtime_error(from);
        aim();
        if (connect(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            throw std::runtime_error(fmt::format("cannot connect from {} to port {}", from, port));
        }
    }

    int m_Socket;
    /// Reads while `patience`, given what has come so far, answers how long to wait for the next bytes (0: only for
    /// what is there already; below 0: no longer).
    std::string ReceiveWhile(const std::function<double(const std::string&)>& patience) {
        std::string bytes;
        pollfd waiting{.fd = m_Socket, .events = POLLIN};
        char buffer[4096];
        for (double left = patience(bytes); left >= 0; left = patience(bytes)) {
            if (poll(&waiting, 1, static_cast<int>(left * 1000)) <= 0) break;
            const ssize_t count = recv(m_Socket, buffer, sizeof(buffer), 0);
            if (count <= 0) {
                m_IsClosed = true;
                break;
            }
            bytes.append(buffer, count);
        }
        return bytes;
    }

    bool m_IsClosed = false;
};

/// Empty when this process has a network of its own, in which every address of 2001:db8::/48 is this machine's;
/// otherwise why not, for a test to skip with. The network is private to it, and goes with it.
std::optional<std::string> WhyNoOwnNetwork() {
    if (unshare(CLONE_NEWNET) != 0) {
        return fmt::format("this process may not have a network of its own ({})", std::strerror(errno));
    }
    ChildProcess ip({"sh", "-c", "ip link set lo up && ip -6 route add local 2001:db8::/48 dev lo"});
    if (ip.Finish() != 0) return "the network's loopback addresses cannot be set";
    return std::nullopt;
}

/// Whether the server closes exactly `count` of the connections; it may take its time over them.
bool ClosesExactly(const std::vector<std::unique_ptr<Connection>>& crowd, std::ptrdiff_t count) {
    const auto closed = [&crowd](double seconds) {
        return std::ranges::count_if(crowd, [seconds](const auto& connection) {
            connection->Receive(seconds);
            return connection->IsClosed();
        });
    };
    return Eventually([&] { return closed(0) >= count; }) && closed(0.2) == count;
}

/// The process's files, as many as it may have: each connection is one.
bool MayOpen(rlim_t files) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    return setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= files;
}

class GameServerTest : public EngineTest {
protected:
    int Port() const { return std::stoi(m_Server->Address().substr(m_Server->Address().rfind(':') + 1)); }

    /// The status of a request sent from that address.
    void SetUp() override {
        for (Player* player : {&ANN, &BOB, &CY}) SignIn(*player);
    }

    /// The answer's status, and its body.
    std::pair<int, std::string> AnswerFrom(const std::string& from, const std::string& body, const std::string& token,
                                           int port = 0) {
        Connection connection(from, port ? port : Port());
        connection.Send(
            fmt::format("POST /api1/ozt/pack HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\n"
                        "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                        token, body.size(), body));
        const std::string answer = connection.Receive(30);
        if (!answer.starts_with("HTTP/1.1 ")) return {0, ""};
        const std::size_t end = answer.find("\r\n\r\n");
        return {std::stoi(answer.substr(9, 3)), end == std::string::npos ? "" : answer.substr(end + 4)};
    }

    /// The status of a request sent from that address.
    int PostFrom(const std::string& from, const std::string& body, const std::string& token, int port = 0) {
        return AnswerFrom(from, body, token, port).first;
    }

    /// Signs the player in to the server on `port`, or to the test's own, and keeps the account's id and session.
    void SignIn(Player& player, int port = 0) {
        const auto [status, body] = AnswerFrom("127.0.0.1", SignInRequest(player), "", port);
        ASSERT_EQ(status, 200) << body;
        const Json reply = MessagePack::Decode(body);
        player.id = reply["id"].AsString();
        player.token = reply["session"].AsString();
    }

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
    Player ANN{"Ann", std::string(64, 'a')}, BOB{"Bob", std::string(64, 'b')}, CY{"Cy", std::string(64, 'c')};
};

TEST_F(GameServerTest, OnlyAnAccountsOwnTokenReadsOrWritesIt) {
    EXPECT_TRUE(BackupOf(ANN).IsNull());
    ASSERT_EQ(Post(Save(ANN, "hers"), ANN.token).status, 200);

    for (const std::string& request : {Load(ANN), Save(ANN, "his"), Push({.fid = ANN.id, .fn = "forged"})}) {
        EXPECT_EQ(Post(request).status, 401);
        EXPECT_EQ(Post(request, ANN.id).status, 401);
        // The proof opens a session, and is no key itself.
        EXPECT_EQ(Post(request, ANN.proof).status, 401);
        EXPECT_EQ(Post(request, BOB.token).status, 403);
    }
    EXPECT_EQ(BackupOf(ANN), Json("hers"));
    EXPECT_THAT(Board(ANN, "p1"), ElementsAre(""));
}

TEST_F(GameServerTest, ASignOutEndsItsOwnSessionAndNoOther) {
    Player elsewhere = ANN;
    SignIn(elsewhere);
    EXPECT_EQ(Post(SIGN_OUT, ANN.token).status, 200);
    EXPECT_EQ(Post(Load(ANN), ANN.token).status, 401);
    EXPECT_EQ(Post(Load(ANN), elsewhere.token).status, 200);
    // Nor does a sign-out prove anything: an ended session, a guess and no session at all are refused alike.
    for (const std::string& token : {ANN.token, std::string(64, '7'), std::string()}) {
        EXPECT_EQ(Post(SIGN_OUT, token).status, 401) << token;
    }
    EXPECT_EQ(Post(Load(BOB), BOB.token).status, 200);
}

/// Every byte of the server's folder, the database's journal included.
std::string FolderBytes(const std::string& folder) {
    std::string bytes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) bytes += Files::Read(entry.path()).value();
    return bytes;
}

/// What an offline guesser could test a passphrase against: the proof, and the hashes of it that ids were made of.
std::vector<std::string> VerifiersOf(const std::string& proof) {
    const std::string id = Credentials::AccountId(proof);
    std::string raw;
    for (std::size_t i = 0; i < id.size(); i += 2) raw += static_cast<char>(std::stoi(id.substr(i, 2), nullptr, 16));
    return {proof, id, raw};
}

// Alice's passphrase is weak; the board that anyone may read, and the server's whole folder, must still not let a
// guess at it be tested anywhere but at the server, which counts the guesses.
TEST_F(GameServerTest, NothingOnTheBoardOrInTheFolderTestsAGuess) {
    Player alice{"Alice Smith", Credentials::DeriveToken("Alice Smith", "sunshine")};
    SignIn(alice);
    ASSERT_EQ(Post(Save(alice, R"({"lv": 16})"), alice.token).status, 200);
    ASSERT_EQ(Post(Push({.fid = alice.id, .fn = alice.name, .lv = 16, .p1 = 16'000, .p2 = 1'001}), alice.token).status,
              200);

    // The stranger has only the board, and its id is random: nothing there comes from her passphrase.
    const HttpResponse board = Post(Bytes(PullRankingProfileRequest{.size = 50, .field = "p1", .global = true}));
    ASSERT_EQ(board.status, 200);
    const Json entry = MessagePack::Decode(board.body)["records"].Items()[0];
    EXPECT_EQ(entry["fn"].AsString(), "Alice Smith");
    EXPECT_EQ(entry["fid"].AsString(), alice.id);
    for (const std::string& verifier : VerifiersOf(alice.proof)) {
        EXPECT_EQ(board.body.find(verifier), std::string::npos);
        EXPECT_EQ(FolderBytes(m_Folder.Path()).find(verifier), std::string::npos);
    }
    // The same pair on another server is another id, and a sign-in gives the same id but another session.
    const TemporaryFolder elsewhere;
    const GameServer other({.dataFolder = elsewhere.Path()});
    Player again = alice;
    SignIn(again, std::stoi(other.Address().substr(other.Address().rfind(':') + 1)));
    EXPECT_NE(again.id, alice.id);
    again = alice;
    SignIn(again);
    EXPECT_EQ(again.id, alice.id);
    EXPECT_NE(again.token, alice.token);

    // Her id read from the board proves nothing, and her passphrase guessed gets a stranger no session.
    Player stranger{"Alice Smith", Credentials::DeriveToken("Alice Smith", "password")};
    EXPECT_EQ(Post(SignInRequest(stranger)).status, 403);
    EXPECT_EQ(Post(Load(alice), alice.id).status, 401);
    EXPECT_EQ(Post(Save(alice, "{}"), alice.proof).status, 401);
    EXPECT_EQ(BackupOf(alice), Json(R"({"lv": 16})"));
}

TEST_F(GameServerTest, GuessesAreRefusedForAWhileAfterTheLimit) {
    m_Server.emplace(m_Folder.Path(), std::vector<std::string>{"--failures-per-minute", "3"});
    const auto guess = [](const std::string& name, char digit) { return Player{name, std::string(64, digit)}; };
    const auto expectTryLater = [](const std::pair<int, std::string>& answer, const char* what) {
        EXPECT_EQ(answer.first, 429) << what << ": " << answer.second;
    };
    for (const char digit : {'1', '2', '3'})
        EXPECT_EQ(PostFrom("127.0.8.1", SignInRequest(guess("Ann", digit)), ""), 403);

    // The account's name is held back from every address, even for its own passphrase; the guesser's address is held
    // back for every name. A bearer token that proves nothing is a refused guess as well.
    expectTryLater(AnswerFrom("127.0.8.1", SignInRequest(guess("Ann", '4')), ""), "the guesser");
    expectTryLater(AnswerFrom("127.0.8.2", SignInRequest(ANN), ""), "the owner, meanwhile");
    expectTryLater(AnswerFrom("127.0.8.1", SignInRequest(guess("Dee", '4')), ""), "the guesser's address");
    for (const char digit : {'5', '6', '7'}) EXPECT_EQ(PostFrom("127.0.8.3", Load(ANN), std::string(64, digit)), 401);
    expectTryLater(AnswerFrom("127.0.8.3", Load(ANN), ANN.token), "a token guesser's address");

    const HttpResponse held = Post(SignInRequest(guess("Ann", '8')));
    EXPECT_EQ(held.status, 429);
    EXPECT_THAT(std::stoi(held.Header("retry-after")), testing::AllOf(testing::Ge(1), testing::Le(60)));
    // The other accounts, and the sessions already open, go on.
    EXPECT_EQ(Post(SignInRequest(BOB)).status, 200);
    EXPECT_EQ(Post(Load(ANN), ANN.token).status, 200);
}

// Each sign-in holds a thread of the front through its slow hashing, and they take their turns; a crowd of them,
// right or wrong, must not take every thread and leave no player answered.
TEST_F(GameServerTest, SignInsBeyondAFewAtOnceAreToldToTryAgainShortly) {
    constexpr int CROWD = 12;
    std::vector<std::pair<int, std::string>> answers(CROWD);
    {
        std::vector<std::jthread> crowd;
        for (int i = 0; i < CROWD; ++i) {
            crowd.emplace_back([this, i, &answers] {
                const Player player{fmt::format("Crowd {}", i), std::string(64, 'c')};
                answers[i] = AnswerFrom(fmt::format("127.0.11.{}", i + 1), SignInRequest(player), "");
            });
        }
    }
    int turnedAway = 0;
    for (const auto& [status, body] : answers) {
        if (status == 503) {
            ++turnedAway;
            EXPECT_THAT(body, testing::HasSubstr("try again shortly"));
        } else {
            EXPECT_EQ(status, 200) << body;
        }
    }
    EXPECT_GE(turnedAway, 1);
    EXPECT_LE(turnedAway, CROWD - 1);
    const HttpResponse again = Post(SignInRequest(Player{"Crowd 0", std::string(64, 'c')}));
    EXPECT_EQ(again.status, 200);
}

TEST_F(GameServerTest, AnOlderServersFolderOpensAndItsAccountsKeepTheirBackups) {
    const TemporaryFolder folder;
    Player ann{"Ann", Credentials::DeriveToken("Ann", "a passphrase of old")};
    WriteOlderServerFolder(folder.Path(), ann.name, ann.proof, 16);
    m_Server.emplace(folder.Path());

    // Nothing of the hash of her proof is left, and her entry is on the board under a new id.
    for (const std::string& verifier : VerifiersOf(ann.proof)) {
        EXPECT_EQ(FolderBytes(folder.Path()).find(verifier), std::string::npos);
    }
    const Json entry =
        MessagePack::Decode(Post(Bytes(PullRankingProfileRequest{.size = 50, .field = "p1", .global = true})).body);
    ASSERT_EQ(entry["records"].Items().size(), 1);
    const std::string newId = entry["records"].Items()[0]["fid"].AsString();

    // Someone else of her name gets an account of their own; her own proof claims hers, once.
    Player namesake{"Ann", Credentials::DeriveToken("Ann", "another passphrase")};
    SignIn(namesake);
    EXPECT_NE(namesake.id, newId);
    SignIn(ann);
    EXPECT_EQ(ann.id, newId);
    EXPECT_EQ(BackupOf(ann), Json(fmt::format(R"({{"fbid": "{}", "fbnm": "Ann", "lv": 16}})", newId)));
    m_Server.emplace(folder.Path());
    Player again = ann;
    SignIn(again);
    EXPECT_EQ(again.id, newId);
    EXPECT_EQ(Post(Save(ann, "newer"), ann.token).status, 200);

    // The pepper is the server's own, and without it none of them could sign in.
    using std::filesystem::perms;
    const std::string pepper = folder / AccountBook::PEPPER_FILE;
    EXPECT_EQ(std::filesystem::status(pepper).permissions(), perms::owner_read | perms::owner_write);
    m_Server.reset();
    std::filesystem::remove(pepper);
    ChildProcess server(
        {"sh", "-c",
         "exec " + ChildProcess::Built("quorvane-server") + " --listen 127.0.0.1:0 --data " + folder.Path() + " 2>&1"});
    EXPECT_THAT(server.ReadLine(), testing::HasSubstr("missing"));
    EXPECT_EQ(server.Finish(), 1);
}

TEST_F(GameServerTest, RanksByEachScoreInTheWorldAndInACountry) {
    Post(Push(Entry(ANN, "Ann", "de", {.stars = 10, .heroicRound = 40})), ANN.token);
    Post(Push(Entry(BOB, "Bob", "vn", {.stars = 30})), BOB.token);
    Post(Push(Entry(CY, "Cy", "de", {.stars = 10, .normalRound = 2})), CY.token);

    EXPECT_THAT(Board(CY, "p1"), ElementsAre("Bob", "Ann", "Cy", "3"));
    EXPECT_THAT(Board(CY, "p1", "", 1), ElementsAre("Bob", "3"));
    EXPECT_THAT(Board(CY, "p2"), ElementsAre("Ann", "Cy", "Bob", "2"));
    EXPECT_THAT(Board(CY, "p1", "de"), ElementsAre("Ann", "Cy", "2"));
    EXPECT_THAT(Board(BOB, "p1", "de"), ElementsAre("Ann", "Cy", ""));

    Post(Push(Entry(ANN, "Ann", "vn", {.stars = 5})), ANN.token);
    EXPECT_THAT(Board(CY, "p1"), ElementsAre("Bob", "Cy", "Ann", "2"));
    EXPECT_THAT(Board(CY, "p1", "de"), ElementsAre("Cy", "1"));
}

TEST_F(GameServerTest, RanksOnlyScoresThatTheGameCanMake) {
    // Every level won on the hardest difficulty, the top VIP rank, and endless runs far beyond any played.
    ASSERT_EQ(Post(Push(Entry(ANN, "Ann", "de", {300, 100, 10, 100'000, 100'000})), ANN.token).status, 200);
    ASSERT_EQ(Post(Push(Entry(BOB, "Bob", "de", {.stars = 1})), BOB.token).status, 200);

    struct Case {
        const char* what;
        Figures figures;
        std::function<void(RankingProfile&)> forge = [](RankingProfile&) {};
    };
    const Case cases[] = {
        {"the highest score there is", {}, [](RankingProfile& entry) { entry.p1 = INT64_MAX; }},
        {"a score beside its figures", {.stars = 1}, [](RankingProfile& entry) { entry.p1 += 1'000; }},
        {"an endless score beside its rounds", {.normalRound = 3}, [](RankingProfile& entry) { entry.p2 += 1; }},
        {"no endless score", {}, [](RankingProfile& entry) { entry.p2 = 0; }},
        {"a score that the game leaves at 0", {}, [](RankingProfile& entry) { entry.p4 = 1; }},
        {"an unranked score", {}, [](RankingProfile& entry) { entry.p10 = -1; }},
        {"more stars than the levels hold", {.stars = 301, .level = 100}},
        {"a level past the last", {.stars = 3, .level = 101}},
        {"a VIP rank past the top", {.vip = 11}},
        {"a negative VIP rank", {.stars = 2, .vip = -1}},
        {"a negative round", {.heroicRound = 1, .normalRound = -1}},
        {"a round no run reaches", {.heroicRound = 100'001}},
    };
    for (const auto& [what, figures, forge] : cases) {
        RankingProfile entry = Entry(BOB, "Forged", "de", figures);
        forge(entry);
        EXPECT_EQ(Post(Push(entry), BOB.token).status, 400) << what;
    }
    for (const char* score : {"p1", "p2"}) EXPECT_THAT(Board(BOB, score), ElementsAre("Ann", "Bob", "2"));
}

// An older account is claimed only under the name that made its proof, so guesses at it count against that name.
TEST_F(GameServerTest, AnOlderAccountIsClaimedOnlyUnderItsOwnName) {
    const auto carols = [](const char* passphrase) { return Credentials::DeriveToken("Carol", passphrase); };
    const std::vector<std::string> options{"--failures-per-minute", "3"};
    // The game ends a name of one part with a blank, in the profile and on the board; a folder may also hold a
    // backup with no entry.
    const TemporaryFolder folder;
    const TemporaryFolder backupOnly;
    for (const TemporaryFolder* each : {&folder, &backupOnly}) {
        WriteOlderServerFolder(each->Path(), "Carol ", carols("sunshine"), 16);
    }
    Database(backupOnly / GameService::DATABASE_FILE).Execute("DELETE FROM players");
    m_Server.emplace(folder.Path(), options);
    const Json board =
        MessagePack::Decode(Post(Bytes(PullRankingProfileRequest{.size = 50, .field = "p1", .global = true})).body);
    ASSERT_EQ(board["records"].Items().size(), 1);
    const std::string carolsId = board["records"].Items()[0]["fid"].AsString();

    // Her own proof under new names, from several addresses, claims nothing.
    for (int i = 0; i < 4; ++i) {
        const Player decoy{fmt::format("decoy {}", i), carols("sunshine")};
        const auto [status, body] = AnswerFrom(fmt::format("127.0.12.{}", i + 1), SignInRequest(decoy, i % 2 == 0), "");
        if (i % 2 == 0) {
            ASSERT_EQ(status, 200) << body;
            EXPECT_NE(MessagePack::Decode(body)["id"].AsString(), carolsId);
        } else {
            EXPECT_EQ(status, 403) << body;
        }
    }
    // Guesses under her name are held back after the limit, from every address, her own passphrase then too.
    for (const char* guess : {"password", "123456", "qwerty"}) {
        EXPECT_EQ(PostFrom(fmt::format("127.0.13.{}", guess[0]), SignInRequest({"Carol", carols(guess)}, false), ""),
                  403);
    }
    const auto held = AnswerFrom("127.0.13.200", SignInRequest({"Carol", carols("sunshine")}), "");
    EXPECT_EQ(held.first, 429) << held.second;

    // Once the wait is over, her sign-in claims her account, whichever record gave the name.
    m_Server.emplace(folder.Path(), options);
    Player carol{"Carol", carols("sunshine")};
    SignIn(carol);
    EXPECT_EQ(carol.id, carolsId);
    m_Server.emplace(backupOnly.Path(), options);
    Player again{"Carol", carols("sunshine")};
    SignIn(again);
    EXPECT_EQ(Json::Parse(BackupOf(again).AsString())["lv"].AsInt(), 16);
}

// The server before took any score, and a folder of its may hold one that ranks first for every player.
TEST_F(GameServerTest, AnOlderServersBoardKeepsOnlyTheEntriesThatTheGameCanMake) {
    const TemporaryFolder folder;
    WriteOlderServerFolder(folder.Path(), "Ann", std::string(64, 'a'), 16);
    {
        Database database(folder / GameService::DATABASE_FILE);
        const std::string id = Credentials::AccountId(std::string(64, 'f'));
        const RankingProfile forged{.fid = id, .fn = "Forged", .lv = 1, .p1 = INT64_MAX, .p2 = 1001};
        database.Prepare("INSERT INTO players VALUES(2, ?, 'de', ?, 1001, 0, 0, ?)")
            .Bind(id)
            .Bind(forged.p1)
            .BindBytes(Bytes(forged))
            .Step();
    }
    const auto names = [this] {
        std::vector<std::string> names;
        const HttpResponse board = Post(Bytes(PullRankingProfileRequest{.size = 50, .field = "p1", .global = true}));
        const Json reply = MessagePack::Decode(board.body);
        for (const Json& entry : reply["records"].Items()) names.push_back(entry["fn"].AsString());
        return names;
    };
    for (int start = 0; start < 2; ++start) {
        m_Server.emplace(folder.Path());
        EXPECT_THAT(names(), ElementsAre("Ann")) << "start " << start;
    }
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
        {Push(Entry(ANN, std::string(5000, 'n'), "", {})), 413},
        {Save(ANN, std::string(5 << 20, 'x')), 413},
    };
    for (const auto& [body, status] : cases) {
        EXPECT_EQ(Post(body, ANN.token, {{"Content-Type", "application/json"}}).status, status)
            << testing::PrintToString(body.substr(0, 60));
    }
    EXPECT_EQ(Post("x", "", {{"Content-Type", "multipart/form-data; boundary=x"}}).status, 415);
    // A body that does not say its length is refused as one that says too much, once it has come.
    EXPECT_EQ(Post(Save(ANN, std::string(5 << 20, 'x')), ANN.token, {{"Transfer-Encoding", "chunked"}}).status, 413);
    EXPECT_EQ(Post(Save(ANN, "chunked"), ANN.token, {{"Transfer-Encoding", "chunked"}}).status, 200);
    EXPECT_EQ(BackupOf(ANN), Json("chunked"));
}

TEST_F(GameServerTest, KeepsAConnectionForTheNextRequest) {
    Connection connection("127.0.0.1", Port());
    connection.Send(
        "GET / HTTP/1.1\r\nHost: x\r\n\r\n"
        "GET /elsewhere HTTP/1.1\r\nHost: x\r\n\r\n"
        "POST /api1/ozt/pack HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\n\r\n\xc0"
        "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const std::string answers = connection.Receive(30);
    std::vector<std::string> statuses;
    for (auto at = answers.find("HTTP/1.1 "); at != std::string::npos; at = answers.find("HTTP/1.1 ", at + 1)) {
        statuses.push_back(answers.substr(at + 9, 3));
    }
    EXPECT_THAT(statuses, ElementsAre("200", "404", "400", "200"));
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

TEST_F(GameServerTest, AnswersWhileAThousandConnectionsIdleOrCrawl) {
    constexpr int SENDERS = 40, EACH = 25;
    if (!MayOpen(SENDERS * EACH + 100)) GTEST_SKIP() << "the process may not open a thousand connections";
    std::vector<std::unique_ptr<Connection>> crowd;
    for (int i = 0; i < SENDERS * EACH; ++i) {
        crowd.push_back(std::make_unique<Connection>(fmt::format("127.0.1.{}", 1 + i % SENDERS), Port()));
    }
    // Half of them never finish their headers: a byte now and then, as a slow sender's would come.
    const std::string header = "POST /api1/ozt/pack HTTP/1.1\r\nX-Slow: ";
    for (int byte = 0; byte < 3; ++byte) {
        for (std::size_t i = 0; i < crowd.size(); i += 2) crowd[i]->Send(header.substr(byte, 1));
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(Post(Save(ANN, "hers"), ANN.token).status, 200);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        RecordProperty(fmt::format("answer{}", byte), fmt::format("{:.3f} s", seconds));
        // The bound is the game's own time-out, past which a player's backup fails: far above the speed's figure
        // (scripts/speed server), and far below what a front that gives each connection a thread takes.
        EXPECT_LT(seconds, 5);
    }
    EXPECT_EQ(
        std::ranges::count_if(
            crowd, [](const auto& connection) { return connection->Receive(0).empty() && !connection->IsClosed(); }),
        crowd.size());
}

TEST_F(GameServerTest, ClosesConnectionsBeyondTheCapOfOneAddress) {
    m_Server.emplace(m_Folder.Path(), std::vector<std::string>{"--connections-per-address", "4"});
    std::vector<std::unique_ptr<Connection>> crowd;
    for (int i = 0; i < 6; ++i) crowd.push_back(std::make_unique<Connection>("127.0.2.1", Port()));
    // Several threads take connections, so the two turned away need not be the last two.
    EXPECT_TRUE(ClosesExactly(crowd, 2));
    EXPECT_EQ(Post(Load(ANN), ANN.token).status, 200);
}

TEST_F(GameServerTest, ANewcomerToAFullTableTakesThePlaceOfTheConnectionLongestWithoutAnAnswer) {
    const TemporaryFolder folder;
    // One thread takes the connections in the order they came, and no limit of time cuts any off.
    const GameServer server(
        {.dataFolder = folder.Path(), .threads = 1, .connections = 4, .headerSeconds = 0, .requestSeconds = 0});
    const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
    const auto isAnswered = [](Connection& connection) {
        connection.Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
        return connection.ReceiveHead(30).starts_with("HTTP/1.1 200");
    };
    const auto closed = [](const std::vector<std::unique_ptr<Connection>>& connections) {
        std::vector<bool> closed;
        for (const auto& connection : connections) closed.push_back((connection->Receive(0.1), connection->IsClosed()));
        return closed;
    };

    // Each is answered and then starts a request that it never ends; the first to open is answered again last.
    std::vector<std::unique_ptr<Connection>> table;
    for (int i = 0; i < 4; ++i) {
        table.push_back(std::make_unique<Connection>(fmt::format("127.0.8.{}", i + 1), port));
        ASSERT_TRUE(isAnswered(*table.back()));
    }
    ASSERT_TRUE(isAnswered(*table[0]));
    for (const auto& connection : table) connection->Send("POST /api1/ozt/pack HTTP/1.1\r\nX-Slow: ");

    Connection newcomer("127.0.8.5", port);
    EXPECT_TRUE(isAnswered(newcomer));
    EXPECT_THAT(closed(table), ElementsAre(false, true, false, false));
    const std::string board = Bytes(PullRankingProfileRequest{.size = 1, .field = "p1", .global = true});
    EXPECT_EQ(PostFrom("127.0.8.6", board, "", port), 200);
    EXPECT_THAT(closed(table), ElementsAre(false, true, true, false));
    EXPECT_FALSE((newcomer.Receive(0.1), newcomer.IsClosed()));
}

// A thread answering a request is no crawler: a crowd that fills the table meanwhile must not cost its player the
// answer.
TEST_F(GameServerTest, ARequestBeingAnsweredKeepsItsConnectionWhenTheTableIsFull) {
    // The answer's date is asked for while a thread answers it: there the answer waits until the crowd has come.
    std::atomic<bool> isHeld = false;
    std::binary_semaphore isAnswering{0}, hasCrowdCome{0};
    const auto utcNow = [&] {
        if (isHeld.exchange(false)) {
            isAnswering.release();
            (void)hasCrowdCome.try_acquire_for(std::chrono::minutes(1));
        }
        return Clock().UtcNow();
    };
    const TemporaryFolder folder;
    const GameServer server({.dataFolder = folder.Path(),
                             .threads = 2,
                             .utcNow = utcNow,
                             .connections = 4,
                             .headerSeconds = 0,
                             .requestSeconds = 0});
    const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
    Connection player("127.0.9.1", port);
    isHeld = true;
    player.Send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_TRUE(isAnswering.try_acquire_for(std::chrono::minutes(1)));

    // The player's connection is the oldest; the other thread takes in the crowd, and the fourth of it needs a place.
    std::vector<std::unique_ptr<Connection>> crowd;
    for (int i = 0; i < 4; ++i) crowd.push_back(std::make_unique<Connection>(fmt::format("127.0.9.{}", i + 2), port));
    const bool hasRoomBeenMade = Eventually([&] {
        for (Connection* connection : {&player, crowd[0].get()}) connection->Receive(0);
        return player.IsClosed() || crowd[0]->IsClosed();
    });
    hasCrowdCome.release();
    ASSERT_TRUE(hasRoomBeenMade);
    EXPECT_TRUE(player.ReceiveHead(30).starts_with("HTTP/1.1 200"));
    std::vector<bool> closed;
    for (const auto& connection : crowd) closed.push_back((connection->Receive(0.1), connection->IsClosed()));
    EXPECT_THAT(closed, ElementsAre(true, false, false, false));
    // Answered, it has gone no time without an answer: the next newcomer takes another's place.
    Connection newcomer("127.0.9.6", port);
    EXPECT_TRUE(Eventually([&] { return (crowd[1]->Receive(0), crowd[1]->IsClosed()); }));
    EXPECT_FALSE((player.Receive(0.1), player.IsClosed()));
}

// An IPv6 machine is given a whole /64 to choose its addresses from.
TEST_F(GameServerTest, CountsTheConnectionsOfAnIpv6NetworkTogether) {
    if (const auto reason = WhyNoOwnNetwork()) GTEST_SKIP() << *reason;
    const TemporaryFolder folder;
    const GameServer server({.dataFolder = folder.Path(), .host = "::1", .connectionsPerAddress = 4});
    const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
    const auto crowdOf = [&](int first, int count) {
        std::vector<std::unique_ptr<Connection>> crowd;
        for (int i = first; i < first + count; ++i) {
            crowd.push_back(std::make_unique<Connection>(fmt::format("2001:db8:0:1::{:x}", i), port));
        }
        return crowd;
    };
    EXPECT_TRUE(ClosesExactly(crowdOf(1, 6), 2));

    // The places of closed connections come back, and another network has its own.
    EXPECT_TRUE(Eventually([&] { return ClosesExactly(crowdOf(0x10, 4), 0); }));
    std::vector<std::unique_ptr<Connection>> network;
    for (int i = 1; i <= 4; ++i) network.push_back(std::make_unique<Connection>("2001:db8:0:1::ff", port));
    Connection neighbour("2001:db8:0:2::1", port);
    EXPECT_EQ((neighbour.Receive(0.5), neighbour.IsClosed()), false);
}

TEST_F(GameServerTest, BodiesStillArrivingAreHeldToALimitInAll) {
    TemporaryFolder folder;
    const GameServer server({.dataFolder = folder.Path(), .arrivingBytes = 1 << 20});
    const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
    const std::string part(400'000, 'x');
    std::vector<std::unique_ptr<Connection>> senders;
    for (int i = 0; i < 4; ++i) {
        senders.push_back(std::make_unique<Connection>(fmt::format("127.0.4.{}", i + 1), port));
        senders.back()->Send("POST /api1/ozt/pack HTTP/1.1\r\nHost: x\r\nContent-Length: 4000000\r\n\r\n" + part);
    }
    // Which of them goes depends on the order in which their bytes were read.
    int closed = 0;
    for (const auto& sender : senders) closed += (sender->Receive(0.5), sender->IsClosed());
    EXPECT_THAT(closed, testing::AllOf(testing::Ge(1), testing::Le(3)));

    // Their bytes are given back as they go.
    senders.clear();
    EXPECT_TRUE(Eventually([&] {
        Connection again("127.0.0.1", port);
        again.Send("POST /api1/ozt/pack HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: " +
                   std::to_string(part.size()) + "\r\n\r\n" + part);
        return again.Receive(5).starts_with("HTTP/1.1 400");
    }));
}

/// Sends a byte of `trickle` every fifth of a second, never idle for long, and answers after how many seconds the
/// server closed the connection; `longest` when it had not by then.
double SecondsUntilClosed(Connection& connection, std::string_view trickle, double longest) {
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (std::size_t byte = 0; seconds() < longest; ++byte) {
        connection.Send(trickle.substr(byte % trickle.size(), 1));
        connection.Receive(0.2);
        if (connection.IsClosed()) return seconds();
    }
    return longest;
}

TEST_F(GameServerTest, ARequestMustArriveAndBeAnsweredInItsTime) {
    const TemporaryFolder folder;
    const GameServer server({.dataFolder = folder.Path(), .headerSeconds = 2, .requestSeconds = 4});
    const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
    SignIn(ANN, port);
    const std::string load = Load(ANN);
    const std::string request = fmt::format(
        "POST /api1/ozt/pack HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
        ANN.token, load.size(), load);

    // However often it sends, a request whose headers or body never end is cut off in its time, not at once: its
    // headers in the shorter time, its body in that of the whole request.
    struct Case {
        const char* part;
        const char* start;
        double earliest, latest;
    };
    for (const auto& [part, start, earliest, latest] :
         {Case{"headers", "POST /api1/ozt/pack HTTP/1.1\r\nX-Slow: ", 1.5, 4},
          {"body", "POST /api1/ozt/pack HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n", 3.5, 10}}) {
        Connection slow("127.0.5.1", port);
        slow.Send(start);
        const double seconds = SecondsUntilClosed(slow, "abc", 10);
        RecordProperty(part, fmt::format("{:.2f} s", seconds));
        EXPECT_THAT(seconds, testing::AllOf(testing::Ge(earliest), testing::Lt(latest))) << part;
    }

    // A slow sender that gets there in time is answered, and each request on a kept connection has a time of its own.
    Connection honest("127.0.5.2", port);
    const std::string parts[] = {request.substr(0, 40), request.substr(40, 100), request.substr(140)};
    for (int again = 0; again < 3; ++again) {
        for (const std::string& part : parts) {
            honest.Send(part);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        const std::string answer = honest.Receive(0.2);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << again << ": " << answer.substr(0, 40);
    }
}

/// This process's threads.
std::set<int> Threads() {
    std::set<int> threads;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        threads.insert(std::stoi(entry.path().filename().string()));
    }
    return threads;
}

/// How often those threads have gone to sleep, and so been woken, since they began.
long long Sleeps(const std::set<int>& threads) {
    long long sleeps = 0;
    for (const int thread : threads) {
        std::ifstream status(fmt::format("/proc/self/task/{}/status", thread));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("voluntary_ctxt_switches:")) sleeps += std::stoll(line.substr(line.find(':') + 1));
        }
    }
    return sleeps;
}

// The game runs this server beside it for as long as it is open: with no request under way, no thread of the server
// may wake to look for late ones, before any request and after one has come and gone alike.
TEST_F(GameServerTest, SleepsWhileNoRequestIsUnderWay) {
    const std::set<int> before = Threads();
    const TemporaryFolder folder;
    const GameServer server({.dataFolder = folder.Path()});
    std::set<int> own;
    std::ranges::set_difference(Threads(), before, std::inserter(own, own.end()));
    const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
    for (const bool hasServed : {false, true}) {
        if (hasServed) {
            SignIn(ANN, port);
            ASSERT_EQ(PostFrom("127.0.6.1", Load(ANN), ANN.token, port), 200);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const long long start = Sleeps(own);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        EXPECT_LE(Sleeps(own) - start, 1) << (hasServed ? "after a request" : "before any request");
    }
}

TEST_F(GameServerTest, AnAddressOverItsLimitsIsToldToTryLater) {
    m_Server.emplace(m_Folder.Path(), std::vector<std::string>{"--accounts-per-hour", "2", "--writes-per-minute", "5"});
    Player dee{"Dee", std::string(64, 'd')}, eve{"Eve", std::string(64, 'e')}, fay{"Fay", std::string(64, 'f')};
    SignIn(dee);
    SignIn(eve);
    const HttpResponse third = Post(SignInRequest(fay));
    EXPECT_EQ(third.status, 429);
    EXPECT_GT(std::stoi(third.Header("retry-after")), 60);
    EXPECT_EQ(PostFrom("127.0.3.1", SignInRequest(fay), ""), 200);

    // Known accounts go on until the writes run out, the two sign-ins counted; reading is never limited.
    for (int write = 3; write <= 5; ++write) EXPECT_EQ(Post(Save(ANN, std::to_string(write)), ANN.token).status, 200);
    const HttpResponse sixth = Post(Save(ANN, "6"), ANN.token);
    EXPECT_EQ(sixth.status, 429);
    EXPECT_THAT(std::stoi(sixth.Header("retry-after")), testing::AllOf(testing::Ge(1), testing::Le(12)));
    EXPECT_EQ(BackupOf(ANN), Json("5"));
    EXPECT_EQ(PostFrom("127.0.3.1", Save(CY, "from elsewhere"), CY.token), 200);
}

TEST_F(GameServerTest, OnEveryAddressHearsBothFamiliesAndCountsEachSenderByItsOwn) {
    const TemporaryFolder folder;
    const GameServer server(
        {.dataFolder = folder.Path(), .host = "::", .limits = {.newAccountsPerHour = 0, .writesPerMinute = 1}});
    const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
    SignIn(ANN, port);
    // An IPv4 sender arrives as an IPv6 address with the IPv4 one at its end, all of them in one /64.
    for (const char* from : {"127.0.7.1", "127.0.7.2", "::1"}) {
        EXPECT_EQ(PostFrom(from, Save(ANN, from), ANN.token, port), 200) << from;
    }
    EXPECT_EQ(PostFrom("127.0.7.1", Save(ANN, "again"), ANN.token, port), 429);
}

TEST_F(GameServerTest, AFullStoreTakesNoMoreButLetsABackupBeReplaced) {
    m_Server.emplace(m_Folder.Path(), std::vector<std::string>{"--store-megabytes", "1"});
    const std::string profile(600'000, 'x');
    EXPECT_EQ(Post(Save(ANN, profile), ANN.token).status, 200);
    const HttpResponse full = Post(Save(BOB, profile), BOB.token);
    EXPECT_EQ(full.status, 503);
    EXPECT_EQ(full.Header("retry-after"), "3600");
    EXPECT_EQ(Post(Save(ANN, std::string(profile.size(), 'y')), ANN.token).status, 200);
    EXPECT_EQ(BackupOf(ANN).AsString()[0], 'y');
    EXPECT_TRUE(BackupOf(BOB).IsNull());
}

TEST_F(GameServerTest, ADataFileThatIsNoDatabaseIsNamed) {
    const TemporaryFolder folder;
    const std::string file = folder / "server.sqlite";
    // SQLite takes a file shorter than its header for an empty database.
    Files::Replace(file, std::string(4096, '?'));
    ChildProcess server(
        {"sh", "-c",
         "exec " + ChildProcess::Built("quorvane-server") + " --listen 127.0.0.1:0 --data " + folder.Path() + " 2>&1"});
    EXPECT_EQ(server.ReadLine(), file + ": file is not a database");
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Finish(), 1);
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

// A test that crashes must not leave its server running, holding the test runner's output open until it gives up.
TEST(ServerProcess, EndsWithTheProcessThatStartedIt) {
    const TemporaryFolder folder;
    // The server is orphaned when its starter dies, and comes to this process, which can then see it end.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    int ids[2];
    ASSERT_EQ(pipe2(ids, O_CLOEXEC), 0);
    const pid_t starter = fork();
    ASSERT_GE(starter, 0);
    if (starter == 0) {
        try {
            const ServerProcess server(folder.Path());
            const pid_t id = server.Id();
            if (write(ids[1], &id, sizeof(id)) == sizeof(id)) pause();
        } catch (const std::exception&) {
        }
        _exit(1);
    }
    close(ids[1]);
    pid_t server = 0;
    const bool hasStarted = read(ids[0], &server, sizeof(server)) == sizeof(server);
    close(ids[0]);
    kill(starter, SIGKILL);
    waitpid(starter, nullptr, 0);
    ASSERT_TRUE(hasStarted);

    int status = 0;
    const bool hasEnded = Eventually([&] { return waitpid(server, &status, WNOHANG) == server; });
    if (!hasEnded) {
        kill(server, SIGKILL);
        waitpid(server, nullptr, 0);
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    ASSERT_TRUE(hasEnded);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

}  // namespace
}  // namespace qv
