// The learning pages in the Settings window over the real presenters and a model on a simulated Mac: on a
// fresh install, and on the files a simulated week of the real learners left. Pictures of every page in light
// and dark go to <build>/screenshots/insights/.

#include "Model/HelperFixture.h"
#include "Support/EventWait.h"
#include "Support/LayoutFaults.h"
#include "Support/LearnedWeek.h"
#include "Support/PresenterWindow.h"
#include "Support/TemporaryDirectory.h"
#include "Support/WordBreaks.h"
#include "Views/Benchmark/BenchmarkPresenter.h"
#include "Views/Insights/FeatureState.h"
#include "Views/Insights/InsightTabs.h"
#include "Views/Insights/InsightsPresenter.h"
#include "Views/Insights/PlusDiagnosticsPage.h"
#include "Views/Settings/SettingsPresenter.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>
#include <QtTest>
#include <fstream>

using namespace aerlo;

namespace {

QString folder() {
    const char* bin = std::getenv("AERLO_BIN_DIR");
    return QDir::cleanPath(QString::fromLocal8Bit(bin ? bin : ".") + "/../screenshots/insights");
}

QQuickItem* itemNamed(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (auto* child : item->childItems())
        if (auto* found = itemNamed(child, name)) return found;
    return nullptr;
}

QStringList values(const QVariantList& rows, const char* key) {
    QStringList list;
    for (const auto& row : rows) list << row.toMap().value(key).toString();
    return list;
}

} // namespace

class InsightsViewTest : public QObject {
    Q_OBJECT

    // The desktop's applications: the week's editor and mail app have entries with icons, nothing else.
    aerlo::testing::TemporaryDirectory desktop;
    const QStringList desktopApps{"Code", "Mail"};
    std::unique_ptr<aerlo::testing::HelperFixture> fixture;
    std::unique_ptr<BenchmarkPresenter> benchmark;
    std::unique_ptr<SettingsPresenter> presenter;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;

    FanModel& model() { return fixture->model(); }

