/*
 * Lays out the release notes held by a store as two lazy lists, the versions and the selected
 * release's rows, plus a header map, and fetches translations for them in batches. A change in the
 * store rebuilds both lists, since their cells read the store by index. Translation runs one
 * exchange at a time: prepareTranslation picks a batch, a detached thread asks the translator, and
 * finishTranslation merges the answer on the main thread and asks for the next batch. Translations
 * are keyed by source text and looked up when a cell is read, so new ones need a reword, not new
 * rows.
 */
#include "Views/Updates/ReleaseNotesPresenter.h"

#include "Formatting/LocaleText.h"
#include "Platform/AppLanguage.h"
#include "Platform/UserDefaults.h"
#include "Updates/ReleaseNotesRules.h"

#include <QCoreApplication>
#include <QPointer>
#include <charconv>
#include <memory>
#include <thread>
#include <unicode/datefmt.h>
#include <unicode/timezone.h>

namespace aerlo {

namespace {

using Kind = ReleaseNotes::Kind;

QString text(const std::optional<std::string>& value) {
    return value ? QString::fromStdString(*value) : QString();
}

QString kindTint(Kind kind) {
    switch (kind) {
    case Kind::added: return QStringLiteral("blue");
    case Kind::improved: return QStringLiteral("green");
    case Kind::fixed: return QStringLiteral("orange");
    case Kind::other: return QStringLiteral("gray");
    }
    return QStringLiteral("gray");
}

QString kindSymbol(Kind kind) {
    switch (kind) {
    case Kind::added: return QStringLiteral("sparkles");
    case Kind::improved: return QStringLiteral("arrow.up.right");
    case Kind::fixed: return QStringLiteral("wrench.adjustable.fill");
    case Kind::other: return QStringLiteral("circle.fill");
    }
    return QStringLiteral("circle.fill");
}

QString kindTitle(Kind kind) {
    switch (kind) {
    case Kind::added: return ReleaseNotesPresenter::tr("New");
    case Kind::improved: return ReleaseNotesPresenter::tr("Improved");
    case Kind::fixed: return ReleaseNotesPresenter::tr("Fixed");
    case Kind::other: return ReleaseNotesPresenter::tr("Changes");
    }
    return {};
}

QString countText(Kind kind, int n) {
    switch (kind) {
    case Kind::added: return ReleaseNotesPresenter::tr("%1 new").arg(n);
    case Kind::improved: return ReleaseNotesPresenter::tr("%1 improved").arg(n);
    case Kind::fixed: return ReleaseNotesPresenter::tr("%1 fixed").arg(n);
    case Kind::other:
        // The singular is written out because %n without a loaded translation puts in the number
        // alone and would read "1 changes".
        return n == 1 ? ReleaseNotesPresenter::tr("1 change") : ReleaseNotesPresenter::tr("%n changes", "", n);
    }
    return {};
}

// Both values in one pass, so a "%" in the version is shown as it is.
QString versionAndBuild(const ReleaseNotes::Release& release) {
    return ReleaseNotesPresenter::tr("%1 (%2)").arg(QString::fromStdString(release.version), QString::number(release.build));
}

// The position a response's identifier names, when it is a whole decimal number below `count`.
std::optional<std::size_t> position(const std::string& identifier, std::size_t count) {
    std::size_t value = 0;
    const auto end = identifier.data() + identifier.size();
    const auto [rest, error] = std::from_chars(identifier.data(), end, value);
    // The whole string must be consumed: with a count of 3, "2" gives 2, while "", "2x", "-1" and
    // "3" give none, so the caller can index with the result unchecked.
    if (identifier.empty() || error != std::errc() || rest != end || value >= count) return std::nullopt;
    return value;
}

} // namespace

// A null translator is allowed: needsTranslation_ is then false and keeps prepareTranslation from
// touching it. That flag is computed from the members, not the moved-from parameters, so both
// members must be declared before it.
ReleaseNotesPresenter::ReleaseNotesPresenter(ReleaseNotesStore& store, UserDefaults& defaults,
                                             std::int64_t runningBuild, std::shared_ptr<Translator> translator,
                                             std::string interfaceLanguage, QObject* parent)
    : QObject(parent), store_(store), defaults_(defaults), runningBuild_(runningBuild),
      translator_(std::move(translator)), interfaceLanguage_(std::move(interfaceLanguage)),
      needsTranslation_(translator_ && releaseNotesRules::needsTranslation(interfaceLanguage_)) {
    store_.onChange = [this] {
        // The versions and the selected rows both index into the store's releases, so both are
        // replaced on every change, before the signal lets views read them.
        rebuildVersions();
        rebuildSelected();
        Q_EMIT versionsChanged();
        const bool loaded = store_.state().kind == ReleaseNotesStore::State::Kind::loaded;
        // Several changes may arrive in the same state; translation is prepared when the store
        // enters or leaves the loaded state, and prepareTranslation itself returns at once in the
        // second case.
        if (loaded != wasLoaded_) {
            wasLoaded_ = loaded;
            prepareTranslation();
        }
    };
    // The lists must exist from the start, since reword uses them without a null check.
    rebuildVersions();
    rebuildSelected();
}

QString ReleaseNotesPresenter::state() const {
    switch (store_.state().kind) {
    case ReleaseNotesStore::State::Kind::loading: return QStringLiteral("loading");
    case ReleaseNotesStore::State::Kind::loaded: return QStringLiteral("loaded");
    case ReleaseNotesStore::State::Kind::failed: return QStringLiteral("failed");
    }
    return {};
}

QString ReleaseNotesPresenter::message() const {
    const auto& state = store_.state();
    if (state.kind != ReleaseNotesStore::State::Kind::failed) return {};
    switch (state.failure) {
    case ReleaseNotesStore::Failure::status:
        return tr("The release notes couldn't be loaded (the server answered %1).").arg(state.status);
    case ReleaseNotesStore::Failure::format:
        return tr("The release notes are in a format this version of Aerlo can't read.");
    case ReleaseNotesStore::Failure::connection:
        return tr("The release notes couldn't be loaded. Check your internet connection.");
    }
    return {};
}

ReleaseNotesPresenter::~ReleaseNotesPresenter() {
    // Its thread ends within moments and finds no presenter to answer.
    if (exchange_) exchange_->stop.request_stop();
}

void ReleaseNotesPresenter::setSelectedBuild(std::optional<std::int64_t> build) {
    if (build == selectedBuild_) return;
    selectedBuild_ = build;
    // The new release is laid out in its source text or with translations already held; the batch
    // asked for next then fills in what is missing.
    rebuildSelected();
    prepareTranslation();
}

void ReleaseNotesPresenter::select(int index) {
    const auto& releases = store_.state().releases;
    // An index outside the current list is ignored, which covers a click that arrives after the
    // list has shrunk.
    if (index >= 0 && std::size_t(index) < releases.size()) setSelectedBuild(releases[std::size_t(index)].build);
}

bool ReleaseNotesPresenter::showsWhatsNewAfterUpdate() const {
    return releaseNotesRules::showsWhatsNewAfterUpdate(defaults_);
}

void ReleaseNotesPresenter::setShowsWhatsNewAfterUpdate(bool on) {
    // Read before the write, so the signal follows the effective setting and stays silent when the
    // stored value merely repeats it.
    const bool was = showsWhatsNewAfterUpdate();
    defaults_.set(releaseNotesRules::showsWhatsNewKey, on);
    if (was != on) Q_EMIT showsWhatsNewAfterUpdateChanged();
}

void ReleaseNotesPresenter::open() {
    // The running exchange is stopped before the translations are cleared, so its late answer is
    // dropped and not merged into the emptied map.
    cancelTranslation();
    selectedBuild_.reset();
    translations_.clear();
    showsOriginal_ = false;
    Q_EMIT translationChanged();
    store_.load(); // lays everything out again
    // The store's callback prepares a translation only when the loaded state flips. Notes that
    // were loaded before and stay so would get none after the clearing above without this call.
    prepareTranslation();
}

void ReleaseNotesPresenter::close() {
    cancelTranslation();
    store_.cancel();
}

void ReleaseNotesPresenter::setShowsOriginal(bool on) {
    if (on == showsOriginal_) return;
    showsOriginal_ = on;
    reword();
    Q_EMIT translationChanged();
}

QString ReleaseNotesPresenter::shown(const std::string& source) const {
    // A text without a translation yet falls through to its source, so a release may show both
    // languages while batches arrive. Equal source texts share one entry.
    if (!showsOriginal_)
        if (const auto found = translations_.find(source); found != translations_.end())
            return QString::fromStdString(found->second);
    return QString::fromStdString(source);
}

QString ReleaseNotesPresenter::shown(const std::optional<std::string>& source) const {
    return source ? shown(*source) : QString();
}

void ReleaseNotesPresenter::reword() {
    // The lists keep their rows and scroll positions; only the header is laid out again.
    versions_->reword();
    rows_->reword();
    rebuildHeader();
    Q_EMIT reworded();
}

void ReleaseNotesPresenter::prepareTranslation() {
    // needsTranslation_ is tested first because it implies a non-null translator_.
    if (!needsTranslation_ || !translator_->isAvailable() ||
        store_.state().kind != ReleaseNotesStore::State::Kind::loaded)
        return;
    auto texts = nextBatch();
    if (texts.empty()) return;
    if (exchange_) {
        // One asking for these very texts is left to finish; any other is stopped, and this batch follows it.
        if (!exchange_->stop.stop_requested() && exchange_->texts == texts) return;
        exchange_->stop.request_stop();
        // The batch computed here is dropped: finishTranslation sees the flag and calls back into
        // this method, which picks the texts afresh for whatever is selected by then.
        startsNext_ = true;
        setTranslating(true);
        return;
    }
    startBatch(std::move(texts));
}

std::vector<releaseNotesRules::TextToTranslate> ReleaseNotesPresenter::nextBatch() const {
    const auto& releases = store_.state().releases;
    // The translations already held are passed along so that each round asks for what is still
    // pending.
    auto texts = releaseNotesRules::pendingTexts(
        releases, releaseNotesRules::selectedRelease(releases, selectedBuild_, runningBuild_), translations_);
    std::size_t bytes = 0, count = 0;
    // Takes texts from the front until either limit is met. With a byte limit of 100, sizes 60, 30
    // and 20 add up to 60, 90 and 110, so two are taken. The count is tested before the bytes are
    // added, so the index stays in range.
    while (count < texts.size() && count < batchTexts && (bytes += texts[count].text.size()) <= batchBytes)
        ++count;
    texts.resize(count);
    return texts;
}

void ReleaseNotesPresenter::startBatch(std::vector<releaseNotesRules::TextToTranslate> texts) {
    std::vector<TranslationRequest> requests;
    // Each request carries its place in the batch as its identifier; finishTranslation uses
    // position() to find the source text from it, so the order of the answers doesn't matter.
    for (std::size_t i = 0; i < texts.size(); ++i) requests.push_back({texts[i].text, std::to_string(i)});
    // Set before the thread is made, because the thread takes its token from this exchange's own
    // stop source.
    exchange_ = Exchange{std::move(texts), {}};
    setTranslating(true);
    // The answer comes back on the main thread. A stop closes the connection at once, so this thread ends within
    // moments of it; a quitting app ends the exchange too (Clock.h's endWaitsBy) and never waits for it.
    std::thread([self = QPointer(this), translator = translator_, stop = exchange_->stop.get_token(),
                 languages = TranslationLanguages{appLanguage::sourceLocalization, interfaceLanguage_},
                 requests = std::move(requests)] {
        // Stays empty when translate throws, which finishTranslation treats as a failed batch. An
        // exception leaving the thread's function would end the program.
        std::optional<std::vector<TranslationResponse>> responses;
        try {
            // Works on the captured copies and the shared translator, not on the presenter, which
            // may be destroyed while the call runs.
            responses = translator->translate(languages, requests, stop);
        } catch (const std::exception&) {
            // Dropped: the notes stay in their source text.
        }
        // Posted to the application object, which does not depend on the presenter's lifetime. The
        // guarded pointer is tested when the queued call runs on the main thread, where the
        // presenter can't vanish between the test and the call.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, responses = std::move(responses)] {
                if (self) self->finishTranslation(responses);
            },
            Qt::QueuedConnection);
    }).detach();
}

