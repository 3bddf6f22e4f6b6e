#include "server/GameServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdarg>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "server/HttpStatus.h"

namespace qv {
namespace {

constexpr std::string_view ENDPOINT = "/api1/ozt/pack";
constexpr std::size_t MAX_REQUEST_BYTES = 4 << 20;
constexpr std::string_view BEARER = "Bearer ";
/// Files that the process keeps open besides its connections: the database, its journal, the log.
constexpr int FILES_BESIDES_CONNECTIONS = 64;
/// Of the connections that the process may have open, one in this many holds no place: a connection that comes to a
/// full table must be taken in before it can take another's place, and those cut off for it take a moment to close.
constexpr int SPARE_SHARE = 16;

/// Of an IPv6 sender, the network: one machine is given a whole /64 to choose its addresses from.
std::string AddressOf(MHD_Connection* connection) {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr) return "";
    char text[INET6_ADDRSTRLEN] = {};
    if (info->client_addr->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(info->client_addr)->sin_addr, text, sizeof(text));
        return text;
    }
    in6_addr address = reinterpret_cast<const sockaddr_in6*>(info->client_addr)->sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&address)) {
        inet_ntop(AF_INET, &address.s6_addr[12], text, sizeof(text));
        return text;
    }
    std::fill(std::begin(address.s6_addr) + 8, std::end(address.s6_addr), 0);
    inet_ntop(AF_INET6, &address, text, sizeof(text));
    return std::string(text) + "/64";
}

GameService::Answer TooLarge() {
    return {HttpStatus::TOO_LARGE, "the request is too large"};
}

std::string HeaderOf(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

bool HasBody(MHD_Connection* connection) {
    const std::string length = HeaderOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    return !HeaderOf(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING).empty() || (!length.empty() && length != "0");
}

/// The connections that the process may have open, once its soft limit on files is as high as it may go.
int OpenableConnections() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return INT32_MAX;
    return std::max(1, static_cast<int>(std::min<rlim_t>(files.rlim_cur, INT32_MAX)) - FILES_BESIDES_CONNECTIONS);
}

sockaddr_storage ListeningAddress(const std::string& host, int port) {
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}: no such address", host, port));
    }
    sockaddr_storage address{};
    std::memcpy(&address, found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    return address;
}

}  // namespace

void GameServer::KeepMessage(void* server, const char* format, va_list arguments) {
    // Once it runs, its complaints, such as a sender over its limit, are of no use to anyone.
    auto& self = *static_cast<GameServer*>(server);
    if (!self.m_IsStarting) return;
    char line[512];
    std::vsnprintf(line, sizeof(line), format, arguments);
    std::string_view message = line;
    while (message.ends_with('\n')) message.remove_suffix(1);
    if (!self.m_StartMessages.empty()) self.m_StartMessages += "; ";
    self.m_StartMessages += message;
}

/// One request as it arrives, and the answer to it.
struct GameServer::Exchange {
    GameServer& server;
    std::string body;
    /// What the headers alone have decided.
    std::optional<GameService::Answer> early;

    /// The request's first call, with its headers only: an answer here ends it before its body is read.
    std::optional<GameService::Answer> Screen(MHD_Connection* connection, std::string_view method,
                                              std::string_view path) const {
        if (method != "POST" || path != ENDPOINT) {
            return GameService::Answer{method == "GET" && path == "/" ? HttpStatus::OK : HttpStatus::NOT_FOUND};
        }
        if (HeaderOf(connection, MHD_HTTP_HEADER_CONTENT_TYPE).starts_with("multipart/form-data")) {
            return GameService::Answer{HttpStatus::UNSUPPORTED_TYPE, "the body must be MessagePack"};
        }
        const std::string length = HeaderOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
        if (!length.empty() && std::strtoull(length.c_str(), nullptr, 10) > MAX_REQUEST_BYTES) return TooLarge();
        return std::nullopt;
    }

    GameService::Answer Answer(MHD_Connection* connection) const {
        const std::string authorization = HeaderOf(connection, MHD_HTTP_HEADER_AUTHORIZATION);
        return server.m_Service.Handle(
            body, authorization.starts_with(BEARER) ? authorization.substr(BEARER.size()) : "", AddressOf(connection));
    }

