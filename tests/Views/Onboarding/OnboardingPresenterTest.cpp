// The onboarding presenter over a real app model on a fresh settings folder: the flow's buttons, the sharing
// choice, the helper gate following the model, and the first preferences written into the model.

#include "Model/ModelFixture.h"
#include "Views/Onboarding/OnboardingPresenter.h"

#include <QSignalSpy>
#include <QtTest>

using namespace aerlo;

// One fixture serves all tests and is reset before each. The presenters are locals of their tests,
// so each is gone before the model it was built on is reset.
class OnboardingPresenterTest : public QObject {
    Q_OBJECT

    testing::ModelFixture models;
    // Each call of the sharing service in order, so a test can see unwanted writes as well as the
    // last value.
    std::vector<bool> sharing;

    // Fills in only the sharing service and leaves the others unset; tests that need more build
    // their own Services. The log is cleared so that each presenter starts with an empty one. The
    // callback captures this test object, which must outlive the presenter.
    std::unique_ptr<OnboardingPresenter> make() {
        sharing.clear();
        OnboardingPresenter::Services services;
        services.setSharing = [this](bool on) { sharing.push_back(on); };
        return std::make_unique<OnboardingPresenter>(models.model(), services);
    }

private slots:
    void init() { models.reset(); }

    void walksThePagesAndFinishesOnce() {
        auto presenter = make();
        auto& model = models.model();
        QSignalSpy finished(presenter.get(), &OnboardingPresenter::finished);
        QCOMPARE(presenter->stepLabel(), QStringLiteral("Step 1 of 5"));
        QCOMPARE(presenter->mainButtonTitle(), QStringLiteral("Get Started"));
        // Two presses lead from page 0 over page 1 to the helper page, 2.
        presenter->pressMain();
        presenter->pressMain();
        QCOMPARE(presenter->page(), 2);

        // The helper page waits for the helper, and lets go as soon as the model says it is ready.
        model.setHelperStatus(FanModel::HelperStatus::installing);
        QVERIFY(!presenter->mainButtonEnabled());
        // The presenter itself must ignore the press; a disabled button in the view is not enough.
        presenter->pressMain();
        QCOMPARE(presenter->page(), 2);
        // Created after the change to installing, so it counts only what the change to ready sets
        // off.
        QSignalSpy buttons(presenter.get(), &OnboardingPresenter::buttonsChanged);
        model.setHelperStatus(FanModel::HelperStatus::ready);
        // At least one signal is enough, because announcing the same change more than once does no
        // harm.
        QVERIFY(buttons.count() >= 1);
        QVERIFY(presenter->mainButtonEnabled());
        presenter->back();
        QCOMPARE(presenter->page(), 1);
        // From page 1 again two presses, the second getting past the helper page only because the
        // status is now ready.
        presenter->pressMain();
        presenter->pressMain();
        QCOMPARE(presenter->page(), 3);
        QVERIFY(presenter->showsContinueWithoutSharing());

        // Sharing: "Continue" turns both on, "Continue without sharing" both off; "Back" writes nothing.
        presenter->pressMain();
        QCOMPARE(sharing, (std::vector<bool>{true}));
        QCOMPARE(presenter->page(), 4);
        presenter->back();
        // The log still has its one entry, so going back neither undoes nor repeats the choice.
        QCOMPARE(sharing.size(), std::size_t(1));
        presenter->continueWithoutSharing();
        QCOMPARE(sharing, (std::vector<bool>{true, false}));
        QCOMPARE(presenter->stepLabel(), QStringLiteral("Step 5 of 5"));
        QCOMPARE(presenter->mainButtonTitle(), QStringLiteral("Start Using Aerlo"));
        // Reaching the last page does not finish the flow; only the press on it does.
        QCOMPARE(finished.count(), 0);
        presenter->pressMain();
        QCOMPARE(finished.count(), 1);
        // Finishing leaves the page where it is, and only restart goes back to the first one.
        QCOMPARE(presenter->page(), 4);
        presenter->restart();
        QCOMPARE(presenter->page(), 0);
    }

    // Through the model's own setters, watched after every change: both icons are never off at once.
    void placementKeepsAnIconOn() {
        auto presenter = make();
        auto& model = models.model();
        // Both icons are set on before the watchers are connected, so these two changes are not
        // recorded.
        model.setShowsMenuBarIcon(true);
        model.setShowsDockIcon(true);
        std::vector<std::pair<bool, bool>> seen;
        // Reads both icons at every change signal, so it also catches the state between the two
        // writes of one placement.
        const auto note = [&] { seen.emplace_back(model.showsMenuBarIcon(), model.showsDockIcon()); };
        connect(&model, &FanModel::showsMenuBarIconChanged, this, note);
        connect(&model, &FanModel::showsDockIconChanged, this, note);
        QCOMPARE(presenter->placement(), QStringLiteral("both"));
        // The steps include a direct swap between dock and menu bar in each direction, where one
        // icon goes on and the other off and a wrong order would leave none.
        for (const char* placement : {"dock", "menuBar", "both", "menuBar", "dock"}) {
            presenter->setPlacement(QString::fromLatin1(placement));
            QCOMPARE(presenter->placement(), QString::fromLatin1(placement));
        }
        // Without this the loop below would pass even if no change had ever been signalled.
        QVERIFY(!seen.empty());
        for (const auto& [menuBar, dock] : seen) QVERIFY(menuBar || dock);
        // The last placement was "dock", and both values must also have reached the stored
        // settings.
        QCOMPARE(models.defaults().boolean("showsMenuBarIcon"), std::optional(false));
        QCOMPARE(models.defaults().boolean("showsDockIcon"), std::optional(true));
        // An unknown name is ignored, and the previous placement stays.
        presenter->setPlacement(QStringLiteral("sideways"));
        QCOMPARE(presenter->placement(), QStringLiteral("dock"));
    }

