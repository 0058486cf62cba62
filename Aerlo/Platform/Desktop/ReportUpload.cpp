/*
 * Sends one JSON body as a hand-built HTTP/1.1 POST over a socket and judges the answer by its
 * status line. A nested event loop drives the exchange: the connected or encrypted signal writes
 * the request, arriving bytes gather until a complete head can be read, and a repeating timer
 * watches the deadline. Success, failure and timeout end through one shared closure, which keeps
 * the first outcome and stops the loop.
 */
#include "Platform/Desktop/ReportUpload.h"

#include "Platform/Clock.h"
#include "Platform/HttpFetch.h"

#include <QEventLoop>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

namespace aerlo {

namespace {

constexpr int lookIntervalMs = 100; // how often a running exchange looks at its deadline and at a quit

QByteArray requestFor(const QUrl& url, const std::string& body) {
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    // QUrl gives an IPv6 host without brackets, but the Host header needs them: ::1 with port 8080
    // becomes [::1]:8080.
    if (host.contains(':')) host = '[' + host + ']';
    if (url.port() != -1) host += ':' + QByteArray::number(url.port());
    QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty()) target = "/";
    if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toUtf8();
    return "POST " + target + " HTTP/1.1\r\nHost: " + host +
           "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(qsizetype(body.size())) +
           "\r\nConnection: close\r\n\r\n" + QByteArray::fromStdString(body);
}

enum class Head { incomplete, interim, final, malformed };

// Reads the status of a complete head at the start of `received` ("HTTP/1.1 200 OK\r\n…\r\n\r\n"); an interim
// (1xx) head is taken out of `received`, since the final answer follows it.
Head readHead(QByteArray& received, int& status) {
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0) return Head::incomplete;
    const QByteArray line = received.left(received.indexOf("\r\n"));
    const QList<QByteArray> parts = line.split(' ');
    bool isNumber = false;
    status = parts.size() >= 2 ? parts[1].toInt(&isNumber) : 0;
    // "HTTP/1.1 204 No Content" splits so that the second part is 204; a code like 20 or 0200 is
    // malformed, since its text is not three characters long.
    if (!line.startsWith("HTTP/1.") || !isNumber || parts[1].size() != 3) return Head::malformed;
    if (status >= 100 && status < 200) {
        received.remove(0, end + 4);
        return Head::interim;
    }
    return Head::final;
}

} // namespace

bool postJsonReport(const std::string& url, const std::string& body, ReportUploadLimits limits) {
    if (!isFetchableAddress(url) || waitAllowance(1.0) <= 0) return false;
    const QUrl address(QString::fromStdString(url));
    const bool secure = address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const QByteArray request = requestFor(address, body);
    const double deadline = uptime() + limits.timeoutSeconds;

    QSslSocket socket;
    QEventLoop loop;
    socket.setReadBufferSize(qint64(limits.maxHeadBytes) + 1);
    bool accepted = false;
    bool done = false;
    QByteArray received;
    const auto finish = [&](bool outcome) {
        if (done) return;
        // Set before abort(), which can emit disconnected and so call this closure again; the
        // second call must not overwrite the outcome.
        done = true;
        accepted = outcome;
        socket.abort();
        loop.quit();
    };

    const auto send = [&] { socket.write(request); };
    // Over TLS, connected comes before the handshake is done, so the request waits for encrypted.
    if (secure) QObject::connect(&socket, &QSslSocket::encrypted, &loop, send);
    else QObject::connect(&socket, &QSslSocket::connected, &loop, send);
    QObject::connect(&socket, &QSslSocket::readyRead, &loop, [&] {
        // Reads up to one byte past the limit: with 16384 allowed and 16000 held, 385 are asked
        // for. That extra byte shows the incomplete case that the head is too long.
        received += socket.read(qint64(limits.maxHeadBytes) - received.size() + 1);
        int status = 0;
        // One read can bring several heads: a 100 is taken out and the 200 behind it is read on
        // the next pass.
        for (;;) {
            switch (readHead(received, status)) {
            case Head::interim: continue;
            case Head::final: return finish(status == 200);
            case Head::malformed: return finish(false);
            case Head::incomplete:
                if (std::size_t(received.size()) > limits.maxHeadBytes) return finish(false);
                return;
            }
        }
    });
    // Closed, refused, a TLS failure: whatever came before a complete head is no answer.
    QObject::connect(&socket, &QSslSocket::disconnected, &loop, [&] { finish(false); });
    QObject::connect(&socket, &QSslSocket::errorOccurred, &loop, [&] { finish(false); });

    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (uptime() >= deadline || waitAllowance(1.0) <= 0) finish(false);
    });
    look.start(lookIntervalMs);

    const quint16 port = quint16(address.port(secure ? 443 : 80));
    if (secure) socket.connectToHostEncrypted(address.host(), port);
    else socket.connectToHost(address.host(), port);
    // A failure during the connect call has already run finish, and quitting a loop that is not
    // running does nothing, so exec() would then never return.
    if (!done) loop.exec();
    return accepted;
}

} // namespace aerlo
