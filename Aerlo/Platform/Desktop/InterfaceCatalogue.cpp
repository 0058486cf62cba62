#include "Platform/Desktop/InterfaceCatalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace aerlo {
namespace {

// Qt's own texts (key names in shortcuts, its dialogs' buttons, media errors), from the distribution's Qt
// translations.
constexpr const char* qtCatalogues[] = {"qtbase", "qtdeclarative", "qtmultimedia"};

// Qt ships its Traditional Chinese as Taiwan's, which Hong Kong's locale does not fall back to by itself.
QLocale qtCatalogueLocale(const QString& localization) {
    const QLocale locale(localization);
    if (locale.script() == QLocale::TraditionalChineseScript)
        return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    return locale;
}

} // namespace

QString interfaceLocalization(AppLanguage chosen) {
    std::vector<std::string> preferred;
    if (chosen != AppLanguage::system)
        preferred.emplace_back(appLanguage::rawValue(chosen));
    else
        for (const auto& language : QLocale::system().uiLanguages()) preferred.push_back(language.toStdString());
    return QString::fromStdString(appLanguage::runningLocalization(preferred));
}

QString interfaceText(AppLanguage chosen, const char* context, const char* text) {
    QTranslator catalogue;
    const QString localization = interfaceLocalization(chosen);
    if (localization != QLatin1String(appLanguage::sourceLocalization) &&
        catalogue.load(QStringLiteral(":/i18n/aerlo_") + localization + QStringLiteral(".qm")))
        if (const QString translated = catalogue.translate(context, text); !translated.isEmpty()) return translated;
    return QString::fromUtf8(text);
}

QString installInterfaceCatalogue(QCoreApplication& app, AppLanguage chosen) {
    const QString localization = interfaceLocalization(chosen);
    // A second call replaces the catalogues the first installed.
    static QList<QPointer<QTranslator>> installed;
    for (const auto& translator : std::as_const(installed)) {
        if (!translator) continue;
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed.clear();
    if (localization == QLatin1String(appLanguage::sourceLocalization)) return localization;
    const auto install = [&](auto load) {
        auto* translator = new QTranslator(&app);
        if (!load(*translator)) {
            delete translator;
            return;
        }
        QCoreApplication::installTranslator(translator);
        installed.append(translator);
    };
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale qtLocale = qtCatalogueLocale(localization);
    for (const char* catalogue : qtCatalogues)
        install([&](QTranslator& translator) {
            return translator.load(qtLocale, QString::fromLatin1(catalogue), QStringLiteral("_"), qtFolder);
        });
    // Installed last, so it is asked first where Qt's catalogues hold the same text.
    install([&](QTranslator& translator) {
        return translator.load(QStringLiteral(":/i18n/aerlo_") + localization + QStringLiteral(".qm"));
    });
    return localization;
}

} // namespace aerlo
