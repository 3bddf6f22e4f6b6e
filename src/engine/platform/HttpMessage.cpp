#include "engine/platform/HttpMessage.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace qv {

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key == name) return value;
    }
    return {};
}

bool IsLoopbackAddress(const std::string& url) {
    // The library that will connect also reads the address here, so that the two cannot disagree about its host.
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) return false;
    const std::string host = part;
    curl_free(part);

    in_addr numbers{};
    if (inet_pton(AF_INET, host.c_str(), &numbers) == 1) return ntohl(numbers.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace qv
