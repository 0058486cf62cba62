// The release-notes sheet (offscreen, software rendering) loading and showing release notes at every limit the
// decoder keeps: the longest time the event loop went without a turn, in milliseconds, as wall time
// ("longest_stall_ms") and as the main thread's own processor time in that stretch ("longest_busy_ms", which the
// other work of a loaded machine does not lengthen), and that for the first showing alone ("first_busy_ms",
// which also pays what a process does once) and for the later ones ("later_busy_ms"). Three documents just under
// the 4 MB download cap, every text at its limit: "largest", as many releases as fit with every section and item
// count at its limit; "most releases", 500 releases of one section of eight changes; "one huge field", a release
// whose title alone is 3,000,000 characters. Each run opens the sheet, waits for the notes, picks the first ten
// releases one after another and scrolls each to its end.

#include "Platform/Desktop/BackgroundWork.h"
#include "Platform/UserDefaults.h"
#include "Support/TemporaryDirectory.h"
#include "Updates/ReleaseNotesStore.h"
#include "Views/Kit/SlicedIncubation.h"
#include "Views/Updates/ReleaseNotesPresenter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

Q_IMPORT_QML_PLUGIN(Aerlo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_UpdatesPlugin)

namespace aerlo {
namespace {

constexpr std::size_t cap = ReleaseNotesStore::maxBytes;

std::string words(std::size_t length) {
    static const std::string sentence = "quieter fans and steadier temperatures while the machine works hard ";
    std::string out;
    while (out.size() < length) out += sentence;
    out.resize(length);
    return out;
}

// Releases with every text at its limit and the given numbers of sections and items, as many as fit.
std::string fullNotes(std::size_t sectionsPerRelease, std::size_t itemsPerSection) {
    using Json = nlohmann::json;
    Json releases = Json::array();
    std::size_t size = 0;
    for (std::int64_t build = 999999; releases.size() < ReleaseNotesLimits::releases; --build) {
        Json sections = Json::array();
        for (std::size_t s = 0; s < sectionsPerRelease; ++s) {
            Json items = Json::array();
            for (std::size_t i = 0; i < itemsPerSection; ++i)
                items.push_back({{"title", words(ReleaseNotesLimits::title)}, {"detail", words(ReleaseNotesLimits::detail)}});
            sections.push_back({{"kind", "new"}, {"title", words(ReleaseNotesLimits::title)}, {"items", items}});
        }
        Json release = {{"version", "9." + std::to_string(build)}, {"build", build}, {"date", "2026-12-13"},
                        {"title", words(ReleaseNotesLimits::title)}, {"summary", words(ReleaseNotesLimits::summary)},
                        {"symbol", "sparkles"}, {"sections", sections}};
        const std::size_t length = release.dump().size() + 1;
        if (size + length > cap - 64) break;
        size += length;
        releases.push_back(std::move(release));
    }
    return Json{{"releases", releases}}.dump();
}

std::string oneHugeField() {
    nlohmann::json release = {{"version", "9.0"}, {"build", 999999}, {"title", std::string(3'000'000, 'w')},
                              {"summary", words(cap - 3'000'000 - 4096)}};
    return nlohmann::json{{"releases", {release}}}.dump();
}

// Answers each GET on the next turn of the event loop with the document, handed over as a network fetcher hands
// over what it received: the copy is made before the run, so the interface is not charged for it.
struct ServedFetcher : HttpFetcher {
    std::string body;
    std::string next;
    void prepare() { next = body; }
    void get(const std::string&, HttpLimits, std::function<void(HttpFetchResult)> done) override {
        QTimer::singleShot(0, [this, done = std::move(done)] {
            done({HttpFetchResult::Outcome::response, 200, std::move(next), {}});
        });
    }
};

// The longest gap between turns of the event loop while `work` runs it: in wall time, and in the main thread's
// own processor time, which a loaded machine's other work does not lengthen.
struct Stall {
    double wallMs = 0;
    double busyMs = 0;
};

qint64 threadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

template <class Work> Stall longestStall(Work work) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed(), lastBusy = threadNanoseconds(), longest = 0, longestBusy = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed(), busy = threadNanoseconds();
        longest = std::max(longest, now - last);
        longestBusy = std::max(longestBusy, busy - lastBusy);
        last = now;
        lastBusy = busy;
    });
    probe.start(1);
    work();
    return {double(longest) / 1e6, double(longestBusy) / 1e6};
}

