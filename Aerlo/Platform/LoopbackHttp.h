#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

namespace aerlo {

// A plain "http://host[:port][/path]" address.
struct HttpUrl {
    std::string host;
    int port = 80;
    std::string path = "/";

    // None for anything but a well-formed http address: https, user information, queries and fragments are
    // refused.
    static std::optional<HttpUrl> parse(std::string_view text);
};

struct HttpResponse {
    int status = 0;
    std::string body;
};

struct HttpError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The caller asked the exchange to stop.
struct HttpStopped : HttpError {
    HttpStopped() : HttpError("stopped") {}
};

// One HTTP/1.1 POST to a server on this machine. The host must resolve to a loopback address, so what the
// caller sends never leaves the machine. The whole exchange ends within `timeoutSeconds` on the monotonic
// clock, and a response of more than `maxResponseBytes` is refused. A stop requested on `stop` (from any thread)
// closes the connection at once and throws HttpStopped. Throws HttpError with a short reason.
HttpResponse postToLoopback(const HttpUrl& url, const std::string& contentType, const std::string& body,
                            double timeoutSeconds, std::size_t maxResponseBytes, std::stop_token stop = {});

} // namespace aerlo
