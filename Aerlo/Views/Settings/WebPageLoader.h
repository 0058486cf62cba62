#pragma once

#include <QObject>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QNetworkAccessManager;

namespace aerlo {

// The web sheet's page: fetched over http or https and shown as its plain text, since the app embeds no web
// engine and shows no remote text as rich text. Anything but an http or https address is refused with a
// message, before any request. `address` follows redirects, so "Open in Browser" opens where the page ended up.
// Not final: the QML engine derives from it to make it.
class WebPageLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    explicit WebPageLoader(QObject* parent = nullptr);
    ~WebPageLoader() override;

    QString address() const { return address_; }
    QString text() const { return text_; }
    // Why there is no text: the refusal of an address, or the load's failure.
    QString message() const { return message_; }
    bool loading() const { return bool(reply_); }
    double progress() const { return progress_; }

    // Starts loading `address`, dropping a load under way; revalidated with the server, given up after 60 s.
    Q_INVOKABLE void load(const QString& address);

    // The plain text of an HTML page, or a plain-text page as it is.
    static QString plainText(const QByteArray& body, const QString& contentType);
    // Why a finished reply failed, in the app's words ("The server example.org wasn't found.").
    static QString failureText(const QNetworkReply& reply);

    Q_SIGNAL void addressChanged();
    Q_SIGNAL void textChanged();
    Q_SIGNAL void messageChanged();
    Q_SIGNAL void loadingChanged();
    Q_SIGNAL void progressChanged();

private:
    void finish(QNetworkReply* reply);
    void setText(const QString& text);
    void setMessage(const QString& message);
    void setProgress(double progress);

    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
    QString address_;
    QString text_;
    QString message_;
    double progress_ = 0;
};

} // namespace aerlo
