#pragma once

#include "Platform/AppLanguage.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

class QCoreApplication;

namespace aerlo {

class UserDefaults;

// The in-app language choice as the settings show it: the languages with their names, the stored choice,
// storing a new one, and the relaunch that applies it. Installing the catalogue happens once at start.
class LanguageChoice final : public QObject {
    Q_OBJECT
    // Each choice: {"code": raw value, "name": the name to show}.
    Q_PROPERTY(QVariantList choices READ choices CONSTANT)
    Q_PROPERTY(QString current READ current NOTIFY currentChanged)
    Q_PROPERTY(QString interfaceLanguage READ interfaceLanguage CONSTANT)

public:
    LanguageChoice(UserDefaults& defaults, std::function<void()> relaunch, QObject* parent = nullptr);

    // Loads the catalogue for the language the app runs in (the stored choice, else the desktop's languages),
    // remembers that language and formats in its locale from then on; the app's display name follows it. Before
    // any window is made.
    static void installCatalogue(QCoreApplication& app, const UserDefaults& defaults);
    static void installCatalogue(QCoreApplication& app, AppLanguage chosen);
    // The localisation the app runs in, "en" for the source texts.
    static QString interfaceLanguage();

    QVariantList choices() const;
    QString current() const;
    // Stores the choice; it applies from the next start. An unknown code changes nothing.
    Q_INVOKABLE void apply(const QString& code);
    Q_INVOKABLE void relaunch();

    Q_SIGNAL void currentChanged();

private:
    UserDefaults& defaults_;
    std::function<void()> relaunch_;
};

} // namespace aerlo
