/*
 * Shapes the state of FanModel into the strings, maps and lists that QML binds to. The getters
 * work their values out again on each read, and the constructor funnels the model's signals into
 * `changed`, which makes the bindings read again. The summary is the exception: narrate() asks a
 * language model on a detached thread, the answer is queued back to the application's thread, and
 * it stays in narration_ until the next narrate(). The learning signature is compared on `changed`
 * only while a page watches it.
 */
#include "Views/Insights/InsightsPresenter.h"
#include "Model/SourceTitles.h"

#include "Formatting/Quantities.h"
#include "Model/BenchmarkTexts.h"
#include "Model/FanModel.h"
#include "Platform/AppIcons.h"
#include "Platform/LanguageModel.h"
#include "Platform/OpenAICompatibleModel.h"
#include "Platform/UserDefaults.h"
#include "Sensing/ProfileGeneration.h"
#include "Views/Insights/CoolingInsightNarrator.h"
#include "Views/Insights/FeatureState.h"
#include "Views/Insights/InsightTabs.h"
#include "Views/Insights/ThermalTab.h"
#include "Views/Kit/Sentences.h"
#include "Platform/SettingsKey.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <thread>

namespace aerlo {

namespace {

namespace narrator = CoolingInsightNarrator;

QString text(const std::string& value) { return QString::fromStdString(value); }
// These keys are what the settings store, and the first one is the default. tabTitles() gives its
// titles in the same order, so a new tab has to go in at the same place in both.
const QStringList tabs{"overview", "thermal", "workloads", "performance"};
const SettingsKey tabKey{"learningInsightsTab"};
// verifiedPerformance() applies the same two hours from its own constant. Change both together, or
// the Overview and Performance tabs will disagree on when the periods can be compared.
constexpr double comparableMinutes = 120;
// The everyday comparison needs this many minutes on each side, half of what the alternated
// periods need.
constexpr double everydayMinutes = 60;
// The narrator's own deadline: a model that hangs leaves the fallback headline, never an endless placeholder.
constexpr double narrationSeconds = 20;
constexpr std::size_t narrationBytes = 64 * 1024;

// The environment variable wins over the stored setting. An empty value counts as unset in both
// places, so an empty variable falls through to the setting.
std::optional<std::string> configured(const char* variable, const UserDefaults& defaults, const std::string& key) {
    if (const char* value = std::getenv(variable); value && *value) return std::string(value);
    if (auto value = defaults.string(key); value && !value->empty()) return value;
    return std::nullopt;
}

QVariantMap capability(const char* symbol, const char* tint, const QString& title, const QString& description,
                       const FeatureState& state) {
    const auto look = aerlo::look(state.status);
    return {{"symbol", symbol},
            {"tint", tint},
            {"title", title},
            {"status", aerlo::title(state.status)},
            {"detail", sentences::joined(description, state.detail)},
            {"look", QVariantMap{{"colour", look.colour}, {"medium", look.medium}}}};
}

// Without a share the key is left out altogether, so QML can tell "not known yet" from a share of
// zero.
QVariantMap bar(const QString& name, std::optional<double> share, bool highlighted, const QString& value,
                const QString& mark, const QString& markLabel) {
    QVariantMap map{{"name", name}, {"highlighted", highlighted}, {"value", value}, {"mark", mark}, {"markLabel", markLabel}};
    if (share) map.insert("share", *share);
    return map;
}

// `columns` must be in the order of `tallies`, because the spoken text pairs them by position, as
// in "With: 4%, Without: 9%".
QVariantList metricRows(const std::vector<HoldPerformance::Tally>& tallies, TemperatureUnit unit, const QStringList& columns) {
    QVariantList rows;
    for (const auto& metric : MetricTable::rows(tallies, unit))
        rows.append(QVariantMap{{"title", metric.title},
                                {"values", metric.values},
                                {"spoken", labelledValues(columns, metric.values).join(", ")}});
    return rows;
}

// The app's icon for a learned activity from the desktop's application entries and icon theme; an icon found
// is kept for the life of the process. Main thread, as the rows are built.
QUrl lookUpAppIcon(const QString& name) {
    // Built on the first call, so the icon theme in use at that moment stays the one searched
    // afterwards.
    static AppIcons appIconCache(AppIcons::Folders::desktop(QIcon::themeName().toStdString()));
    const auto file = appIconCache.lookUp(name.toStdString());
    return file ? QUrl::fromLocalFile(QString::fromStdString(file->string())) : QUrl();
}

} // namespace

InsightsPresenter::InsightsPresenter(FanModel& model, std::shared_ptr<LanguageModel> languageModel, QObject* parent)
    : QObject(parent), model_(model), languageModel_(std::move(languageModel)) {
    const auto& defaults = model_.defaults();
    const auto languageModelName = configured("AERLO_LANGUAGE_MODEL_NAME", defaults, LanguageModel::nameKey).value_or("");
    // A model handed in by the caller skips the configured address. Otherwise a missing address,
    // or one that endpoint() turns down, ends in UnavailableLanguageModel. Either way
    // languageModel_ is not null after this block, and redacted() and narrate() rely on that by
    // using it without a check.
    if (!languageModel_) {
        const auto address = configured("AERLO_LANGUAGE_MODEL_URL", defaults, LanguageModel::urlKey);
        auto endpoint = address ? OpenAICompatibleModel::endpoint(*address) : std::nullopt;
        if (endpoint)
            languageModel_ = std::make_shared<OpenAICompatibleModel>(
                std::move(*endpoint), languageModelName,
                OpenAICompatibleModel::Limits{.timeoutSeconds = narrationSeconds, .maxResponseBytes = narrationBytes});
        else
            languageModel_ = std::make_shared<UnavailableLanguageModel>(LanguageModelUnavailableReason::deviceNotEligible);
    }
    // A getter that starts to read another FanModel field needs that field's change signal in this
    // list. Without it the QML bindings keep the old value until some other signal happens to
    // fire.
    for (auto signal : {&FanModel::usesLearnedCoolingChanged, &FanModel::anticipatesWorkloadsChanged,
                        &FanModel::temperatureSourceChanged, &FanModel::thermalManifestChanged,
                        &FanModel::isEvaluatingThermalChanged, &FanModel::coolingModelsChanged,
                        &FanModel::surgeModelReportChanged, &FanModel::surgeNoteCountChanged,
                        &FanModel::surgeNoteDaysChanged, &FanModel::patternLifecycleChanged,
                        &FanModel::workloadsChanged, &FanModel::benchmarkChanged, &FanModel::traceCountChanged,
                        &FanModel::plusEvidenceChanged, &FanModel::fansChanged, &FanModel::holdPerformanceChanged,
                        &FanModel::temperatureUnitChanged, &FanModel::workloadSampleCountChanged,
                        &FanModel::plusPreferenceChanged})
        connect(&model_, signal, this, &InsightsPresenter::changed);
    // `changed` also fires for events that leave the signature alone, such as the start and end of
    // a narration, so the comparison filters those out. The new signature is stored before the
    // signal goes out, so a slot that reads the presenter sees the updated state.
    connect(this, &InsightsPresenter::changed, this, [this] {
        if (signatureWatchers_ == 0) return;
        auto signature = learningSignature(model_);
        if (signature == signature_) return;
        signature_ = std::move(signature);
        ++signatureChanges_;
        Q_EMIT signatureChanged();
    });
}

InsightsPresenter::~InsightsPresenter() = default;

void InsightsPresenter::watchSignature(bool watching) {
    // Counts watchers instead of keeping a flag, so one page closing doesn't stop the updates for
    // another. The lower bound of zero keeps an unmatched `false` from cancelling a later `true`.
    signatureWatchers_ = std::max(0, signatureWatchers_ + (watching ? 1 : -1));
    // What moved while nothing showed it is the page's starting point, not a change.
    if (watching && signatureWatchers_ == 1) signature_ = learningSignature(model_);
}

// A stored key that is no longer among the tabs falls back to the first tab instead of leaving the
// page without one.
QString InsightsPresenter::tab() const {
    const auto stored = model_.defaults().string(tabKey);
    const QString raw = stored ? text(*stored) : QString();
    return tabs.contains(raw) ? raw : tabs.front();
}

void InsightsPresenter::setTab(const QString& tab) {
    // Unknown keys are ignored, and choosing the current tab neither writes nor signals. That
    // includes choosing "overview" while nothing is stored, since tab() already answers with it.
    // The parameter hides the method, hence `this->`.
    if (!tabs.contains(tab) || tab == this->tab()) return;
    model_.defaults().set(tabKey, tab.toStdString());
    Q_EMIT tabChanged();
}

QStringList InsightsPresenter::tabTitles() const { return {tr("Overview"), tr("Thermal"), tr("Workloads"), tr("Performance")}; }

QVariantList InsightsPresenter::capabilities() const {
    return {
        capability("brain", "purple", tr("Adaptive Cooling"), tr("Learns how your Mac heats and cools."),
                   FeatureState::adaptiveCooling(model_)),
        capability("sparkles", "anticipation", tr("Anticipate Workloads"),
                   tr("Learns which work is coming and how it develops."), FeatureState::anticipateWorkloads(model_)),
        capability("cpu", "indigo", tr("Advanced Optimisation"), tr("Plans small fan corrections ahead, using both."),
                   FeatureState::advancedOptimisation(model_)),
    };
}

QString InsightsPresenter::summaryTitle() const {
    // A narration stays in place even when the model's figures move on, until narrate() runs
    // again. The fallback is worked out on each read and so follows the selected source at once.
    if (narration_) return narration_->title;
    return narrator::fallback(narrator::insights(model_.coolingModels(), model_.temperatureSource())).first;
}

QString InsightsPresenter::summarySentence() const {
    if (narration_) return narration_->sentence;
    return narrator::fallback(narrator::insights(model_.coolingModels(), model_.temperatureSource())).second;
}

bool InsightsPresenter::redacted() const {
    // The placeholder needs a run in progress, no text yet and a model that is available. The
    // language is checked last, so an unsupported one shows the fallback headline straight away.
    if (!narrating_ || narration_ || !languageModel_->isAvailable()) return false;
    return modelLanguage(*languageModel_, QLocale().name().toStdString()).supported;
}

QString InsightsPresenter::summaryCredit() const {
    if (!narration_) return {};
    // This build has no on-device model: the credit names the model that answered.
    return narration_->madeBy.isEmpty() ? tr("Summary by the local language model")
                                        : tr("Summary by %1").arg(narration_->madeBy);
}

void InsightsPresenter::narrate() {
    const auto insights = narrator::insights(model_.coolingModels(), model_.temperatureSource());
    // The old text goes first, so the getters don't show a summary of earlier findings while a new
    // one is being written. That is also why each early exit below emits `changed`, even though no
    // run was started.
    narration_.reset();
    // Without insights there is nothing to write about, so the model is not asked and the fallback
    // stands.
    if (insights.empty() || !languageModel_->isAvailable()) {
        narrating_ = false;
        Q_EMIT changed();
        return;
    }
    const auto language = modelLanguage(*languageModel_, QLocale().name().toStdString());
    if (!language.supported) {
        narrating_ = false;
        Q_EMIT changed();
        return;
    }
    // The findings text is both the question for the model and the key of the cache. It is built
    // with the temperature unit and the target temperature as well as the insights, before the
    // cache is consulted.
    const auto findings = narrator::findings(insights, model_.temperatureUnit(),
                                             narrator::measuredFindings(model_.plusEvidence()),
                                             model_.targetTemperature());
    // The cache holds a single entry and lies outside the presenter, so a page opened again with
    // the same findings gets its text without another request. Different findings miss it and
    // start a run, whose answer then replaces the entry.
    if (const auto& cached = narrator::cache(); cached && cached->findings == findings) {
        narration_ = Narration{text(cached->narration.title), text(cached->narration.sentence),
                               text(cached->narration.madeBy)};
        narrating_ = false;
        Q_EMIT changed();
        return;
    }
    narrating_ = true;
    Q_EMIT changed();
    // Numbers the runs so that a late answer can be recognised. If narrate() starts run 2 while
    // run 1 is still waiting, the answer to run 1 finds narrationRun_ at 2 and is dropped, without
    // reaching the cache either.
    const int run = ++narrationRun_;
    // The detached thread can outlive the presenter. The QPointer turns null when the presenter is
    // destroyed, and it is tested only in the queued function, not on the worker.
    QPointer<InsightsPresenter> self(this);
    // The request blocks, so it runs off the application's thread to keep the interface
    // responsive. The worker gets its own copies of the findings and the language name and a share
    // in the model, so destroying the presenter meanwhile takes nothing away from it.
    std::thread([self, run, model = languageModel_, findings, name = language.name] {
        const auto answer = narrator::ask(*model, findings, name);
        // Queued to the application object rather than to the presenter, which may already be
        // gone. The cache and the presenter's fields are thus written on the application's thread,
        // and the worker touches neither.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, run, findings, answer] {
                if (!self || run != self->narrationRun_) return;
                // Stays empty when the model gave no answer. finishNarration() still has to run
                // then, because it ends the placeholder and lets the fallback headline show; the
                // cache keeps its earlier entry.
                std::optional<Narration> shown;
                if (answer) {
                    narrator::cache() = narrator::CacheEntry{findings, *answer};
                    shown = Narration{text(answer->title), text(answer->sentence), text(answer->madeBy)};
                }
                self->finishNarration(findings, shown);
            },
            Qt::QueuedConnection);
    }).detach();
}

