#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace aerlo {

// How much a GET may take: the whole exchange ends within `timeoutSeconds`, and a body longer than `maxBytes`
// is refused before it is all read, so a server that trickles or floods never holds or fills the app.
struct HttpLimits {
    double timeoutSeconds = 15;
    std::size_t maxBytes = 1 << 20;
};

struct HttpFetchResult {
    enum class Outcome {
        response, // the server answered: `status` and `body` hold its answer
        failed,   // no answer: no connection, a TLS or host error, a refused address
        timedOut,
        tooLarge,
    };
    Outcome outcome = Outcome::failed;
    int status = 0;
    std::string body;
    // What went wrong, for logs; never shown as rich text.
    std::string error;
};

// GET over the network. Addresses are https, or http to a loopback host (local test servers); anything else
// fails without a request, and a redirect is followed only when isAllowedRedirect holds. `done` runs once, on the thread that called `get`, when the exchange ends.
class HttpFetcher {
public:
    virtual ~HttpFetcher() = default;
    virtual void get(const std::string& url, HttpLimits limits, std::function<void(HttpFetchResult)> done) = 0;
};

// Whether the fetchers may ask `url`: https with a host, or http to 127.0.0.1, ::1 or localhost.
bool isFetchableAddress(const std::string& url);
// Whether a fetch that began at `start` may follow a redirect to `target`: the target is fetchable too, on the
// same kind of host (this machine or not), and no less secure (https stays https).
bool isAllowedRedirect(const std::string& start, const std::string& target);

} // namespace aerlo
