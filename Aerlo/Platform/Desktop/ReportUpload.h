#pragma once

#include <string>

namespace aerlo {

// One POST of a JSON body through Qt Network, without cookies, cache or redirects; true only for an HTTP
// answer with the status 200. The whole exchange ends within `timeoutSeconds`. It blocks the calling thread
// while its own event loop runs, so it is called off the main thread.
bool postJsonReport(const std::string& url, const std::string& body, double timeoutSeconds = 20);

} // namespace aerlo
