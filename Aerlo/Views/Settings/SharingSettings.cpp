#include "Views/Settings/SharingSettings.h"

#include "Formatting/Formatting.h"
#include "Model/FanModel.h"
#include "Sharing/UploadRules.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QPointer>

namespace aerlo {
namespace {

QString translated(const char* text) { return QCoreApplication::translate("Sharing", text); }

} // namespace

SharingSettings::SharingSettings(FanModel& model, QObject* parent) : QObject(parent), model_(model) {
    auto& sharing = model_.sharing();
    connect(&sharing, &UsageSharing::sharesAnalyticsChanged, this, &SharingSettings::choicesChanged);
    connect(&sharing, &UsageSharing::sharesImprovementDataChanged, this, &SharingSettings::choicesChanged);
    connect(&sharing, &UsageSharing::lastSentChanged, this, &SharingSettings::lastSentChanged);
    connect(&sharing, &UsageSharing::isSendingChanged, this, &SharingSettings::sendingChanged);
    connect(&sharing, &UsageSharing::isSendingChanged, this, &SharingSettings::uploadableChanged);
    connect(&model_, &FanModel::sensorsChanged, this, &SharingSettings::uploadableChanged);
}

bool SharingSettings::sharesAnalytics() const { return model_.sharing().sharesAnalytics(); }
void SharingSettings::setSharesAnalytics(bool on) { model_.sharing().setSharesAnalytics(on); }
bool SharingSettings::sharesImprovementData() const { return model_.sharing().sharesImprovementData(); }
void SharingSettings::setSharesImprovementData(bool on) { model_.sharing().setSharesImprovementData(on); }

QString SharingSettings::lastSentText() const {
    const auto& sent = model_.sharing().lastSent();
    if (!sent) return translated(QT_TRANSLATE_NOOP("Sharing", "Nothing has been sent yet."));
    return translated(QT_TRANSLATE_NOOP("Sharing", "Last sent %1.")).arg(QString::fromStdString(formatAbbreviatedDateTime(*sent)));
}

bool SharingSettings::isSending() const { return model_.sharing().isSending(); }
bool SharingSettings::canUpload() const {
    return hasReportServer() && !isSending() && model_.sensors().has_value();
}
// The address the model's sharing was given, read from the same place.
bool SharingSettings::hasReportServer() const { return reportEndpoint::configured(model_.defaults()).has_value(); }

void SharingSettings::openSheet() {
    setResult({});
    preview_ = QString::fromStdString(model_.sharing().previewReports(model_));
    Q_EMIT previewChanged();
}

void SharingSettings::uploadNow() {
    setResult({});
    QCoro::connect(model_.sharing().sendNow(model_), this,
                   [self = QPointer(this)](bool sent) {
                       if (self) self->setResult(sent ? QStringLiteral("sent") : QStringLiteral("failed"));
                   });
}

void SharingSettings::setResult(const QString& result) {
    if (result_ == result) return;
    result_ = result;
    Q_EMIT resultChanged();
}

} // namespace aerlo
