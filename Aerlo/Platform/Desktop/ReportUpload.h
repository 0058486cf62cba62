#pragma once

#include <cstddef>
#include <string>

namespace aerlo {

struct ReportUploadLimits {
    // The whole exchange, however the server trickles its answer.
    double timeoutSeconds = 20;
    // The answer's status line and headers; the body is never read, so nothing larger is held.
    std::size_t maxHeadBytes = 16 * 1024;
};

// One POST of a JSON body over its own connection (https, or http to a loopback host), without cookies, cache
// or redirects; true only for an HTTP answer with the status 200. The request is written once and never sent
// again: a connection closed before the answer is a failure, so a report reaches the server at most once per
// call. The exchange also ends at once when the process is ending (Clock.h's endWaitsBy). It blocks the calling
// thread while its own event loop runs, so it is called off the main thread.
bool postJsonReport(const std::string& url, const std::string& body, ReportUploadLimits limits = {});

} // namespace aerlo
