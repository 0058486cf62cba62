// The build has one number, the one it was configured with (the checkout's count of commits): About shows it,
// the updater compares the feed with it, What's New records it as seen, and the diagnostic report names it.

#include "AppFixture.h"
#include "Sensing/SensorReport.h"
#include "Support/EventWait.h"
#include "Support/FakeHttpServer.h"
#include "Support/ScopedEnvironment.h"
#include "Updates/ReleaseNotesRules.h"
#include "Updates/SignedFeed.h"
#include "Views/Settings/SettingsPresenter.h"
#include "Views/Updates/UpdaterPresenter.h"

#include <QtTest>

using namespace aerlo;

class BuildNumberTest : public QObject {
    Q_OBJECT

private slots:
    void everyPartGoesByTheConfiguredBuild() {
        const std::int64_t build = QByteArray(AERLO_CONFIGURED_BUILD).toLongLong();
        QVERIFY2(build >= 1, AERLO_CONFIGURED_BUILD);

        // The feed offers this very build first, then the one after it.
        const auto keys = testing::TestKeys::make();
        const std::string package = "http://127.0.0.1:9/Aerlo.tar.gz";
        testing::FakeHttpServer server({
            testing::FakeHttpServer::json(200, testing::signedFeed(keys, {{"1.0", build, package, "pkg", nullptr}})),
            testing::FakeHttpServer::json(
                200, testing::signedFeed(keys, {{"1.0", build, package, "pkg", nullptr},
                                                {"1.1", build + 1, package, "pkg", nullptr}})),
        });
        testing::ScopedEnvironment feed("AERLO_UPDATE_FEED", server.url("/updates.json"));
        testing::ScopedEnvironment key("AERLO_UPDATE_PUBLIC_KEY", keys.publicBase64());

        testing::AppFixture fixture;
        fixture.defaults.set("hasCompletedOnboarding", true);
        // The build before this one saw its notes last (a first build has none before it).
        if (build > 1) fixture.defaults.set(releaseNotesRules::lastSeenBuildKey, build - 1);
        auto& app = fixture.app();

        auto* settings = qobject_cast<SettingsPresenter*>(app.property("settings").value<QObject*>());
        QVERIFY(settings);
        QCOMPARE(settings->versionText(), QStringLiteral("Version %1 (%2)").arg(AERLO_PROJECT_VERSION).arg(build));

        auto* updater = qobject_cast<UpdaterPresenter*>(app.property("updater").value<QObject*>());
        QVERIFY(updater);
        updater->checkForUpdates();
        AERLO_TRY_COMPARE(updater->phase(), QString("upToDate"));
        QVERIFY(updater->availableVersion().isEmpty());
        updater->checkForUpdates();
        AERLO_TRY_COMPARE(updater->phase(), QString("available"));
        QCOMPARE(updater->availableVersion(), QStringLiteral("1.1 (%1)").arg(build + 1));

        app.runLaunchTask();
        QCOMPARE(app.model().presentsReleaseNotes(), build > 1);
        QCOMPARE(fixture.defaults.integer(releaseNotesRules::lastSeenBuildKey), std::optional<long long>(build));

        QCOMPARE(QString::fromStdString(SensorReport::appVersion()),
                 QStringLiteral("%1 (%2)").arg(AERLO_PROJECT_VERSION).arg(build));
    }
};

QTEST_MAIN(BuildNumberTest)
#include "BuildNumberTest.moc"
