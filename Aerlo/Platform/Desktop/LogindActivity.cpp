/*
 * Keeps logind inhibitor locks for running activities and tells observers of sleep and wake.
 * beginActivity() registers a Lock, asks logind for it and returns a token whose destruction gives
 * it up; the descriptor that arrives in the reply is what holds the lock. Sleep and wake come from
 * two sources, logind's signal and a local socket that sends JSON lines, and both end in sleeps()
 * and woke(). Only logind's signal gives up and retakes delay locks. A timer reconnects the socket
 * after it is lost.
 */
#include "Platform/Desktop/LogindActivity.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QPointer>
#include <nlohmann/json.hpp>

namespace aerlo {
namespace {

const QString login1 = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString login1Manager = QStringLiteral("org.freedesktop.login1.Manager");
constexpr int reconnectMilliseconds = 5000;
// A control-channel line longer than this is not an event of the simulated Mac.
constexpr qint64 longestEventLine = 64 * 1024;

} // namespace

struct LogindActivity::Lock {
    ActivityKind kind;
    QString reason;
    QDBusUnixFileDescriptor fd; // closed with its last copy
    int generation = 0;         // replies to an older request are dropped
};

namespace {

class LockToken final : public ActivityToken {
public:
    LockToken(std::shared_ptr<LogindActivity::Lock> lock, std::function<void(const std::shared_ptr<LogindActivity::Lock>&)> end)
        : lock_(std::move(lock)), end_(std::move(end)) {}
    ~LockToken() override { end_(lock_); }

private:
    std::shared_ptr<LogindActivity::Lock> lock_;
    std::function<void(const std::shared_ptr<LogindActivity::Lock>&)> end_;
};

} // namespace

LogindActivity::LogindActivity(QDBusConnection systemBus, std::filesystem::path simulatorControl, QObject* parent)
    : QObject(parent), bus_(std::move(systemBus)), simulatorControl_(std::move(simulatorControl)) {
    bus_.connect(login1, login1Path, login1Manager, QStringLiteral("PrepareForSleep"), this,
                 SLOT(prepareForSleep(bool)));
    reconnect_.setSingleShot(true);
    reconnect_.setInterval(reconnectMilliseconds);
    connect(&reconnect_, &QTimer::timeout, this, &LogindActivity::connectSimulator);
    // Its state too: a simulated Mac that went away asleep (restarted) may come back awake, and announces no wake.
    connect(&simulator_, &QLocalSocket::connected, this,
            [this] { simulator_.write("{\"cmd\":\"subscribe\"}\n{\"cmd\":\"state\"}\n"); });
    connect(&simulator_, &QLocalSocket::readyRead, this, &LogindActivity::readSimulator);
    connect(&simulator_, &QLocalSocket::disconnected, &reconnect_, qOverload<>(&QTimer::start));
    // A failed attempt never reaches the connected state, so disconnected is not emitted for it
    // and the retry has to start here.
    connect(&simulator_, &QLocalSocket::errorOccurred, this, [this] {
        if (simulator_.state() != QLocalSocket::ConnectedState) reconnect_.start();
    });
    connectSimulator();
}

LogindActivity::~LogindActivity() {
    // Members declared after simulator_ are destroyed before it, and closing the socket can still
    // emit signals; cut here, they cannot reach handlers that are gone.
    simulator_.disconnect(this);
    reconnect_.stop();
}

std::unique_ptr<ActivityToken> LogindActivity::beginActivity(ActivityKind kind, const std::string& reason) {
    auto lock = std::make_shared<Lock>(Lock{kind, QString::fromStdString(reason)});
    locks_.insert(lock);
    take(lock);
    // A token may outlive this object: the pointer is then null, and clearing the descriptor still
    // releases the lock.
    QPointer<LogindActivity> self(this);
    return std::make_unique<LockToken>(lock, [self](const std::shared_ptr<Lock>& ended) {
        ended->fd = {};
        ++ended->generation;
        if (self) self->locks_.erase(ended);
    });
}

void LogindActivity::take(const std::shared_ptr<Lock>& lock) {
    const bool keepsAwake = lock->kind == ActivityKind::keepingAwake;
    auto message = QDBusMessage::createMethodCall(login1, login1Path, login1Manager, QStringLiteral("Inhibit"));
    message << (keepsAwake ? QStringLiteral("idle") : QStringLiteral("sleep")) << QStringLiteral("Aerlo")
            << lock->reason << (keepsAwake ? QStringLiteral("block") : QStringLiteral("delay"));
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
    // The weak pointer keeps a pending request from holding an ended lock. The generation catches
    // the rest: a request sent at 0, then a sleep that raises it to 1, has its late reply dropped,
    // and the request after the wake carries 1.
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [weak = std::weak_ptr<Lock>(lock), generation = lock->generation](QDBusPendingCallWatcher* watcher) {
                QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
                watcher->deleteLater();
                auto lock = weak.lock();
                // Ended or given up meanwhile: the reply's descriptor closes with it.
                if (!lock || lock->generation != generation || reply.isError()) return;
                lock->fd = reply.value();
            });
}

