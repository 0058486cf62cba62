#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

class FanModel;

// What the Thermal Benchmark sheet shows of the model: the running benchmark's progress and status line, why
// the last one ended early, whether a start is possible, the kinds with their estimates, and the stored
// verdict's criteria and footer. Every value is read from the model when asked; `changed` fires whenever any of
// it may have moved (the benchmark's ticks, its start and end, each refresh pass).
class BenchmarkPresenter final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app over its model")

    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY changed)
    Q_PROPERTY(QString interruption READ interruption NOTIFY changed)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)
    Q_PROPERTY(int sheetHeight READ sheetHeight NOTIFY changed)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY changed)
    Q_PROPERTY(QString resultFooter READ resultFooter NOTIFY changed)
    Q_PROPERTY(QVariantList criteria READ criteria NOTIFY changed)
    Q_PROPERTY(QVariantList setupBars READ setupBars NOTIFY changed)

public:
    explicit BenchmarkPresenter(FanModel& model, QObject* parent = nullptr);

    bool running() const;
    // Finished steps over all steps: it moves once per step.
    double progress() const;
    QString statusLine() const;
    // "The benchmark ended before completing (…). No results were saved."; empty without a stored reason.
    QString interruption() const;
    bool canStart() const;
    // 470, or 500 while the "Before You Start" footer stands.
    int sheetHeight() const;
    bool hasResult() const;
    QString resultFooter() const;
    // {title, passes} per criterion; the quieter one only for a verdict that has it.
    QVariantList criteria() const;
    // The stored verdict's setups compared: {setup, name, share, value, highlighted}; empty without a verdict.
    QVariantList setupBars() const;

    // "quick" or "comprehensive": the subtitle of its row, estimate included.
    Q_INVOKABLE QString kindSubtitle(const QString& kind) const;
    Q_INVOKABLE void start(const QString& kind);
    Q_INVOKABLE void stop();

    Q_SIGNAL void changed();

private:
    FanModel& model_;
};

} // namespace aerlo
