// The sheet's presenter over a real model: the texts it builds from the stored verdict and the stop reason.
#include "Views/Benchmark/BenchmarkPresenter.h"

#include "Model/ModelFixture.h"

#include <QTest>
#include <QVariantMap>

using namespace aerlo;
using namespace aerlo::testing;

// Each slot builds its own fixture and presenter, so nothing carries over between slots. Within a
// slot one presenter lives through several model changes, and its answers must follow each of
// them.
class BenchmarkPresenterTest : public QObject {
    Q_OBJECT

    // The verdict as a finished benchmark leaves it in the model's evidence.
    static void store(FanModel& model, const BenchmarkVerdict& verdict) {
        // Changes a copy and sets it back whole, so the rest of the evidence stays as it was.
        auto evidence = model.plusEvidence();
        evidence.benchmark = verdict;
        model.setPlusEvidence(evidence);
    }

    // Gates C and F pass and D fails, so a swapped row shows up as a wrong Yes or No. Gate E is
    // left to the caller because its absence is a case of its own.
    static BenchmarkVerdict verdict(BenchmarkVerdict::Kind kind, std::optional<bool> gateE) {
        BenchmarkVerdict v;
        v.date = Date::fromUnix(1765600000);
        v.kind = kind;
        v.target = 70;
        v.gateC = true;
        v.gateD = false;
        v.gateE = gateE;
        v.gateF = true;
        v.outcome = BenchmarkVerdict::Outcome::betterTracking;
        v.valid = true;
        v.context = "1:none";
        return v;
    }

    // Flattens each criterion to its title plus Yes or No, so order, wording and result are
    // compared at once.
    static QStringList rows(const BenchmarkPresenter& presenter) {
        QStringList rows;
        for (const auto& row : presenter.criteria()) {
            const auto map = row.toMap();
            rows << map["title"].toString() + (map["passes"].toBool() ? " Yes" : " No");
        }
        return rows;
    }

private slots:
    void criteriaAndFooterFollowTheStoredVerdict() {
        ModelFixture f;
        BenchmarkPresenter presenter(f.model());
        QVERIFY(!presenter.hasResult());
        QVERIFY(presenter.criteria().isEmpty());

        // With gate E unset its row is left out instead of shown as No, which leaves three rows.
        store(f.model(), verdict(BenchmarkVerdict::Kind::quick, std::nullopt));
        QCOMPARE(rows(presenter), (QStringList{"Holds the target better than standard Yes",
                                               "Never clearly worse on any workload No",
                                               "Never hotter than standard Yes"}));
        // Only the start and the end of the footer are compared; the text between them is not
        // pinned.
        QVERIFY(presenter.resultFooter().startsWith(
            "Reduvovuviv Uzez+ held the target better than standard Temperature mode. Quick benchmark, "));
        QVERIFY(presenter.resultFooter().endsWith(", target 70 °C."));

        auto looser = verdict(BenchmarkVerdict::Kind::comprehensive, false);
        looser.context.reset();
        looser.outcome.reset();
        // With the outcome gone, gate C decides the sentence, so clearing it gives "No clear
        // improvement".
        looser.gateC = false;
        store(f.model(), looser);
        QCOMPARE(rows(presenter).size(), 4);
        // Gate E now holds false, so its row appears, third of four.
        QCOMPARE(rows(presenter)[2], QString("Quieter at the same temperature No"));
        QVERIFY(presenter.resultFooter().startsWith(
            "Run with earlier, looser checks, so it isn't used to qualify corrections. No clear improvement over "
            "standard Temperature mode. Comprehensive benchmark, "));
    }

    void interruptionAndKindsAreWorded() {
        ModelFixture f;
        BenchmarkPresenter presenter(f.model());
        QCOMPARE(presenter.interruption(), QString());
        f.model().setBenchmarkStatus(std::string("hold ended"));
        QCOMPARE(presenter.interruption(),
                 QString("The benchmark ended before completing (Temperature mode ended). No results were saved."));
        QVERIFY(presenter.kindSubtitle("quick").endsWith(" About 60 min."));
        QVERIFY(presenter.kindSubtitle("comprehensive").endsWith(" About 220 min."));
        // No helper, no hold: no start, and the taller sheet for the footer line.
        QVERIFY(!presenter.canStart());
        QCOMPARE(presenter.sheetHeight(), 500);
        // Starting while a start isn't allowed must leave the presenter idle.
        presenter.start("quick");
        QVERIFY(!presenter.running());
    }
};

QTEST_GUILESS_MAIN(BenchmarkPresenterTest)
#include "BenchmarkPresenterTest.moc"
