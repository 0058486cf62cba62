/*
 * Checks that a chosen interface language reaches the texts the app, its widgets and its core
 * make. Most tests take the same path: LanguageChoice::apply stores a code in a UserDefaults file,
 * installCatalogue reads that file and installs the translations on the application object, and
 * text functions are then compared with exact wording. The installed catalogue, the interface
 * language and QLocale's default are shared by the whole process, so a test that reads translated
 * text first installs the language it needs. Several tests also set these back at their end, so
 * that what runs later does not inherit their language.
 */
#include "App/LanguageChoice.h"

#include "App/MenuBarExtra.h"
#include "AppLanguageWatch.h"
#include "Formatting/Formatting.h"
#include "Formatting/InterfaceLanguage.h"
#include "Formatting/Quantities.h"
#include "Model/FanCheckReminderTexts.h"
#include "Model/FanModel.h"
#include "Model/LimitRules.h"
#include "Model/LiveActivityContent.h"
#include "Model/NoiseCalibrator.h"
#include "Platform/AppLanguage.h"
#include "Platform/Desktop/InterfaceCatalogue.h"
#include "Platform/UserDefaults.h"
#include "Support/EventWait.h"
#include "Support/FakeAudio.h"
#include "Support/MemoryLoginItem.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"
#include "ThermalWidgetPresenter.h"
#include "Views/Activities/ActivityShapes.h"
#include "Views/Health/HealthTexts.h"
#include "Views/Insights/FeatureState.h"
#include "Views/Insights/InsightTabs.h"
#include "Views/Insights/InsightsPresenter.h"
#include "Views/Kit/KitLogic.h"
#include "Views/Noise/NoiseLogic.h"
#include "Views/Panel/PanelLogic.h"
#include "Views/Settings/OverallProfileTexts.h"
#include "Views/Settings/SettingsLogic.h"
#include "Views/Settings/TemperatureModeTexts.h"
#include "Views/Settings/WidgetSettingsTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace aerlo;

// All tests share one temporary folder, and each names its own defaults file in it, so a language
// stored by one test is not read by another. A new test needs a new file name for the same reason.
class LanguageChoiceTest : public QObject {
    Q_OBJECT

    testing::TemporaryDirectory folder;

private slots:
    // The offered languages and the bundled catalogues are kept apart, so this asks the resource
    // system for one file per localization; "ja", for example, needs ":/i18n/aerlo_ja.qm". A
    // missing file is reported by its path.
    void everyOfferedLanguageHasItsCatalogue() {
        for (const auto& localization : appLanguage::localizations()) {
            // The source localization is the language the texts in the code are written in, so it
            // needs no catalogue.
            if (localization == appLanguage::sourceLocalization) continue;
            const auto file = QStringLiteral(":/i18n/aerlo_%1.qm").arg(QString::fromStdString(localization));
            QVERIFY2(QFile::exists(file), qPrintable(file));
        }
    }

    // Follows one choice from its first value through storing, installing and relaunching, with
    // the defaults as the only link between the LanguageChoice object and the static
    // installCatalogue.
    void theStoredChoiceDecidesTheInterfaceLanguage() {
        UserDefaults defaults(folder / "defaults.json");
        int relaunches = 0;
        // The callback takes the place of restarting the process, so a relaunch can be counted
        // here instead of ending the test.
        LanguageChoice choice(defaults, [&] { ++relaunches; });
        QSignalSpy changes(&choice, &LanguageChoice::currentChanged);

        QCOMPARE(choice.current(), QString("system"));
        choice.apply("ja");
        // A code that is not offered is ignored: the choice stays "ja" and no signal is sent,
        // which is why two calls to apply give a count of 1.
        choice.apply("klingon");
        QCOMPARE(choice.current(), QString("ja"));
        QCOMPARE(changes.count(), 1);
        // installCatalogue is given the defaults and not the LanguageChoice, so this passes only
        // if apply wrote "ja" into them.
        LanguageChoice::installCatalogue(*QCoreApplication::instance(), defaults);
        QCOMPARE(LanguageChoice::interfaceLanguage(), QString("ja"));

        choice.relaunch();
        QCOMPARE(relaunches, 1);

        const auto choices = choice.choices();
        // The entry for following the system comes first and Hong Kong's last. Offering another
        // language changes the count of 13, and reordering them can change the last entry checked
        // below.
        QCOMPARE(choices.size(), 13);
        // The installed catalogue answers the app's own tr() calls, so its contexts match the classes'.
        QCOMPARE(choices.first().toMap().value("name").toString(), QString::fromUtf8("システムと同じ"));
        QCOMPARE(choices.last().toMap().value("code").toString(), QString("zh-HK"));
    }