void InsightsPresenter::finishNarration(const std::string&, std::optional<Narration> narration) {
    // Both fields change before `changed` fires, so bindings don't see a finished run that still
    // counts as narrating.
    narration_ = std::move(narration);
    narrating_ = false;
    Q_EMIT changed();
}

QVariantMap InsightsPresenter::verified() const {
    const auto result = verifiedPerformance(model_.plusEvidence());
    // An empty map tells the page to leave the row out.
    if (!result) return {};
    return {{"title", result->first}, {"detail", result->second}};
}

QVariantMap InsightsPresenter::thermal() const {
    const auto unit = model_.temperatureUnit();
    const auto selected = model_.temperatureSource();
    const auto records = narrator::insights(model_.coolingModels(), selected);
    const auto sealed = ThermalTab::sealedSources(model_.thermalManifest());
    // First pass: finds the largest gain and effect, so that the bars of the second pass share one
    // scale per chart. The response bars need no such maximum, as responseShare() takes the time
    // constant alone.
    double largestGain = 0, largestEffect = 0;
    bool anyGain = false, anyEffect = false;
    for (const auto& r : records) {
        // The comma joins both assignments under the one `if`. The first gain is taken as it is
        // rather than compared with the initial zero, so the maximum is right even when all gains
        // are negative.
        if (r.powerGain) largestGain = anyGain ? std::max(largestGain, *r.powerGain) : *r.powerGain, anyGain = true;
        // Effects are compared by size without their sign: -0.4 and -0.8 give 0.8 as the full
        // scale.
        if (r.fanEffect) largestEffect = std::max(largestEffect, std::abs(*r.fanEffect)), anyEffect = true;
    }
    if (!anyGain) largestGain = 1;
    if (!anyEffect) largestEffect = 1;
    QVariantList response, sensitivity, cooling;
    for (const auto& r : records) {
        const bool isSealed = sealed.contains(r.source);
        const QString name = sourceTitle(r.source);
        const QString markLabel = isSealed ? tr("checked against recorded temperatures") : tr("estimate");
        // `value` only says whether the figure is known; `share` and `shown` are already prepared.
        // An unknown figure gives a bar without a share, labelled "Learning", and without the seal
        // even for a sealed source, since there is no estimate to vouch for.
        const auto make = [&](std::optional<double> value, double share, const QString& shown) {
            return bar(name, value ? std::optional(share) : std::nullopt, r.source == selected,
                       value ? shown : tr("Learning"), isSealed && value ? "checkmark.seal.fill" : "", markLabel);
        };
        response.append(make(r.timeConstant, r.timeConstant ? ThermalTab::responseShare(*r.timeConstant) : 0,
                             r.timeConstant ? text(durationText(*r.timeConstant)) : QString()));
        sensitivity.append(make(r.powerGain, r.powerGain ? ThermalTab::share(*r.powerGain, largestGain) : 0,
                                r.powerGain ? ThermalTab::riseText(unit, *r.powerGain) : QString()));
        // The bar's length uses the size of the effect, as the scale above does, while the text
        // receives the signed value.
        cooling.append(make(r.fanEffect, r.fanEffect ? ThermalTab::share(std::abs(*r.fanEffect), largestEffect) : 0,
                            r.fanEffect ? ThermalTab::reductionText(unit, *r.fanEffect) : QString()));
    }
    const auto adaptive = FeatureState::adaptiveCooling(model_);
    const auto look = aerlo::look(adaptive.status);
    // The cooling chart differs from the other two: when no source has a fan effect it is emptied
    // and coolingPending() supplies a sentence instead of a row of "Learning" bars. As soon as one
    // source has an effect, the others appear beside it as "Learning".
    return {{"empty", records.empty()},
            {"response", response},
            {"sensitivity", sensitivity},
            {"cooling", anyEffect ? cooling : QVariantList{}},
            {"coolingPending", anyEffect ? QString() : ThermalTab::coolingPending(records)},
            {"coolingFooter", ThermalTab::coolingFooter(records, selected).value_or(QString())},
            {"sealed", !sealed.empty()},
            {"modelFooter", tr("Learned for %1. All learning stays on this Mac.").arg(sourceTitle(selected))},
            {"adaptiveStatus", aerlo::title(adaptive.status)},
            {"adaptiveDetail", adaptive.detail},
            {"adaptiveLook", QVariantMap{{"colour", look.colour}, {"medium", look.medium}}},
            {"predictionCheck", ThermalTab::predictionCheckText(model_.thermalManifest(), selected, model_.traceCount())}};
}

