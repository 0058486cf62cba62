/*
 * Turns items from one coarse timer that runs only while users() is above zero. turn, acquire,
 * release and tick each take users() before their change and pass it to usersMoved, which starts
 * or stops the timer and reports the new count.
 */
#include "Views/Kit/SpinClock.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace aerlo {

SpinClock::SpinClock(QObject* parent) : QObject(parent), time_(now()) {
    timer_.setInterval(intervalMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &SpinClock::tick);
}

double SpinClock::now() const { return double(QDateTime::currentMSecsSinceEpoch()) / 1000; }

void SpinClock::acquire() {
    const int before = users();
    ++holders_;
    usersMoved(before);
}

void SpinClock::release() {
    if (holders_ == 0) return;
    const int before = users();
    --holders_;
    usersMoved(before);
}

void SpinClock::turn(QQuickItem* item, double rate) {
    if (!item) return;
    const int before = users();
    const auto found = std::find_if(turns_.begin(), turns_.end(), [item](const Turn& turn) { return turn.item == item; });
    if (found != turns_.end()) turns_.erase(found);
    // Starting from the item's present rotation lets a change of rate go on without a jump.
    if (rate > 0) turns_.push_back(Turn{item, std::fmod(item->rotation(), 360.0), now(), rate});
    usersMoved(before);
}

void SpinClock::tick() {
    const double at = now();
    const int before = users();
    std::erase_if(turns_, [](const Turn& turn) { return turn.item.isNull(); }); // symbols gone without a word
    // Angles come from the start time, so late ticks add no error: 350 degrees at rate 0.5 after
    // 0.066 s is 361.88, set as 1.88.
    for (const Turn& turn : turns_)
        turn.item->setRotation(std::fmod(turn.angle + (at - turn.since) * turn.rate * 360, 360.0));
    if (holders_ > 0) {
        time_ = at;
        emit timeChanged();
    }
    usersMoved(before);
}

void SpinClock::usersMoved(int before) {
    if (users() == before) return;
    const bool wanted = users() > 0;
    if (wanted && !timer_.isActive()) {
        time_ = now();
        emit timeChanged();
        timer_.start();
    } else if (!wanted) {
        timer_.stop();
    }
    emit usersChanged();
}

} // namespace aerlo
