/*
 * Runs an httplib server on a thread of its own, which records each request and answers it while
 * the test thread sets the answer and reads the record. One mutex guards all that both sides
 * touch, and a condition variable parks the answers while the server is held.
 */
#include "support/FakeServer.h"

#include <httplib.h>

namespace qv {

FakeServer::FakeServer() : m_Http(std::make_unique<httplib::Server>()) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(m_Mutex);
        m_Requests.push_back({request.method, request.path, request.get_header_value("Content-Type"),
                              request.get_header_value("Authorization"), request.body});
        // The wait gives up the mutex, so a held request is already on record, and the answer can
        // still be changed: it is read only after the release.
        m_Released.wait(lock, [this] { return !m_IsHeld; });
        response.status = m_Status;
        for (const auto& [name, value] : m_Headers) response.set_header(name, value);
        response.set_content(m_Body, "application/octet-stream");
    };
    m_Http->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    m_Port = m_Http->bind_to_any_port("127.0.0.1");
    // The port is bound before the thread starts, so the address is known once the constructor
    // returns.
    m_Listener = std::thread([this] { m_Http->listen_after_bind(); });
    while (!m_Http->is_running()) std::this_thread::yield();
}

FakeServer::~FakeServer() {
    // A handler still waiting would keep the listener from ending, and the join would never
    // return.
    Hold(false);
    m_Http->stop();
    m_Listener.join();
}

void FakeServer::AnswerWith(std::string body, int status, HttpHeaders headers) {
    const std::lock_guard lock(m_Mutex);
    m_Body = std::move(body);
    m_Status = status;
    m_Headers = std::move(headers);
}

void FakeServer::Hold(bool isHeld) {
    const std::lock_guard lock(m_Mutex);
    m_IsHeld = isHeld;
    m_Released.notify_all();
}

std::vector<FakeServer::Request> FakeServer::Requests(const std::string& method) const {
    const std::lock_guard lock(m_Mutex);
    std::vector<Request> requests = m_Requests;
    std::erase_if(requests, [&method](const Request& request) { return request.method != method; });
    return requests;
}

}  // namespace qv