QVariantMap InsightsPresenter::workloads() const {
    // Works on a copy, because the next steps drop and reorder entries and the model's own list
    // must stay as it is.
    auto known = model_.workloads();
    // Activities without an observation go first, so they are missing from both lists and from the
    // number in the subtitle.
    std::erase_if(known, [](const auto& e) { return e.all.count <= 0; });
    sortByTypicalPower(known);
    // Builds the same map for both lists. Its "reliable" flag starts at three observations, the
    // limit that also separates frequent from rare below and readiness in statusLine(); the three
    // places have to move together.
    const auto row = [](const WorkloadPredictor::Entry& e) {
        const bool busy = e.key.starts_with("busy:");
        return QVariantMap{{"key", text(e.key)},
                           {"name", ActivityLines::name(e)},
                           {"icon", lookUpAppIcon(ActivityLines::name(e))},
                           {"symbol", busy ? "terminal.fill" : "macwindow"},
                           {"tint", busy ? "orange" : "blue"},
                           {"status", ActivityLines::statusLine(e)},
                           {"power", ActivityLines::powerText(e)},
                           {"reliable", e.all.count > 2}};
    };
    QVariantList frequent, all;
    int rare = 0;
    for (const auto& e : known) {
        all.append(row(e));
        // `known` is sorted by power, so "frequent" holds the five most power-hungry activities
        // seen at least three times, not the five seen most often. With nine known and two of them
        // rare, it holds five of the remaining seven, "all" holds nine, and the subtitle mentions
        // two.
        if (e.all.count >= 3) {
            if (frequent.size() < 5) frequent.append(row(e));
        } else {
            ++rare;
        }
    }
    const auto withDescription = [](const FeatureState& state, const QString& description) {
        const auto look = aerlo::look(state.status);
        return QVariantMap{{"status", aerlo::title(state.status)},
                           {"detail", sentences::joined(description, state.detail)},
                           {"look", QVariantMap{{"colour", look.colour}, {"medium", look.medium}}}};
    };
    return {{"patterns", withDescription(FeatureState::usagePatterns(model_),
                                         tr("Learns recurring usage patterns to anticipate upcoming workloads."))},
            {"surges", withDescription(FeatureState::sustainedWorkloads(model_),
                                       tr("Learns how demanding workloads develop and how long they typically last."))},
            {"frequent", frequent},
            {"all", all},
            {"allSubtitle", ActivityLines::allActivitiesSubtitle(int(known.size()), rare)}};
}

