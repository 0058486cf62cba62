#include "AppFixture.h"

#include "Model/SettingsKeys.h"

#include <QtTest>
#include <csignal>

using namespace aerlo;
using aerlo::testing::AppFixture;

class AppTerminationTest : public QObject {
    Q_OBJECT

private slots:
    // SIGTERM quits the app the ordinary way, whose termination saves the learning state at once, the reader's
    // files included, instead of waiting for the next 300-s save.
    void sigtermSavesEverythingOnTheWayOut() {
        AppFixture f;
        auto& model = f.app().model();
        f.app().startModel(); // as its first window does; the quit hook comes with the start
        const WorkloadPredictor::Entry build{"busy:clang", {30, 1, 3, 20}, {{"1p", {30, 1, 3, 20}}}, Date::now()};
        model.setWorkloads({build});
        model.saveLearning(false); // within 300 s of launch: not yet
        QVERIFY(!f.defaults.contains(settingsKey::workloads));
        QVERIFY(!f.defaults.contains(std::string(SensorReader::surgeNotesTotalKey)));

        ::raise(SIGTERM);
        QTRY_COMPARE(f.quits, 1);
        // The fixture's quit only counts; the event loop ends here as the app's would.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();

        QCOMPARE(model.loadWorkloads(), std::vector<WorkloadPredictor::Entry>{build});
        QVERIFY(f.defaults.contains(std::string(SensorReader::surgeNotesTotalKey))); // the reader's part, waited for
        // Caught once: a second SIGTERM while quitting ends the app as usual.
        struct sigaction current {};
        ::sigaction(SIGTERM, nullptr, &current);
        QVERIFY(current.sa_handler == SIG_DFL);
    }
};

QTEST_MAIN(AppTerminationTest)
#include "AppTerminationTest.moc"
