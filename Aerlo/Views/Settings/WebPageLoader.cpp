#include "Views/Settings/WebPageLoader.h"

#include "Views/Settings/WebPage.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextDocument>

namespace aerlo {

WebPageLoader::WebPageLoader(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {
    // Redirects are followed only to http and https, never from https down to http.
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

WebPageLoader::~WebPageLoader() {
    if (reply_) reply_->abort();
}

void WebPageLoader::load(const QString& address) {
    if (reply_) {
        auto* previous = reply_.data();
        reply_.clear();
        previous->abort();
        previous->deleteLater();
    }
    if (address_ != address) {
        address_ = address;
        Q_EMIT addressChanged();
    }
    setText({});
    setProgress(0);
    if (!isWebAddress(address.toStdString())) {
        setMessage(tr(refusedAddressText));
        Q_EMIT loadingChanged();
        return;
    }
    setMessage({});

    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
    request.setTransferTimeout(60000);
    auto* reply = network_->get(request);
    reply_ = reply;
    Q_EMIT loadingChanged();
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (reply == reply_ && total > 0) setProgress(double(received) / double(total));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void WebPageLoader::finish(QNetworkReply* reply) {
    reply->deleteLater();
    if (reply != reply_) return;
    reply_.clear();
    if (const QString final = reply->url().toString(); final != address_) {
        address_ = final;
        Q_EMIT addressChanged();
    }
    if (reply->error() != QNetworkReply::NoError) {
        setMessage(tr("The page couldn't be loaded: %1").arg(failureText(*reply)));
    } else {
        const QString contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        const QString text = plainText(reply->readAll(), contentType);
        if (text.isNull()) setMessage(tr("This page can only be shown in the browser."));
        else setText(text);
    }
    setProgress(1);
    Q_EMIT loadingChanged();
}

// The network's own error texts are the toolkit's, in English: the common failures in the app's words.
QString WebPageLoader::failureText(const QNetworkReply& reply) {
    switch (reply.error()) {
    case QNetworkReply::HostNotFoundError: return tr("The server %1 wasn't found.").arg(reply.url().host());
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError: return tr("The server closed the connection.");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: return tr("The server took too long to answer.");
    case QNetworkReply::SslHandshakeFailedError: return tr("A secure connection to the server couldn't be made.");
    case QNetworkReply::ContentNotFoundError: return tr("The page wasn't found on the server.");
    default: break;
    }
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) return tr("The server answered with error %1.").arg(status);
    return tr("The connection to the server failed.");
}

QString WebPageLoader::plainText(const QByteArray& body, const QString& contentType) {
    const QString type = contentType.section(u';', 0, 0).trimmed().toLower();
    if (type == u"text/plain") return QString::fromUtf8(body);
    if (type != u"text/html" && type != u"application/xhtml+xml") return {};
    // The document only parses: it fetches nothing the page refers to.
    QTextDocument document;
    document.setHtml(QString::fromUtf8(body));
    // Images stand as object-replacement characters in the text; they carry nothing to read.
    return document.toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed();
}

void WebPageLoader::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    Q_EMIT textChanged();
}

void WebPageLoader::setMessage(const QString& message) {
    if (message == message_) return;
    message_ = message;
    Q_EMIT messageChanged();
}

void WebPageLoader::setProgress(double progress) {
    if (progress == progress_) return;
    progress_ = progress;
    Q_EMIT progressChanged();
}

} // namespace aerlo
