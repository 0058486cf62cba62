#include "Platform/Desktop/InterfaceCatalogue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace aerlo {

QString interfaceLocalization(AppLanguage chosen) {
    std::vector<std::string> preferred;
    if (chosen != AppLanguage::system)
        preferred.emplace_back(appLanguage::rawValue(chosen));
    else
        for (const auto& language : QLocale::system().uiLanguages()) preferred.push_back(language.toStdString());
    return QString::fromStdString(appLanguage::runningLocalization(preferred));
}

QString installInterfaceCatalogue(QCoreApplication& app, AppLanguage chosen) {
    const QString localization = interfaceLocalization(chosen);
    // A second call replaces the catalogue the first installed.
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (localization == QLatin1String(appLanguage::sourceLocalization)) return localization;
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/i18n/aerlo_") + localization + QStringLiteral(".qm"))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;
    }
    return localization;
}

} // namespace aerlo
