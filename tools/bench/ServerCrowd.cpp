#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "drive/TemporaryFolder.h"
#include "engine/platform/MessagePack.h"
#include "meta/online/server/ServerRecords.h"
#include "server/GameServer.h"

namespace qv {
namespace {

using Clock = std::chrono::steady_clock;

/// 250 addresses with as many connections each as one address may open.
constexpr int ADDRESSES = 250;
constexpr int CONNECTIONS_PER_ADDRESS = 32;
constexpr int CROWD = ADDRESSES * CONNECTIONS_PER_ADDRESS;
constexpr auto CRAWL = std::chrono::seconds(2);
/// As many as the server's own program runs.
constexpr int SERVER_THREADS = 32;
constexpr auto BETWEEN_REQUESTS = std::chrono::milliseconds(500);
constexpr std::string_view CRAWL_START = "POST /api1/ozt/pack HTTP/1.1\r\nHost: x\r\nX-Slow: ";

/// A connection to the server on loopback, from any address of 127.0.0.0/8.
int Connect(const std::string& from, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) return socket;
    }
    close(socket);
    return -1;
}

bool IsClosed(int socket) {
    pollfd state{.fd = socket, .events = POLLIN | POLLRDHUP};
    return poll(&state, 1, 0) > 0 && (state.revents & (POLLIN | POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

/// Connections that each send a byte of their headers every two seconds, never finishing them, and open again
/// whenever the server closes them, as an attacker who wants to hold every place would.
class Crowd {
public:
    explicit Crowd(int port) : m_Port(port), m_Sockets(CROWD, -1) {
        for (int i = 0; i < CROWD; ++i) Open(i);
        m_Crawl = std::jthread([this](const std::stop_token& stop) { Crawl(stop); });
    }
    ~Crowd() {
        m_Crawl = {};
        for (const int socket : m_Sockets) close(socket);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// How many times the server has closed one of them.
    int Reopened() const { return m_Reopened; }

private:
    void Open(int i) {
        if (m_Sockets[i] >= 0) close(m_Sockets[i]);
        m_Sockets[i] = Connect(fmt::format("127.10.0.{}", 1 + i % ADDRESSES), m_Port);
        if (m_Sockets[i] >= 0) send(m_Sockets[i], CRAWL_START.data(), CRAWL_START.size(), MSG_NOSIGNAL);
    }

    void Crawl(const std::stop_token& stop) {
        for (auto round = Clock::now(); !stop.stop_requested(); round += CRAWL) {
            std::this_thread::sleep_until(round + CRAWL);
            for (int i = 0; i < CROWD && !stop.stop_requested(); ++i) {
                if (m_Sockets[i] < 0 || IsClosed(m_Sockets[i])) {
                    Open(i);
                    ++m_Reopened;
                } else {
                    send(m_Sockets[i], "a", 1, MSG_NOSIGNAL);
                }
            }
        }
    }

    int m_Port;
    std::vector<int> m_Sockets;
    std::atomic<int> m_Reopened = 0;
    std::jthread m_Crawl;
};

/// Whether the process may open the crowd's connections and the server's ends of them.
bool MayOpenEnoughFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    return setrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur >= rlim_t{2 * CROWD + 500};
}

/// From opening its connection to the head of the answer.
double SecondsToAnswer(int port, const std::string& request) {
    const auto start = Clock::now();
    const int socket = Connect("127.0.0.1", port);
    if (socket < 0) return -1;
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char buffer[4096];
    pollfd waiting{.fd = socket, .events = POLLIN};
    while (answer.find("\r\n\r\n") == std::string::npos && poll(&waiting, 1, 10'000) > 0) {
        const ssize_t count = recv(socket, buffer, sizeof(buffer), 0);
        if (count <= 0) break;
        answer.append(buffer, count);
    }
    close(socket);
    return answer.starts_with("HTTP/1.1 200") ? std::chrono::duration<double>(Clock::now() - start).count() : -1;
}

/// A player's read of the leaderboard behind the crowd, with the connections in all that its argument gives the server,
/// 0 for as many as the process may open files allows.
void HonestRequestBehindACrowd(benchmark::State& state) {
    if (!MayOpenEnoughFiles()) {
        state.SkipWithError("the process may not open enough files");
        return;
    }
    const TemporaryFolder folder;
    const GameServer server(
        {.dataFolder = folder.Path(), .threads = SERVER_THREADS, .connections = static_cast<int>(state.range(0))});
    const int port = std::stoi(server.Address().substr(server.Address().rfind(':') + 1));
    // A read of the board needs no account, so the figure is the server's and not the cost of a sign-in.
    const std::string read = MessagePack::Encode(
        ToJson(TamselClient::PullRankingProfileRequest{.size = 50, .field = "p1", .global = true}, DataForm::WIRE));
    const std::string request =
        fmt::format("POST /api1/ozt/pack HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    read.size(), read);

    const Crowd crowd(port);
    // A round of crawling, for the closed ones to come back.
    std::this_thread::sleep_for(CRAWL + CRAWL / 2);
    double worst = 0;
    int failed = 0;
    for (auto _ : state) {
        const double seconds = SecondsToAnswer(port, request);
        failed += seconds < 0;
        worst = std::max(worst, seconds);
        state.SetIterationTime(std::max(seconds, 0.0));
        std::this_thread::sleep_for(BETWEEN_REQUESTS);
    }
    // As words, since a counter's figures are shortened.
    state.SetLabel(fmt::format("worst={:.3f} unanswered={} closed={}", worst, failed, crowd.Reopened()));
}

BENCHMARK(HonestRequestBehindACrowd)
    ->Name("ServerCrowd")
    ->Arg(4096)
    ->Arg(0)
    ->Iterations(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
