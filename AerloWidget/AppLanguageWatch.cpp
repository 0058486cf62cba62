#include "AppLanguageWatch.h"

#include "Platform/AppLanguage.h"
#include "Platform/Desktop/InterfaceCatalogue.h"
#include "Platform/Paths.h"

#include <QCoreApplication>

namespace aerlo {

AppLanguageWatch::AppLanguageWatch(QDBusConnection bus, QString running, std::function<void()> retranslate,
                                   QObject* parent)
    : QObject(parent),
      watcher_(QString::fromUtf8(bundleIdentifier), std::move(bus), QDBusServiceWatcher::WatchForRegistration),
      running_(std::move(running)), retranslate_(std::move(retranslate)) {
    connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, this, &AppLanguageWatch::appStarted);
}

void AppLanguageWatch::appStarted() {
    const AppLanguage chosen = appLanguage::storedChoice(Paths::defaultsFile());
    if (interfaceLocalization(chosen) == running_) return;
    running_ = installInterfaceCatalogue(*QCoreApplication::instance(), chosen);
    if (retranslate_) retranslate_();
}

} // namespace aerlo