QVariantMap InsightsPresenter::performance() const {
    const auto& e = model_.plusEvidence();
    const auto unit = model_.temperatureUnit();
    // Optional parts are inserted only when their data is there, so the page has to check whether
    // a key exists. "plusRows" and "plusNotComparable" exclude each other.
    QVariantMap map;
    if (e.assisted.minutes >= comparableMinutes && e.unassisted.minutes >= comparableMinutes) {
        // The column order must match the tallies passed to metricRows() two lines down: assisted
        // first, then unassisted.
        const QStringList columns{tr("With"), tr("Without")};
        map.insert("plusColumns", columns);
        map.insert("plusRows", metricRows({e.assisted, e.unassisted}, unit, columns));
        map.insert("exposure", exposureText(e));
    } else {
        map.insert("plusNotComparable",
                   e.level == 0 ? tr("Appears once Advanced Optimisation is active and has run with and without its "
                                     "corrections for at least two hours each.")
                                : tr("Aerlo needs more observations under similar conditions to compare cooling "
                                     "performance accurately."));
    }
    // Other kinds of benchmark leave "setupBars" out, even when their verdict is present.
    if (e.benchmark && e.benchmark->kind == BenchmarkVerdict::Kind::comprehensive) {
        QVariantList bars;
        for (const auto& b : benchmarkTexts::setupBars(*e.benchmark, unit))
            bars.append(QVariantMap{{"setup", text(b.setup)}, {"name", b.name}, {"share", b.share},
                                    {"value", b.value}, {"highlighted", b.highlighted}});
        map.insert("setupBars", bars);
    }
    const auto& hold = model_.holdPerformance();
    // Independent of the comparison above: these tallies come from everyday holding with and
    // without the adaptive model, so either table can appear without the other.
    if (hold.adaptive.minutes >= everydayMinutes && hold.standard.minutes >= everydayMinutes) {
        const QStringList columns{tr("In use"), tr("Not in use")};
        map.insert("everydayColumns", columns);
        map.insert("everydayRows", metricRows({hold.adaptive, hold.standard}, unit, columns));
    }
    if (const auto estimate = estimateTexts(e)) {
        map.insert("estimateDetail", estimate->first);
        map.insert("estimate", estimate->second);
    }
    map.insert("running", model_.benchmark() != nullptr);
    return map;
}

