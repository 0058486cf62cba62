// The thermal profile in the model: put in use once the sensors are known, adjusted by a language model served
// on this machine, kept with the power range the readings show, and sent to the helper.

#include "HelperFixture.h"
#include "Platform/LanguageModel.h"
#include "Sensing/ProfileGeneration.h"
#include "Support/EventWait.h"
#include "Support/FakeHttpServer.h"
#include "Support/ProfileAnswer.h"

#include <QtTest>

using namespace aerlo;
using aerlo::testing::FakeHttpServer;
using aerlo::testing::HelperFixture;
using aerlo::testing::adjustedProfileAnswer;
using Origin = ThermalProfile::Origin;

namespace {

std::optional<ThermalProfile> sentProfile(const HelperFixture& f) {
    std::optional<ThermalProfile> last;
    for (const auto& call : f.daemon->received())
        if (call.method == link::setThermalProfile.name) last = json::decode<ThermalProfile>(call.args[0].get<std::string>());
    return last;
}

} // namespace

class FanModelProfileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HelperFixture> f;

    // Passes until the sensors are known, which starts the profile's generation.
    FanModel& modelWithSensors() {
        auto& model = f->readyModel();
        for (int pass = 0; pass < 3 && !model.sensors(); ++pass) QCoro::waitFor(model.refresh());
        return model;
    }

private slots:
    void init() { f = std::make_unique<HelperFixture>(); }
    void cleanup() { f.reset(); }

    // No language model here: the standard profile for this Mac, with the reason, saved and sent.
    void withoutAModelTheStandardProfileIsUsed() {
        auto& model = modelWithSensors();
        QVERIFY(model.sensors());
        QVERIFY(model.thermalProfile());
        const auto& profile = *model.thermalProfile();
        QCOMPARE(profile.origin, Origin::builtIn);
        QCOMPARE(profile.signature, ThermalProfile::machineSignature(model.machineDescription()));
        QCOMPARE(profile.formFactor, std::string(ThermalProfile::laptopWithFans));
        QCOMPARE(model.thermalProfileNote(), std::optional(ProfileNote::noLanguageModel));
        const auto stored = ThermalProfile::load(f->models.defaults());
        QVERIFY(stored);
        QCOMPARE(stored->signature, profile.signature);
        QCOMPARE(stored->idlePower, profile.idlePower);
        AERLO_TRY_VERIFY(sentProfile(*f).has_value());
        QCOMPARE(sentProfile(*f)->signature, profile.signature);
    }

    // The readings' power range replaces the standard figures; a later move under 0.5 W / 1 W is ignored.
    void thePowerRangeFollowsTheReadings() {
        auto& model = modelWithSensors();
        QVERIFY(model.sensors());
        struct Step {
            double low, high;
            double idle, sustained; // expected in the profile afterwards
        };
        const Step steps[] = {
            {9.0, 70.0, 9.0, 70.0},
            {9.4, 70.9, 9.0, 70.0}, // too small a move
            {9.5, 70.0, 9.5, 70.0},
            {1.0, 10.0, 3.0, 25.0}, // held within the form factor's bounds
        };
        for (const auto& step : steps) {
            model.updateProfilePower(OverallEstimate::PowerRange{step.low, step.high});
            QCOMPARE(model.thermalProfile()->idlePower, step.idle);
            QCOMPARE(model.thermalProfile()->sustainedPower, step.sustained);
        }
        QCOMPARE(ThermalProfile::load(f->models.defaults())->idlePower, 3.0);
        model.updateProfilePower(std::nullopt);
        QCOMPARE(model.thermalProfile()->idlePower, 3.0);

        // A regeneration keeps what was observed on this Mac.
        QCoro::waitFor(model.generateThermalProfile(true));
        QCOMPARE(model.thermalProfile()->idlePower, 3.0);
        QCOMPARE(model.thermalProfile()->sustainedPower, 25.0);
    }

    // A refresh hands the estimate's power range on, so the helper gets the observed figures.
    void aPassUpdatesTheProfileFromTheEstimate() {
        auto& model = modelWithSensors();
        QVERIFY(model.sensors());
        for (int i = 0; i < 3 && !(model.overallEstimate() && model.overallEstimate()->powerRange); ++i)
            QCoro::waitFor(model.refresh());
        QVERIFY(model.overallEstimate() && model.overallEstimate()->powerRange);
        const auto range = *model.overallEstimate()->powerRange;
        auto expected = *model.thermalProfile();
        expected.idlePower = range.low;
        expected.sustainedPower = range.high;
        expected = expected.normalized();
        QCOMPARE(model.thermalProfile()->idlePower, expected.idlePower);
        QCOMPARE(model.thermalProfile()->sustainedPower, expected.sustainedPower);
        AERLO_TRY_COMPARE(sentProfile(*f)->idlePower, expected.idlePower);
    }

    // A server named in the settings adjusts the profile; one that fails leaves the standard profile with a note.
    void aLocalServerAdjustsTheProfile() {
        FakeHttpServer server({adjustedProfileAnswer()});
        f->models.defaults().set(std::string(LanguageModel::urlKey), "http://127.0.0.1:" + std::to_string(server.port()));
        f->models.languageModel = LanguageModel::system(f->models.defaults());
        auto& model = modelWithSensors();
        QVERIFY(model.sensors());
        AERLO_TRY_VERIFY(!model.isGeneratingThermalProfile());
        const auto& profile = *model.thermalProfile();
        QCOMPARE(profile.origin, Origin::foundationModel);
        QCOMPARE(profile.summary, std::string("Warms up slowly and cools down calmly."));
        QCOMPARE(model.thermalProfileNote(), std::nullopt);
        const auto battery = std::find_if(profile.regions.begin(), profile.regions.end(),
                                          [](const auto& r) { return r.region == ThermalRegion::battery; });
        QCOMPARE(battery->timeConstant, 700.0);
        QCOMPARE(server.requests().size(), std::size_t(3)); // three answers are enough
        AERLO_TRY_COMPARE(sentProfile(*f)->origin, Origin::foundationModel);

        // The next start keeps the model's profile without asking again.
        auto relaunched = f->models.relaunched();
        relaunched->setFans(model.fans());
        relaunched->setSensors(model.sensors());
        QCoro::waitFor(relaunched->generateThermalProfile(false));
        QCOMPARE(relaunched->thermalProfile()->origin, Origin::foundationModel);
        QCOMPARE(relaunched->thermalProfile()->madeBy, std::optional<std::string>("local-profile-7b")); // kept with it
        QCOMPARE(server.requests().size(), std::size_t(3));
    }

    void aFailedGenerationFallsBackWithANote() {
        FakeHttpServer server({FakeHttpServer::json(500, "{}")});
        f->models.defaults().set(std::string(LanguageModel::urlKey), "http://127.0.0.1:" + std::to_string(server.port()));
        f->models.languageModel = LanguageModel::system(f->models.defaults());
        auto& model = modelWithSensors();
        QVERIFY(model.sensors());
        AERLO_TRY_VERIFY(!model.isGeneratingThermalProfile());
        QCOMPARE(model.thermalProfile()->origin, Origin::builtIn);
        QCOMPARE(model.thermalProfileNote(), std::optional(ProfileNote::generationFailed));
        QCOMPARE(server.requests().size(), std::size_t(4));
    }
};

QTEST_GUILESS_MAIN(FanModelProfileTest)
#include "FanModelProfileTest.moc"
