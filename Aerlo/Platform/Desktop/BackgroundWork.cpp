#include "Platform/Desktop/BackgroundWork.h"

#include <QMetaObject>

namespace aerlo {

BackgroundWork::BackgroundWork(QObject* parent) : QObject(parent) { pool_.setMaxThreadCount(1); }

BackgroundWork::~BackgroundWork() { pool_.waitForDone(); }

void BackgroundWork::run(std::function<void()> work, std::function<void()> then) {
    pool_.start([this, work = std::move(work), then = std::move(then)] {
        work();
        // Posted to this object, so it is dropped if the object ends first.
        QMetaObject::invokeMethod(this, then, Qt::QueuedConnection);
    });
}

} // namespace aerlo
