#include "Platform/ProcessList.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace aerlo {
namespace {

std::optional<std::uint64_t> field(std::string_view& rest) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || end == rest.data()) return std::nullopt;
    rest.remove_prefix(std::size_t(end - rest.data()));
    return value;
}

} // namespace

const ProcessList& ProcessList::system() {
    static const ProcFsProcessList list;
    return list;
}

ProcFsProcessList::ProcFsProcessList(std::string root) : root_(std::move(root)) {
    rootFd_ = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    nanosecondsPerTick_ = ticksPerSecond > 0 ? 1e9 / double(ticksPerSecond) : 1e7;
    // A quarter of the descriptors this process may open, and never more than 1024.
    rlimit limit{};
    const rlim_t soft = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 1024;
    keptLimit_ = std::size_t(std::min<rlim_t>(soft / 4, 1024));
}

ProcFsProcessList::~ProcFsProcessList() {
    for (const auto& [pid, fd] : statFiles_) ::close(fd);
    if (rootFd_ >= 0) ::close(rootFd_);
}

std::int32_t ProcFsProcessList::ownID() const { return std::int32_t(::getpid()); }

std::optional<std::vector<std::int32_t>> ProcFsProcessList::processIDs() const {
    if (rootFd_ < 0) return std::nullopt;
    // A descriptor of its own: the directory stream takes it over and closes it.
    const int fd = ::openat(rootFd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    DIR* folder = ::fdopendir(fd);
    if (folder == nullptr) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::int32_t> ids;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name(entry->d_name);
        std::int32_t pid = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
        if (error == std::errc() && end == name.data() + name.size() && pid > 0) ids.push_back(pid);
    }
    ::closedir(folder);

    // Files of processes that are gone are closed.
    std::sort(ids.begin(), ids.end());
    std::lock_guard lock(mutex_);
    std::erase_if(statFiles_, [&](const auto& entry) {
        if (std::binary_search(ids.begin(), ids.end(), entry.first)) return false;
        ::close(entry.second);
        return true;
    });
    return ids;
}

std::optional<std::uint64_t> ProcFsProcessList::parseStatTicks(std::string_view stat) {
    // "pid (name) state ppid …": the name may hold spaces and parentheses, so fields count from the last ')'.
    const auto close = stat.rfind(')');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view rest = stat.substr(close + 1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // Fields 3 (state) to 13 come before utime (14) and stime (15).
    for (int skipped = 0; skipped < 11; ++skipped) {
        const auto space = rest.find(' ');
        if (space == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(space + 1);
    }
    const auto user = field(rest);
    const auto system = user ? field(rest) : std::nullopt;
    if (!system) return std::nullopt;
    return *user + *system;
}

int ProcFsProcessList::statFile(std::int32_t pid, bool& kept) const {
    if (const auto found = statFiles_.find(pid); found != statFiles_.end()) {
        kept = true;
        return found->second;
    }
    const std::string path = std::to_string(pid) + "/stat"; // short enough to need no allocation
    const int fd = ::openat(rootFd_, path.c_str(), O_RDONLY | O_CLOEXEC);
    kept = fd >= 0 && statFiles_.size() < keptLimit_;
    if (kept) statFiles_[pid] = fd;
    return fd;
}

void ProcFsProcessList::closeStatFile(std::int32_t pid) const {
    if (const auto found = statFiles_.find(pid); found != statFiles_.end()) {
        ::close(found->second);
        statFiles_.erase(found);
    }
}

std::optional<std::uint64_t> ProcFsProcessList::cpuTicks(std::int32_t pid) const {
    if (rootFd_ < 0 || pid <= 0) return std::nullopt;
    std::lock_guard lock(mutex_);
    std::array<char, 1024> text{};
    // A kept file whose process ended reads nothing; the pid may belong to a new process by now, so it is
    // opened afresh once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool kept = false;
        const int fd = statFile(pid, kept);
        if (fd < 0) return std::nullopt;
        const ssize_t length = ::pread(fd, text.data(), text.size(), 0);
        if (!kept) ::close(fd);
        if (length > 0) return parseStatTicks(std::string_view(text.data(), std::size_t(length)));
        if (!kept) return std::nullopt;
        closeStatFile(pid);
    }
    return std::nullopt;
}

std::optional<std::string> ProcFsProcessList::executablePath(std::int32_t pid) const {
    if (rootFd_ < 0) return std::nullopt;
    const std::string link = std::to_string(pid) + "/exe";
    std::array<char, PATH_MAX> target{};
    const ssize_t length = ::readlinkat(rootFd_, link.c_str(), target.data(), target.size());
    if (length <= 0 || std::size_t(length) >= target.size()) return std::nullopt;
    std::string path = validUtf8(std::string_view(target.data(), std::size_t(length)));
    // An executable replaced on disk since it started still names the process.
    constexpr std::string_view deleted = " (deleted)";
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return path;
}

// Paths are bytes on Linux; names made from them end up in JSON, which must be UTF-8. Each byte that does
// not start a valid sequence becomes U+FFFD.
std::string ProcFsProcessList::validUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        bool valid = length > 0 && i + length <= bytes.size();
        for (std::size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        if (valid && length > 2) {
            // No overlong forms, no surrogates, nothing past U+10FFFF.
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            valid = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second > 0x9F) &&
                    !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second > 0x8F);
        }
        if (valid) {
            text.append(bytes.substr(i, length));
            i += length;
        } else {
            text += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return text;
}

} // namespace aerlo
