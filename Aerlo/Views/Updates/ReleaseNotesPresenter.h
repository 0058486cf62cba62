#pragma once

#include "Platform/Translator.h"
#include "Updates/ReleaseNotesRules.h"
#include "Updates/ReleaseNotesStore.h"
#include "Views/Updates/LazyListModel.h"

#include <map>
#include <memory>
#include <string>

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <stop_token>

namespace aerlo {

class UserDefaults;

// What the release-notes sheet shows of the store: its state and message, the versions list and the selected
// release laid out for the detail pane. Remote texts go out as they are; the views show them as plain text.
// In an interface language other than English it has every text of the notes translated, batch after batch,
// the open release's texts first, and shows every release text by its translation unless the user asked for the
// original. One exchange with the translator at a time: a batch that another release or a closed sheet makes
// pointless is stopped, and the next starts once it has ended.
class ReleaseNotesPresenter final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app over the release-notes store")

    // "loading", "failed" or "loaded".
    Q_PROPERTY(QString state READ state NOTIFY changed)
    // Why the notes are missing, when failed.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // One row {versionText, title, installed} per release, newest first; a new list for every load.
    Q_PROPERTY(QObject* versions READ versions NOTIFY versionsChanged)
    // The position in `versions` of the selected release; -1 when there is none. The views pick by position,
    // so a 64-bit build never passes through a script number.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    // The selected release's header for the detail pane: {build, headline, versionLine, date, summary, symbol,
    // chips: [{text, tint}]}; empty when there is none.
    Q_PROPERTY(QVariantMap selected READ selected NOTIFY changed)
    // The selected release's sections laid out for a list that makes only what is on screen: a row
    // {heading, tint} opens a section, then rows {tint, first, second} hold two cards each ({title, detail,
    // symbol}; `second` is absent for the last card of an odd count). A new list for every choice and load, so
    // the pane showing the old one is replaced rather than refilled.
    Q_PROPERTY(QObject* rows READ rows NOTIFY rowsChanged)
    // The translation button: shown while a batch runs or once something is translated.
    Q_PROPERTY(bool offersTranslation READ offersTranslation NOTIFY translationChanged)
    Q_PROPERTY(bool isTranslating READ isTranslating NOTIFY translationChanged)
    Q_PROPERTY(bool showsOriginal READ showsOriginal WRITE setShowsOriginal NOTIFY translationChanged)
    Q_PROPERTY(bool showsWhatsNewAfterUpdate READ showsWhatsNewAfterUpdate WRITE setShowsWhatsNewAfterUpdate
                   NOTIFY showsWhatsNewAfterUpdateChanged)

public:
    // The most texts, and bytes of source text, one batch asks for; the rest goes in the batches after it.
    static constexpr std::size_t batchTexts = 200;
    static constexpr std::size_t batchBytes = 48 * 1024;

    // `translator` serves an `interfaceLanguage` other than English; none leaves the notes as they are.
    ReleaseNotesPresenter(ReleaseNotesStore& store, UserDefaults& defaults, std::int64_t runningBuild,
                          std::shared_ptr<Translator> translator = {}, std::string interfaceLanguage = "en",
                          QObject* parent = nullptr);
    ~ReleaseNotesPresenter() override;

    QString state() const;
    QString message() const;
    LazyListModel* versions() { return versions_; }
    // The build the user picked; none for the default choice.
    std::optional<std::int64_t> selectedBuild() const { return selectedBuild_; }
    void setSelectedBuild(std::optional<std::int64_t> build);
    int selectedIndex() const { return selectedIndex_; }
    // A row of the versions list picks its release.
    Q_INVOKABLE void select(int index);
    QVariantMap selected() const { return selected_; }
    LazyListModel* rows() { return rows_; }
    bool offersTranslation() const { return needsTranslation_ && (!translations_.empty() || isTranslating_); }
    bool isTranslating() const { return isTranslating_; }
    bool showsOriginal() const { return showsOriginal_; }
    void setShowsOriginal(bool on);
    // Translated text by source text, for every text translated since the sheet appeared.
    const std::map<std::string, std::string>& translations() const { return translations_; }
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
    // After `changed`: a new versions list (on every change of the store) and new rows (on every choice too).
    Q_SIGNAL void versionsChanged();
    Q_SIGNAL void rowsChanged();
    Q_SIGNAL void showsWhatsNewAfterUpdateChanged();
    // The button's state; `reworded` after the texts shown changed language (the header's `selected` too),
    // which the views show as a crossfade.
    Q_SIGNAL void translationChanged();
    Q_SIGNAL void reworded();

private:
    void rebuildVersions();
    void rebuildSelected();
    // The selected release's `selected` map, in the words shown now.
    void rebuildHeader();
    // A release text as shown: its translation, unless there is none or the original is asked for.
    QString shown(const std::string& source) const;
    QString shown(const std::optional<std::string>& source) const;
    void reword();
    // Starts a batch of the texts not yet translated; one under way for other texts is stopped, and the new
    // one starts when it has ended.
    void prepareTranslation();
    // The next batch: the first pending texts within the bounds.
    std::vector<releaseNotesRules::TextToTranslate> nextBatch() const;
    void startBatch(std::vector<releaseNotesRules::TextToTranslate> texts);
    void finishTranslation(const std::optional<std::vector<TranslationResponse>>& responses);
    // Stops the batch under way and starts none after it.
    void cancelTranslation();
    void setTranslating(bool on);

    ReleaseNotesStore& store_;
    UserDefaults& defaults_;
    std::int64_t runningBuild_;
    std::optional<std::int64_t> selectedBuild_;
    int selectedIndex_ = -1;
    // Their order is the order of the role names below.
    enum class VersionRole { versionText, title, installed };
    enum class RowRole { heading, tint, first, second };
    // Made anew only when the store changes: a new selection leaves the list (and where it is scrolled to) as
    // it is.
    LazyListModel* versions_ = nullptr;
    QVariantMap selected_;
    LazyListModel* rows_ = nullptr;

    std::shared_ptr<Translator> translator_;
    std::string interfaceLanguage_;
    bool needsTranslation_;
    bool wasLoaded_ = false;
    std::map<std::string, std::string> translations_;
    bool showsOriginal_ = false;
    bool isTranslating_ = false;
    // The one exchange with the translator, while its thread runs (also once asked to stop).
    struct Exchange {
        std::vector<releaseNotesRules::TextToTranslate> texts;
        std::stop_source stop;
    };
    std::optional<Exchange> exchange_;
    // A batch starts as soon as the exchange under way has ended.
    bool startsNext_ = false;
};

} // namespace aerlo
