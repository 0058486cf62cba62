/*
 * Turns the latest snapshot into the values the widget displays and carries button presses to the
 * app. A reload reads a timeline, arms one timer for the stale entry and one for the next read,
 * and shows the first entry. Showing an entry builds the whole content map, then passes on just
 * the parts that changed. A press goes out through the services, one at a time, and its answer
 * ends in another reload.
 */
#include "ThermalWidgetPresenter.h"

#include "ThermalWidgetTexts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace aerlo {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("aerlo", text); }

// Milliseconds from `now` to `date`, at least 0 and within what a timer takes.
int millisecondsUntil(Date date, Date now) {
    // A date already past gives 0, so the timer fires as soon as the event loop gets to it. The
    // upper bound of a day is 86,400,000 ms, which fits an int.
    return int(std::clamp(date.secondsSince(now) * 1000, 0.0, 24.0 * 3600 * 1000));
}

// Hours and minutes in the user's style. Some locales' short form ("C" among them) carries seconds, which would
// make every snapshot a new text and a repaint.
QString timeText(Date date) {
    const QLocale locale;
    // Takes the seconds out together with the separator before them: "HH:mm:ss" becomes "HH:mm".
    static const QRegularExpression seconds(QStringLiteral("[.:]?s+"));
    return locale.toString(QDateTime::fromMSecsSinceEpoch(qint64(date.unixSeconds() * 1000)).time(),
                           locale.timeFormat(QLocale::ShortFormat).remove(seconds));
}

QVariantList fanRows(const WidgetSnapshot& snapshot) {
    QVariantList rows;
    // At most two fans get a row, in the snapshot's order; the id is shown plus one, so id 0 reads
    // as fan 1.
    for (std::size_t i = 0; i < snapshot.fans.size() && i < 2; ++i) {
        const auto& fan = snapshot.fans[i];
        rows.append(QVariantMap{{"name", tr("Fan %1").arg(fan.id + 1)},
                                {"speed", tr("%1 RPM").arg(thermalWidget::groupedSpeed(fan.rpm))},
                                {"digits", thermalWidget::plainSpeed(fan.rpm)}});
    }
    return rows;
}

QVariantList buttons(const ThermalEntry& entry, WidgetSize family) {
    QVariantList list;
    // Readiness belongs to the entry, not to a single button, so all buttons are enabled or
    // disabled together.
    const bool ready = thermalWidget::controlsReady(entry);
    for (const auto& item : thermalWidget::actionItems(entry.snapshot, family))
        list.append(QVariantMap{{"title", thermalWidget::buttonTitle(item, entry.snapshot)},
                                {"symbol", QString::fromStdString(item.symbol)},
                                {"selected", item.isSelected},
                                {"enabled", ready},
                                {"accessibleName", thermalWidget::buttonAccessibilityLabel(item, entry.snapshot)}});
    return list;
}

QVariantMap trend(const WidgetSnapshot& snapshot) {
    const auto domain = thermalWidget::chartDomain(snapshot);
    QVariantList points;
    if (snapshot.samples.size() >= 2) {
        const Date first = snapshot.samples.front().date;
        // Scales x to run from 0 at the first sample to 1 at the last: with samples over 180 s,
        // the one at 60 s gets 0.33. The minimum of 1 s avoids dividing by zero when the samples
        // share one date.
        const double span = std::max(1.0, snapshot.samples.back().date.secondsSince(first));
        for (const auto& sample : snapshot.samples)
            points.append(QVariantMap{{"x", sample.date.secondsSince(first) / span}, {"y", sample.temperature}});
    }
    return {{"shows", snapshot.samples.size() >= 2},
            {"points", points},
            {"low", domain.low},
            {"high", domain.high},
            {"showsTarget", thermalWidget::showsTargetLine(snapshot)},
            {"target", snapshot.heldTarget.value_or(0)},
            {"accessibleName", tr("Recent %1 temperature trend").arg(thermalWidget::sensorName(snapshot))}};
}

} // namespace

