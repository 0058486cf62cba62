#pragma once

#include "Updates/Updater.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// The updater for the views: the available version for the menus and the Updates tab, the automatic-check
// switch, and the state of the updater's own window. It also runs the scheduled checks: five seconds after
// the start, then every four hours, while automatic checks are on.
class UpdaterPresenter final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app over its updater")

    // "1.1 (46)" while an update is on offer; empty otherwise.
    Q_PROPERTY(QString availableVersion READ availableVersion NOTIFY availableVersionChanged)
    Q_PROPERTY(bool showsWindow READ showsWindow NOTIFY windowChanged)
    // idle, checking, upToDate, available, downloading, ready, failed.
    Q_PROPERTY(QString phase READ phase NOTIFY windowChanged)
    Q_PROPERTY(QString headline READ headline NOTIFY windowChanged)
    Q_PROPERTY(QString detail READ detail NOTIFY windowChanged)

public:
    static constexpr int firstCheckDelayMs = 5000;

    UpdaterPresenter(Updater& updater, std::string runningVersion, QObject* parent = nullptr);

    QString availableVersion() const;
    bool showsWindow() const { return engine().showsWindow(); }
    QString phase() const;
    QString headline() const;
    QString detail() const;

    // The automatic-check switch, read when a view is made and written at once.
    Q_INVOKABLE bool checksAutomatically() const { return updater_.checksAutomatically(); }
    Q_INVOKABLE void setChecksAutomatically(bool on) { updater_.setChecksAutomatically(on); }

    // The menu's "Check for Updates…" and the Updates tab's "Check for Updates".
    Q_INVOKABLE void checkForUpdates() { engine().checkForUpdates(); }
    // "Update Now": the app comes to the front, then the check that shows the update.
    Q_INVOKABLE void updateNow();
    Q_INVOKABLE void installUpdate() { engine().installUpdate(); }
    Q_INVOKABLE void revealPackage() { engine().revealPackage(); }
    Q_INVOKABLE void closeWindow() { engine().closeWindow(); }

    // Starts the scheduled checks.
    void startScheduledChecks();
    Updater& updater() { return updater_; }

    Q_SIGNAL void availableVersionChanged();
    Q_SIGNAL void windowChanged();
    // The app should come to the front.
    Q_SIGNAL void frontRequested();

private:
    SoftwareUpdater& engine() const { return updater_.engine(); }
    void scheduledCheck();

    Updater& updater_;
    std::string runningVersion_;
    QTimer schedule_;
};

} // namespace aerlo