void ReleaseNotesPresenter::finishTranslation(const std::optional<std::vector<TranslationResponse>>& responses) {
    if (!exchange_) return;
    // Moved out and reset before anything else, so that the prepareTranslation call below finds no
    // exchange running and can start the next batch.
    const Exchange done = std::move(*exchange_);
    exchange_.reset();
    bool gained = false;
    // The stop is checked here too, as an answer may already have been queued when the exchange
    // was cancelled.
    if (responses && !done.stop.stop_requested()) {
        auto merged = translations_;
        // Answers with an unusable identifier are skipped, and of two for the same text the later
        // one stands. Each is cut to the length allowed for its source text.
        for (const auto& response : *responses)
            if (const auto at = position(response.clientIdentifier, done.texts.size()))
                merged[done.texts[*at].text] = cutText(releaseNotesRules::plainTranslation(response.targetText),
                                                       done.texts[*at].longest);
        // Entries are added or replaced but not removed, so a larger map means a source text got
        // its first translation. A replaced wording sets changed but not gained: it is shown, yet
        // doesn't prolong the round.
        gained = merged.size() > translations_.size();
        const bool changed = merged != translations_;
        translations_ = std::move(merged);
        // While the original is shown, no text on screen comes from the translations;
        // setShowsOriginal rewords the lists when the user switches back.
        if (changed && !showsOriginal_) reword();
    }
    // Texts still pending go out at once. A batch that failed or brought nothing new ends the round, so a
    // server that answers nothing useful is not asked the same again and again.
    if (startsNext_ || gained) {
        // Cleared before the call, so that one request for a following batch is answered once.
        startsNext_ = false;
        prepareTranslation();
    }
    // If prepareTranslation started another batch, the busy state stays on without a flicker
    // between batches.
    if (!exchange_) setTranslating(false);
    Q_EMIT translationChanged();
}

