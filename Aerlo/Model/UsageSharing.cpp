/*
 * Counts usage into a period kept in the settings and uploads up to two reports, each behind its
 * own sharing choice. Ticks, events and diagnostics add to the period on the main thread; a send
 * encodes the reports there, posts them on a separate queue and awaits each outcome back on the
 * main thread. Only after the usage report is accepted are its counts taken out of the period.
 * start() hooks up the crash collector, whose hang watching then follows the analytics choice.
 */
#include "Model/UsageSharing.h"

#include "Model/FanModel.h"
#include "Model/SettingsKeys.h"
#include "Platform/UserDefaults.h"
#include "Platform/Uuid.h"
#include "Sharing/ReportEncoding.h"
#include "Sharing/UploadRules.h"

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <algorithm>
#include <cctype>

namespace aerlo {
namespace {

constexpr double saveInterval = 60;  // s between the tick's saves

} // namespace

// `launched` reads services.now before now_ takes it by move. Members initialize in the order the
// class declares them, so `launched` has to stay declared ahead of now_.
UsageSharing::UsageSharing(Services services, QObject* parent)
    : QObject(parent), launched(services.now ? services.now() : Date::now()), defaults_(services.defaults),
      now_(services.now ? std::move(services.now) : [] { return Date::now(); }),
      endpoint_(std::move(services.endpoint)), post_(std::move(services.post)), crashes_(std::move(services.crashes)) {
    // Both choices count as on until a value has been stored.
    sharesAnalytics_ = defaults_.boolean(settingsKey::sharesAnalytics).value_or(true);
    sharesImprovementData_ = defaults_.boolean(settingsKey::sharesImprovementData).value_or(true);
    if (const auto sent = defaults_.real(settingsKey::sharingLastSent)) lastSent_ = Date{*sent};
    usage = defaults_.record<Usage>(settingsKey::sharingUsage).value_or(usagePeriod::fresh(launched));
    lastSave = launched;
    // Without a way to post, the address is dropped too, so the later checks of endpoint_ alone
    // cover both.
    if (!post_) endpoint_.reset();
}

UsageSharing::~UsageSharing() {
    // The watchdog reports onto this object: it stops before the object goes.
    if (crashes_) crashes_->stopWatching();
}

void UsageSharing::setSharesAnalytics(const bool& value) {
    defaults_.set(settingsKey::sharesAnalytics, value);
    store(sharesAnalytics_, value, &UsageSharing::sharesAnalyticsChanged);
    // Has to follow the store, because it reads the new choice from sharesAnalytics_.
    watchHangs();
    // Every assignment, also of the value held, starts a new period.
    usage = usagePeriod::fresh(now());
    // Tells a send still waiting for its answer that the counts it snapshotted belong to a period
    // that is gone.
    ++period_;
    saveUsage();
}

void UsageSharing::setSharesImprovementData(const bool& value) {
    defaults_.set(settingsKey::sharesImprovementData, value);
    store(sharesImprovementData_, value, &UsageSharing::sharesImprovementDataChanged);
}

void UsageSharing::setLastSent(const OptionalDate& value) {
    if (value) defaults_.set(settingsKey::sharingLastSent, value->secondsSinceReference);
    else defaults_.remove(settingsKey::sharingLastSent);
    store(lastSent_, value, &UsageSharing::lastSentChanged);
}

void UsageSharing::start() {
    // Read before the next line sets it again: a marker still true here was left by an earlier
    // run, and it counts as one unclean exit.
    if (defaults_.boolean(settingsKey::sharingRunning).value_or(false)) noteEvent(Event::uncleanExit);
    defaults_.set(settingsKey::sharingRunning, true);
    if (!crashes_) return;
    crashes_->onReport = [this](long long crashes, long long hangs, std::vector<std::string> descriptions) {
        // Any thread; the counts move to the main thread. The watchdog stops before this object goes.
        QMetaObject::invokeMethod(
            this, [this, crashes, hangs, descriptions = std::move(descriptions)] {
                noteDiagnostics(crashes, hangs, descriptions);
            },
            Qt::QueuedConnection);
    };
    // Answered as soon as the main thread takes it, which it does at once unless it hangs.
    crashes_->probe = [this] {
        QMetaObject::invokeMethod(this, [collector = crashes_.get()] { collector->beat(); }, Qt::QueuedConnection);
    };
    crashes_->start();
    // Until this is set, watchHangs() returns at once, so changing the choice before start()
    // cannot start the watchdog. The explicit call below then catches up with the current choice.
    started_ = true;
    watchHangs();
}

void UsageSharing::watchHangs() {
    if (!crashes_ || !started_) return;
    // Hangs are counted only into a shared usage period: with sharing off the watchdog does not wake. The main
    // thread beats each time its event loop has run what woke it (the passes wake it often enough), so the
    // heartbeat costs it no wakeup of its own.
    if (sharesAnalytics_ && !watching_) {
        watching_ = true;
        if (auto* loop = QAbstractEventDispatcher::instance(thread()))
            heartbeat_ = connect(loop, &QAbstractEventDispatcher::awake, this,
                                 [collector = crashes_.get()] { collector->beat(); });
        crashes_->startWatching();
    } else if (!sharesAnalytics_ && watching_) {
        watching_ = false;
        disconnect(heartbeat_);
        crashes_->stopWatching();
    }
}

void UsageSharing::tick(Mode mode) {
    const Date time = now();
    // The order of the conditions matters: countTime adds the elapsed time as a side effect on
    // each tick that gets that far, and only then is the save spacing checked. Time counted
    // between two saves is held in memory until the next save.
    if (sharesAnalytics_ && lastTick && usagePeriod::countTime(usage, mode, time.secondsSince(*lastTick)) &&
        isLongerSince(time, lastSave, saveInterval)) {
        lastSave = time;
        saveUsage();
    }
    // Moved on even while sharing is off, so turning it on later counts from the latest tick and
    // not across the whole time it was off.
    lastTick = time;
}

void UsageSharing::noteEvent(Event event) {
    if (!sharesAnalytics_) return;
    usagePeriod::countEvent(usage, event);
    saveUsage();
}

void UsageSharing::noteDiagnostics(long long crashes, long long hangs, const std::vector<std::string>& descriptions) {
    if (!sharesAnalytics_) return;
    usagePeriod::countDiagnostics(usage, crashes, hangs, descriptions);
    saveUsage();
}

void UsageSharing::saveUsage() { defaults_.setRecordIfEncodable(settingsKey::sharingUsage, usage); }

// Created on first use and stored, so later reports carry the same identifier. Building a preview
// is enough to create it.
std::string UsageSharing::installID() {
    if (auto stored = defaults_.string(settingsKey::sharingInstallID)) return *stored;
    std::string id = Uuid::random().text();
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    defaults_.set(settingsKey::sharingInstallID, id);
    return id;
}

UsageReport UsageSharing::makeUsageReport(const FanModel& model) {
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    return aerlo::makeUsageReport(model.reportFacts(), usage, installID(), now());
}

ImprovementReport UsageSharing::makeImprovementReport(const FanModel& model) {
    return aerlo::makeImprovementReport(model.reportFacts(), installID());
}

bool UsageSharing::canUpload(const FanModel& model) const {
    return (sharesAnalytics_ || sharesImprovementData_) && !isSending_ && model.sensors() && !model.fans().empty();
}

void UsageSharing::sendIfDue(const FanModel& model) {
    // With no report address there is nothing to attempt.
    if (!endpoint_) return;
    const auto status = model.helperStatus();
    const UploadSchedule::Situation situation{
        .sharesAnything = sharesAnalytics_ || sharesImprovementData_,
        .isSending = isSending_,
        .hasLoaded = model.hasLoaded(),
        .hasFans = !model.fans().empty(),
        .hasSensors = model.sensors().has_value(),
        .helperSettled = status != FanModel::HelperStatus::checking && status != FanModel::HelperStatus::installing,
        .launched = launched,
        .lastAttempt = lastAttempt,
        .lastSent = lastSent_};
    if (!UploadSchedule::isDue(situation, now())) return;
    // Set before the outcome is known, so a failed attempt also counts for the schedule's spacing.
    lastAttempt = now();
    setIsSending(true);
    // The returned task is dropped on purpose: a QCoro task starts running at once and carries on
    // without its Task object.
    send(model, false);
}

QCoro::Task<bool> UsageSharing::sendNow(const FanModel& model) {
    if (!canUpload(model)) co_return false;
    lastAttempt = now();
    setIsSending(true);
    co_return co_await send(model, true);
}

// The caller sets isSending first, and each co_return here clears it. `model` is read only while
// the bodies are built, before the first await, so it is not touched after a suspension.
QCoro::Task<bool> UsageSharing::send(const FanModel& model, bool force) {
    const Date started = now();
    std::optional<std::string> usageBody, improvementBody, fingerprint;
    if (sharesAnalytics_) {
        try {
            // A report that cannot be encoded leaves its body empty, and the other one can still
            // go out.
            usageBody = uploadBody(makeUsageReport(model));
        } catch (const json::EncodingError&) {
        }
    }
    if (sharesImprovementData_) {
        try {
            auto body = uploadBody(makeImprovementReport(model));
            auto print = std::to_string(fnv1a64(body));
            // An improvement report goes out only when its text differs from the last accepted
            // one, or when forced. With no stored fingerprint the comparison is unequal, so the
            // first report is sent.
            if (force || defaults_.string(settingsKey::sharingImprovementFingerprint) != print) {
                improvementBody = std::move(body);
                fingerprint = std::move(print);
            }
        } catch (const json::EncodingError&) {
        }
    }
    // Nothing went out, so nothing counts as sent: the schedule tries again after its hour.
    if (!endpoint_ || (!usageBody && !improvementBody)) {
        setIsSending(false);
        co_return false;
    }

    const auto deliver = [this](std::string body) {
        // The work gets its own copies of the post function, address and body, so the upload queue
        // never reads this object's members.
        return pendingOn(uploads_, [post = post_, url = *endpoint_, body = std::move(body)] { return post(url, body); });
    };
    if (usageBody) {
        // No await lies between building the body and this copy, so it holds just the counts the
        // body reports. Whatever is counted during the upload is in `usage` but not in `sent`.
        const Usage sent = usage;
        const int period = period_;
        auto posted = deliver(std::move(*usageBody));
        if (!co_await tasks_(std::move(posted))) {
            setIsSending(false);
            co_return false;
        }
        // Taken out at once, so a failure of the other report cannot send these counts twice; a period that
        // restarted meanwhile holds none of them.
        if (period == period_) {
            usagePeriod::takeOutSent(usage, sent, started);
            saveUsage();
        }
    }
    if (improvementBody) {
        auto posted = deliver(std::move(*improvementBody));
        if (!co_await tasks_(std::move(posted))) {
            setIsSending(false);
            co_return false;
        }
        // Stored only after acceptance, so a failed upload leaves the old fingerprint and the same
        // report is tried again next time.
        defaults_.set(settingsKey::sharingImprovementFingerprint, *fingerprint);
    }
    // The time the send began, not the time it finished. It is reached only when each report that
    // had a body was accepted.
    setLastSent(started);
    setIsSending(false);
    co_return true;
}

// Builds the reports afresh from the current choices and counts without sending. The improvement
// report is shown even when a send would leave it out as unchanged.
std::string UsageSharing::previewReports(const FanModel& model) {
    std::vector<std::string> texts;
    if (sharesAnalytics_) {
        try {
            texts.push_back(previewText(makeUsageReport(model)));
        } catch (const json::EncodingError&) {
        }
    }
    if (sharesImprovementData_) {
        try {
            texts.push_back(previewText(makeImprovementReport(model)));
        } catch (const json::EncodingError&) {
        }
    }
    std::string joined;
    // The separator goes in only once there is text before it: two reports get one blank line
    // between them, a single one gets none, and with both choices off the result is empty.
    for (const auto& text : texts) joined += (joined.empty() ? "" : "\n\n") + text;
    return joined;
}

} // namespace aerlo
