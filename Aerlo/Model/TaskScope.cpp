/*
 * Ends a scope by resuming its suspended tasks as cancelled, and turns a timer into an outcome
 * that tasks can await.
 */
#include "Model/TaskScope.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace aerlo {

void TaskScope::end() {
    state_->ended = true;
    // Moved out first, so that whatever a resumed task runs while it unwinds cannot change the set
    // being iterated.
    const auto suspended = std::move(state_->suspended);
    for (const auto& suspension : suspended) {
        if (suspension->resumed) continue;
        suspension->resumed = true;
        suspension->cancelled = true;
        suspension->task.resume();
    }
}

TaskScope::Await<bool> TaskScope::sleep(double seconds) const {
    auto [pending, promise] = Pending<bool>::make();
    const int milliseconds = int(std::lround(std::clamp(seconds, 0.0, 86400.0) * 1000));
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, QCoreApplication::instance(),
                       [promise] { promise.finish(true); });
    return (*this)(std::move(pending));
}

} // namespace aerlo