    void open() {
        benchmark = std::make_unique<BenchmarkPresenter>(model());
        presenter = std::make_unique<SettingsPresenter>(model(), SettingsPresenter::Services{.benchmark = benchmark.get()});
        engine = std::make_unique<QQmlApplicationEngine>();
        window = aerlo::testing::loadPresenterWindow(*engine, presenter.get(), QStringLiteral(INSIGHTS_TEST_DIR "/InsightsOnTest.qml"));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window, aerlo::testing::eventWaitMs));
    }

    void close() {
        engine.reset();
        window = nullptr;
        presenter.reset();
        benchmark.reset();
        fixture.reset();
    }

    // The sheet window shown over the Settings window, if any; else the window.
    QQuickWindow* front() const {
        for (auto* shown : QGuiApplication::topLevelWindows())
            if (shown != window && shown->isVisible() && shown->transientParent() == window)
                return qobject_cast<QQuickWindow*>(shown);
        return window;
    }

    QQuickItem* find(const char* name) {
        QCoreApplication::processEvents();
        // In a sheet first, then from the window's root, so the popups' overlay is searched too.
        if (auto* sheet = front(); sheet != window)
            if (auto* found = itemNamed(sheet->contentItem(), QString::fromLatin1(name))) return found;
        auto* root = window->contentItem();
        while (root->parentItem()) root = root->parentItem();
        return itemNamed(root, QString::fromLatin1(name));
    }

    // Passes until the sensors are found and read, as the app's refresh loop makes them.
    void refreshUntilRead() {
        fixture->readyModel();
        for (int pass = 0; pass < 5 && !model().cpuTemperature(); ++pass) QCoro::waitFor(model().refresh());
        QVERIFY(model().cpuTemperature().has_value());
    }

    // The window as tall as the page, so its picture shows all of it.
    void show(const QStringList& path, int height) {
        presenter->setTab(QStringLiteral("fanControl"));
        presenter->setPath(path);
        resize(height);
    }
    // The window at the height, its layout done: the items are where a click or a picture finds them.
    void resize(int height) {
        window->resize(700, height);
        AERLO_TRY_COMPARE(window->contentItem()->height(), qreal(height));
        QVERIFY(QQuickTest::qWaitForPolish(window, aerlo::testing::eventWaitMs));
    }

    void shoot(const QString& name) {
        QDir().mkpath(folder());
        for (bool dark : {false, true}) {
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            QTest::qWait(400); // animations settle
            // A sheet's picture is the sheet itself.
            QQuickWindow* shown = front();
            QVERIFY(shown->grabWindow().save(folder() + "/" + name + (dark ? "-dark" : "-light") + ".png"));
            aerlo::testing::verifyLaidOut(*shown, name);
        }
        QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, false));
    }

    // The tab picker stands in the window's title bar in place of the page's title, beside the back button, at
    // its own width; the tab's page starts right under the bar.
    void pickerStandsInTheTitleBar() {
        auto* picker = find("tabPicker");
        auto* back = find("backButton");
        auto* title = find("pageTitle");
        auto* content = find("tabContent");
        QVERIFY(picker && back && title && content);
        const auto box = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        QVERIFY(picker->isVisible() && back->isVisible());
        QVERIFY2(!title->isVisible(), "the title gives way to the picker");
        QVERIFY(std::abs(box(picker).center().y() - box(back).center().y()) <= 1);
        QVERIFY(box(picker).left() >= box(back).right() + 8);
        QVERIFY(box(picker).right() <= window->width());
        QCOMPARE(picker->width(), picker->implicitWidth());
        QVERIFY(box(picker).bottom() < box(content).top());
        QVERIFY(box(content).top() - box(picker).bottom() < 20);
    }

    void shootPages(const QString& state) {
        const std::pair<const char*, int> tabs[] = {{"overview", 900}, {"thermal", 1100}, {"workloads", 900},
                                                    {"performance", 1200}};
        for (const auto& [tab, height] : tabs) {
            presenter->insights()->setTab(tab);
            show({"temperatureMode", "learningInsights"}, height);
            pickerStandsInTheTitleBar();
            shoot(QStringLiteral("learning-insights-%1-").arg(tab) + state);
        }
        show({"temperatureMode", "learningInsights", "learningData"}, 600);
        QVERIFY(find("resetSection"));
        shoot("learning-data-" + state);
        show({"temperatureMode"}, 900);
        QTest::mouseClick(window, Qt::LeftButton, {}, find("preferenceRow")->mapToScene({40, 10}).toPoint());
        AERLO_TRY_VERIFY(find("preference0"));
        // Done is the prominent glass capsule at the large size.
        auto* done = find("preferenceDone");
        QVERIFY2(QString::fromUtf8(done->metaObject()->className()).startsWith("GlassButton"),
                 done->metaObject()->className());
        QVERIFY(done->property("isProminent").toBool());
        QCOMPARE(done->property("controlSize").toString(), QStringLiteral("large"));
        QCOMPARE(done->height(), 32.0);
        QCOMPARE(done->property("background").value<QQuickItem*>()->property("radius").toReal(), done->height() / 2);
        shoot("cooling-preference-" + state);
        QTest::mouseClick(front(), Qt::LeftButton, {}, find("preference0")->mapToScene({40, 10}).toPoint());
        QCOMPARE(model().plusPreference(), PlusPreference::quieter); // the choice reaches the planner's weights
        AERLO_TRY_COMPARE(QGuiApplication::focusWindow(), static_cast<QWindow*>(front()));
        QTest::keyClick(front(), Qt::Key_Return);
        AERLO_TRY_VERIFY(!find("preference0"));
        show({"temperatureMode", "learningInsights", "plusDiagnostics"}, 1100);
        QVERIFY(find("whatsNeeded"));
        // The checklist's bars are the app's capsule, not the plain control's bar.
        auto* progress = find("requirementProgress");
        QVERIFY(progress);
        QVERIFY2(QString::fromUtf8(progress->metaObject()->className()).startsWith("CapsuleProgress"),
                 progress->metaObject()->className());
        shoot("advanced-diagnostics-" + state);
        resize(2000);
        QTest::mouseClick(window, Qt::LeftButton, {}, find("technicalDetails")->mapToScene({20, 10}).toPoint());
        AERLO_TRY_VERIFY(find("controlPath")->isVisible());
        shoot("technical-details-" + state);
        if (auto* cpu = find("channel-1")) {
            QTest::mouseClick(window, Qt::LeftButton, {}, cpu->mapToScene({40, 10}).toPoint());
            AERLO_TRY_VERIFY(find("channelDetails-1")->isVisible());
            shoot("thermal-model-open-" + state);
        }
    }

    // Cooling models kept with this Mac's profile, where the app stores what its reader learned, so the next
    // start hands them back to the reader. A model that has read the simulated Mac once makes the profile.
    void storeWithThisMacsProfile(const std::vector<CoolingModel>& cooling) {
        auto first = fixture->models.relaunched();
        first->setHelperStatus(FanModel::HelperStatus::ready);
        for (int pass = 0; pass < 10 && !first->thermalProfile(); ++pass) QCoro::waitFor(first->refresh());
        QVERIFY(first->thermalProfile().has_value());
        auto profile = *first->thermalProfile();
        profile.cooling = cooling;
        ThermalProfile::save(fixture->models.defaults(), profile);
    }

    // The Workloads tab lists the week's real activities, as the started model's reader reports them, with the
    // icons of those the desktop has entries for.
    void showsTheWeeksActivities(const std::vector<WorkloadPredictor::Entry>& learned) {
        auto known = learned;
        std::erase_if(known, [](const auto& e) { return e.all.count <= 0; });
        QVERIFY2(!known.empty(), "the week learned activities");
        AERLO_TRY_VERIFY(!model().workloads().empty());
        const auto tab = presenter->insights()->workloads();
        const auto shown = values(tab.value("all").toList(), "name");
        for (const auto& entry : known)
            QVERIFY2(shown.contains(ActivityLines::name(entry)), qPrintable(ActivityLines::name(entry) + " in " + shown.join(", ")));
        qInfo() << "activities after the week:" << shown;
        int withIcons = 0;
        for (const auto& row : tab.value("all").toList()) {
            const auto activity = row.toMap();
            const bool expected = desktopApps.contains(activity.value("name").toString());
            QCOMPARE(activity.value("icon").toUrl().isLocalFile(), expected);
            withIcons += expected;
        }
        QVERIFY2(withIcons > 0, "the week's apps include one the desktop has an entry for");

        presenter->insights()->setTab("workloads");
        show({"temperatureMode", "learningInsights"}, 900);
        QVERIFY(!find("nothingLearned")->isVisible());
        const auto frequent = values(tab.value("frequent").toList(), "name");
        QVERIFY(!frequent.isEmpty());
        QCOMPARE(find("activity0")->property("title").toString(), frequent.front());
        const auto firstIcon = tab.value("frequent").toList().front().toMap().value("icon").toUrl();
        QCOMPARE(find("activity0")->property("image").toUrl(), firstIcon);
    }

    static void write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static void drawIcon(const std::filesystem::path& file, QColor colour) {
        std::filesystem::create_directories(file.parent_path());
        QImage image(128, 128, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(colour);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(8, 8, 112, 112), 26, 26);
        painter.end();
        QVERIFY(image.save(QString::fromStdString(file.string())));
    }

