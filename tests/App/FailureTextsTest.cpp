// The failures the layers below the model report as kinds reach the user in the running language: every kind
// has words of its own in every catalogue, so no window, sheet or widget shows them in English.
#include "App/AppService.h"
#include "Model/FailureTexts.h"
#include "Model/NoiseCalibrator.h"
#include "Model/UninstallStage.h"
#include "Platform/AppLanguage.h"
#include "Views/Settings/SettingsPresenter.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <vector>

using namespace aerlo;

namespace {

// The text is a function, not a stored string, so the same entry can be worded again under each
// translator installed later. The kind only labels a failed check.
struct Shown {
    const char* kind;
    std::function<QString()> text;
};

// Builds the list once, in a fixed order: the test matches a translated text to its English one by
// index.
std::vector<Shown> everyKind() {
    std::vector<Shown> all;
    for (const auto kind : AudioFailure::kinds)
        all.push_back({AudioFailure::englishText(kind), [kind] { return NoiseCalibrator::audioFailureText(kind); }});
    // Walks the enum by number and stops before `other`, so a kind is covered only if it is
    // declared ahead of `other` and the values run from 0 without gaps.
    for (int kind = 0; kind < int(HelperFailure::Kind::other); ++kind) {
        // The detail has to suit the kind: noSensor takes a sensor's name, the rest get a number.
        const HelperFailure failure{HelperFailure::Kind(kind), kind == int(HelperFailure::Kind::noSensor) ? "GPU" : "2"};
        all.push_back({"helper failure", [failure] { return failureTexts::text(failure); }});
    }
    // The fans macOS has not confirmed are worded by whichever lists there are: the other two sentences.
    for (const auto* fans : {";2", "1;2"}) {
        // The semicolon parts two lists of fans: ";2" fills only the second, "1;2" fills both.
        const HelperFailure failure{HelperFailure::Kind::fansUnconfirmed, fans};
        all.push_back({"unconfirmed fans", [failure] { return failureTexts::text(failure); }});
    }
    for (int kind = 0; kind < int(ServiceFailure::Kind::other); ++kind) {
        const ServiceFailure failure{ServiceFailure::Kind(kind), "/opt/Aerlo"};
        all.push_back({"registration failure", [failure] { return failureTexts::text(failure); }});
    }
    // These kinds are named one by one, so a new one is tested only once it is added here. The
    // same goes for the refusals below.
    for (const auto kind : {LoginItemError::Kind::commandNotStorable, LoginItemError::Kind::notWritten,
                            LoginItemError::Kind::notRemoved})
        all.push_back({"login item failure", [kind] { return failureTexts::loginItemText(kind, "EIO"); }});
    for (const auto refusal : {QuickActionRefusal::unknownAction, QuickActionRefusal::valueNotFinite,
                               QuickActionRefusal::speedOutOfRange})
        all.push_back({"quick action refusal", [refusal] { return AppService::refusalText(refusal, "warp"); }});
    all.push_back({"quick action unavailable",
                   [] { return AppService::failureText(WidgetActionError::unavailable()); }});
    // Both ends are included, so the range depends on the declaration order of the steps; one
    // declared outside it is not checked.
    for (int step = int(UninstallStage::Step::returningFans); step <= int(UninstallStage::Step::sharedFolder); ++step) {
        const UninstallStage stage{UninstallStage::Kind::failed, UninstallStage::Step(step), {"/opt/Aerlo", "Aerlo"}};
        all.push_back({"uninstall step", [stage] { return SettingsPresenter::uninstallStepText(stage); }});
    }
    return all;
}

} // namespace

class FailureTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Collects the English texts first, then installs one catalogue at a time and asks the same
    // functions again, comparing by index.
    void everyKindHasWordsOfItsOwnInEveryLanguage() {
        const auto kinds = everyKind();
        QStringList english;
        // This has to run before a translator is installed, or the baseline would not be English.
        for (const auto& shown : kinds) english << shown.text();
        for (int i = 0; i < english.size(); ++i) {
            QVERIFY2(!english[i].isEmpty(), kinds[std::size_t(i)].kind);
            // The count includes the entry itself, so 1 means unique; two kinds sharing a sentence
            // would give 2.
            QVERIFY2(english.count(english[i]) == 1, qPrintable(english[i] + " stands for two kinds"));
        }
        for (const auto& localization : appLanguage::localizations()) {
            // The source language is what the baseline already holds, so no catalogue is loaded
            // for it.
            if (localization == appLanguage::sourceLocalization) continue;
            const QString language = QString::fromStdString(localization);
            QTranslator catalogue;
            // The localization's name becomes part of the resource path: "de" loads
            // :/i18n/aerlo_de.qm.
            QVERIFY(catalogue.load(QStringLiteral(":/i18n/aerlo_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&catalogue);
            for (std::size_t i = 0; i < kinds.size(); ++i) {
                const QString text = kinds[i].text();
                const QString where = language + ": " + english[qsizetype(i)];
                QVERIFY2(!text.isEmpty(), qPrintable(where));
                // An English variant may keep the words; any other language shows none of them.
                if (!language.startsWith(QStringLiteral("en")))
                    QVERIFY2(text != english[qsizetype(i)], qPrintable(where + " is shown in English"));
            }
            // Qt searches installed translators from the newest back, so one left in place could
            // supply a text the next catalogue lacks and hide the gap.
            QCoreApplication::removeTranslator(&catalogue);
        }
    }

    // Feeds whole English sentences to shown() and expects German ones with the names, numbers and
    // nested reasons carried into the right spot.
    void theVaryingPartsKeepTheirPlace() {
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/aerlo_de.qm")));
        QCoreApplication::installTranslator(&catalogue);
        // The sensor's name moves into a compound word here: "GPU temperature sensor" becomes
        // "GPU-Temperatursensor".
        QCOMPARE(QString::fromStdString(*failureTexts::shown(std::string("This Mac has no GPU temperature sensor Aerlo can read"))),
                 QString("Dieser Mac hat keinen GPU-Temperatursensor, den Aerlo lesen kann"));
        // Both the prefix and the reason after the colon must be translated, not just the outer
        // sentence.
        QCOMPARE(QString::fromStdString(*failureTexts::shown(std::string("Helper unavailable: The helper is not running."))),
                 QString("Hilfsprogramm nicht verfügbar: Das Hilfsprogramm läuft nicht."));
        QCOMPARE(QString::fromStdString(*failureTexts::shown(std::string(
                     "macOS hasn't confirmed control of every fan (fan 1, 2 still manual; fan 3 couldn't be checked). "
                     "Aerlo keeps trying."))),
                 QString("macOS hat noch nicht für jeden Lüfter die Steuerung bestätigt (Lüfter 1, 2 noch manuell; "
                         "Lüfter 3 konnte nicht geprüft werden). Aerlo versucht es weiter."));
        // The helper's own words the app does not know stay as they came.
        QCOMPARE(failureTexts::shown(std::string("SMC error 0x84")), std::optional<std::string>("SMC error 0x84"));
        // The detail is an English sentence of its own and has to come out in German inside the
        // step's text.
        QCOMPARE(SettingsPresenter::uninstallStepText(UninstallStage::failed(
                     UninstallStage::Step::helperStays, {"Authorization to remove the helper was refused."})),
                 QString("Das Hilfsprogramm von Aerlo konnte nicht entfernt werden, daher wurde nichts gelöscht: "
                         "Die Berechtigung zum Entfernen des Hilfsprogramms wurde verweigert."));
        QCoreApplication::removeTranslator(&catalogue);
    }
};

// Translators need only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(FailureTextsTest)
#include "FailureTextsTest.moc"
