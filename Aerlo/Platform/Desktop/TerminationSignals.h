#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace aerlo {

// Turns SIGTERM and SIGINT into `requested()` on the main thread, so a session ending or a `kill` quits
// the app through its ordinary termination (saving what it learned) instead of cutting it off. Each signal
// is caught once: a second one, while the app is still quitting, ends it as usual. One per process.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void requested();

private:
    void drain();

    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace aerlo
