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
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = localeText::currentLocale("LC_TIME");
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString::fromUTF8("dMMMMy"), locale, status));
    if (U_FAILURE(status) || !format) return {};
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8("UTC")));
    icu::UnicodeString out;
    format->format(date.unixSeconds() * 1000.0, out);
    return QString::fromStdString(localeText::utf8(out));
}

void ReleaseNotesPresenter::rebuildVersions() {
    versions_.clear();
    for (const auto& release : store_.state().releases)
        versions_.append(QVariantMap{{QStringLiteral("versionText"), versionAndBuild(release)},
                                     {QStringLiteral("title"), text(release.title)},
                                     {QStringLiteral("installed"), release.build == runningBuild_}});
    Q_EMIT versionsChanged();
}

void ReleaseNotesPresenter::rebuildSelected() {
    const auto& releases = store_.state().releases;
    selected_.clear();
    selectedIndex_ = -1;
    if (const auto index = releaseNotesRules::selectedRelease(releases, selectedBuild_, runningBuild_)) {
        selectedIndex_ = int(*index);
        const auto& release = releases[*index];
        QVariantList chips;
        for (const auto& [kind, count] : releaseNotesRules::changeCounts(release))
            chips.append(QVariantMap{{QStringLiteral("text"), countText(kind, count)},
                                     {QStringLiteral("tint"), kindTint(kind)}});
        QVariantList rows;
        for (const auto& section : release.sections) {
            if (section.items.empty()) continue;
            const QString tint = kindTint(section.kind);
            rows.append(QVariantMap{
                {QStringLiteral("heading"), section.title ? text(section.title) : kindTitle(section.kind)},
                {QStringLiteral("tint"), tint}});
            for (std::size_t i = 0; i < section.items.size(); i += 2) {
                QVariantMap row{{QStringLiteral("tint"), tint},
                                {QStringLiteral("first"), card(section.items[i], section.kind)}};
                if (i + 1 < section.items.size())
                    row.insert(QStringLiteral("second"), card(section.items[i + 1], section.kind));
                rows.append(row);
            }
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
            {QStringLiteral("rows"), rows},
        };
    }
    Q_EMIT changed();
}

} // namespace aerlo
