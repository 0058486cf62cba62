#pragma once

#include "Platform/SystemActivity.h"

#include <QDBusConnection>
#include <QLocalSocket>
#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace aerlo {

// Activity assertions as logind inhibitor locks, and the sleep and the wake as logind's PrepareForSleep(true or
// false) or the simulated Mac's "willSleep" and "didWake" events on its control channel (subscribed again while
// it is away). An activity
// that allows idle sleep is a delay lock on sleep, given up when the machine is about to sleep and taken
// again after the wake; one that keeps the machine awake blocks idleness. A bus without logind simply
// grants nothing and reports no wake. Lives on the main thread.
class LogindActivity final : public QObject, public SystemActivity {
    Q_OBJECT
public:
    LogindActivity(QDBusConnection systemBus, std::filesystem::path simulatorControl, QObject* parent = nullptr);
    ~LogindActivity() override;

    std::unique_ptr<ActivityToken> beginActivity(ActivityKind kind, const std::string& reason) override;
    void observeSleep(std::function<void()> handler) override;
    void observeWake(std::function<void()> handler) override;

    // Locks held now (those logind has granted).
    int heldLocks() const;

    struct Lock;

private slots:
    void prepareForSleep(bool sleeping);

private:
    void take(const std::shared_ptr<Lock>& lock);
    void connectSimulator();
    void readSimulator();
    void sleeps();
    void woke();

    QDBusConnection bus_;
    std::filesystem::path simulatorControl_;
    QLocalSocket simulator_;
    bool simulatorAsleep_ = false; // it announced a sleep, and no wake yet
    QTimer reconnect_;
    std::vector<std::function<void()>> sleepHandlers_;
    std::vector<std::function<void()>> wakeHandlers_;
    std::set<std::shared_ptr<Lock>> locks_;
};

} // namespace aerlo
