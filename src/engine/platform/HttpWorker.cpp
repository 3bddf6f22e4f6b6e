/*
 * Runs web requests on one background thread through libcurl's multi interface. `Start` queues a
 * request under a new ticket and wakes the thread; `Run` turns it into a `Transfer`, lets libcurl
 * move the bytes, and files the answer under its ticket until `TakeFinished` collects it. The
 * mutex guards the queue, the finished answers and the ending flag, while the transfers belong to
 * `Run` alone. Other threads may call `curl_multi_wakeup` on the multi handle while the loop runs.
 */
#include "engine/platform/HttpWorker.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <utility>

namespace qv {
namespace {

constexpr int IDLE_WAIT_MILLISECONDS = 1000;

/// One request under way.
class Transfer {
public:
    Transfer(CURLM* multi, HttpWorker::Ticket ticket, HttpRequest request)
        : m_Multi(multi), m_Easy(curl_easy_init()), m_Ticket(ticket), m_Request(std::move(request)) {
        curl_easy_setopt(m_Easy, CURLOPT_URL, m_Request.url.c_str());
        curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps libcurl from using signals for its time-outs, which would not suit a program with
        // several threads.
        curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_FORBID_REUSE, 1L);
        // libcurl counts in milliseconds, so 1.5 becomes 1500, and 0 sets no limit.
        curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT_MS, static_cast<long>(m_Request.timeout * 1000));
        curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
        // "*" matches every host, so a proxy from the environment is left out. To a proxy, a
        // loopback address would mean the proxy's own machine.
        if (IsLoopbackAddress(m_Request.url)) curl_easy_setopt(m_Easy, CURLOPT_NOPROXY, "*");
        if (!m_Request.trustedCertificate.empty()) {
            curl_easy_setopt(m_Easy, CURLOPT_CAINFO, m_Request.trustedCertificate.c_str());
        }
        if (m_Request.method == HttpRequest::Method::POST) {
            // With an explicit size the body may contain zero bytes; libcurl would otherwise
            // measure it as a C string.
            curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size()));
            // libcurl keeps this pointer and copies nothing, so the body has to live in
            // `m_Request` until the transfer ends.
            curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDS, m_Request.body.data());
        }
        // An empty value drops a header that libcurl would add, and with it a round trip before a large body.
        m_Headers = curl_slist_append(m_Headers, "Expect:");
        for (const auto& [name, value] : m_Request.headers) {
            // The list copies the string, so the temporary may go at once.
            m_Headers = curl_slist_append(m_Headers, fmt::format("{}: {}", name, value).c_str());
        }
        curl_easy_setopt(m_Easy, CURLOPT_HTTPHEADER, m_Headers);
        curl_multi_add_handle(m_Multi, m_Easy);
    }

    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up, and the header list is
        // freed last because the handle points to it.
        curl_multi_remove_handle(m_Multi, m_Easy);
        curl_easy_cleanup(m_Easy);
        curl_slist_free_all(m_Headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Uses(const CURL* easy) const { return easy == m_Easy; }
    HttpWorker::Ticket Ticket() const { return m_Ticket; }

    HttpResponse Finish(CURLcode result) {
        HttpResponse response;
        if (result != CURLE_OK) {
            // A write error arises when `Receive` turns bytes away, which it does only over the
            // limit.
            response.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result);
            return response;
        }
        long status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.body = std::move(m_Answer);
        if (!response.IsSuccess()) response.error = fmt::format("HTTP status {}", status);
        // Each call continues from the header before it, and -1 selects the last request of the
        // transfer. A repeated header gets an entry for each time it occurs.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_Easy, CURLH_HEADER, -1, header));) {
            std::string name = header->name;
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            response.headers.emplace_back(std::move(name), header->value);
        }
        return response;
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning fewer bytes than were offered makes libcurl end the transfer. With a limit of
        // 10 and 8 bytes stored, a piece of 2 still fits, and a piece of 3 ends it.
        if (transfer.m_Answer.size() + count > transfer.m_Request.maxAnswerBytes) return 0;
        transfer.m_Answer.append(bytes, count);
        return count;
    }

    CURLM* m_Multi;
    CURL* m_Easy;
    curl_slist* m_Headers = nullptr;
    HttpWorker::Ticket m_Ticket;
    HttpRequest m_Request;
    std::string m_Answer;
};

}  // namespace

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi = curl_multi_init();
    // Started last, because `Run` uses the multi handle straight away.
    m_Thread = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(m_Mutex);
        m_IsEnding = true;
    }
    // Cuts the poll short, so that the thread sees the flag without waiting out its idle time.
    curl_multi_wakeup(m_Multi);
    // Unfinished transfers are dropped without an answer when `Run` returns. They detach from the
    // multi handle as they go, so it is cleaned up only after the join.
    m_Thread.join();
    curl_multi_cleanup(m_Multi);
    curl_global_cleanup();
}

HttpWorker::Ticket HttpWorker::Start(HttpRequest request) {
    {
        const std::lock_guard lock(m_Mutex);
        m_Waiting.emplace(++m_LastTicket, std::move(request));
    }
    curl_multi_wakeup(m_Multi);
    return m_LastTicket;
}

std::map<HttpWorker::Ticket, HttpResponse> HttpWorker::TakeFinished() {
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Finished, {});
}

void HttpWorker::WaitFor(Ticket ticket, std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(m_Mutex);
    // The condition is tested before any waiting, so an answer already filed returns at once. It
    // stays filed for `TakeFinished`.
    m_HasFinished.wait_until(lock, deadline, [&] { return m_Finished.contains(ticket); });
}

void HttpWorker::Run() {
    // libcurl holds the address of each transfer, and a list never moves its elements.
    std::list<Transfer> transfers;
    while (true) {
        std::unique_lock lock(m_Mutex);
        if (m_IsEnding) return;
        // Empties the queue under the lock, so that setting up the transfers does not hold up
        // `Start`.
        auto waiting = std::exchange(m_Waiting, {});
        lock.unlock();
        for (auto& [ticket, request] : waiting) transfers.emplace_back(m_Multi, ticket, std::move(request));

        int remaining = 0;
        curl_multi_perform(m_Multi, &remaining);
        while (const CURLMsg* done = curl_multi_info_read(m_Multi, &remaining)) {
            const auto transfer = std::find_if(transfers.begin(), transfers.end(),
                                               [done](const Transfer& each) { return each.Uses(done->easy_handle); });
            HttpResponse response = transfer->Finish(done->data.result);
            lock.lock();
            m_Finished.emplace(transfer->Ticket(), std::move(response));
            lock.unlock();
            m_HasFinished.notify_all();
            // Last, because erasing the transfer removes its handle, after which `done` is no
            // longer valid.
            transfers.erase(transfer);
        }
        // Sleeps until a socket is ready, a libcurl timer is due, a wakeup comes or the idle time
        // is over. A wakeup sent before the poll begins still ends it, so a request queued since
        // the exchange above is not left waiting.
        curl_multi_poll(m_Multi, nullptr, 0, IDLE_WAIT_MILLISECONDS, nullptr);
    }
}

}  // namespace qv
