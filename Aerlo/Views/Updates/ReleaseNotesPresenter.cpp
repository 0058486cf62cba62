#include "Views/Updates/ReleaseNotesPresenter.h"

#include "Formatting/LocaleText.h"
#include "Platform/UserDefaults.h"
#include "Updates/ReleaseNotesRules.h"

#include <memory>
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
        return n == 1 ? ReleaseNotesPresenter::tr("1 change") : ReleaseNotesPresenter::tr("%n changes", "", n);
    }
    return {};
}

// Both values in one pass, so a "%" in the version is shown as it is.
QString versionAndBuild(const ReleaseNotes::Release& release) {
    return ReleaseNotesPresenter::tr("%1 (%2)").arg(QString::fromStdString(release.version), QString::number(release.build));
}

QVariantMap card(const ReleaseNotes::Item& item, Kind kind) {
    return {{QStringLiteral("title"), QString::fromStdString(item.title)},
            {QStringLiteral("detail"), text(item.detail)},
            {QStringLiteral("symbol"), item.symbol ? text(item.symbol) : kindSymbol(kind)}};
}

} // namespace

ReleaseNotesPresenter::ReleaseNotesPresenter(ReleaseNotesStore& store, UserDefaults& defaults,
                                             std::int64_t runningBuild, QObject* parent)
    : QObject(parent), store_(store), defaults_(defaults), runningBuild_(runningBuild) {
    store_.onChange = [this] {
        rebuildVersions();
        rebuildSelected();
        Q_EMIT versionsChanged();
    };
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

void ReleaseNotesPresenter::setSelectedBuild(std::optional<std::int64_t> build) {
    if (build == selectedBuild_) return;
    selectedBuild_ = build;
    rebuildSelected();
}

void ReleaseNotesPresenter::select(int index) {
    const auto& releases = store_.state().releases;
    if (index >= 0 && std::size_t(index) < releases.size()) setSelectedBuild(releases[std::size_t(index)].build);
}

bool ReleaseNotesPresenter::showsWhatsNewAfterUpdate() const {
    return releaseNotesRules::showsWhatsNewAfterUpdate(defaults_);
}

void ReleaseNotesPresenter::setShowsWhatsNewAfterUpdate(bool on) {
    const bool was = showsWhatsNewAfterUpdate();
    defaults_.set(releaseNotesRules::showsWhatsNewKey, on);
    if (was != on) Q_EMIT showsWhatsNewAfterUpdateChanged();
}

void ReleaseNotesPresenter::open() {
    selectedBuild_.reset();
    store_.load();
}

void ReleaseNotesPresenter::close() { store_.cancel(); }

void ReleaseNotesPresenter::retry() { store_.load(); }

QString ReleaseNotesPresenter::dateText(Date date) {
    // Kept while the locale stays: making the formatter finds the locale's best pattern, which costs more than
    // a frame's time, and the pane writes a date on every pick.
    thread_local std::string localeName;
    thread_local std::unique_ptr<icu::DateFormat> format;
    const icu::Locale locale = localeText::currentLocale("LC_TIME");
    if (!format || localeName != locale.getName()) {
        UErrorCode status = U_ZERO_ERROR;
        format.reset(icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString::fromUTF8("dMMMMy"), locale, status));
        if (U_FAILURE(status)) format.reset();
        if (!format) return {};
        format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8("UTC")));
        localeName = locale.getName();
    }
    icu::UnicodeString out;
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
                                      switch (VersionRole(role)) {
                                      case VersionRole::versionText: return versionAndBuild(release);
                                      case VersionRole::title: return text(release.title);
                                      case VersionRole::installed: return release.build == runningBuild_;
                                      }
                                      return {};
                                  },
                                  this);
}

void ReleaseNotesPresenter::rebuildSelected() {
    const auto& releases = store_.state().releases;
    selected_.clear();
    selectedIndex_ = -1;
    // Where each row of the pane comes from: a section's heading (no item), or a pair of its items from `item`.
    struct Place {
        std::size_t section;
        std::optional<std::size_t> item;
    };
    std::vector<Place> places;
    const auto index = releaseNotesRules::selectedRelease(releases, selectedBuild_, runningBuild_);
    if (index) {
        selectedIndex_ = int(*index);
        const auto& release = releases[*index];
        QVariantList chips;
        for (const auto& [kind, count] : releaseNotesRules::changeCounts(release))
            chips.append(QVariantMap{{QStringLiteral("text"), countText(kind, count)},
                                     {QStringLiteral("tint"), kindTint(kind)}});
        for (std::size_t s = 0; s < release.sections.size(); ++s) {
            if (release.sections[s].items.empty()) continue;
            places.push_back({s, std::nullopt});
            for (std::size_t i = 0; i < release.sections[s].items.size(); i += 2) places.push_back({s, i});
        }
        const auto date = release.parsedDate();
        const QString version = QString::fromStdString(release.version);
        selected_ = QVariantMap{
            {QStringLiteral("build"), qlonglong(release.build)},
            {QStringLiteral("headline"), release.title ? text(release.title) : tr("Version %1").arg(version)},
            {QStringLiteral("versionLine"), tr("Version %1 (%2)").arg(version, QString::number(release.build))},
            {QStringLiteral("date"), date ? dateText(*date) : QString()},
            {QStringLiteral("summary"), text(release.summary)},
            {QStringLiteral("symbol"), text(release.symbol)},
            {QStringLiteral("chips"), chips},
        };
    }
    // Like the versions, each row's texts are made only when the pane shows it, however long the notes are.
    const int count = int(places.size());
    if (rows_) rows_->retire();
    rows_ = new LazyListModel(
        {"heading", "tint", "first", "second"}, count,
        [this, release = index.value_or(0), places = std::move(places)](int row, int role) -> QVariant {
            const auto& place = places[std::size_t(row)];
            const auto& section = store_.state().releases[release].sections[place.section];
            switch (RowRole(role)) {
            case RowRole::heading:
                if (place.item) return {};
                return section.title ? text(section.title) : kindTitle(section.kind);
            case RowRole::tint: return kindTint(section.kind);
            case RowRole::first: return place.item ? card(section.items[*place.item], section.kind) : QVariant();
            case RowRole::second:
                if (!place.item || *place.item + 1 >= section.items.size()) return {};
                return card(section.items[*place.item + 1], section.kind);
            }
            return {};
        },
        this);
    Q_EMIT changed();
    Q_EMIT rowsChanged();
}

} // namespace aerlo
