#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/platform/DateTime.h"
#include "server/GameService.h"

struct MHD_Daemon;

namespace qv {

struct ServerOptions {
    std::string dataFolder;
    std::string host = "127.0.0.1";
    /// 0 takes any free one.
    int port = 0;
    /// PEM files; with them it speaks HTTPS.
    std::string certificate;
    std::string key;
    int threads = 2;
    /// The time for the "date" header, asked on the server's threads. The machine's when empty.
    std::function<DateTime()> utcNow;
    /// Open connections from one address; more are closed at once.
    int connectionsPerAddress = 32;
    /// Open connections in all, and never more than the process may open files allows; 0 for as many as that. A
    /// connection that comes when they are all open takes the place of the one that has gone longest without an
    /// answer, which is closed: those that are kept open by a byte now and then go first. One whose request is being
    /// answered is never closed for it.
    int connections = 0;
    /// A connection that sends nothing for this long is closed.
    int idleSeconds = 10;
    /// A request's headers must have arrived within this long of its connection's opening or of the answer before it;
    /// the connection of one whose have not is closed. The game sends its headers at once, and gives up on any
    /// request after 5 s. 0 for no limit but that on the whole request.
    int headerSeconds = 5;
    /// A request must have arrived whole, headers and body, and its answer have left within this long of its
    /// connection's opening or of the answer before it; the connection of one that has not is closed. The game gives
    /// up on any request after 5 s and opens a connection for each, so this only cuts off those that send or read a
    /// byte now and then to be kept. 0 for no limit.
    int requestSeconds = 30;
    /// What the bodies still arriving on all connections may hold together: many slow senders of large bodies would
    /// otherwise fill the memory. A connection whose body would go beyond it is closed.
    std::int64_t arrivingBytes = std::int64_t{256} << 20;
    ServiceLimits limits;
};

/// Serves a `GameService` over HTTP for as long as it lives. Its root page is there for its "date" header. Each of its
/// threads watches many connections and hands a request on only once the whole of it has arrived, so that slow or
/// idle senders hold no thread.
class GameServer {
public:
    /// Listens when it returns; throws when it cannot.
    explicit GameServer(ServerOptions options);
    ~GameServer();

    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// "http://127.0.0.1:40123"
    std::string Address() const;

    /// What the front does with one request and one connection; public for its callbacks only.
    struct Exchange;

private:
    using Moment = std::chrono::steady_clock::time_point;

    /// One open connection, from the library's word that it opened to its word that it closed: until then its socket
    /// is its own.
    struct Visitor {
        /// Its place among the open connections: a later one has gone less long without an answer.
        std::uint64_t turn;
        std::string address;
        int socket;
        /// Since when its request under way has been on the way, in and out.
        Moment since;
        /// Whether that request's headers have all come.
        bool hasHeaders = false;
        /// Whether that request has come whole and a thread is answering it.
        bool isServed = false;
        /// Whether it has been cut off, and only waits for the library to close it.
        bool isCut = false;
    };
    using Visitors = std::map<std::uint64_t, Visitor>;

    void Start();
    /// Closes the connections whose requests take longer than they may, until it is told to stop.
    void CutLateRequests(const std::stop_token& stop);
    /// Until the library sees the connection end and closes it, it is kept aside. Called with `m_OpenMutex` held.
    void CutOff(Visitors::iterator visitor);
    /// Gives the connection's next request a time and a turn of its own. Called with `m_OpenMutex` held.
    void BeginRequest(Visitor& visitor);
    /// Makes room for a newcomer: the one longest without an answer goes, of those whose request is not being
    /// answered. Called with `m_OpenMutex` held.
    void CutOffForNewcomer();
    /// The connection's answer has been handed to the library to send: it has gone no time at all without one.
    /// Called with `m_OpenMutex` held.
    void EndService(Visitor& visitor);
    static void KeepMessage(void* server, const char* format, va_list arguments);

    ServerOptions m_Options;
    GameService m_Service;
    /// The server reads them from here for as long as it runs.
    std::string m_CertificateText;
    std::string m_KeyText;
    /// Why it could not start.
    std::string m_StartMessages;
    std::atomic<bool> m_IsStarting = false;
    /// Of the requests whose bodies are still arriving.
    std::atomic<std::int64_t> m_ArrivingBytes = 0;
    std::mutex m_OpenMutex;
    /// Open connections by sender; none for a sender with none.
    std::unordered_map<std::string, int> m_Open;
    /// The open connections that have not been cut off, by turn: the one that has gone longest without an answer
    /// first. No more than `m_Places` of them.
    Visitors m_Visitors;
    /// Those that have been cut off and are not yet closed, which hold no place.
    Visitors m_CutOff;
    std::uint64_t m_NextTurn = 0;
    std::size_t m_Places = 1;
    /// Counts the connections that opened and the requests that began, for the closer of late requests to hear while
    /// it has none to time.
    std::uint64_t m_Changes = 0;
    std::condition_variable_any m_Wakeup;
    MHD_Daemon* m_Daemon = nullptr;
    std::jthread m_LateRequests;
};

}  // namespace qv
