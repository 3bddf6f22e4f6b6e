#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/HttpMessage.h"

namespace httplib {
class Server;
}

namespace qv {

/// A web server on loopback that answers whatever a test tells it to, and remembers what it was asked.
class FakeServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string authorization;
        std::string body;
    };

    FakeServer();
    ~FakeServer();

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
    void AnswerWith(std::string body, int status = 200, HttpHeaders headers = {});
    /// While held, requests arrive but get no answer.
    void Hold(bool isHeld);
    std::vector<Request> Requests(const std::string& method) const;

private:
    std::unique_ptr<httplib::Server> m_Http;
    int m_Port = 0;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Released;
    bool m_IsHeld = false;
    std::string m_Body;
    int m_Status = 200;
    HttpHeaders m_Headers;
    std::vector<Request> m_Requests;
    std::thread m_Listener;
};

}  // namespace qv