    /// The request's last call. While it is answered, its connection is not closed to make room for a newcomer.
    MHD_Result Serve(MHD_Connection* connection) const {
        Visitor* visitor = VisitorOf(connection);
        const auto mark = [&](bool isServed) {
            if (!visitor) return;
            const std::lock_guard lock(server.m_OpenMutex);
            if (isServed) {
                visitor->isServed = true;
            } else {
                server.EndService(*visitor);
            }
        };
        mark(true);
        try {
            const MHD_Result queued = Send(connection, early ? *early : Answer(connection));
            mark(false);
            return queued;
        } catch (...) {
            mark(false);
            throw;
        }
    }

    MHD_Result Send(MHD_Connection* connection, const GameService::Answer& answer) const {
        MHD_Response* response = MHD_create_response_from_buffer(
            answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
        if (!response) return MHD_NO;
        const ServerOptions& options = server.m_Options;
        MHD_add_response_header(response, MHD_HTTP_HEADER_DATE,
                                (options.utcNow ? options.utcNow() : Clock().UtcNow()).ToHttpString().c_str());
        if (!answer.body.empty()) {
            MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE,
                                    answer.status == HttpStatus::OK ? "application/msgpack" : "text/plain");
        }
        if (answer.retryAfterSeconds > 0) {
            MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER,
                                    std::to_string(answer.retryAfterSeconds).c_str());
        }
        const MHD_Result queued = MHD_queue_response(connection, answer.status, response);
        MHD_destroy_response(response);
        return queued;
    }

    static MHD_Result Take(void* server, MHD_Connection* connection, const char* path, const char* method, const char*,
                           const char* bytes, std::size_t* count, void** state) {
        // Nothing may be thrown back into the library.
        try {
            auto* exchange = static_cast<Exchange*>(*state);
            if (!exchange) {
                *state = exchange = new Exchange{*static_cast<GameServer*>(server)};
                if (Visitor* visitor = VisitorOf(connection)) {
                    const std::lock_guard lock(exchange->server.m_OpenMutex);
                    visitor->hasHeaders = true;
                }
                exchange->early = exchange->Screen(connection, method, path);
                // Answered now, a request is cut off and its connection closed: that spares reading the body of a
                // refused one, and a request without a body waits for its last call to keep the connection.
                if (!exchange->early || !HasBody(connection)) return MHD_YES;
                return exchange->Send(connection, *exchange->early);
            }
            if (*count == 0) return exchange->Serve(connection);

            // A chunked body names no length, so its size is only known as it comes. The library cannot answer in
            // the middle of a body, so the rest of one that is too large is read and let go, and answered at its end
            // as one that said its length would have been; one without end is cut off once it is late.
            GameServer& front = exchange->server;
            if (exchange->early) {
                *count = 0;
                return MHD_YES;
            }
            if (exchange->body.size() + *count > MAX_REQUEST_BYTES) {
                front.m_ArrivingBytes -= static_cast<std::int64_t>(exchange->body.size());
                exchange->body = std::string();
                exchange->early = TooLarge();
                *count = 0;
                return MHD_YES;
            }
            if (front.m_ArrivingBytes.fetch_add(*count) + *count > front.m_Options.arrivingBytes) {
                front.m_ArrivingBytes -= *count;
                return MHD_NO;
            }
            exchange->body.append(bytes, *count);
            *count = 0;
            return MHD_YES;
        } catch (const std::exception&) {
            return MHD_NO;
        }
    }

    /// Counts the open connections of each sender, as the limits count senders, and closes those beyond the cap.
    static void NoteConnection(void* server, MHD_Connection* connection, void** sender,
                               MHD_ConnectionNotificationCode code);

    /// None for a connection that was turned away as it came.
    static Visitor* VisitorOf(MHD_Connection* connection) {
        const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<Visitor*>(info->socket_context) : nullptr;
    }

    static void End(void* server, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
        if (Visitor* visitor = VisitorOf(connection)) {
            auto& self = *static_cast<GameServer*>(server);
            const std::lock_guard lock(self.m_OpenMutex);
            if (!visitor->isCut) self.BeginRequest(*visitor);
        }
        const auto* exchange = static_cast<Exchange*>(*state);
        if (!exchange) return;
        exchange->server.m_ArrivingBytes -= static_cast<std::int64_t>(exchange->body.size());
        delete exchange;
        *state = nullptr;
    }
};

