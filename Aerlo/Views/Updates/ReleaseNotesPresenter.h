#pragma once

#include "Updates/ReleaseNotesStore.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace aerlo {

class UserDefaults;

// What the release-notes sheet shows of the store: its state and message, the versions list and the selected
// release laid out for the detail pane. Remote texts go out as they are; the views show them as plain text.
class ReleaseNotesPresenter final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app over the release-notes store")

    // "loading", "failed" or "loaded".
    Q_PROPERTY(QString state READ state NOTIFY changed)
    // Why the notes are missing, when failed.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // One {versionText, title, installed} per release, newest first.
    Q_PROPERTY(QVariantList versions READ versions NOTIFY versionsChanged)
    // The position in `versions` of the selected release; -1 when there is none. The views pick by position,
    // so a 64-bit build never passes through a script number.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    // The selected release for the detail pane: {build, headline, versionLine, date, summary, symbol,
    // chips: [{text, tint}], rows}; empty when there is none. `rows` lays its sections out for a list that
    // makes only what is on screen: {heading, tint} opens a section, then {tint, first, second} holds two cards
    // ({title, detail, symbol}; `second` is absent for the last card of an odd count).
    Q_PROPERTY(QVariantMap selected READ selected NOTIFY changed)
    // Whether translated notes can be offered: no on-device translation here, so never.
    Q_PROPERTY(bool offersTranslation READ offersTranslation CONSTANT)
    Q_PROPERTY(bool showsWhatsNewAfterUpdate READ showsWhatsNewAfterUpdate WRITE setShowsWhatsNewAfterUpdate
                   NOTIFY showsWhatsNewAfterUpdateChanged)

public:
    ReleaseNotesPresenter(ReleaseNotesStore& store, UserDefaults& defaults, std::int64_t runningBuild,
                          QObject* parent = nullptr);

    QString state() const;
    QString message() const;
    QVariantList versions() const { return versions_; }
    // The build the user picked; none for the default choice.
    std::optional<std::int64_t> selectedBuild() const { return selectedBuild_; }
    void setSelectedBuild(std::optional<std::int64_t> build);
    int selectedIndex() const { return selectedIndex_; }
    // A row of the versions list picks its release.
    Q_INVOKABLE void select(int index);
    QVariantMap selected() const { return selected_; }
    bool offersTranslation() const { return false; }
    bool showsWhatsNewAfterUpdate() const;
    void setShowsWhatsNewAfterUpdate(bool on);

    // The sheet appears: the default choice again, and a fresh load.
    Q_INVOKABLE void open();
    // The sheet closes: a load under way ends.
    Q_INVOKABLE void close();
    Q_INVOKABLE void retry();

    // "5 March 2025" as the locale writes a day, a full month and a year; the day of `date` in UTC, the time
    // zone it was parsed in, so no time zone moves it to the day before.
    static QString dateText(Date date);

    Q_SIGNAL void changed();
    // Only when the store changes: a new selection leaves the list (and where it is scrolled to) as it is.
    Q_SIGNAL void versionsChanged();
    Q_SIGNAL void showsWhatsNewAfterUpdateChanged();

private:
    void rebuildVersions();
    void rebuildSelected();

    ReleaseNotesStore& store_;
    UserDefaults& defaults_;
    std::int64_t runningBuild_;
    std::optional<std::int64_t> selectedBuild_;
    int selectedIndex_ = -1;
    QVariantList versions_;
    QVariantMap selected_;
};

} // namespace aerlo