QString InsightsPresenter::exposureText(const PlusEvidence& e) {
    // A missing exposure counts as zero. 30 minutes in force out of 150 assisted minutes give 20
    // percent. The guard against zero minutes is needed because this static method can be called
    // without the two-hour check in performance().
    const double exposure = e.assisted.minutes > 0 ? e.assistedExposure.value_or(0) / e.assisted.minutes : 0;
    return tr("Corrections were actually in force for %1 of the time they were available.")
        .arg(text(formatPercent(exposure)));
}

std::optional<std::pair<QString, QString>> InsightsPresenter::estimateTexts(const PlusEvidence& e) {
    // From here on at least one moment was replayed, so the texts below needn't cover zero.
    if (!e.replay || e.replay->origins < 1) return std::nullopt;
    const auto& replay = *e.replay;
    // The first text says how much was replayed, the second what came of it. With 40 moments and
    // 12 corrected, the detail names 40 and the sentence says 12 of them, with the average
    // benefit; with none corrected the benefit is not mentioned.
    return std::pair{replay.origins == 1
                         ? tr("An estimate from replaying one moment of your recorded temperatures through the "
                              "planner, not a measurement.")
                         : tr("An estimate from replaying %n moments of your recorded temperatures through the "
                              "planner, not a measurement.",
                              "", replay.origins),
                     replay.corrected != 0
                         ? tr("It would have adjusted fan speed at %1 of them, lowering its planning cost by about "
                              "%2 on average.")
                               .arg(replay.corrected)
                               .arg(text(formatPercent(replay.benefit)))
                         : tr("It wouldn't have changed fan speed at any of them.")};
}

bool InsightsPresenter::canResetThermal() const {
    // Any one kind of thermal data is enough, so the reset is on offer even before a first cooling
    // model exists.
    return !model_.coolingModels().empty() || model_.traceCount() > 0 || model_.thermalManifest().has_value();
}

bool InsightsPresenter::canResetUsage() const {
    // Samples and surge notes count too, as they can be there while no activity has been learned
    // yet.
    return !model_.workloads().empty() || model_.workloadSampleCount() > 0 || model_.surgeNoteCount() > 0;
}

// Neither reset emits `changed` itself; the page refreshes through the model signals connected in
// the constructor.
void InsightsPresenter::resetThermalLearning() { model_.resetThermalLearning(); }
void InsightsPresenter::resetUsageLearning() { model_.resetUsageLearning(); }

// The enumerator's number serves as the index in QML, so reordering PlusPreference would change
// what each position means.
int InsightsPresenter::preference() const { return int(model_.plusPreference()); }

void InsightsPresenter::setPreference(int index) {
    // The cast below accepts any integer, so the range is checked first. An index such as -1,
    // which a QML control uses for no selection, leaves the preference alone.
    if (index < 0 || index > 2) return;
    model_.setPlusPreference(PlusPreference(index));
}

} // namespace aerlo