void GameServer::Exchange::NoteConnection(void* server, MHD_Connection* connection, void** sender,
                                          MHD_ConnectionNotificationCode code) {
    auto& self = *static_cast<GameServer*>(server);
    // The library counts its own cap by whole addresses, which would let one IPv6 machine open them all.
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        const auto* socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        if (!socket) return;
        try {
            std::string address = AddressOf(connection);
            const std::lock_guard lock(self.m_OpenMutex);
            int& open = self.m_Open[address];
            if (self.m_Options.connectionsPerAddress <= 0 || open < self.m_Options.connectionsPerAddress) {
                ++open;
                const std::uint64_t turn = self.m_NextTurn++;
                *sender = &self.m_Visitors
                               .try_emplace(turn, Visitor{turn, std::move(address), socket->connect_fd,
                                                          std::chrono::steady_clock::now()})
                               .first->second;
                // A full table is no reason to turn away a player: the newcomer is the one most likely to be
                // answered soon, and those kept open longest without an answer are the ones that crawl.
                self.CutOffForNewcomer();
                ++self.m_Changes;
                self.m_Wakeup.notify_one();
                return;
            }
        } catch (const std::exception&) {
        }
        // Its reading ends at once, and the library closes it as it would any that the sender closed.
        shutdown(socket->connect_fd, SHUT_RDWR);
        return;
    }
    const auto* visitor = static_cast<const Visitor*>(std::exchange(*sender, nullptr));
    if (!visitor) return;
    const std::lock_guard lock(self.m_OpenMutex);
    if (const auto counted = self.m_Open.find(visitor->address);
        counted != self.m_Open.end() && --counted->second <= 0) {
        self.m_Open.erase(counted);
    }
    (visitor->isCut ? self.m_CutOff : self.m_Visitors).erase(visitor->turn);
}

void GameServer::CutOff(Visitors::iterator visitor) {
    // As for a connection beyond the cap: the library sees it end and closes it. Until the library says it has
    // closed, which takes this lock, the socket is still this connection's.
    shutdown(visitor->second.socket, SHUT_RDWR);
    visitor->second.isCut = true;
    m_CutOff.insert(m_Visitors.extract(visitor));
}

void GameServer::CutOffForNewcomer() {
    while (m_Visitors.size() > m_Places) {
        // Each thread answers one request at a time, so only a few are passed over; the newcomer itself is never
        // among them.
        const auto oldest =
            std::ranges::find_if(m_Visitors, [](const auto& visitor) { return !visitor.second.isServed; });
        if (oldest == m_Visitors.end()) return;
        CutOff(oldest);
    }
}

void GameServer::EndService(Visitor& visitor) {
    visitor.isServed = false;
    if (visitor.isCut) return;
    // Its answer may still be on its way out: it goes last, and has the time of a whole request to leave. Its time
    // starts now, after those of all the others, so the closer of late requests still finds them in order.
    auto place = m_Visitors.extract(visitor.turn);
    place.key() = place.mapped().turn = m_NextTurn++;
    place.mapped().since = std::chrono::steady_clock::now();
    m_Visitors.insert(std::move(place));
}

void GameServer::BeginRequest(Visitor& visitor) {
    // The element stays where it is while it changes its key, so the library's pointer to it still holds.
    auto place = m_Visitors.extract(visitor.turn);
    place.key() = place.mapped().turn = m_NextTurn++;
    place.mapped().since = std::chrono::steady_clock::now();
    place.mapped().hasHeaders = false;
    m_Visitors.insert(std::move(place));
    ++m_Changes;
    m_Wakeup.notify_one();
}

void GameServer::CutLateRequests(const std::stop_token& stop) {
    using std::chrono::seconds;
    const auto limit = [](int value) { return value > 0 ? std::optional(seconds(value)) : std::nullopt; };
    const std::optional<seconds> whole = limit(m_Options.requestSeconds);
    // It runs only with one limit or the other, and the time for headers is never longer than that for the whole.
    const seconds headers =
        std::min(limit(m_Options.headerSeconds).value_or(seconds::max()), whole.value_or(seconds::max()));
    std::unique_lock lock(m_OpenMutex);
    while (!stop.stop_requested()) {
        const Moment now = std::chrono::steady_clock::now();
        std::optional<Moment> next;
        const auto waitFor = [&next](Moment due) { next = std::min(next.value_or(due), due); };
        for (auto visitor = m_Visitors.begin(); visitor != m_Visitors.end();) {
            const Visitor& timed = visitor->second;
            // Each in turn has waited no longer than the one before it, and the time for headers is the shorter: none
            // after the first whose headers are still in time can be due.
            if (now < timed.since + headers) {
                waitFor(timed.since + headers);
                break;
            }
            if (timed.hasHeaders && (!whole || now < timed.since + *whole)) {
                if (whole) waitFor(timed.since + *whole);
                ++visitor;
                continue;
            }
            CutOff(visitor++);
        }
        // It sleeps until the first request under way is due, or while none is, until a connection opens or begins
        // a request: an idle server, such as the one in the game, wakes no thread. A request's time only ever starts
        // now, so a later one is never due before the one it sleeps for.
        if (next) {
            m_Wakeup.wait_until(lock, stop, *next, [] { return false; });
        } else {
            m_Wakeup.wait(lock, stop, [&, seen = m_Changes] { return m_Changes != seen; });
        }
    }
}

