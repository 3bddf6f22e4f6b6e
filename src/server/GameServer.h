#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/platform/DateTime.h"
#include "server/GameService.h"

namespace httplib {
class Server;
}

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
};

/// Serves a `GameService` over HTTP for as long as it lives. Its root page is there for its "date" header.
class GameServer {
public:
    /// Listens when it returns; throws when it cannot.
    explicit GameServer(ServerOptions options);
    ~GameServer();

    /// "http://127.0.0.1:40123"
    std::string Address() const;

private:
    void AddRoutes();

    ServerOptions m_Options;
    GameService m_Service;
    std::unique_ptr<httplib::Server> m_Http;
    std::atomic<bool> m_HasStopped = false;
    std::thread m_Listener;
};

}  // namespace qv
