#pragma once

#include "AdaptiveCooling/PlusEvidence.h"
#include "Views/Insights/LearningSignature.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace aerlo {

class FanModel;
class LanguageModel;

// What the learning insights page and its sheets show of the model: the chosen tab (stored under
// "learningInsightsTab"), the Overview's summary and narration, the Thermal, Workloads and Performance tabs, the
// learning data and the cooling preference. Every value is derived from the model when asked; `changed` fires
// whenever a field the pages read may have moved.
class InsightsPresenter final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Settings presenter over the app model")

    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(QVariantList capabilities READ capabilities NOTIFY changed)
    Q_PROPERTY(QString summaryTitle READ summaryTitle NOTIFY changed)
    Q_PROPERTY(QString summarySentence READ summarySentence NOTIFY changed)
    Q_PROPERTY(bool narrated READ narrated NOTIFY changed)
    Q_PROPERTY(bool redacted READ redacted NOTIFY changed)
    Q_PROPERTY(QString summaryCredit READ summaryCredit NOTIFY changed)
    Q_PROPERTY(QVariantMap verified READ verified NOTIFY changed)
    Q_PROPERTY(QVariantMap thermal READ thermal NOTIFY changed)
    Q_PROPERTY(QVariantMap workloads READ workloads NOTIFY changed)
    Q_PROPERTY(QVariantMap performance READ performance NOTIFY changed)
    Q_PROPERTY(bool canResetThermal READ canResetThermal NOTIFY changed)
    Q_PROPERTY(bool canResetUsage READ canResetUsage NOTIFY changed)
    Q_PROPERTY(int preference READ preference WRITE setPreference NOTIFY changed)
    // Counts the changes of the learning signature, which the page's content settles in with.
    Q_PROPERTY(int signatureChanges READ signatureChanges NOTIFY signatureChanged)

public:
    // `languageModel`: the model that narrates; the system's (as the app configures it) when none.
    explicit InsightsPresenter(FanModel& model, std::shared_ptr<LanguageModel> languageModel = {},
                               QObject* parent = nullptr);
    ~InsightsPresenter() override;

    QString tab() const;
    void setTab(const QString& tab);
    QStringList tabTitles() const;

    QVariantList capabilities() const;
    // The narration's, else the fallback's.
    QString summaryTitle() const;
    QString summarySentence() const;
    bool narrated() const { return narration_.has_value(); }
    // Drawn as a placeholder while the model that can write is still writing.
    bool redacted() const;
    // "Summary by <the model that answered>"; empty without a narration.
    QString summaryCredit() const;
    // {title, detail}; empty without a verified result.
    QVariantMap verified() const;
    QVariantMap thermal() const;
    QVariantMap workloads() const;
    QVariantMap performance() const;
    // The Performance tab's sentence under the alternated periods: the share of the assisted time a correction
    // was in force.
    static QString exposureText(const PlusEvidence& evidence);
    // The Estimates block's detail and sentence; none without a replay of at least one moment.
    static std::optional<std::pair<QString, QString>> estimateTexts(const PlusEvidence& evidence);
    bool canResetThermal() const;
    bool canResetUsage() const;
    // Index into quieter, balanced, precise; a choice is stored at once, also when it is the current one.
    int preference() const;
    void setPreference(int index);

    // The Overview's task: asks the narrator (answered from its cache for unchanged findings); a hung model
    // ends in the fallback when its deadline passes.
    Q_INVOKABLE void narrate();
    Q_INVOKABLE void resetThermalLearning();
    Q_INVOKABLE void resetUsageLearning();

    // A page that shows the signature's effect says when it is shown and when no longer; the signature is
    // worked out only while one is.
    Q_INVOKABLE void watchSignature(bool watching);
    int signatureChanges() const { return signatureChanges_; }

    Q_SIGNAL void changed();
    Q_SIGNAL void tabChanged();
    Q_SIGNAL void signatureChanged();

private:
    struct Narration {
        QString title;
        QString sentence;
        QString madeBy;
    };
    void finishNarration(const std::string& findings, std::optional<Narration> narration);

    FanModel& model_;
    std::shared_ptr<LanguageModel> languageModel_;
    std::optional<Narration> narration_;
    bool narrating_ = false;
    int narrationRun_ = 0;
    LoadSignature signature_;
    int signatureChanges_ = 0;
    int signatureWatchers_ = 0;
};

} // namespace aerlo