// Builds the complete content for one entry and size, with no state kept between calls. It returns
// the same set of keys each time, which refreshContent() relies on, since it inserts and replaces
// keys but never removes one.
QVariantMap thermalWidgetContent(const ThermalEntry& entry, WidgetSize family) {
    using namespace thermalWidget;
    const auto& s = entry.snapshot;
    const bool data = hasData(s);
    // The large layout needs data. A large widget without any has both "large" and "small" false,
    // and so gets the compact texts.
    const bool large = family == WidgetSize::large && data;
    const bool small = family == WidgetSize::small;
    const bool stale = isStale(entry);
    const QString held = s.heldTarget ? temperatureText(s.heldTarget, s.fahrenheit) : QString();

    QString topFan = tr("No fans found");
    if (!s.fans.empty()) {
        // The fastest fan, which may be one that fanRows() leaves out. The check above matters
        // because max_element returns the end iterator for an empty list.
        const auto top = std::max_element(s.fans.begin(), s.fans.end(), [](auto& a, auto& b) { return a.rpm < b.rpm; });
        topFan = tr("%1 RPM").arg(plainSpeed(top->rpm));
    }
    return {
        {"large", large},
        {"small", small},
        {"hasData", data},
        {"stale", stale},
        {"holding", isHolding(entry)},
        {"controlsReady", controlsReady(entry)},
        // The compact layouts' label is written as is; the large one's capsule is translated.
        {"holdingText", small ? held : large ? tr("Holding %1").arg(held) : QStringLiteral("Holding ") + held},
        {"holdingAccessibleName", tr("Holding %1 at %2").arg(sensorName(s), held)},
        {"stateText", stale ? tr("Open Aerlo") : modeLabel(s)},
        {"temperatureText", temperatureText(s.temperature, s.fahrenheit)},
        {"statusLine", statusLine(s)},
        {"sourceLine", sensorName(s) + QStringLiteral(" · ") + (s.fahrenheit ? QStringLiteral("°F") : QStringLiteral("°C"))},
        {"updatedLabel", stale ? tr("Last reading") : tr("Updated")},
        {"updatedTime", data ? timeText(s.date) : QString()},
        {"fans", fanRows(s)},
        // The medium widget's fan column ends in the unit, written as is in every language.
        {"fanColumnUnit", QStringLiteral("RPM")},
        {"topFan", topFan},
        {"showsWarning", showsWarning(entry, !large)},
        {"warningText", warningText(s)},
        {"buttons", buttons(entry, family)},
        {"showsHelperNote", data && !s.canControl && !small},
        {"trend", trend(s)},
    };
}

ThermalWidgetPresenter::ThermalWidgetPresenter(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    // Single shot, because readTimeline() arms the stale and reload timers afresh on each read.
    for (auto* timer : {&staleTimer_, &reloadTimer_, &messageTimer_}) timer->setSingleShot(true);
    connect(&staleTimer_, &QTimer::timeout, this, [this] {
        if (timeline_.entries.size() > 1) show(timeline_.entries[1]);
    });
    connect(&reloadTimer_, &QTimer::timeout, this, &ThermalWidgetPresenter::reload);
    connect(&messageTimer_, &QTimer::timeout, this, [this] { setPressMessage({}); });
    // Comes last, once the timers are connected, so the content is filled by the time the
    // constructor returns. It needs services_.now and services_.read to be set.
    reload();
}

QString ThermalWidgetPresenter::family() const { return QString::fromUtf8(json::rawValue(size_).data()); }

void ThermalWidgetPresenter::setFamily(const QString& family) {
    const auto size = json::fromRawValue<WidgetSize>(family.toStdString());
    // An unknown name leaves the size as it is.
    if (!size || *size == size_) return;
    size_ = *size;
    Q_EMIT familyChanged();
    // Runs after familyChanged, so a slot connected directly to that signal still finds the
    // previous size's content.
    refreshContent();
}

void ThermalWidgetPresenter::reload() {
    readTimeline();
    show(timeline_.entries.front());
}

void ThermalWidgetPresenter::reloadRewritten() {
    const ThermalEntry shown = entry_;
    readTimeline();
    const auto& entry = timeline_.entries.front();
    // The app rewrites the file on every pass it publishes; one that differs from the shown one only in its date,
    // within the same minute and as fresh, shows exactly the same, and building the content again is most of a
    // reload's work.
    auto redated = entry.snapshot;
    // With the date made equal, the comparison below covers the snapshot's other fields.
    redated.date = shown.snapshot.date;
    // The minute counts because the content shows the time in hours and minutes: dates at 119 s
    // and 121 s fall in minutes 1 and 2, so the text may differ. The empty check below makes sure
    // that content has been built once.
    const auto minute = [](const ThermalEntry& e) { return std::floor(e.snapshot.date.unixSeconds() / 60); };
    const bool same = !content_.isEmpty() && redated == shown.snapshot && minute(entry) == minute(shown) &&
                      thermalWidget::isStale(entry) == thermalWidget::isStale(shown);
    // The entry is still replaced, so later comparisons and presses work from the newest one. The
    // timers were already set for its date in readTimeline().
    if (same) entry_ = entry;
    else show(entry);
}

