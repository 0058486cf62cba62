/*
 * Fetches an address with GET over Qt Network and hands the outcome to a callback once. get()
 * builds the first Hop and fetch() runs it; a redirect ends that hop and calls fetch() again with
 * the same start address, deadline and size cap. Within a hop the closures share one Exchange, and
 * release() lets only the first ending through, be it an answer, an excess of bytes or the
 * deadline. The callback runs from the event loop, not inside get().
 */
#include "Platform/Desktop/NetworkFetcher.h"

#include "Platform/Clock.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace aerlo {

namespace {

constexpr int maxRedirects = 5;

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

HttpFetchResult failure(HttpFetchResult::Outcome outcome, std::string error) {
    HttpFetchResult result;
    result.outcome = outcome;
    result.error = std::move(error);
    return result;
}

} // namespace

NetworkFetcher::NetworkFetcher(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {
    // Redirects are followed here, each hop checked against the first address.
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

void NetworkFetcher::get(const std::string& url, HttpLimits limits, std::function<void(HttpFetchResult)> done) {
    // The timeout becomes a point in time that redirects carry along: 10 s allowed at uptime 100
    // gives 110, so a hop begun at 104 has 6 s left.
    fetch({url, url, uptime() + limits.timeoutSeconds, limits.maxBytes, 0}, std::move(done));
}

void NetworkFetcher::fetch(Hop hop, std::function<void(HttpFetchResult)> done) {
    // A quitting app starts no exchange.
    if (!isFetchableAddress(hop.url) || waitAllowance(1.0) <= 0) {
        // The address is tested again only to choose the message; a bad address is reported as
        // such even while quitting.
        const auto refused = failure(HttpFetchResult::Outcome::failed, isFetchableAddress(hop.url)
                                                                            ? "the app is quitting"
                                                                            : "not an https or loopback address");
        // Always later, as every other answer, so callers never see `done` run inside `get`.
        QTimer::singleShot(0, this, [done = std::move(done), refused] { done(refused); });
        return;
    }
    QNetworkRequest request{QUrl(QString::fromStdString(hop.url))};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply* reply = network_->get(request);

    struct Exchange {
        std::function<void(HttpFetchResult)> done;
        std::string body;
        bool finished = false;
    };
    auto exchange = std::make_shared<Exchange>(Exchange{std::move(done), {}});
    // Ends this hop; `done` runs unless another hop takes the exchange over.
    const auto release = [exchange, reply] {
        if (exchange->finished) return false;
        // Set before abort(), which can emit finished at once; the reply is deleted later because
        // this may run inside one of its own signals.
        exchange->finished = true;
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
        return true;
    };
    const auto finish = [exchange, release](HttpFetchResult result) {
        if (release()) exchange->done(std::move(result));
    };
    const auto failWith = [finish](HttpFetchResult::Outcome outcome, std::string error) {
        finish(failure(outcome, std::move(error)));
    };

    // The whole exchange, redirects included, not only the silence between bytes, is bounded.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this,
            [failWith] { failWith(HttpFetchResult::Outcome::timedOut, "the server took too long"); });
    // A deadline already past gives 0, which fires on the next pass of the event loop; 2.5 s left
    // gives 2500 ms.
    deadline->start(std::max(0, int((hop.deadline - uptime()) * 1000)));

    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, hop, failWith] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Ends a hop early on its declared length. The header may be absent, so the bytes are
        // counted as well.
        if (length.isValid() && length.toULongLong() > hop.maxBytes)
            failWith(HttpFetchResult::Outcome::tooLarge, "the answer is too large");
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply, hop, exchange, failWith] {
        const QByteArray chunk = reply->readAll();
        // Checked before appending, so the body never grows past the cap: with 1000 allowed and
        // 900 held, 100 more fit and 101 end the hop.
        if (exchange->body.size() + std::size_t(chunk.size()) > hop.maxBytes) {
            failWith(HttpFetchResult::Outcome::tooLarge, "the answer is too large");
            return;
        }
        exchange->body.append(chunk.constData(), std::size_t(chunk.size()));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, hop, exchange, release, finish, failWith] {
        if (exchange->finished) return;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // An HTTP error status is still the server's answer; only a missing answer fails.
        if (!status.isValid()) {
            failWith(HttpFetchResult::Outcome::failed, reply->errorString().toStdString());
            return;
        }
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (isRedirect(status.toInt()) && location.isValid()) {
            // Every hop passes the rule the first address passed, so nothing leaves this machine or drops to
            // plain http; a circle ends after a few hops.
            const std::string target = reply->url().resolved(location).toString(QUrl::FullyEncoded).toStdString();
            // The count is of redirects already followed, so 0 to 4 may go on and a sixth redirect
            // fails.
            if (hop.redirects >= maxRedirects) {
                failWith(HttpFetchResult::Outcome::failed, "too many redirects");
            } else if (!isAllowedRedirect(hop.start, target)) {
                failWith(HttpFetchResult::Outcome::failed, "redirected to an address that isn't allowed");
            } else if (release()) {
                // release() has ended this reply without calling done, so the callback can move to
                // the next hop, which starts with an empty body.
                fetch({hop.start, target, hop.deadline, hop.maxBytes, hop.redirects + 1}, std::move(exchange->done));
            }
            return;
        }
        // Bytes that arrived after the last readyRead are still in the reply and count against the
        // same cap.
        const QByteArray rest = reply->readAll();
        if (exchange->body.size() + std::size_t(rest.size()) > hop.maxBytes) {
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
