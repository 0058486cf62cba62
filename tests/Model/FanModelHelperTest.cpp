#include "HelperFixture.h"
#include "Sharing/UsageReports.h"
#include "Support/EventWait.h"

#include <QtTest>

using namespace aerlo;
using aerlo::testing::HelperFixture;
using Status = FanModel::HelperStatus;

class FanModelHelperTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HelperFixture> f;

    Status check() {
        QCoro::waitFor(f->model().checkHelper());
        return f->model().helperStatus();
    }

private slots:
    void init() { f = std::make_unique<HelperFixture>(); }
    void cleanup() { f.reset(); }

    // Ready takes version 24 and a registration generation above 1; anything else that answers is outdated.
    void theOutdatedRule() {
        struct Case {
            std::optional<int> registration;
            int version;
            Status expected;
        };
        const Case cases[] = {
            {2, 24, Status::ready},     {{}, 24, Status::outdated}, {0, 24, Status::outdated},
            {1, 24, Status::outdated}, {2, 23, Status::outdated},
        };
        for (const auto& c : cases) {
            f.reset(); // its home ends before the next one is made
            f = std::make_unique<HelperFixture>();
            if (c.registration) f->models.defaults().set("helperRegistration", *c.registration);
            f->daemon->answer(std::string(link::getVersion.name), c.version);
            QCOMPARE(check(), c.expected);
        }
    }

    // Another version: the connection is dropped and, after a pause, the helper asked once more on a new one.
    void anotherVersionIsAskedAgainOnANewConnection() {
        f->models.defaults().set("helperRegistration", 2);
        f->daemon->answer(std::string(link::getVersion.name), 23);
        QCOMPARE(check(), Status::outdated);
        QCOMPARE(f->count(link::getVersion.name), std::size_t(2));
        QCOMPARE(f->daemon->received().back().connection, 2);
    }

    // A registered helper that takes the call and stays silent (a stopped process) is not responding, not outdated,
    // and is asked once within the check's bound rather than twice; once it runs again it is ready. The usage
    // report names it with the word report servers know for it: outdated.
    void aSilentHelperIsNotRespondingAndAskedOnce() {
        f->registerDaemon();
        f->models.defaults().set("helperRegistration", 2);
        f->daemon->stop();
        QCoro::waitFor(f->model().checkHelper(1));
        QCOMPARE(f->model().helperStatus(), Status::notResponding);
        QCOMPARE(f->count(link::getVersion.name), std::size_t(1));
        const auto report = json::toJson(makeUsageReport(f->model().reportFacts(), Usage{}, "install", Date::now()));
        QCOMPARE(report["helper"].get<std::string>(), std::string("outdated"));
        f->daemon->resume();
        QCOMPARE(check(), Status::ready);
    }

    void nobodyAnsweringAndNothingRegisteredIsNotInstalled() {
        f->daemon.reset();
        QCOMPARE(check(), Status::notInstalled);
    }

    // A registration moves the generation on, so a helper that answered 24 before now counts as ready.
    void installingMakesAnAnsweringHelperReady() {
        std::ofstream(f->setup().program) << "#!/bin/sh\n";
        std::filesystem::permissions(f->setup().program, std::filesystem::perms::owner_all);
        QCOMPARE(check(), Status::outdated);
        f->model().installHelper();
        QCOMPARE(f->model().helperStatus(), Status::installing);
        f->model().installHelper(); // nothing while installing
        AERLO_TRY_COMPARE(f->model().helperStatus(), Status::ready);
        QCOMPARE(f->models.defaults().integer("helperRegistration"), std::optional(2LL));
        QCOMPARE(f->model().errorMessage(), std::nullopt);
        QVERIFY(std::filesystem::exists(f->setup().registrationFile));
    }

    void aFailedRegistrationPutsTheStatusBackAndSaysWhy() {
        QCOMPARE(check(), Status::outdated); // the helper program is missing
        f->model().installHelper();
        AERLO_TRY_COMPARE(f->model().helperStatus(), Status::outdated);
        QVERIFY(f->model().errorMessage().value_or("").starts_with("The helper program was not found at "));
        QVERIFY(!f->models.defaults().contains("helperRegistration"));
    }

    // A refused administrator prompt leaves the daemon awaiting approval: checked again on every pass.
    void aRefusedPromptNeedsApprovalAndEveryPassChecksAgain() {
        f->daemon.reset();
        auto setup = f->setup();
        setup.mode = ServiceMode::system;
        setup.run = [](const std::vector<std::string>& arguments) {
            if (arguments[0] == "pkexec") return Subprocess::Result{true, 126, {}, {}};
            return Subprocess::Result{true, 1, "disabled\n", {}};
        };
        f->models.reset();
        f->models.helperSetup = setup;
        auto& model = f->model();
        model.installHelper();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::needsApproval);
        QCOMPARE(f->models.defaults().integer("helperRegistration"), std::optional(2LL));
        QCOMPARE(check(), Status::needsApproval);

        f->daemon = std::make_unique<aerlo::testing::FakeHelperDaemon>(f->socket());
        f->daemon->answer(std::string(link::getVersion.name), 24);
        QCoro::waitFor(model.refresh()); // the approval went through meanwhile
        QCOMPARE(model.helperStatus(), Status::ready);
    }
};

QTEST_GUILESS_MAIN(FanModelHelperTest)
#include "FanModelHelperTest.moc"