void ThermalWidgetPresenter::setAppRunning(bool running) {
    if (running == appRunning_) return;
    appRunning_ = running;
    // The snapshot has to be read again because readTimeline() passes it through handedBack()
    // while the app is not running.
    reload();
}

void ThermalWidgetPresenter::readTimeline() {
    const Date now = services_.now();
    const WidgetSnapshot snapshot = services_.read();
    timeline_ = thermalTimeline::make(now, appRunning_ ? snapshot : snapshot.handedBack());
    // Starting a running timer restarts it, so each read replaces both deadlines. A snapshot dated
    // now turns stale in 121 s; the reload after 60 s, finding the file unchanged, sets the stale
    // timer to the remaining 61 s.
    staleTimer_.start(millisecondsUntil(timeline_.entries[1].date, now));
    reloadTimer_.start(millisecondsUntil(timeline_.reloadAfter, now));
}

void ThermalWidgetPresenter::show(const ThermalEntry& entry) {
    entry_ = entry;
    refreshContent();
}

void ThermalWidgetPresenter::refreshContent() {
    auto content = thermalWidgetContent(entry_, size_);
    // Stores the new value before emitting, so a slot that reads it back gets the current one, and
    // stays silent when nothing changed.
    const auto update = [this](auto& shown, auto&& value, void (ThermalWidgetPresenter::*changed)()) {
        if (value == shown) return;
        shown = std::move(value);
        Q_EMIT(this->*changed)();
    };
    // take() also removes the buttons and the trend from the map, so the loop below doesn't handle
    // them a second time.
    update(buttons_, content.take(QStringLiteral("buttons")).toList(), &ThermalWidgetPresenter::buttonsChanged);
    update(trend_, content.take(QStringLiteral("trend")).toMap(), &ThermalWidgetPresenter::trendChanged);
    // Writes just the entries that differ, so an unchanged text is not set again.
    for (auto entry = content.cbegin(); entry != content.cend(); ++entry)
        if (!shown_.contains(entry.key()) || shown_.value(entry.key()) != entry.value()) shown_.insert(entry.key(), entry.value());
    content_ = std::move(content);
}

void ThermalWidgetPresenter::press(int index) {
    // The same call that buttons() makes, for the entry and size on show, so the index matches the
    // button's place in that list.
    const auto items = thermalWidget::actionItems(entry_.snapshot, size_);
    if (pressing_ || index < 0 || index >= int(items.size()) || !thermalWidget::controlsReady(entry_)) return;
    if (!services_.perform) return;
    // Set before the call goes out, so a second press is refused until the answer arrives, and an
    // answer given within the call itself is not overwritten afterwards.
    pressing_ = true;
    Q_EMIT pressingChanged();
    setPressMessage({});
    const auto& item = items[std::size_t(index)];
    // The answer may come after the presenter is gone: starting the app for it takes seconds.
    services_.perform(item.action, item.value, [self = QPointer(this)](std::optional<QString> failure) {
        if (!self) return;
        self->pressing_ = false;
        Q_EMIT self->pressingChanged();
        // Success shows no text; the reload that follows happens after a failure too.
        if (failure) self->setPressMessage(*failure);
        // The app has written what the fans do now.
        self->reload();
    });
}

void ThermalWidgetPresenter::openApp() {
    // A click while a press is on its way was aimed at a button, which may give way to a warning for a moment
    // while the app starts for the press.
    if (pressing_) return;
    if (services_.openApp) services_.openApp();
}

void ThermalWidgetPresenter::setPressMessage(const QString& message) {
    // The timer is started before the comparison, so a repeated message stays for its full time
    // again although no signal is sent. Clearing leaves a running timer alone: it would just clear
    // an empty text, and a new message restarts it.
    if (!message.isEmpty()) messageTimer_.start(services_.messageDuration);
    if (message == pressMessage_) return;
    pressMessage_ = message;
    Q_EMIT pressMessageChanged();
}

} // namespace aerlo
