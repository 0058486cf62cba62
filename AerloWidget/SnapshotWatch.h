#pragma once

#include <QDBusConnection>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <functional>

namespace aerlo {

// Tells the widget that a new snapshot is there: the app's reload signal for the widget's kind on the session
// bus, or a change in the folder of its file (an app on another bus, a file put back by hand). The two arrive
// together for one write, and a burst of writes makes one call.
class SnapshotWatch final : public QObject {
    Q_OBJECT

public:
    SnapshotWatch(QDBusConnection bus, QString kind, const std::filesystem::path& file, std::function<void()> changed,
                  QObject* parent = nullptr);

    Q_SLOT void reloadTimelines(const QString& kind);

private:
    QString kind_;
    std::function<void()> changed_;
    QFileSystemWatcher folder_;
    QTimer settle_;
};

} // namespace aerlo
