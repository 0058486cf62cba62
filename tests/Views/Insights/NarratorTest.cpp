// The Overview's narration against a local language-model server: one request, answered from the cache the
// next time; an answer with markup stays text; a server that never answers leaves the fallback headline
// within the narrator's deadline, never an endless placeholder.

#include "Model/ModelFixture.h"
#include "Platform/LanguageModel.h"
#include "Support/EventWait.h"
#include "Support/FakeHttpServer.h"
#include "Support/MatureCoolingModel.h"
#include "Views/Insights/CoolingInsightNarrator.h"
#include "Views/Insights/InsightsPresenter.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace aerlo;
using aerlo::testing::FakeHttpServer;

namespace {

std::string answer(const std::string& title, const std::string& sentence) {
    const json::Json content{{"title", title}, {"sentence", sentence}};
    return FakeHttpServer::json(
        200, json::Json{{"model", "served-3b"},
                        {"choices", {{{"message", {{"role", "assistant"}, {"content", content.dump()}}}}}}}
                 .dump());
}

} // namespace

class NarratorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<aerlo::testing::ModelFixture> models;

    FanModel& learnedModel(const std::string& server) {
        models = std::make_unique<aerlo::testing::ModelFixture>();
        models->defaults().set(std::string(LanguageModel::urlKey), server);
        auto& model = models->model();
        model.setCoolingModels({aerlo::testing::matureCoolingModel(TemperatureSource::cpu, {40, 30, -10})});
        return model;
    }

private slots:
    void init() { CoolingInsightNarrator::cache().reset(); }
    void cleanup() { models.reset(); }

    void oneRequestThenTheCache() {
        FakeHttpServer server({answer("<b>Plenty of Room</b>.", " CPU could stay about 8 °C cooler. ")});
        auto& model = learnedModel(server.url());
        InsightsPresenter first(model);
        first.narrate();
        QVERIFY(first.redacted());
        AERLO_TRY_VERIFY(first.narrated());
        QCOMPARE(first.summaryTitle(), QStringLiteral("<b>Plenty of Room</b>")); // shown as text, never as markup
        QCOMPARE(first.summarySentence(), QStringLiteral("CPU could stay about 8 °C cooler."));
        QCOMPARE(first.summaryCredit(), QStringLiteral("Summary by served-3b")); // the model that answered
        QCOMPARE(server.requests().size(), std::size_t(1));
        QVERIFY(server.requests().front().body.find("Findings:\\n1. ") != std::string::npos);

        InsightsPresenter again(model);
        again.narrate();
        QVERIFY(again.narrated()); // at once, from the cache
        QCOMPARE(again.summaryCredit(), first.summaryCredit());
        QTest::qWait(200);
        QCOMPARE(server.requests().size(), std::size_t(1));
    }

    void aHungServerLeavesTheFallback() {
        FakeHttpServer server({}); // reads the request, never answers
        auto& model = learnedModel(server.url());
        InsightsPresenter presenter(model);
        const QString fallback = presenter.summaryTitle();
        QElapsedTimer clock;
        clock.start();
        presenter.narrate();
        QVERIFY(presenter.redacted());
        AERLO_TRY_VERIFY(!presenter.redacted());
        // Twice the narrator's own 20-s deadline, room for a busy machine: its deadline, not the server's silence,
        // ends the wait.
        QVERIFY2(clock.elapsed() < 2 * 20'000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!presenter.narrated());
        QCOMPARE(presenter.summaryTitle(), fallback);
    }

    void withoutAModelTheFallbackShowsAtOnce() {
        models = std::make_unique<aerlo::testing::ModelFixture>();
        auto& model = models->model();
        model.setCoolingModels({aerlo::testing::matureCoolingModel(TemperatureSource::cpu, {40, 30, -10})});
        InsightsPresenter presenter(model);
        presenter.narrate();
        QVERIFY(!presenter.redacted());
        QVERIFY(!presenter.narrated());
        QVERIFY(!presenter.summaryTitle().isEmpty());
    }
};

QTEST_MAIN(NarratorTest)
#include "NarratorTest.moc"