void ReleaseNotesPresenter::cancelTranslation() {
    startsNext_ = false;
    // The exchange stays in place until its thread answers. A batch wanted in the meantime
    // therefore waits through startsNext_, which is cleared here so that a cancelled round doesn't
    // start again by itself.
    if (exchange_) exchange_->stop.request_stop();
    setTranslating(false);
}

void ReleaseNotesPresenter::setTranslating(bool on) {
    if (on == isTranslating_) return;
    isTranslating_ = on;
    Q_EMIT translationChanged();
}

void ReleaseNotesPresenter::retry() { store_.load(); }

QString ReleaseNotesPresenter::dateText(Date date) {
    // Kept while the locale stays: making the formatter finds the locale's best pattern, which costs more than
    // a frame's time, and the pane writes a date on every pick.
    thread_local std::string localeName;
    thread_local std::unique_ptr<icu::DateFormat> format;
    const icu::Locale locale = localeText::currentLocale("LC_TIME");
    // The formatter is made anew when the locale's name differs from the one it was built for.
    // After a failure it is null, so the next call tries again.
    if (!format || localeName != locale.getName()) {
        UErrorCode status = U_ZERO_ERROR;
        format.reset(icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString::fromUTF8("dMMMMy"), locale, status));
        if (U_FAILURE(status)) format.reset();
        if (!format) return {};
        // The formatter takes ownership of the zone. With UTC the day is the same for every user:
        // midnight UTC would read as the day before in New York's local time.
        format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8("UTC")));
        localeName = locale.getName();
    }
    icu::UnicodeString out;
    // ICU counts milliseconds since 1970, hence the factor of 1000.
    format->format(date.unixSeconds() * 1000.0, out);
    return QString::fromStdString(localeText::utf8(out));
}