    // Qt's own words, such as the key names a menu shortcut is written with, come in the chosen language, in the
    // app and in the widget process alike (Hong Kong's from Qt's Traditional Chinese).
    void qtsOwnWordsComeInTheChosenLanguage_data() {
        // "shortcut" is what goes in and "written" what must come out. Each row takes a key whose
        // name differs in its language: Italian keeps "Ctrl" but writes "Del" as "Canc", so its
        // row uses Ctrl+Del. The en-GB row is the one where nothing may change.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("written");
        QTest::newRow("de") << "de" << "Ctrl+Shift+A" << "Strg+Umschalt+A";
        QTest::newRow("fr-FR") << "fr-FR" << "Ctrl+Shift+A" << "Ctrl+Maj+A";
        QTest::newRow("es-ES") << "es-ES" << "Ctrl+Shift+A" << QString::fromUtf8("Control+Mayúsculas+A");
        QTest::newRow("it") << "it" << "Ctrl+Del" << "Ctrl+Canc";
        QTest::newRow("pt-BR") << "pt-BR" << "Ctrl+Space" << QString::fromUtf8("Ctrl+Espaço");
        QTest::newRow("zh-Hans") << "zh-Hans" << "Ctrl+Space" << QString::fromUtf8("Ctrl+空格");
        QTest::newRow("zh-HK") << "zh-HK" << "Ctrl+Space" << QString::fromUtf8("Ctrl+空白鍵");
        QTest::newRow("en-GB") << "en-GB" << "Ctrl+Shift+A" << "Ctrl+Shift+A";
    }
    // Reaches the same wording by two routes, through the stored choice and by installing the
    // language directly, with English in between so that the second route cannot pass on what the
    // first one left installed.
    void qtsOwnWordsComeInTheChosenLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, shortcut);
        QFETCH(QString, written);
        // One object answers all three questions below, so its text must follow the translators
        // installed at the time of the call, not those of an earlier one.
        const KitLogic kit;
        UserDefaults defaults(folder / "qt-words.json");
        // The LanguageChoice is a temporary, gone at the end of this line; the stored value is all
        // that carries the language on to installCatalogue.
        LanguageChoice(defaults, [] {}).apply(language);
        LanguageChoice::installCatalogue(*qApp, defaults);
        QCOMPARE(kit.shortcutText(shortcut), written);
        // With English installed the shortcut comes back as it went in, which shows that the
        // previous language's key names no longer answer.
        installInterfaceCatalogue(*qApp, AppLanguage::englishUS);
        QCOMPARE(kit.shortcutText(shortcut), shortcut);
        // This route takes the language itself and reads no defaults. The row's code must be one
        // that fromRawValue knows, since the optional is dereferenced here.
        installAppLanguage(*qApp, *appLanguage::fromRawValue(language.toStdString()));
        QCOMPARE(kit.shortcutText(shortcut), written);
        // The translators sit on the application object, which outlives this row, so English is
        // put back for the next one.
        installAppLanguage(*qApp, AppLanguage::englishUS);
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
        // The 3 shows up in the sentence as "3件"; the second argument, 0, adds no words of its
        // own.
        QCOMPARE(ActivityLines::allActivitiesSubtitle(3, 0), QString::fromUtf8("3件を確認。電力の高い順。"));
        // No widget setting at all still has a name, the language's word for "none".
        QCOMPARE(widgetSettingsTexts::shortTitle(std::nullopt), QString::fromUtf8("なし"));
        QCOMPARE(widgetSettingsTexts::sizeTitle(WidgetSize::large), QString::fromUtf8("大"));
        QCOMPARE(QString::fromStdString(liveActivity::calibrationHeadline({CalibrationActivity::listening, 2})),
                 QString::fromUtf8("測定中、2回目"));
        // Without a default input the microphone a check records is the word in the language.
        testing::FakeDevices noInput;
        noInput.microphone = std::nullopt;
        QCOMPARE(QString::fromStdString(microphoneName(noInput)), QString::fromUtf8("マイク"));
        // Notifications and notes the core only names are worded where the catalogue is.
        const auto reminder = fanCheckReminderTexts::wording(FanCheckReminder::Interval::sixMonths);
        QCOMPARE(QString::fromStdString(reminder.title), QString::fromUtf8("ファンをチェックしましょう"));
        // Only the start of the body is compared, as far as the interval: sixMonths must come out
        // as "6か月".
        QVERIFY(QString::fromStdString(reminder.body).startsWith(QString::fromUtf8("Aerloが最後にファンの音を聞き取ってから6か月")));
        // The limit marks the panel shows beside a hold.
        const FocusRule rule{.isEnabled = true, .speedLimit = 0.6};
        const std::optional<NoiseCalibration> uncalibrated;
        const LimitRules focused{rule, true, std::nullopt, uncalibrated};
        // The limit is stored as a fraction and worded as a percentage, 0.6 becoming 60%.
        // summary() is optional, and with this rule it must hold a text.
        QCOMPARE(QString::fromStdString(*focused.summary()), QString::fromUtf8("集中モードにより60%に制限中"));
        QCOMPARE(QString::fromStdString(focused.notes()),
                 QString::fromUtf8("集中モードがオンの間はファンの回転数が上がりません"));
        ThermalProfile standard;
        QCOMPARE(overallProfileTexts::summary(standard), QString::fromUtf8("この種類のMac向けのAerloの標準プロファイルです。"));
        // Without a creation date the profile was summed up as the standard one above; with a date
        // set, its row is asked for together with a note.
        standard.created = Date::now();
        // The note goes on a line of its own after the rest of the subtitle, so only the end is
        // compared, line break included.
        QVERIFY(overallProfileTexts::profileRow(standard, false, ProfileNote::languageModelNotReady)
                    .subtitle.endsWith(QString::fromUtf8("\n言語モデルはまだ準備中です。")));
    }

    // "Export Sensor Report" proposes a file named in the chosen language, the model identifier's commas as hyphens.
    void theReportsProposedNameIsInTheChosenLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("en-US") << "en-US" << QString::fromUtf8("Aerlo Sensors Mac15-6.json");
        QTest::newRow("it") << "it" << QString::fromUtf8("Sensori Aerlo Mac15-6.json");
        QTest::newRow("zh-HK") << "zh-HK" << QString::fromUtf8("Aerlo 感應器 Mac15-6.json");
    }
    void theReportsProposedNameIsInTheChosenLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        installAppLanguage(*qApp, *appLanguage::fromRawValue(language.toStdString()));
        const auto proposed = QString::fromStdString(FanModel::diagnosticReportName("Mac15,6"));
        // English is put back before the comparison because a failing QCOMPARE returns from the
        // function at once, which would leave the row's language installed for the tests after it.
        installAppLanguage(*qApp, AppLanguage::englishUS);
        QCOMPARE(proposed, name);
    }

    // A translation holding a slash or a line break still proposes one file name, not a path.
    void theReportsProposedNameStaysAFileNameWhateverTheTranslation() {
        // A translator written in code, so that the translation can hold characters no real
        // catalogue should have.
        struct Careless : QTranslator {
            // A QTranslator that has loaded no file calls itself empty; this one has answers
            // without a file, so it says otherwise.
            bool isEmpty() const override { return false; }
            QString translate(const char*, const char* source, const char*, int) const override {
                // Only the exact source text, trailing blank included, is answered. A null QString
                // means "no translation here", and Qt then asks the next translator.
                return QByteArray(source) == "Aerlo Sensors " ? QStringLiteral("Aerlo/Sensoren\n") : QString();
            }
        } careless;
        // Qt asks the translator installed last first, so this one goes before any catalogue still
        // installed.
        QCoreApplication::installTranslator(&careless);
        const auto proposed = QString::fromStdString(FanModel::diagnosticReportName("Mac15,6"));
        QCoreApplication::removeTranslator(&careless);
        // The slash, the line break and the identifier's comma each become a hyphen:
        // "Aerlo/Sensoren\n" and "Mac15,6" give "Aerlo-Sensoren-Mac15-6.json".
        QCOMPARE(proposed, QStringLiteral("Aerlo-Sensoren-Mac15-6.json"));
    }

    // The insights page's capability rows set their description and detail one after the other as Japanese
    // writes sentences: no blank after "。".
    void insightSentencesFollowEachOtherAsTheLanguageWritesThem() {
        UserDefaults defaults(folder / "insights.json");
        LanguageChoice(defaults, [] {}).apply("ja");
        LanguageChoice::installCatalogue(*QCoreApplication::instance(), defaults);
        testing::MemoryLoginItem loginItem;
        // The login item is kept in memory and the thermal state is fixed at nominal, so neither
        // is taken from the machine the test runs on.
        FanModel model({defaults, loginItem, [] { return ThermalState::nominal; }});
        const InsightsPresenter insights(model);
        const QString description = QString::fromUtf8("Macの温まり方と冷え方を学習します。");
        const QString adaptive = insights.capabilities().at(0).toMap().value("detail").toString();
        // The character right after the description must not be a blank. The detail has to run on
        // past the description, as at() needs a character to read there.
        QVERIFY2(adaptive.startsWith(description) && !adaptive.at(description.size()).isSpace(), qPrintable(adaptive));
        const QString patterns = insights.workloads().value("patterns").toMap().value("detail").toString();
        // A full stop must be present as well, because an empty text would also contain no "。"
        // followed by a blank.
        QVERIFY2(patterns.contains(QString::fromUtf8("。")) && !patterns.contains(QString::fromUtf8("。 ")),
                 qPrintable(patterns));
        // Both are put back: the app's own formatting goes by the interface language, while Qt's
        // goes by the default QLocale.
        useInterfaceLanguage({});
        QLocale::setDefault(QLocale::c());
    }

    // Numbers, durations, dates and percents are written as the chosen language writes them, whatever locale
    // the process was started in; the link titles come from the catalogue.
    void formatsFollowTheChosenLanguageNotTheProcessLocale() {
        // The C locale differs from both languages below, so a formatter that followed the process
        // would show up as a mismatch.
        testing::ScopedEnvironment c("LC_ALL", "C");
        // The date is made from an instant, and the zone decides its day: noon UTC on 14 December
        // is already the 15th in a zone twelve hours ahead.
        testing::ScopedEnvironment utc("TZ", "UTC");
        const Date december14 = Date::fromUnix(1797249600); // 2026-12-14 12:00 UTC
        // One row holds a language's expected text for each formatter below. The blank before the
        // German percent sign is a no-break space, and an ordinary one would fail the comparison.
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
            // QVERIFY2 returns from this lambda only, so the checks after a mismatch still run,
            // and the message names the language it belongs to.
            const auto same = [&](const std::string& shown, const char* expected) {
                QVERIFY2(shown == expected, qPrintable(QString("%1: %2, not %3").arg(l.code, shown.c_str(), expected)));
            };
            same(formatDecimal(5779, 0, true), l.grouped);
            same(QLocale().toString(5779).toStdString(), l.grouped); // the toolkit's own: the tray, the widget
            // A difference is written without its sign: -2.8 reads "2,8 °C" in German.
            same(temperatureDifferenceText(TemperatureUnit::celsius, -2.8), l.difference);
            same(formatNumber(0.4, 1), l.hours);
            same(formatPercent(0.42), l.percent);
            // durationText takes minutes and picks the unit by size: 35/60 of a minute reads as 35
            // seconds, 12 stays in minutes and 90 becomes 1.5 hours.
            same(durationText(35.0 / 60), l.seconds);
            same(durationText(12), l.minutes);
            same(durationText(90), l.fractionalHours);
            same(formatAbbreviatedDate(december14), l.date);
            NoiseLogic noise;
            // Each time gets one decimal, so 41.24 becomes 41.2 and 38.0 keeps its zero, with two
            // blanks between them.
            same(noise.takesText({41.24, 38.0}).toStdString(), l.takes);
            SettingsLogic settings;
            same(settings.webPageTitle("privacyPolicy").toStdString(), l.privacy);
        }
        useInterfaceLanguage({});
        QLocale::setDefault(QLocale::c());
    }

    // Every place writes a fan speed's unit as "RPM", in every language, as the All Fans row and the medium
    // widget's column write it as is; the digits follow each place's own rule: grouped the language's way only in
    // the Health page's top-speed line, the large widget's fan list and the live activity's rings and island,
    // plain everywhere else (the rings' spoken label too).
    void everyPlaceWritesAFanSpeedInRPM_data() {
        // "grouped" is how the language writes 5779 with its thousands separator; the plain form
        // is the same in every row, so it needs no column.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("de") << "de" << "5.779";
        QTest::newRow("en-GB") << "en-GB" << "5,779";
        QTest::newRow("it") << "it" << "5.779";
        QTest::newRow("pt-BR") << "pt-BR" << "5.779";
        QTest::newRow("ja") << "ja" << "5,779";
        QTest::newRow("ko") << "ko" << "5,779";
        QTest::newRow("zh-HK") << "zh-HK" << "5,779";
        QTest::newRow("zh-Hans") << "zh-Hans" << "5,779";
        // Spanish groups no four-digit number; French groups with a narrow no-break space.
        QTest::newRow("es-ES") << "es-ES" << "5779";
        QTest::newRow("fr-FR") << "fr-FR" << QStringLiteral("5\u202F779");
    }

    // Gathers the text of every place from the same speed, then compares them together. Each place
    // is asked after the catalogue is installed, since the texts are made at the time of the call.
    void everyPlaceWritesAFanSpeedInRPM() {
        QFETCH(QString, code);
        QFETCH(QString, grouped);
        testing::ScopedEnvironment c("LC_ALL", "C");
        UserDefaults defaults(folder / (code.toStdString() + "-speeds.json"));
        LanguageChoice(defaults, [] {}).apply(code);
        LanguageChoice::installCatalogue(*QCoreApplication::instance(), defaults);
        // The fraction in 5779.4 makes rounding part of the check: every place must show 5779 and
        // no decimals.
        const QVariantMap fan{{"id", 0}, {"actual", 5779.4}, {"minimum", 1200}, {"maximum", 6200},
                              {"target", 5779.4}, {"isManual", false}};
        // The second fan is there for the All Fans row, which joins both speeds as "5779 / 6241
        // RPM".
        const QVariantMap second{{"id", 1}, {"actual", 6241}, {"minimum", 1200}, {"maximum", 6400},
                                 {"target", 6241}, {"isManual", false}};
        PanelLogic panel;
        NoiseLogic noise;
        WidgetSnapshot snapshot;
        snapshot.date = Date::now();
        snapshot.fans = {{0, 5779.4}};
        const ThermalEntry entry{snapshot.date, snapshot};
        FanTopSpeed top;
        top.latest = 5779.4;
        top.baseline = 5779.4;
        top.change = 0;
        // Each step falls back to an empty value when something is missing, so a widget without
        // the fan or the key ends up in the list of wrong places with an empty text.
        const auto widgetFan = [&](WidgetSize size, const char* key) {
            return thermalWidgetContent(entry, size).value("fans").toList().value(0).toMap().value(key).toString();
        };
        const auto medium = thermalWidgetContent(entry, WidgetSize::medium);
        // The rings' speed comes without its unit; the island entry in the table adds the
        // translated "RPM" to it.
        const QString ring = ActivityShapes::speed(5779.4);
        const QString plain = QStringLiteral("5779 RPM");
        // In Spanish this equals the plain form, so that row cannot tell the two rules apart; the
        // other rows do.
        const QString groupedSpeed = grouped + QStringLiteral(" RPM");
        // A new place that shows a fan speed belongs in this table, with the plain or the grouped
        // form as its wanted text.
        const struct {
            const char* place;
            QString text;
            QString wanted;
        } places[] = {
            {"tray", MenuBarExtra::toolTipFor(QStringLiteral("5779")), plain},
            {"fan tile", panel.fanTileSpeed(5779.4), plain},
            {"All Fans row", panel.allFansLabel({fan, second}, false, 0), QStringLiteral("5779 / 6241 RPM")},
            {"fan row", panel.fanRowLabel(fan, false, 0), plain},
            {"fan row, dragging", panel.fanRowLabel(fan, true, 5779.4), plain},
            {"calibration activity", noise.activityRow({{"kind", "settling"}}, {5779.4}).value("subtitle").toString(),
             plain},
            {"New Whine", healthTexts::whineSpeed(5779.4), plain},
            {"top speed", healthTexts::topSpeedRow(top).subtitle, groupedSpeed},
            {"large widget", widgetFan(WidgetSize::large, "speed"), groupedSpeed},
            {"medium widget's fan column",
             widgetFan(WidgetSize::medium, "digits") + " " + medium.value("fanColumnUnit").toString(), plain},
            {"small widget", thermalWidgetContent(entry, WidgetSize::small).value("topFan").toString(), plain},
            {"live activity island", ring + " " + QCoreApplication::translate("IslandFans", "RPM"), groupedSpeed},
            {"live activity rings, read aloud", QCoreApplication::translate("FanRings", "%1 RPM").arg(5779), plain},
        };
        // Mismatches are collected so that one run names every wrong place. The wanted text need
        // only be contained, as some places write more around it; "5.779 RPM" does not contain
        // "5779 RPM", so a wrong grouping is still caught.
        QStringList wrong;
        for (const auto& p : places)
            if (!p.text.contains(p.wanted))
                wrong << QStringLiteral("%1: \"%2\", not \"%3\"").arg(p.place, p.text, p.wanted);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
        useInterfaceLanguage({});
        QLocale::setDefault(QLocale::c());
    }

    // The compact widgets' holding label is written as is in every language; the large widget's capsule and the
    // label read aloud are translated.
    void theCompactHoldingLabelIsWrittenAsIs() {
        testing::ScopedEnvironment c("LC_ALL", "C");
        UserDefaults defaults(folder / "holding.json");
        LanguageChoice(defaults, [] {}).apply("de");
        LanguageChoice::installCatalogue(*QCoreApplication::instance(), defaults);
        WidgetSnapshot snapshot;
        snapshot.date = Date::now();
        // The mode together with the held target makes the content report a hold; the temperature
        // of 71 differs from the target of 70, so showing the wrong one of the two would be
        // noticed.
        snapshot.mode = "Hold";
        snapshot.heldTarget = 70;
        snapshot.temperature = 71;
        snapshot.fans = {{0, 2400}};
        const ThermalEntry entry{snapshot.date, snapshot};
        // The text is read only when the content says it is holding; otherwise the words "not
        // holding" appear in the failure, which an empty label would not explain.
        const auto holding = [&](WidgetSize size, const char* key) {
            const auto content = thermalWidgetContent(entry, size);
            return content.value("holding").toBool() ? content.value(key).toString() : QStringLiteral("not holding");
        };
        QCOMPARE(holding(WidgetSize::medium, "holdingText"), QString::fromUtf8("Holding 70°"));
        QCOMPARE(holding(WidgetSize::small, "holdingText"), QString::fromUtf8("70°"));
        QCOMPARE(holding(WidgetSize::large, "holdingText"), QString::fromUtf8("Hält 70°"));
        QCOMPARE(holding(WidgetSize::medium, "holdingAccessibleName"),
                 QString::fromUtf8("Temperatur (CPU) wird bei 70° gehalten"));
        // Every source's name fits the sentence, the overall one included.
        snapshot.sourceID = 0;
        const ThermalEntry overall{snapshot.date, snapshot};
        QCOMPARE(thermalWidgetContent(overall, WidgetSize::medium).value("holdingAccessibleName").toString(),
                 QString::fromUtf8("Temperatur (Gesamt) wird bei 70° gehalten"));
        useInterfaceLanguage({});
        QLocale::setDefault(QLocale::c());
    }

    // The calibration's failures and the audio's below it are shown in the chosen language.
    void calibrationFailuresComeInTheChosenLanguage() {
        UserDefaults defaults(folder / "calibration.json");
        LanguageChoice(defaults, [] {}).apply("de");
        LanguageChoice::installCatalogue(*QCoreApplication::instance(), defaults);
        // A host on which nothing can be driven: every task finishes at once without an error, so
        // the refusal in canDriveFans is what leads to the message about the helper.
        struct NoHelper : CalibrationHost {
            std::vector<FanSpeed> calibrationFans() override { return {}; }
            QCoro::Task<std::optional<std::string>> releaseFansForCalibration() override { co_return std::nullopt; }
            QCoro::Task<std::optional<std::string>> driveFansForCalibration(double) override { co_return std::nullopt; }
            QCoro::Task<> refreshFans() override { co_return; }
            bool canDriveFans() override { return false; }
            QCoro::Task<> beginCalibration() override { co_return; }
            QCoro::Task<> endCalibration() override { co_return; }
        } host;
        // Declared after the host, the calibrator is destroyed before it, so the host given to
        // start() outlives it.
        const auto calibrator = NoiseCalibrator::withoutMicrophone();
        calibrator->start(host);
        // The failure is waited for with the event loop running, and the message is read only once
        // the phase says failed.
        AERLO_TRY_COMPARE(calibrator->phase().kind, CalibrationPhase::failed);
        QCOMPARE(QString::fromStdString(calibrator->phase().message),
                 QString::fromUtf8("Zum Kalibrieren muss das Hilfsprogramm installiert sein."));
        // The check is a coroutine, and waitFor runs the event loop until it has finished, so the
        // error below is the final one.
        QCoro::waitFor(calibrator->checkMicrophone());
        // If no error was set, the empty string makes the comparison fail with a readable message.
        QCOMPARE(QString::fromStdString(calibrator->checkError().value_or("")),
                 QString::fromUtf8("Kein Mikrofon verfügbar."));
        useInterfaceLanguage({});
        QLocale::setDefault(QLocale::c());
    }
};

// Creates the application object the catalogues are installed on, then runs the private slots in
// the order they are declared, with each _data slot supplying the rows of the test it is named
// after.
QTEST_MAIN(LanguageChoiceTest)
#include "LanguageChoiceTest.moc"
