/*
 * Installs the interface language for the process and switches it when the app reappears on the
 * bus in another one. The watcher's signal leads to a fresh read of the stored choice, and
 * installAppLanguage() is used again for the switch.
 */
#include "AppLanguageWatch.h"

#include "Formatting/InterfaceLanguage.h"
#include "Platform/AppLanguage.h"
#include "Platform/Desktop/InterfaceCatalogue.h"
#include "Platform/Paths.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

namespace aerlo {

QString installAppLanguage(QCoreApplication& app, AppLanguage chosen) {
    const QString localization = installInterfaceCatalogue(app, chosen);
    // The catalogue has to be in place before the translate call below, or the display name would
    // come out in the previous language.
    QLocale::setDefault(QLocale(QString::fromStdString(useInterfaceLanguage(localization.toStdString()))));
    // Qt puts it after every window's title unless the title ends with it: the thermal widget's own title, so a
    // title stays in one language.
    QGuiApplication::setApplicationDisplayName(QCoreApplication::translate("ThermalWidgetWindow", "Aerlo Widget"));
    return localization;
}

AppLanguageWatch::AppLanguageWatch(QDBusConnection bus, QString running, std::function<void()> retranslate,
                                   QObject* parent)
    : QObject(parent),
      watcher_(QString::fromUtf8(bundleIdentifier), std::move(bus), QDBusServiceWatcher::WatchForRegistration),
      running_(std::move(running)), retranslate_(std::move(retranslate)) {
    connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, this, &AppLanguageWatch::appStarted);
}

void AppLanguageWatch::appStarted() {
    const AppLanguage chosen = appLanguage::storedChoice(Paths::defaultsFile());
    // Compares resolved localisations, so a changed choice that leads to the same language does
    // nothing.
    if (interfaceLocalization(chosen) == running_) return;
    // Updated before the callback runs, so language() already gives the new value to the views
    // reading their texts again.
    running_ = installAppLanguage(*QCoreApplication::instance(), chosen);
    if (retranslate_) retranslate_();
}

} // namespace aerlo