int LogindActivity::heldLocks() const {
    int held = 0;
    for (const auto& lock : locks_) held += lock->fd.isValid();
    return held;
}

void LogindActivity::observeSleep(std::function<void()> handler) { sleepHandlers_.push_back(std::move(handler)); }

void LogindActivity::observeWake(std::function<void()> handler) { wakeHandlers_.push_back(std::move(handler)); }

void LogindActivity::prepareForSleep(bool sleeping) {
    for (const auto& lock : locks_) {
        // Idle-blocking locks stay held through the sleep; only delay locks on sleep are in its
        // way.
        if (lock->kind != ActivityKind::allowingIdleSleep) continue;
        if (sleeping) {
            // Nothing to finish first: the machine may sleep at once.
            lock->fd = {};
            ++lock->generation;
        } else {
            take(lock);
        }
    }
    if (sleeping) sleeps();
    else woke();
}

void LogindActivity::connectSimulator() {
    if (simulator_.state() == QLocalSocket::ConnectedState) return;
    simulator_.abort();
    simulator_.connectToServer(QString::fromStdString(simulatorControl_.string()));
}

void LogindActivity::readSimulator() {
    while (simulator_.canReadLine()) {
        const QByteArray line = simulator_.readLine();
        // The last argument turns off exceptions: bad JSON gives a discarded value, which is not
        // an object and is skipped.
        const auto event = nlohmann::json::parse(line.constData(), line.constData() + line.size(), nullptr, false);
        if (!event.is_object()) continue;
        const auto name = event.value("event", nlohmann::json());
        const auto state = event.value("state", nlohmann::json());
        // A missing "asleep" yields null, which does not equal false, so only an explicit false
        // counts as awake.
        const bool awakeAgain = state.is_object() && state.value("asleep", nlohmann::json()) == false;
        // If the socket is lost after willSleep, the state asked for on reconnecting reports the
        // missed wake. The flag lets that happen once: with no sleep pending, an awake state calls
        // nobody.
        if (name == "willSleep") {
            simulatorAsleep_ = true;
            sleeps();
        } else if (name == "didWake" || (awakeAgain && simulatorAsleep_)) {
            simulatorAsleep_ = false;
            woke();
        }
    }
    if (simulator_.bytesAvailable() > longestEventLine) simulator_.abort();
}

// A handler must not add an observer of the same kind, since growing the vector would invalidate
// this loop; the same holds for woke().
void LogindActivity::sleeps() {
    for (const auto& handler : sleepHandlers_) handler();
}

void LogindActivity::woke() {
    for (const auto& handler : wakeHandlers_) handler();
}

} // namespace aerlo
