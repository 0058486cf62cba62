/*
 * Keeps two languages apart: the one the process runs in, which installCatalogue puts in a static
 * shared by all instances, and the stored choice, which current reads from the defaults on each
 * call. Storing a choice through apply leaves the running language as it is, so the two can differ
 * until a new start installs the catalogue again.
 */
#include "App/LanguageChoice.h"

#include "Formatting/InterfaceLanguage.h"
#include "Platform/AppLanguage.h"
#include "Platform/Desktop/InterfaceCatalogue.h"
#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

namespace aerlo {
namespace {

// Holds the source localization until installCatalogue assigns through the returned reference, so
// interfaceLanguage has an answer before then too.
QString& runningLanguage() {
    static QString language = QString::fromUtf8(appLanguage::sourceLocalization);
    return language;
}

} // namespace

LanguageChoice::LanguageChoice(UserDefaults& defaults, std::function<void()> relaunch, QObject* parent)
    : QObject(parent), defaults_(defaults), relaunch_(std::move(relaunch)) {}

void LanguageChoice::installCatalogue(QCoreApplication& app, const UserDefaults& defaults) {
    installCatalogue(app, appLanguage::current(defaults));
}

void LanguageChoice::installCatalogue(QCoreApplication& app, AppLanguage chosen) {
    // Must come first: the default locale is derived from the language stored here, and the
    // display name is translated with the catalogue just installed.
    runningLanguage() = installInterfaceCatalogue(app, chosen);
    // Numbers, durations and dates follow the language the interface speaks, not the process's locale.
    QLocale::setDefault(QLocale(QString::fromStdString(useInterfaceLanguage(runningLanguage().toStdString()))));
    // Qt puts it after every window's title unless the title ends with it: the main window's own title, in the
    // same language as the others.
    QGuiApplication::setApplicationDisplayName(QCoreApplication::translate("MainWindow", "Aerlo"));
}

QString LanguageChoice::interfaceLanguage() { return runningLanguage(); }

QVariantList LanguageChoice::choices() const {
    QVariantList list;
    for (const auto& [language, raw] : rawValues(AppLanguage{})) {
        const QString name = language == AppLanguage::system
                                 ? tr("Same as System")
                                 : QString::fromUtf8(appLanguage::displayName(language).data(),
                                                     qsizetype(appLanguage::displayName(language).size()));
        list.append(QVariantMap{{QStringLiteral("code"), QString::fromUtf8(raw.data(), qsizetype(raw.size()))},
                                {QStringLiteral("name"), name}});
    }
    return list;
}

QString LanguageChoice::current() const {
    const auto raw = appLanguage::rawValue(appLanguage::current(defaults_));
    return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
}

void LanguageChoice::apply(const QString& code) {
    const auto language = appLanguage::fromRawValue(code.toStdString());
    if (!language) return;
    // The choice is read from the defaults before and after the write, so storing the same one
    // again emits nothing.
    const QString before = current();
    appLanguage::apply(*language, defaults_);
    if (current() != before) emit currentChanged();
}

void LanguageChoice::relaunch() {
    // Without a callback this does nothing; calling an empty std::function would throw.
    if (relaunch_) relaunch_();
}

} // namespace aerlo
