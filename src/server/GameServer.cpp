#include "server/GameServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "engine/platform/Clock.h"
#include "server/HttpStatus.h"

namespace qv {
namespace {

constexpr const char* ENDPOINT = "/api1/ozt/pack";
constexpr std::size_t MAX_REQUEST_BYTES = 4 << 20;
constexpr std::string_view BEARER = "Bearer ";

std::unique_ptr<httplib::Server> MakeHttpServer(const ServerOptions& options) {
    if (options.certificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.key.c_str());
    if (!server->is_valid()) {
        throw std::runtime_error(fmt::format("Cannot use {} with the key {}", options.certificate, options.key));
    }
    return server;
}

GameService::Answer AnswerPost(GameService& service, const httplib::Request& request,
                               const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return {HttpStatus::UNSUPPORTED_TYPE, "the body must be MessagePack"};

    // The library's own limit covers neither a chunked body nor a compressed one.
    std::string body;
    bool isTooLarge = request.get_header_value<std::uint64_t>("Content-Length") > MAX_REQUEST_BYTES;
    const bool isWhole = read([&](const char* bytes, std::size_t count) {
        isTooLarge |= body.size() + count > MAX_REQUEST_BYTES;
        if (!isTooLarge) body.append(bytes, count);
        return !isTooLarge;
    });
    if (isTooLarge) return {HttpStatus::TOO_LARGE, "the request is too large"};
    if (!isWhole) return {HttpStatus::BAD_REQUEST, "the body is incomplete"};

    const std::string authorization = request.get_header_value("Authorization");
    return service.Handle(body, authorization.starts_with(BEARER) ? authorization.substr(BEARER.size()) : "");
}

}  // namespace

GameServer::GameServer(ServerOptions options)
    : m_Options(std::move(options)), m_Service(m_Options.dataFolder), m_Http(MakeHttpServer(m_Options)) {
    m_Http->new_task_queue = [this] { return new httplib::ThreadPool(m_Options.threads); };
    // An idle connection would hold a thread, and a game asks only every few seconds.
    m_Http->set_keep_alive_max_count(1);
    m_Http->set_tcp_nodelay(true);
    m_Http->set_payload_max_length(MAX_REQUEST_BYTES);
    // The default would let a second server share the port, and the players be split between two databases.
    m_Http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    AddRoutes();

    const int asked = m_Options.port;
    if (asked == 0) m_Options.port = m_Http->bind_to_any_port(m_Options.host);
    if (asked == 0 ? m_Options.port < 0 : !m_Http->bind_to_port(m_Options.host, asked)) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", m_Options.host, asked));
    }
    m_Listener = std::thread([this] {
        m_Http->listen_after_bind();
        m_HasStopped = true;
    });
    // A server that is not yet running ignores being stopped.
    while (!m_Http->is_running() && !m_HasStopped) std::this_thread::yield();
}

GameServer::~GameServer() {
    m_Http->stop();
    m_Listener.join();
}

std::string GameServer::Address() const {
    const bool isIpv6 = m_Options.host.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}", m_Options.certificate.empty() ? "http" : "https",
                       isIpv6 ? "[" + m_Options.host + "]" : m_Options.host, m_Options.port);
}

void GameServer::AddRoutes() {
    m_Http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST" && request.path == ENDPOINT) return httplib::Server::HandlerResponse::Unhandled;
        response.status = request.method == "GET" && request.path == "/" ? HttpStatus::OK : HttpStatus::NOT_FOUND;
        return httplib::Server::HandlerResponse::Handled;
    });
    m_Http->Post(ENDPOINT, [this](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) {
        const GameService::Answer answer = AnswerPost(m_Service, request, read);
        response.status = answer.status;
        response.set_content(answer.body, answer.status == HttpStatus::OK ? "application/msgpack" : "text/plain");
    });
    m_Http->set_post_routing_handler([this](const httplib::Request&, httplib::Response& response) {
        response.set_header("Date", (m_Options.utcNow ? m_Options.utcNow() : Clock().UtcNow()).ToHttpString());
    });
}

}  // namespace qv
