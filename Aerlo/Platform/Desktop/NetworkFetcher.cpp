#include "Platform/Desktop/NetworkFetcher.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace aerlo {

NetworkFetcher::NetworkFetcher(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

void NetworkFetcher::get(const std::string& url, HttpLimits limits, std::function<void(HttpFetchResult)> done) {
    if (!isFetchableAddress(url)) {
        HttpFetchResult refused;
        refused.error = "not an https or loopback address";
        // Always later, as every other answer, so callers never see `done` run inside `get`.
        QTimer::singleShot(0, this, [done = std::move(done), refused] { done(refused); });
        return;
    }
    QNetworkRequest request{QUrl(QString::fromStdString(url))};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply* reply = network_->get(request);

    struct Exchange {
        std::function<void(HttpFetchResult)> done;
        std::string body;
        std::size_t maxBytes;
        bool finished = false;
    };
    auto exchange = std::make_shared<Exchange>(Exchange{std::move(done), {}, limits.maxBytes});
    const auto finish = [exchange, reply](HttpFetchResult result) {
        if (exchange->finished) return;
        exchange->finished = true;
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
        exchange->done(std::move(result));
    };
    const auto failWith = [finish](HttpFetchResult::Outcome outcome, std::string error) {
        HttpFetchResult result;
        result.outcome = outcome;
        result.error = std::move(error);
        finish(std::move(result));
    };

    // The whole exchange, not only the silence between bytes, is bounded.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this,
            [failWith] { failWith(HttpFetchResult::Outcome::timedOut, "the server took too long"); });
    deadline->start(int(limits.timeoutSeconds * 1000));

    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, exchange, failWith] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toULongLong() > exchange->maxBytes)
            failWith(HttpFetchResult::Outcome::tooLarge, "the answer is too large");
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply, exchange, failWith] {
        const QByteArray chunk = reply->readAll();
        if (exchange->body.size() + std::size_t(chunk.size()) > exchange->maxBytes) {
            failWith(HttpFetchResult::Outcome::tooLarge, "the answer is too large");
            return;
        }
        exchange->body.append(chunk.constData(), std::size_t(chunk.size()));
    });
    connect(reply, &QNetworkReply::finished, this, [reply, exchange, finish, failWith] {
        if (exchange->finished) return;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // An HTTP error status is still the server's answer; only a missing answer fails.
        if (!status.isValid()) {
            failWith(HttpFetchResult::Outcome::failed, reply->errorString().toStdString());
            return;
        }
        const QByteArray rest = reply->readAll();
        if (exchange->body.size() + std::size_t(rest.size()) > exchange->maxBytes) {
            failWith(HttpFetchResult::Outcome::tooLarge, "the answer is too large");
            return;
        }
        exchange->body.append(rest.constData(), std::size_t(rest.size()));
        HttpFetchResult result;
        result.outcome = HttpFetchResult::Outcome::response;
        result.status = status.toInt();
        result.body = std::move(exchange->body);
        finish(std::move(result));
    });
}

} // namespace aerlo
