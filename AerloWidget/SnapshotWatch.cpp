#include "SnapshotWatch.h"

#include "Widgets/QuickActionIntent.h"

namespace aerlo {

SnapshotWatch::SnapshotWatch(QDBusConnection bus, QString kind, const std::filesystem::path& file,
                             std::function<void()> changed, QObject* parent)
    : QObject(parent), kind_(std::move(kind)), changed_(std::move(changed)) {
    settle_.setSingleShot(true);
    settle_.setInterval(100);
    connect(&settle_, &QTimer::timeout, this, [this] { changed_(); });
    bus.connect(QString(), appBus::objectPath, appBus::interfaceName, QStringLiteral("ReloadTimelines"), this,
                SLOT(reloadTimelines(QString)));
    // The folder is the app's; made here too, so it can be watched before the app first writes.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    folder_.addPath(QString::fromStdString(file.parent_path().string()));
    connect(&folder_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
}

void SnapshotWatch::reloadTimelines(const QString& kind) {
    if (kind == kind_) settle_.start();
}

} // namespace aerlo