GameServer::GameServer(ServerOptions options)
    : m_Options(std::move(options)), m_Service(m_Options.dataFolder, m_Options.limits) {
    Start();
}

GameServer::~GameServer() {
    if (m_LateRequests.joinable()) {
        m_LateRequests.request_stop();
        m_LateRequests.join();
    }
    MHD_stop_daemon(m_Daemon);
}

void GameServer::Start() {
    unsigned flags =
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_SUPPRESS_DATE_NO_CLOCK | MHD_USE_ERROR_LOG;
    sockaddr_storage address = ListeningAddress(m_Options.host, m_Options.port);
    // On "::" IPv4 senders are heard too, and counted by their IPv4 address.
    if (address.ss_family == AF_INET6) flags |= MHD_USE_DUAL_STACK;

    const auto number = [](int value) { return static_cast<intptr_t>(std::max(value, 0)); };
    // The library holds them all, and those beyond the places only until the places are theirs or they are closed.
    const int openable = OpenableConnections();
    const int places = std::max(1, openable - openable / SPARE_SHARE);
    m_Places = static_cast<std::size_t>(m_Options.connections > 0 ? std::min(m_Options.connections, places) : places);
    std::vector<MHD_OptionItem> settings{
        // First, so that it hears what the others say.
        {MHD_OPTION_EXTERNAL_LOGGER, reinterpret_cast<intptr_t>(&KeepMessage), this},
        {MHD_OPTION_SOCK_ADDR, 0, &address},
        {MHD_OPTION_CONNECTION_LIMIT, number(openable), nullptr},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&Exchange::NoteConnection), this},
        {MHD_OPTION_CONNECTION_TIMEOUT, number(m_Options.idleSeconds), nullptr},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Exchange::End), this},
    };
    if (m_Options.threads > 1) {
        settings.push_back({MHD_OPTION_THREAD_POOL_SIZE, number(m_Options.threads), nullptr});
    }
    if (!m_Options.certificate.empty()) {
        flags |= MHD_USE_TLS;
        const auto certificate = Files::Read(m_Options.certificate);
        const auto key = Files::Read(m_Options.key);
        if (!certificate || !key) {
            throw std::runtime_error(
                fmt::format("Cannot use {} with the key {}: unreadable", m_Options.certificate, m_Options.key));
        }
        m_CertificateText = *certificate;
        m_KeyText = *key;
        settings.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, m_CertificateText.data()});
        settings.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, m_KeyText.data()});
    }
    settings.push_back({MHD_OPTION_END, 0, nullptr});

    m_IsStarting = true;
    m_Daemon = MHD_start_daemon(flags, static_cast<std::uint16_t>(m_Options.port), nullptr, nullptr, &Exchange::Take,
                                this, MHD_OPTION_ARRAY, settings.data(), MHD_OPTION_END);
    m_IsStarting = false;
    if (!m_Daemon) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}{}{}", m_Options.host, m_Options.port,
                                             m_Options.certificate.empty() ? "" : " with " + m_Options.certificate,
                                             m_StartMessages.empty() ? "" : ": " + m_StartMessages));
    }
    if (m_Options.port == 0) m_Options.port = MHD_get_daemon_info(m_Daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
    if (m_Options.requestSeconds > 0 || m_Options.headerSeconds > 0) {
        m_LateRequests = std::jthread([this](const std::stop_token& stop) { CutLateRequests(stop); });
    }
}

std::string GameServer::Address() const {
    const bool isIpv6 = m_Options.host.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}", m_Options.certificate.empty() ? "http" : "https",
                       isIpv6 ? "[" + m_Options.host + "]" : m_Options.host, m_Options.port);
}

}  // namespace qv
