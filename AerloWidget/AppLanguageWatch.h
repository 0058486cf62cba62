#pragma once

#include "Platform/AppLanguage.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>
#include <functional>

class QCoreApplication;

namespace aerlo {

// Installs the catalogue of the app's language choice and formats numbers, durations and dates in that
// language's locale from then on, as the app does, and names the process in that language; returns the
// localisation.
QString installAppLanguage(QCoreApplication& app, AppLanguage chosen);

// The widget speaks the language the app runs in. The app applies a new language choice when it starts again, so
// each time the app's name appears on the bus the choice is read again (from the app's settings file, which is
// never written); when it names another language, that catalogue is installed and `retranslate` has the views
// read their texts again. Nothing is read while the app keeps running.
class AppLanguageWatch final : public QObject {
    Q_OBJECT

public:
    // `running`: the localisation installed at the widget's start.
    AppLanguageWatch(QDBusConnection bus, QString running, std::function<void()> retranslate,
                     QObject* parent = nullptr);

    const QString& language() const { return running_; }

private:
    void appStarted();

    QDBusServiceWatcher watcher_;
    QString running_;
    std::function<void()> retranslate_;
};

} // namespace aerlo
