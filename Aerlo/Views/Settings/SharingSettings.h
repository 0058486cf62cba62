#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

class FanModel;

// The Diagnose page's sharing section and its shared-data sheet over the model's usage sharing: the two
// choices, when the reports last went out, the reports as they would be sent now, and "Upload Now".
class SharingSettings final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Settings presenter over the app model")

    Q_PROPERTY(bool sharesAnalytics READ sharesAnalytics WRITE setSharesAnalytics NOTIFY choicesChanged)
    Q_PROPERTY(bool sharesImprovementData READ sharesImprovementData WRITE setSharesImprovementData
                   NOTIFY choicesChanged)
    Q_PROPERTY(QString lastSentText READ lastSentText NOTIFY lastSentChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY sendingChanged)
    Q_PROPERTY(bool canUpload READ canUpload NOTIFY uploadableChanged)
    // Whether a report server is set; without one "Upload Now" is not offered.
    Q_PROPERTY(bool hasReportServer READ hasReportServer CONSTANT)
    Q_PROPERTY(QString preview READ preview NOTIFY previewChanged)
    // "", "sent" or "failed": how the last "Upload Now" of the open sheet ended.
    Q_PROPERTY(QString result READ result NOTIFY resultChanged)

public:
    explicit SharingSettings(FanModel& model, QObject* parent = nullptr);

    bool sharesAnalytics() const;
    void setSharesAnalytics(bool on);
    bool sharesImprovementData() const;
    void setSharesImprovementData(bool on);
    QString lastSentText() const;
    bool isSending() const;
    bool canUpload() const;
    bool hasReportServer() const;
    QString preview() const { return preview_; }
    QString result() const { return result_; }

    // The sheet opens: the reports as they stand now, and no result yet.
    Q_INVOKABLE void openSheet();
    Q_INVOKABLE void uploadNow();

    Q_SIGNAL void choicesChanged();
    Q_SIGNAL void lastSentChanged();
    Q_SIGNAL void sendingChanged();
    Q_SIGNAL void uploadableChanged();
    Q_SIGNAL void previewChanged();
    Q_SIGNAL void resultChanged();

private:
    void setResult(const QString& result);

    FanModel& model_;
    QString preview_;
    QString result_;
};

} // namespace aerlo
