#pragma once

#include "Model/Observed.h"
#include "Model/TaskScope.h"
#include "Platform/Clock.h"
#include "Platform/CrashCollector.h"
#include "Platform/SerialQueue.h"
#include "Sharing/UsagePeriod.h"
#include "Sharing/UsageReports.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace aerlo {

class FanModel;
class UserDefaults;

// The two anonymous reports and everything around them, on the main thread: the user's two choices, the
// counting of a usage period (time per control kind, events, crashes and hangs), whether the previous run
// ended cleanly, when an upload is due, the upload itself and the text the "View Shared Data" sheet shows.
class UsageSharing final : public QObject {
    Q_OBJECT

public:
    using Mode = ControlKind;
    using Event = UsageEvent;
    using OptionalDate = std::optional<Date>;

    struct Services {
        UserDefaults& defaults;
        // The wall clock; the system's when none.
        std::function<Date()> now;
        // The report address; none sends nothing. Read once, when the object is made.
        std::optional<std::string> endpoint;
        // One POST of a JSON body, true only for the status 200; blocks, so it runs off the main thread.
        std::function<bool(const std::string& url, const std::string& body)> post;
        // Crash records and the hang watchdog; none counts neither.
        std::shared_ptr<CrashCollector> crashes;
        // The localisation the app runs in.
        std::string language = "en";
    };

    explicit UsageSharing(Services services, QObject* parent = nullptr);
    ~UsageSharing() override;

    AERLO_OBSERVED_WITH_EFFECTS(bool, sharesAnalytics, setSharesAnalytics)
    AERLO_OBSERVED_WITH_EFFECTS(bool, sharesImprovementData, setSharesImprovementData)
    AERLO_OBSERVED_WITH_EFFECTS(OptionalDate, lastSent, setLastSent)
    AERLO_OBSERVED(bool, isSending, setIsSending)

public:
    Usage usage;
    std::optional<Date> lastTick;
    Date lastSave;
    const Date launched;
    Date lastAttempt = distantPast;

    // Once per run: counts an unclean end of the previous run, marks this one running and starts collecting
    // crashes, and hangs while usage is shared.
    void start();
    bool watchesForHangs() const { return watching_; }
    // Counts the time since the previous pass for `mode`; saves at most once a minute.
    void tick(Mode mode);
    void noteEvent(Event event);
    void noteDiagnostics(long long crashes, long long hangs, const std::vector<std::string>& descriptions);
    // Starts an upload when one is due; its outcome is not reported.
    void sendIfDue(const FanModel& model);
    // "Upload Now": true when every report sent was accepted.
    QCoro::Task<bool> sendNow(const FanModel& model);
    // The reports an upload would carry now, pretty-printed and joined by an empty line.
    std::string previewReports(const FanModel& model);
    void saveUsage();
    std::string installID();
    UsageReport makeUsageReport(const FanModel& model);
    ImprovementReport makeImprovementReport(const FanModel& model);

private:
    template <class T> bool store(T& field, const T& value, void (UsageSharing::*changed)()) {
        if (field == value) return false;
        field = value;
        Q_EMIT(this->*changed)();
        return true;
    }
    bool canUpload(const FanModel& model) const;
    // Runs the hang watchdog while usage is shared, once started: the main thread beats whenever its event loop
    // wakes, and the watchdog asks for a beat only after a silence.
    void watchHangs();
    QCoro::Task<bool> send(const FanModel& model, bool force);
    Date now() const { return now_(); }

    UserDefaults& defaults_;
    std::function<Date()> now_;
    std::optional<std::string> endpoint_;
    std::function<bool(const std::string&, const std::string&)> post_;
    std::shared_ptr<CrashCollector> crashes_;
    std::string language_;
    // Grows whenever a new period starts, so an upload can tell that the period it copied is gone.
    int period_ = 0;
    QMetaObject::Connection heartbeat_; // the beat on each wake, while watching
    bool watching_ = false;
    bool started_ = false;
    SerialQueue uploads_{"aerlo.sharing.upload"};
    // Declared last, so it ends first: an upload still waiting unwinds while everything else is there.
    TaskScope tasks_;
};

} // namespace aerlo