    // Values set on the presenter are read back from the model or the fixture's login item, which
    // shows that they are passed on and not just kept in the presenter.
    void preferencesGoIntoTheModel() {
        auto presenter = make();
        auto& model = models.model();
        presenter->setTemperatureUnit(QStringLiteral("fahrenheit"));
        QCOMPARE(model.temperatureUnit(), TemperatureUnit::fahrenheit);
        presenter->setLaunchesAtLogin(true);
        QVERIFY(models.loginItem.enabled);

        // A refused change springs back and says why.
        models.loginItem.failure = "no autostart folder";
        QSignalSpy changed(presenter.get(), &OnboardingPresenter::launchesAtLoginChanged);
        presenter->setLaunchesAtLogin(false);
        QVERIFY(presenter->launchesAtLogin());
        // The signal is needed although the value is the same as before: a switch the user has
        // already moved returns only when told to read it again.
        QVERIFY(changed.count() >= 1);
        // Only the fixed beginning is compared, since the reason follows it.
        QVERIFY(QString::fromStdString(model.errorMessage().value_or(""))
                    .startsWith(QStringLiteral("Couldn't change Launch at Login: ")));
        // While the helper is not ready the error shows on the helper page; once it is, it does not.
        model.setHelperStatus(FanModel::HelperStatus::notInstalled);
        QVERIFY(!presenter->helperError().isEmpty());
        model.setHelperStatus(FanModel::HelperStatus::ready);
        QVERIFY(presenter->helperError().isEmpty());
    }

    // The offer depends on whether the update services were supplied: make() leaves them out, and
    // then both answers are false.
    void automaticUpdatesOnlyWithAnUpdater() {
        auto without = make();
        QVERIFY(!without->offersAutomaticUpdates());
        QVERIFY(!without->checksAutomatically());

        bool checks = true;
        std::vector<bool> written;
        OnboardingPresenter::Services services;
        services.checksAutomatically = [&] { return checks; };
        // Logs the write and also changes the value the reading service returns, as a real updater
        // would.
        services.setChecksAutomatically = [&](bool on) { written.push_back(on); checks = on; };
        OnboardingPresenter presenter(models.model(), services);
        QVERIFY(presenter.offersAutomaticUpdates());
        QVERIFY(presenter.checksAutomatically());
        QVERIFY2(written.empty(), "reading writes nothing");
        presenter.setChecksAutomatically(false);
        presenter.setChecksAutomatically(true);
        // Each call must reach the service once and in order.
        QCOMPARE(written, (std::vector<bool>{false, true}));
    }

    // The services read local variables, so the test can change a permission behind the
    // presenter's back, as a visit to the desktop's settings would.
    void permissionsFollowTheirSources() {
        auto notifications = NotificationPermission::denied;
        bool microphone = false;
        int soundPages = 0;
        OnboardingPresenter::Services services;
        services.notificationPermission = [&] { return notifications; };
        services.microphoneAvailable = [&] { return microphone; };
        services.openSoundSettings = [&] { ++soundPages; };
        OnboardingPresenter presenter(models.model(), services);
        // The microphone answer is already there before refreshPermissions is called; the
        // notification answer is checked after it.
        QCOMPARE(presenter.microphoneState(), QStringLiteral("refused"));
        presenter.refreshPermissions();
        QCOMPARE(presenter.notificationState(), QStringLiteral("refused"));
        // No Focus status on this test desktop.
        QCOMPARE(presenter.focusState(), QStringLiteral("refused"));
        // Only the sound settings service was supplied, so only the microphone row can open a
        // settings page.
        QVERIFY(presenter.opensSettings(QStringLiteral("microphone")));
        QVERIFY(!presenter.opensSettings(QStringLiteral("notifications")));
        presenter.openSettings(QStringLiteral("microphone"));
        // Without a service behind it this call does nothing, so the count below stays at 1.
        presenter.openSettings(QStringLiteral("notifications"));
        QCOMPARE(soundPages, 1);

        // Coming back from the desktop's settings, the rows show what changed there.
        notifications = NotificationPermission::authorized;
        microphone = true;
        QSignalSpy changed(&presenter, &OnboardingPresenter::permissionsChanged);
        // Asking for one permission reads the others again too: the notification row also turns to
        // allowed, and both changes arrive in a single signal.
        presenter.requestPermission(QStringLiteral("microphone"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(presenter.notificationState(), QStringLiteral("allowed"));
        QCOMPARE(presenter.microphoneState(), QStringLiteral("allowed"));
        presenter.refreshPermissions();
        QCOMPARE(changed.count(), 1); // nothing new, nothing announced
    }
};

// Runs on a plain QCoreApplication, so no display is needed; the presenter is tested without any
// view.
QTEST_GUILESS_MAIN(OnboardingPresenterTest)
#include "OnboardingPresenterTest.moc"
