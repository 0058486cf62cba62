// The learning pages in the Settings window over the real presenters and a model on a simulated Mac: on a
// fresh install, and on the files a simulated week of the real learners left. Pictures of every page in light
// and dark go to <build>/screenshots/insights/.

#include "Model/HelperFixture.h"
#include "Support/LearnedWeek.h"
#include "Support/PresenterWindow.h"
#include "Views/Benchmark/BenchmarkPresenter.h"
#include "Views/Insights/FeatureState.h"
#include "Views/Insights/PlusDiagnosticsPage.h"
#include "Views/Settings/SettingsPresenter.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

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
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void close() {
        engine.reset();
        window = nullptr;
        presenter.reset();
        benchmark.reset();
        fixture.reset();
    }

    QQuickItem* find(const char* name) {
        QCoreApplication::processEvents();
        // From the root, so the popups' overlay is searched too.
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
        window->resize(700, height);
        QTest::qWait(100);
    }

    void shoot(const QString& name) {
        QDir().mkpath(folder());
        for (bool dark : {false, true}) {
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            QTest::qWait(400); // animations settle
            QVERIFY(window->grabWindow().save(folder() + "/" + name + (dark ? "-dark" : "-light") + ".png"));
        }
        QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, false));
    }

    void shootPages(const QString& state) {
        const std::pair<const char*, int> tabs[] = {{"overview", 900}, {"thermal", 1100}, {"workloads", 900},
                                                    {"performance", 1200}};
        for (const auto& [tab, height] : tabs) {
            presenter->insights()->setTab(tab);
            show({"temperatureMode", "learningInsights"}, height);
            QVERIFY(find("tabPicker"));
            shoot(QStringLiteral("learning-insights-%1-").arg(tab) + state);
        }
        show({"temperatureMode", "learningInsights", "learningData"}, 600);
        QVERIFY(find("resetSection"));
        shoot("learning-data-" + state);
        show({"temperatureMode"}, 900);
        QTest::mouseClick(window, Qt::LeftButton, {}, find("preferenceRow")->mapToScene({40, 10}).toPoint());
        QTRY_VERIFY(find("preference0"));
        shoot("cooling-preference-" + state);
        QTest::mouseClick(window, Qt::LeftButton, {}, find("preference0")->mapToScene({40, 10}).toPoint());
        QCOMPARE(model().plusPreference(), PlusPreference::quieter); // the choice reaches the planner's weights
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(!find("preference0"));
        show({"temperatureMode", "learningInsights", "plusDiagnostics"}, 1100);
        QVERIFY(find("whatsNeeded"));
        shoot("advanced-diagnostics-" + state);
        window->resize(700, 2000);
        QTest::qWait(100);
        QTest::mouseClick(window, Qt::LeftButton, {}, find("technicalDetails")->mapToScene({20, 10}).toPoint());
        QTRY_VERIFY(find("controlPath")->isVisible());
        shoot("technical-details-" + state);
        if (auto* cpu = find("channel-1")) {
            QTest::mouseClick(window, Qt::LeftButton, {}, cpu->mapToScene({40, 10}).toPoint());
            QTRY_VERIFY(find("channelDetails-1")->isVisible());
            shoot("thermal-model-open-" + state);
        }
    }

private slots:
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
    }

    // After the week: the pages read what the learners reached from the files they left.
    void afterASimulatedWeek() {
        fixture = std::make_unique<aerlo::testing::HelperFixture>();
        const auto week = aerlo::testing::storeLearnedWeek(fixture->models.defaults());
        QVERIFY2(week.manifest.has_value(), "the week evaluated its traces");
        refreshUntilRead();
        model().setTemperatureSource(TemperatureSource::cpu);
        // The week's learner's models, as a pass of the reader that learned them reports them.
        model().setCoolingModels(week.coolingModels);
        qInfo() << "cooling models" << week.coolingModels.size() << "usable"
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
        shootPages("week");
    }
};

QTEST_MAIN(InsightsViewTest)
#include "InsightsViewTest.moc"
