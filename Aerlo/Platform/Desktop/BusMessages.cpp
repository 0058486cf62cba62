#include "Platform/Desktop/BusMessages.h"

#include "Platform/Paths.h"

#include <QtGlobal>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aerlo::busMessages {
namespace {

// Set once, before the handler is installed, and read only after.
std::filesystem::path logPath;
std::string prefix;
QtMessageHandler previous = nullptr;

int openLog() {
    return ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
}

// Opened for each message (they are few), so no descriptor is held, nor shared between threads: Qt's bus thread
// speaks too. A process may speak before anything made its runtime folder (a launch whose simulated Mac's socket
// is named elsewhere makes only that socket's folder): the folder is then made, private as the helper daemon's.
bool append(const QString& message) {
    int fd = openLog();
    if (fd < 0 && errno == ENOENT) {
        try {
            Paths::preparePrivateFolder(logPath.parent_path());
        } catch (const Paths::PrivateFolderError&) {
            return false;
        }
        fd = openLog();
    }
    if (fd < 0) return false;
    struct stat info{};
    bool written = false;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
        const std::string line = prefix + message.toStdString() + '\n';
        written = ::write(fd, line.data(), line.size()) == ssize_t(line.size());
    }
    ::close(fd);
    return written;
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isBusMessage(context.category, message) && append(message)) return;
    previous(type, context, message);
}

} // namespace

void routeToLog(std::filesystem::path log, std::string program) {
    if (previous != nullptr) return;
    logPath = std::move(log);
    prefix = program + '[' + std::to_string(::getpid()) + "]: ";
    previous = qInstallMessageHandler(handle);
}

bool isBusMessage(const char* category, const QString& message) {
    if (category == nullptr) return false;
    if (std::strncmp(category, "qt.dbus", 7) == 0) return true;
    return std::strcmp(category, "default") == 0 && message.startsWith(QLatin1String("QDBus"));
}

} // namespace aerlo::busMessages
