#pragma once

#include "Platform/HttpFetch.h"

#include <QObject>

class QNetworkAccessManager;

namespace aerlo {

// HttpFetcher over Qt Network, on the thread that owns it (the main thread in the app): always asks the
// server (no cache), follows redirects only as safe as the start, and ends each exchange by its deadline or at
// the first byte beyond its limit.
class NetworkFetcher final : public QObject, public HttpFetcher {
    Q_OBJECT
public:
    explicit NetworkFetcher(QObject* parent = nullptr);

    void get(const std::string& url, HttpLimits limits, std::function<void(HttpFetchResult)> done) override;

private:
    QNetworkAccessManager* network_;
};

} // namespace aerlo
