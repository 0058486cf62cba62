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
    // One {build, versionText, title, installed} per release, newest first.
    Q_PROPERTY(QVariantList versions READ versions NOTIFY changed)
    // The build the user picked; -1 for the default choice.
    Q_PROPERTY(int selectedBuild READ selectedBuild WRITE setSelectedBuild NOTIFY changed)
    // The selected release for the detail pane: {build, headline, versionLine, date, summary, symbol,
    // chips: [{text, tint}], sections: [{identifier, heading, tint, items: [{title, detail, symbol}]}]}; empty
    // when there is none.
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
    int selectedBuild() const { return selectedBuild_ ? int(*selectedBuild_) : -1; }
    void setSelectedBuild(int build);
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
    Q_SIGNAL void showsWhatsNewAfterUpdateChanged();

private:
    void rebuild();

    ReleaseNotesStore& store_;
    UserDefaults& defaults_;
    std::int64_t runningBuild_;
    std::optional<std::int64_t> selectedBuild_;
    QVariantList versions_;
    QVariantMap selected_;
};

} // namespace aerlo
