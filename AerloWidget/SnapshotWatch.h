#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace aerlo {

// Tells the widget that a new snapshot is there. The app replaces the file by moving a finished one onto it and then
// sends its reload signal; a watch on the folder for that name sees the same moment in the widget's own thread.
// Answering the signal instead woke the bus thread and then the main thread for every snapshot, which cost as much
// as the reload itself. A file written in place is seen as well. The first change is answered at once; a burst
// after it makes one more call when it ends. While the folder is missing (the app never ran yet) the watch is tried
// again every two seconds, and the snapshot found with the folder is read at once.
class SnapshotWatch final : public QObject {
    Q_OBJECT

public:
    SnapshotWatch(std::optional<std::filesystem::path> file, std::function<void()> changed,
                  QObject* parent = nullptr);
    ~SnapshotWatch() override;

    bool watching() const { return watch_ >= 0; }

private:
    void watch();
    void watchAgain();
    void readEvents();
    void read();

    std::filesystem::path file_;
    std::function<void()> changed_;
    int inotify_ = -1;
    int watch_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer settle_;
    QTimer retry_;
    QElapsedTimer lastRead_;
};

} // namespace aerlo
