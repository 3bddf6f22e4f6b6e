#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// One web request. Certificates are always verified and redirections never followed.
struct HttpRequest {
    enum class Method { GET, POST };

    std::string url;
    Method method = Method::GET;
    HttpHeaders headers = {};
    std::string body = {};
    /// In real seconds; 0 waits for ever.
    double timeout = 0;
    /// A longer answer counts as a network error.
    std::size_t maxAnswerBytes = 8 << 20;
    /// A PEM file to trust instead of the system's authorities.
    std::string trustedCertificate = {};
};

/// The answer to a web request, or why there is none.
struct HttpResponse {
    /// 0 when no answer arrived.
    int status = 0;
    /// Their names are in lower case.
    HttpHeaders headers;
    std::string body;
    /// Says what went wrong, for a network error and for an error status alike.
    std::string error;

    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 300; }
    bool IsSuccess() const { return !IsNetworkError() && !IsHttpError(); }
    /// By its name in lower case; empty when absent.
    std::string Header(std::string_view name) const;
};

/// True when the address's host is this machine: "localhost", or an address of the loopback interface.
bool IsLoopbackAddress(const std::string& url);

}  // namespace qv
