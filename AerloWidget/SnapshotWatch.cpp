#include "SnapshotWatch.h"

#include "Widgets/QuickActionIntent.h"

namespace aerlo {

SnapshotWatch::SnapshotWatch(QDBusConnection bus, QString kind, std::function<void()> changed, QObject* parent)
    : QObject(parent), kind_(std::move(kind)), changed_(std::move(changed)) {
    settle_.setSingleShot(true);
    settle_.setInterval(100);
    connect(&settle_, &QTimer::timeout, this, &SnapshotWatch::read);
    bus.connect(QString(), appBus::objectPath, appBus::interfaceName, QStringLiteral("ReloadTimelines"), this,
                SLOT(reloadTimelines(QString)));
}

void SnapshotWatch::reloadTimelines(const QString& kind) {
    if (kind != kind_) return;
    if (lastRead_.isValid() && lastRead_.elapsed() < settle_.interval()) settle_.start();
    else read();
}

void SnapshotWatch::read() {
    lastRead_.start();
    changed_();
}

} // namespace aerlo
