#include "Platform/Desktop/InterfaceCatalogue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace aerlo {

QString installInterfaceCatalogue(QCoreApplication& app, AppLanguage chosen) {
    std::vector<std::string> preferred;
    if (chosen != AppLanguage::system)
        preferred.emplace_back(appLanguage::rawValue(chosen));
    else
        for (const auto& language : QLocale::system().uiLanguages()) preferred.push_back(language.toStdString());

    const auto localization = QString::fromStdString(appLanguage::runningLocalization(preferred));
    if (localization == QLatin1String(appLanguage::sourceLocalization)) return localization;
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/i18n/aerlo_") + localization + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    return localization;
}

} // namespace aerlo
