#include "SnapshotWatch.h"

#include <array>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace aerlo {

SnapshotWatch::SnapshotWatch(std::optional<std::filesystem::path> file, std::function<void()> changed, QObject* parent)
    : QObject(parent), changed_(std::move(changed)) {
    settle_.setSingleShot(true);
    settle_.setInterval(100);
    connect(&settle_, &QTimer::timeout, this, &SnapshotWatch::read);
    retry_.setInterval(2'000);
    connect(&retry_, &QTimer::timeout, this, &SnapshotWatch::watchAgain);
    if (!file) return;
    file_ = std::move(*file);
    inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(inotify_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &SnapshotWatch::readEvents);
    watch();
}

SnapshotWatch::~SnapshotWatch() {
    notifier_.reset();
    if (inotify_ >= 0) ::close(inotify_);
}

void SnapshotWatch::watch() {
    // Only the moments a whole file is in place: a finished file moved in, or one written in place and closed.
    watch_ = inotify_add_watch(inotify_, file_.parent_path().c_str(),
                               IN_MOVED_TO | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR);
    if (watching()) retry_.stop();
    else retry_.start();
}

void SnapshotWatch::watchAgain() {
    watch();
    // The folder came while nobody watched it: the app may have put its snapshot there already.
    if (watching()) read();
}

void SnapshotWatch::readEvents() {
    alignas(inotify_event) std::array<char, 4096> buffer;
    const std::string name = file_.filename().string();
    bool changed = false;
    bool lost = false;
    for (ssize_t length; (length = ::read(inotify_, buffer.data(), buffer.size())) > 0;)
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->wd != watch_) continue;
            if (event->mask & (IN_MOVE_SELF | IN_DELETE_SELF | IN_IGNORED)) lost = true;
            else if (event->len && name == event->name) changed = true;
        }
    if (lost) {
        // A folder moved away or removed: watch whatever folder stands at the path from now on.
        inotify_rm_watch(inotify_, watch_);
        watch_ = -1;
        watchAgain();
    }
    if (!changed) return;
    if (lastRead_.isValid() && lastRead_.elapsed() < settle_.interval()) settle_.start();
    else read();
}

void SnapshotWatch::read() {
    lastRead_.start();
    changed_();
}

} // namespace aerlo