void waitFor(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void sheetStall(benchmark::State& state, const std::string& document) {
    static int argc = 1;
    static char name[] = "release_notes_stall";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder.path() / "defaults.json");
    ServedFetcher http;
    http.body = document;
    BackgroundWork background;
    ReleaseNotesStore store(http, "https://example.com/aerlo/release-notes.json",
                            {ReleaseNotesStore::timeoutSeconds, ReleaseNotesStore::maxBytes},
                            [&](std::function<void()> work, std::function<void()> then) {
                                background.run(std::move(work), std::move(then));
                            });
    ReleaseNotesPresenter presenter(store, defaults, 999999);
    QQmlEngine engine;
    // As the app's engine: what may be made asynchronously is made a slice at a time.
    SlicedIncubation incubation;
    engine.setIncubationController(&incubation);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Aerlo/Updates/ReleaseNotesSheet.qml")));
    std::unique_ptr<QObject> sheet(
        component.createWithInitialProperties({{"notes", QVariant::fromValue(static_cast<QObject*>(&presenter))}}));
    if (!sheet) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    Stall worst;
    // The first showing also pays what a process does once (the script engine's first runs of these views, the
    // date formatter's data); later ones show what every showing costs.
    double firstBusy = -1, laterBusy = 0;
    for (auto _ : state) {
        http.prepare();
        const Stall stall = longestStall([&] {
            QMetaObject::invokeMethod(sheet.get(), "open");
            waitFor([&] { return presenter.state() != QStringLiteral("loading"); });
            settle(100);
            const int releases = int(presenter.versions()->count());
            for (int i = 0; i < std::min(releases, 10); ++i) {
                presenter.select(i);
                // The pane for this choice, once made.
                QQuickItem* pane = nullptr;
                waitFor([&] {
                    for (auto* item : sheet->findChildren<QQuickItem*>(QStringLiteral("detail")))
                        if (item->property("rows").value<QObject*>() == presenter.rows()) pane = item;
                    return pane != nullptr;
                });
                settle(30);
                if (pane) {
                    QMetaObject::invokeMethod(pane, "positionViewAtEnd");
                    settle(30);
                }
            }
            QMetaObject::invokeMethod(sheet.get(), "close");
        });
        if (presenter.state() != QStringLiteral("loaded")) {
            state.SkipWithError("the notes did not load");
            return;
        }
        worst.wallMs = std::max(worst.wallMs, stall.wallMs);
        worst.busyMs = std::max(worst.busyMs, stall.busyMs);
        if (firstBusy < 0) firstBusy = stall.busyMs;
        else laterBusy = std::max(laterBusy, stall.busyMs);
        state.SetIterationTime(stall.wallMs / 1000);
    }
    state.counters["longest_stall_ms"] = worst.wallMs;
    state.counters["longest_busy_ms"] = worst.busyMs;
    state.counters["first_busy_ms"] = firstBusy;
    state.counters["later_busy_ms"] = laterBusy;
    state.counters["document_bytes"] = double(document.size());
    state.counters["releases"] = double(presenter.versions()->count());
}

void largest(benchmark::State& state) {
    sheetStall(state, fullNotes(ReleaseNotesLimits::sectionsPerRelease, ReleaseNotesLimits::itemsPerSection));
}
void mostReleases(benchmark::State& state) { sheetStall(state, fullNotes(1, 8)); }
void hugeField(benchmark::State& state) { sheetStall(state, oneHugeField()); }

BENCHMARK(largest)->Name("release_notes_stall/largest")->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(mostReleases)->Name("release_notes_stall/most_releases")->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(hugeField)->Name("release_notes_stall/one_huge_field")->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace aerlo