private slots:
    // Before the first lookup, which reads the desktop's folders once for the process.
    void initTestCase() {
        const auto share = desktop.path() / "share";
        write(share / "icons/hicolor/index.theme",
              "[Icon Theme]\nDirectories=128x128/apps\n\n[128x128/apps]\nSize=128\nType=Fixed\n");
        drawIcon(share / "icons/hicolor/128x128/apps/code-editor.png", QColor(0x1f, 0x7a, 0xd6));
        drawIcon(desktop.path() / "mail.png", QColor(0x2f, 0xb3, 0x5a));
        write(share / "applications/code.desktop",
              "[Desktop Entry]\nType=Application\nName=Code\nExec=/usr/share/code/code %F\nStartupWMClass=Code\nIcon=code-editor\n");
        write(share / "applications/org.example.Mail.desktop",
              "[Desktop Entry]\nType=Application\nName=Mail\nExec=Mail %U\nIcon=" + (desktop.path() / "mail.png").string() + "\n");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((desktop.path() / "home").string()));
        qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(share.string()));
    }
    void cleanup() { close(); }

    // Nothing learned yet: every capability says what it waits for, the checklist starts from nothing and the
    // details show no model.
    void freshInstall() {
        fixture = std::make_unique<aerlo::testing::HelperFixture>();
        refreshUntilRead();
        model().setTemperatureSource(TemperatureSource::cpu);
        open();

        auto* diagnostics = presenter->plusDiagnostics();
        QCOMPARE(values(diagnostics->requirements(), "value"),
                 (QStringList{"0 sessions · 0 h", "—", "Waiting for data", "After predictions pass"}));
        QCOMPARE(diagnostics->benchmarkCheck().value("value").toString(), QStringLiteral("Not run"));
        QVERIFY(diagnostics->channels().isEmpty());
        QVERIFY(diagnostics->surgeRows().isEmpty());
        QCOMPARE(values(diagnostics->patternRows(), "label"), QStringList{"Status"});
        QCOMPARE(values(presenter->insights()->capabilities(), "status"),
                 (QStringList{"Learning", "Learning", "Learning"}));
        shootPages("fresh");

        // The content settles in when the learning signature moves, and only then.
        presenter->insights()->setTab("thermal");
        show({"temperatureMode", "learningInsights"}, 900);
        auto* insights = presenter->insights();
        const int before = insights->signatureChanges();
        model().setWorkloadSampleCount(model().workloadSampleCount() + 5); // a new detail under the same status
        QCOMPARE(insights->signatureChanges(), before);
        model().setPatternLifecycle(PatternLifecycle::training);
        QCOMPARE(insights->signatureChanges(), before + 1);
        QVERIFY(find("tabContent")->opacity() < 1);
        AERLO_TRY_COMPARE(find("tabContent")->opacity(), 1.0);
    }

    // With no page showing it, the signature is not worked out; a page that comes starts from what is there.
    void theSignatureMovesOnlyWhileAPageShowsIt() {
        fixture = std::make_unique<aerlo::testing::HelperFixture>();
        auto& m = model();
        InsightsPresenter insights(m);
        m.setPatternLifecycle(PatternLifecycle::training);
        QCOMPARE(insights.signatureChanges(), 0);
        insights.watchSignature(true);
        m.setWorkloadSampleCount(m.workloadSampleCount() + 5);
        QCOMPARE(insights.signatureChanges(), 0);
        m.setPatternLifecycle(PatternLifecycle::active);
        QCOMPARE(insights.signatureChanges(), 1);
        insights.watchSignature(false);
        m.setPatternLifecycle(PatternLifecycle::training);
        QCOMPARE(insights.signatureChanges(), 1);
    }

    // Usage Patterns follows Anticipate Workloads alone: with the two switches apart, its status and the
    // Workloads tab's row go with Anticipate Workloads.
    void usagePatternsFollowAnticipateWorkloads() {
        fixture = std::make_unique<aerlo::testing::HelperFixture>();
        auto& m = model();
        m.setPatternLifecycle(PatternLifecycle::active);
        InsightsPresenter insights(m);
        for (const bool anticipates : {true, false}) {
            m.setAnticipatesWorkloads(anticipates);
            m.setUsesLearnedCooling(!anticipates);
            const auto expected = anticipates ? FeatureStatus::active : FeatureStatus::off;
            QCOMPARE(title(FeatureState::usagePatterns(m).status), title(expected));
            QCOMPARE(insights.workloads().value("patterns").toMap().value("status").toString(), title(expected));
        }
    }

    // A capability's sentences in Japanese break only between words, at every width the page may give the row.
    void aJapaneseRowBreaksOnlyBetweenWords() {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import Aerlo.Insights\nStatusRow {}", QUrl());
        const QString detail = QString::fromUtf8("Macの温まり方と冷え方を学習します。最初のトレーニングまでに必要な観測7日のうち2日が経過。");
        std::unique_ptr<QQuickItem> row(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{"title", QString::fromUtf8("アダプティブ冷却")}, {"statusTitle", QString::fromUtf8("学習中")}, {"detail", detail}})));
        QVERIFY2(row, qPrintable(component.errorString()));
        QQuickWindow shown;
        shown.resize(600, 200);
        row->setParentItem(shown.contentItem());
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown, aerlo::testing::eventWaitMs));
        QQuickItem* subtitle = nullptr;
        for (auto* text : row->findChildren<QQuickItem*>())
            if (text->inherits("QQuickText") &&
                text->property("text").toString().remove(aerlo::testing::wordJoiner) == detail)
                subtitle = text;
        QVERIFY(subtitle);
        const auto inside = aerlo::testing::insideWords(detail);
        int breaks = 0;
        for (int width = 240; width <= 600; width += 6) {
            row->setWidth(width);
            QVERIFY(QQuickTest::qWaitForPolish(&shown, aerlo::testing::eventWaitMs));
            for (const auto end : aerlo::testing::lineEnds(subtitle)) {
                ++breaks;
                QVERIFY2(!inside.contains(end), qPrintable(QStringLiteral("%1 px: %2 / %3").arg(width)
                                                               .arg(detail.left(end), detail.mid(end))));
            }
        }
        QVERIFY(breaks > 0);
    }

    // After the week: the app started on the files the learners left, as it starts at login; the pages read
    // what the learners reached.
    void afterASimulatedWeek() {
        fixture = std::make_unique<aerlo::testing::HelperFixture>();
        const auto week = aerlo::testing::storeLearnedWeek(fixture->models.defaults());
        QVERIFY2(week.manifest.has_value(), "the week evaluated its traces");
        storeWithThisMacsProfile(week.coolingModels);
        if (QTest::currentTestFailed()) return;
        fixture->registerDaemon();
        model().start();
        AERLO_TRY_VERIFY(model().cpuTemperature() && !model().coolingModels().empty());
        model().setTemperatureSource(TemperatureSource::cpu);
        qInfo() << "cooling models" << model().coolingModels().size() << "usable"
                << model().learnedCoolingStatus(TemperatureSource::cpu).usable;
        open();

        QCOMPARE(model().thermalManifest(), week.manifest);
        QVERIFY(model().traceCount() >= int(week.traces.size()));
        auto* diagnostics = presenter->plusDiagnostics();
        const auto cpu = week.manifest->channel(TemperatureSource::cpu);
        QVERIFY(cpu.has_value());
        const auto rows = diagnostics->requirements();
        QCOMPARE(rows.front().toMap().value("value").toString(),
                 QStringLiteral("%1 sessions · %2 h").arg(cpu->sessions).arg(std::lround(cpu->hours)));
        const auto channels = diagnostics->channels();
        QCOMPARE(channels.size(), qsizetype(week.manifest->channels.size()));
        for (const auto& entry : channels) {
            const auto channel = entry.toMap();
            const bool isCpu = channel.value("source").toInt() == int(TemperatureSource::cpu);
            QCOMPARE(channel.value("holding").toBool(), isCpu); // only the held source carries the badge
            if (isCpu) QCOMPARE(channel.value("state").toString(), PlusDiagnosticsPage::channelState(*cpu).text);
        }
        QCOMPARE(presenter->insights()->capabilities().at(2).toMap().value("status").toString(),
                 title(FeatureState::advancedOptimisation(model()).status));
        QCOMPARE(diagnostics->surgeRows().isEmpty(), !model().surgeModelReport().has_value());
        qInfo() << "after the week:" << values(rows, "value") << values(presenter->insights()->capabilities(), "status")
                << "evidence level" << week.evidence.level;
        showsTheWeeksActivities(week.workloads);
        if (QTest::currentTestFailed()) return;
        shootPages("week");
    }
};

QTEST_MAIN(InsightsViewTest)
#include "InsightsViewTest.moc"
