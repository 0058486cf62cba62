#include "AppFixture.h"
#include "Model/SettingsKeys.h"
#include "Support/EventWait.h"

#include <QtTest>
#include <algorithm>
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
        // The model's workloads are the reader's, which every pass reports back: the entry reaches the reader as
        // an earlier run left it, named for a group nothing on this host runs, so no pass learns it anew.
        const WorkloadPredictor::Entry build{
            "busy:never-run-tool", {30, 1, 3, 20}, {{"1p", {30, 1, 3, 20}}}, Date::now()};
        f.defaults.setRecord(settingsKey::workloads, std::vector{build});
        f.app().startModel(); // as its first window does; the quit hook comes with the start
        f.defaults.remove(settingsKey::workloads); // so the quit's save is told from what was there
        model.saveLearning(false); // within 300 s of launch: not yet
        QVERIFY(!f.defaults.contains(settingsKey::workloads));
        QVERIFY(!f.defaults.contains(std::string(SensorReader::surgeNotesTotalKey)));
        // From the first pass on the model shows the reader's list, also from passes that read no sensors.
        AERLO_TRY_VERIFY(model.hasLoaded());

        ::raise(SIGTERM);
        AERLO_TRY_COMPARE(f.quits, 1);
        // The fixture's quit only counts; the event loop ends here as the app's would.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();

        // Entries the reader learned from this host's own work meanwhile may come with it.
        const auto saved = model.loadWorkloads();
        QVERIFY(std::ranges::find(saved, build) != saved.end());
        QVERIFY(f.defaults.contains(std::string(SensorReader::surgeNotesTotalKey))); // the reader's part, waited for
        // Caught once: a second SIGTERM while quitting ends the app as usual.
        struct sigaction current {};
        ::sigaction(SIGTERM, nullptr, &current);
        QVERIFY(current.sa_handler == SIG_DFL);
    }
};

QTEST_MAIN(AppTerminationTest)
#include "AppTerminationTest.moc"
