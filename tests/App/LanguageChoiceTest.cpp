#include "App/LanguageChoice.h"
#include "Formatting/Formatting.h"
#include "Formatting/InterfaceLanguage.h"
#include "Formatting/Quantities.h"
#include "Model/FanCheckReminderTexts.h"
#include "Model/LiveActivityContent.h"
#include "Platform/AppLanguage.h"
#include "Platform/UserDefaults.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"
#include "Views/Noise/NoiseLogic.h"
#include "Views/Health/HealthTexts.h"
#include "Views/Insights/FeatureState.h"
#include "Views/Insights/InsightTabs.h"
#include "Views/Settings/OverallProfileTexts.h"
#include "Views/Settings/SettingsLogic.h"
#include "Views/Settings/TemperatureModeTexts.h"
#include "Views/Settings/WidgetSettingsTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

using namespace aerlo;

class LanguageChoiceTest : public QObject {
    Q_OBJECT

    testing::TemporaryDirectory folder;

private slots:
    void everyOfferedLanguageHasItsCatalogue() {
        for (const auto& localization : appLanguage::localizations()) {
            if (localization == appLanguage::sourceLocalization) continue;
            const auto file = QStringLiteral(":/i18n/aerlo_%1.qm").arg(QString::fromStdString(localization));
            QVERIFY2(QFile::exists(file), qPrintable(file));
        }
    }

    void theStoredChoiceDecidesTheInterfaceLanguage() {
        UserDefaults defaults(folder / "defaults.json");
        int relaunches = 0;
        LanguageChoice choice(defaults, [&] { ++relaunches; });
        QSignalSpy changes(&choice, &LanguageChoice::currentChanged);

        QCOMPARE(choice.current(), QString("system"));
        choice.apply("ja");
        choice.apply("klingon");
        QCOMPARE(choice.current(), QString("ja"));
        QCOMPARE(changes.count(), 1);
        LanguageChoice::installCatalogue(*QCoreApplication::instance(), defaults);
        QCOMPARE(LanguageChoice::interfaceLanguage(), QString("ja"));

        choice.relaunch();
        QCOMPARE(relaunches, 1);

        const auto choices = choice.choices();
        QCOMPARE(choices.size(), 13);
        // The installed catalogue answers the app's own tr() calls, so its contexts match the classes'.
        QCOMPARE(choices.first().toMap().value("name").toString(), QString::fromUtf8("システムと同じ"));
        QCOMPARE(choices.last().toMap().value("code").toString(), QString("zh-HK"));
    }

    // Texts made outside a QObject name their context themselves; the catalogue must file them the same way.
    void theCatalogueAnswersTextsMadeOutsideObjects() {
        UserDefaults defaults(folder / "texts.json");
        LanguageChoice choice(defaults, [] {});
        choice.apply("ja");
        LanguageChoice::installCatalogue(*QCoreApplication::instance(), defaults);

        QCOMPARE(temperatureModeTexts::name(Responsiveness::gradual), QString::fromUtf8("緩やか"));
        QCOMPARE(healthTexts::recordCount(1), QString::fromUtf8("1件の記録"));
        QCOMPARE(title(FeatureStatus::learning), QString::fromUtf8("学習中"));
        QCOMPARE(ActivityLines::allActivitiesSubtitle(3, 0), QString::fromUtf8("3件を確認。電力の高い順。"));
        QCOMPARE(widgetSettingsTexts::shortTitle(std::nullopt), QString::fromUtf8("なし"));
        QCOMPARE(widgetSettingsTexts::sizeTitle(WidgetSize::large), QString::fromUtf8("大"));
        QCOMPARE(QString::fromStdString(liveActivity::calibrationHeadline({CalibrationActivity::listening, 2})),
                 QString::fromUtf8("測定中、2回目"));
        // Notifications and notes the core only names are worded where the catalogue is.
        const auto reminder = fanCheckReminderTexts::wording(FanCheckReminder::Interval::sixMonths);
        QCOMPARE(QString::fromStdString(reminder.title), QString::fromUtf8("ファンをチェックしましょう"));
        QVERIFY(QString::fromStdString(reminder.body).startsWith(QString::fromUtf8("Aerloが最後にファンの音を聞き取ってから6か月")));
        ThermalProfile standard;
        QCOMPARE(overallProfileTexts::summary(standard), QString::fromUtf8("この種類のMac向けのAerloの標準プロファイルです。"));
        standard.created = Date::now();
        QVERIFY(overallProfileTexts::profileRow(standard, false, ProfileNote::languageModelNotReady)
                    .subtitle.endsWith(QString::fromUtf8("\n言語モデルはまだ準備中です。")));
    }

    // Numbers, durations, dates and percents are written as the chosen language writes them, whatever locale
    // the process was started in; the link titles come from the catalogue.
    void formatsFollowTheChosenLanguageNotTheProcessLocale() {
        testing::ScopedEnvironment c("LC_ALL", "C");
        testing::ScopedEnvironment utc("TZ", "UTC");
        const Date december14 = Date::fromUnix(1797249600); // 2026-12-14 12:00 UTC
        const struct {
            const char* code;
            const char* grouped;
            const char* difference;
            const char* hours;
            const char* percent;
            const char* seconds;
            const char* minutes;
            const char* fractionalHours;
            const char* date;
            const char* takes;
            const char* privacy;
        } cases[] = {
            {"de", "5.779", "2,8 °C", "0,4", "42\u00a0%", "35 Sekunden", "12 Minuten", "1,5 Stunden", "14. Dez. 2026",
             "41,2  38,0", "Datenschutzrichtlinie"},
            {"ja", "5,779", "2.8 °C", "0.4", "42%", "35 秒", "12 分", "1.5 時間", "2026年12月14日", "41.2  38.0",
             "プライバシーポリシー"},
        };
        for (const auto& l : cases) {
            UserDefaults defaults(folder / (std::string(l.code) + "-formats.json"));
            LanguageChoice(defaults, [] {}).apply(l.code);
            LanguageChoice::installCatalogue(*QCoreApplication::instance(), defaults);
            const auto same = [&](const std::string& shown, const char* expected) {
                QVERIFY2(shown == expected, qPrintable(QString("%1: %2, not %3").arg(l.code, shown.c_str(), expected)));
            };
            same(formatDecimal(5779, 0, true), l.grouped);
            same(QLocale().toString(5779).toStdString(), l.grouped); // the toolkit's own: the tray, the widget
            same(temperatureDifferenceText(TemperatureUnit::celsius, -2.8), l.difference);
            same(formatNumber(0.4, 1), l.hours);
            same(formatPercent(0.42), l.percent);
            same(durationText(35.0 / 60), l.seconds);
            same(durationText(12), l.minutes);
            same(durationText(90), l.fractionalHours);
            same(formatAbbreviatedDate(december14), l.date);
            NoiseLogic noise;
            same(noise.takesText({41.24, 38.0}).toStdString(), l.takes);
            SettingsLogic settings;
            same(settings.webPageTitle("privacyPolicy").toStdString(), l.privacy);
        }
        useInterfaceLanguage({});
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(LanguageChoiceTest)
#include "LanguageChoiceTest.moc"