void ReleaseNotesPresenter::rebuildVersions() {
    // Each row is made when the list shows it, from the store's releases as they are now: the store tells
    // every change, and on each the old list is emptied and a new one made, so no list reads a later state.
    if (versions_) versions_->retire();
    versions_ = new LazyListModel({"versionText", "title", "installed"}, int(store_.state().releases.size()),
                                  [this](int row, int role) -> QVariant {
                                      const auto& release = store_.state().releases[std::size_t(row)];
                                      // The number is the place in the role list passed above, so
                                      // the enumerators must keep the same order as those names.
                                      switch (VersionRole(role)) {
                                      case VersionRole::versionText: return versionAndBuild(release);
                                      case VersionRole::title: return shown(release.title);
                                      case VersionRole::installed: return release.build == runningBuild_;
                                      }
                                      return {};
                                  },
                                  this);
}

void ReleaseNotesPresenter::rebuildHeader() {
    // Cleared first, so that without a selected release the header is an empty map. selectedIndex_
    // must already match the store's current releases, which is why rebuildSelected sets it before
    // calling here.
    selected_.clear();
    if (selectedIndex_ < 0) return;
    const auto& release = store_.state().releases[std::size_t(selectedIndex_)];
    QVariantList chips;
    for (const auto& [kind, count] : releaseNotesRules::changeCounts(release))
        chips.append(QVariantMap{{QStringLiteral("text"), countText(kind, count)},
                                 {QStringLiteral("tint"), kindTint(kind)}});
    const auto date = release.parsedDate();
    const QString version = QString::fromStdString(release.version);
    // A release without a title is headlined by its version number; missing date, summary or
    // symbol become empty strings.
    selected_ = QVariantMap{
        {QStringLiteral("build"), qlonglong(release.build)},
        {QStringLiteral("headline"), release.title ? shown(release.title) : tr("Version %1").arg(version)},
        {QStringLiteral("versionLine"), tr("Version %1 (%2)").arg(version, QString::number(release.build))},
        {QStringLiteral("date"), date ? dateText(*date) : QString()},
        {QStringLiteral("summary"), shown(release.summary)},
        {QStringLiteral("symbol"), text(release.symbol)},
        {QStringLiteral("chips"), chips},
    };
}

