#include "Views/Kit/SlicedIncubation.h"

namespace aerlo {

SlicedIncubation::SlicedIncubation(QObject* parent) : QObject(parent) {
    // Every turn of the event loop, after the events waiting.
    turns_.setInterval(0);
    connect(&turns_, &QTimer::timeout, this, [this] { incubateFor(sliceMilliseconds); });
}

void SlicedIncubation::incubatingObjectCountChanged(int count) {
    if (count > 0) turns_.start();
    else turns_.stop();
}

} // namespace aerlo
