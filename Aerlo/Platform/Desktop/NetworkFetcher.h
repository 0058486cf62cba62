#pragma once

#include "Platform/HttpFetch.h"

#include <QObject>

class QNetworkAccessManager;

namespace aerlo {

// HttpFetcher over Qt Network, on the thread that owns it (the main thread in the app): always asks the
// server (no cache), follows at most five redirects and only those isAllowedRedirect lets through, ends each
// exchange by its deadline or at the first byte beyond its limit, and starts none once the app is quitting.
class NetworkFetcher final : public QObject, public HttpFetcher {
    Q_OBJECT
public:
    explicit NetworkFetcher(QObject* parent = nullptr);

    void get(const std::string& url, HttpLimits limits, std::function<void(HttpFetchResult)> done) override;

private:
    // One request of an exchange: the address it began at, the one asked now, when the whole exchange ends
    // (uptime s), the body cap and the redirects followed so far.
    struct Hop {
        std::string start;
        std::string url;
        double deadline;
        std::size_t maxBytes;
        int redirects;
    };
    void fetch(Hop hop, std::function<void(HttpFetchResult)> done);

    QNetworkAccessManager* network_;
};

} // namespace aerlo