void ReleaseNotesPresenter::rebuildSelected() {
    const auto& releases = store_.state().releases;
    // Where each row of the pane comes from: a section's heading (no item), or a pair of its items from `item`.
    struct Place {
        std::size_t section;
        std::optional<std::size_t> item;
    };
    std::vector<Place> places;
    const auto index = releaseNotesRules::selectedRelease(releases, selectedBuild_, runningBuild_);
    // -1 stands for no release and makes rebuildHeader stop early; places then stays empty too,
    // and the pane gets a list without rows.
    selectedIndex_ = index ? int(*index) : -1;
    if (index)
        for (std::size_t s = 0; s < releases[*index].sections.size(); ++s) {
            const auto& section = releases[*index].sections[s];
            // A section without items gets no heading either.
            if (section.items.empty()) continue;
            places.push_back({s, std::nullopt});
            // Three items make a heading row, a row at item 0 holding items 0 and 1, and a row at
            // item 2 whose second card is missing.
            for (std::size_t i = 0; i < section.items.size(); i += 2) places.push_back({s, i});
        }
    rebuildHeader();
    // Like the versions, each row's texts are made only when the pane shows it, however long the notes are.
    const int count = int(places.size());
    if (rows_) rows_->retire();
    // The row count was taken beforehand because the capture moves places away, and the order in
    // which arguments are evaluated is not fixed. The fallback release 0 is not read: without a
    // selection there are no rows.
    rows_ = new LazyListModel(
        {"heading", "tint", "first", "second"}, count,
        [this, release = index.value_or(0), places = std::move(places)](int row, int role) -> QVariant {
            const auto& place = places[std::size_t(row)];
            // Looked up by index on each read instead of keeping a reference, which would dangle
            // once the store replaced its releases.
            const auto& section = store_.state().releases[release].sections[place.section];
            const auto card = [&](const ReleaseNotes::Item& item) -> QVariant {
                // An item's own symbol wins over the one for its section's kind.
                const QString symbol = item.symbol ? text(item.symbol) : kindSymbol(section.kind);
                return QVariantMap{{QStringLiteral("title"), shown(item.title)},
                                   {QStringLiteral("detail"), shown(item.detail)},
                                   {QStringLiteral("symbol"), symbol}};
            };
            switch (RowRole(role)) {
            case RowRole::heading:
                // An invalid value here and in the card roles lets a view tell heading rows from
                // item rows.
                if (place.item) return {};
                return section.title ? shown(section.title) : kindTitle(section.kind);
            case RowRole::tint: return kindTint(section.kind);
            case RowRole::first: return place.item ? card(section.items[*place.item]) : QVariant();
            case RowRole::second:
                // The last row of a section with an odd number of items has no second card: with
                // three items, 2 + 1 is not below 3.
                if (!place.item || *place.item + 1 >= section.items.size()) return {};
                return card(section.items[*place.item + 1]);
            }
            return {};
        },
        this);
    // Sent last, when the header and the new rows both belong to the same release.
    Q_EMIT changed();
    Q_EMIT rowsChanged();
}

} // namespace aerlo
