/*
 * Lists processes and reads their CPU clocks through one open folder descriptor, with `known_` as
 * the shared memory between calls. `learn` fills an entry the first time a process is met,
 * `listLive` refreshes and prunes the entries on a listing, and `cpuTimes` skips the listing when
 * the newest id has not moved. `known_`, `listing_`, `listings_` and `listedNewest_` are touched
 * under `mutex_` only, while the descriptors are set in the constructor and merely used
 * afterwards.
 */
#include "Platform/ProcessList.h"

#include "Platform/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace aerlo {
namespace {

// Reads one unsigned number and moves `rest` past it. A minus sign is no digit here, so "-1" gives
// none.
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
    // A failed open leaves the descriptor at -1, which the methods check and answer with none or
    // false.
    rootFd_ = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd_ >= 0) loadFd_ = ::openat(rootFd_, "loadavg", O_RDONLY | O_CLOEXEC);
}

ProcFsProcessList::~ProcFsProcessList() {
    if (loadFd_ >= 0) ::close(loadFd_);
    if (rootFd_ >= 0) ::close(rootFd_);
}

std::optional<std::int32_t> ProcFsProcessList::newestID() const {
    if (loadFd_ < 0) return std::nullopt;
    std::array<char, 128> text{};
    // Reading at offset 0 leaves the descriptor's position alone, so each call gets the text from
    // its start and needs no lock.
    const ssize_t length = ::pread(loadFd_, text.data(), text.size(), 0);
    if (length <= 0) return std::nullopt;
    // "0.42 2.43 5.56 1/345 12345\n": the newest id is the last field.
    std::string_view line(text.data(), std::size_t(length));
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
    const auto space = line.rfind(' ');
    if (space == std::string_view::npos) return std::nullopt;
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(line.data() + space + 1, line.data() + line.size(), id);
    // Digits must reach the end of the line; a partly numeric last field gives none rather than a
    // wrong id.
    if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
    return id;
}

std::int32_t ProcFsProcessList::ownID() const { return std::int32_t(::getpid()); }

// The general form, built on `processIDs` and `cpuTicks`: a process that ends between the two
// calls is simply left out.
bool ProcessList::cpuTimes(std::vector<ProcessTime>& into) const {
    into.clear();
    const auto ids = processIDs();
    if (!ids) return false;
    for (const std::int32_t pid : *ids)
        if (const auto ticks = cpuTicks(pid)) into.push_back({pid, *ticks});
    return true;
}

template <class Visit> bool ProcFsProcessList::listLive(Visit visit) const {
    if (rootFd_ < 0) return false;
    if (listing_.empty()) listing_.resize(64 * 1024); // a few thousand processes in one read
    // The descriptor stays open between listings and stands at the end after the last one, so it
    // must be rewound or nothing would be read.
    if (::lseek(rootFd_, 0, SEEK_SET) != 0) return false;
    // Each listing has its own number to stamp on what it sees. In listing 3, an entry still
    // stamped 2 was not seen and is dropped at the end.
    const std::uint64_t listing = ++listings_;
    for (;;) {
        const ssize_t length = ::getdents64(rootFd_, listing_.data(), listing_.size());
        // Leaving here skips the pruning below, so processes not reached yet keep their entries.
        if (length < 0) return false;
        if (length == 0) break;
        for (ssize_t offset = 0; offset < length;) {
            const auto* entry = reinterpret_cast<const dirent64*>(listing_.data() + offset);
            // Advanced before the checks below, because their `continue` would otherwise meet the
            // same entry forever.
            offset += entry->d_reclen;
            const std::string_view name(entry->d_name);
            std::int32_t pid = 0;
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
            // Entries such as "self" or "loadavg" are not numbers to the last character and are
            // passed over.
            if (error != std::errc() || end != name.data() + name.size() || pid <= 0) continue;
            auto found = known_.find(pid);
            if (found == known_.end()) {
                const auto learnt = learn(pid);
                if (!learnt) continue; // gone already
                found = known_.emplace(pid, *learnt).first;
            }
            // Kernel threads are stamped too: they stay known, and their "stat" file is not read
            // again at the next listing.
            found->second.listed = listing;
            if (!found->second.kernelThread) visit(pid, found->second);
        }
    }
    // A process not listed has ended; its id may come back as another process.
    std::erase_if(known_, [listing](const auto& entry) { return entry.second.listed != listing; });
    return true;
}

std::optional<std::vector<std::int32_t>> ProcFsProcessList::processIDs() const {
    std::lock_guard lock(mutex_);
    std::vector<std::int32_t> ids;
    if (!listLive([&ids](std::int32_t pid, const Known&) { ids.push_back(pid); })) return std::nullopt;
    return ids;
}

bool ProcFsProcessList::cpuTimes(std::vector<ProcessTime>& into) const {
    into.clear();
    std::lock_guard lock(mutex_);
    const auto read = [&into](std::int32_t pid, const Known& known) {
        timespec time{};
        // The clock id was learnt once, so a failing read is how an ended process shows itself.
        if (::clock_gettime(known.clock, &time) != 0) return false; // it ended
        into.push_back({pid, std::uint64_t(time.tv_sec) * 1'000'000'000u + std::uint64_t(time.tv_nsec)});
        return true;
    };
    // Taken before the listing: a process born in between moves the id past the stored one, and
    // the next call lists again. Read afterwards, it could hide a process the listing had missed.
    const auto newest = newestID();
    if (newest && newest == listedNewest_) {
        // Nobody was born since the listing: the known processes are all there are, less the ones that ended
        // (an id comes back only after the kernel has handed out newer ones).
        std::erase_if(known_, [&read](const auto& entry) {
            // One pass both samples and forgets: an entry whose clock fails is erased. Kernel
            // threads are kept without a clock read.
            return !entry.second.kernelThread && !read(entry.first, entry.second);
        });
        return true;
    }
    // One that ended since the listing is left out; the next listing forgets it.
    if (!listLive([&read](std::int32_t pid, const Known& known) { read(pid, known); })) return false;
    // When "loadavg" could not be read this stores none, and the next call lists again.
    listedNewest_ = newest;
    return true;
}

std::optional<ProcFsProcessList::Known> ProcFsProcessList::learn(std::int32_t pid) const {
    // Inside a listing this is already the current number. From `cpuTicks` it is the last one's,
    // so the next listing drops the entry unless it sees the process.
    Known known{.clock = 0, .kernelThread = false, .listed = listings_};
    if (::clock_getcpuclockid(pid, &known.clock) != 0) return std::nullopt;
    const std::string path = std::to_string(pid) + "/stat"; // short enough to need no allocation
    const int fd = ::openat(rootFd_, path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::array<char, 512> text{}; // the flags come well before the end of this
    const ssize_t length = ::read(fd, text.data(), text.size());
    ::close(fd);
    const auto kernel = length > 0 ? parseKernelThread(std::string_view(text.data(), std::size_t(length))) : std::nullopt;
    if (!kernel) return std::nullopt;
    known.kernelThread = *kernel;
    return known;
}

// For "7 (a b) S 2 0 0 0 -1 2129984 0", the text after ')' starts at "S"; six skips drop "S 2 0 0
// 0 -1", and 2129984 is 0x208040, which has the flag's bit set, so the answer is true. The skipped
// fields are passed as text since one of them may be negative.
std::optional<bool> ProcFsProcessList::parseKernelThread(std::string_view stat) {
    constexpr std::uint64_t kernelThreadFlag = 0x00200000; // PF_KTHREAD in the "flags" field
    // "pid (name) state ppid …": the name may hold spaces and parentheses, so fields count from the last ')'.
    const auto close = stat.rfind(')');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view rest = stat.substr(close + 1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // Fields 3 (state) to 8 come before the flags (9).
    for (int skipped = 0; skipped < 6; ++skipped) {
        const auto space = rest.find(' ');
        if (space == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(space + 1);
    }
    const auto flags = field(rest);
    if (!flags) return std::nullopt;
    return (*flags & kernelThreadFlag) != 0;
}

// Shares `known_` with the listings, so only the first question about a process costs a "stat"
// read. The id need not have been listed before.
std::optional<std::uint64_t> ProcFsProcessList::cpuTicks(std::int32_t pid) const {
    if (rootFd_ < 0 || pid <= 0) return std::nullopt;
    std::lock_guard lock(mutex_);
    auto found = known_.find(pid);
    if (found == known_.end()) {
        const auto learnt = learn(pid);
        if (!learnt) return std::nullopt;
        found = known_.emplace(pid, *learnt).first;
    }
    timespec time{};
    if (::clock_gettime(found->second.clock, &time) != 0) {
        known_.erase(found); // it ended
        return std::nullopt;
    }
    // 2 s and 500 ns give 2000000500, in keeping with one nanosecond per tick.
    return std::uint64_t(time.tv_sec) * 1'000'000'000u + std::uint64_t(time.tv_nsec);
}

std::optional<std::string> ProcFsProcessList::executablePath(std::int32_t pid) const {
    if (rootFd_ < 0) return std::nullopt;
    const std::string link = std::to_string(pid) + "/exe";
    std::array<char, PATH_MAX> target{};
    const ssize_t length = ::readlinkat(rootFd_, link.c_str(), target.data(), target.size());
    // `readlinkat` cuts a long target without saying so and adds no terminator, so a completely
    // filled buffer counts as cut off.
    if (length <= 0 || std::size_t(length) >= target.size()) return std::nullopt;
    std::string path = validUtf8(std::string_view(target.data(), std::size_t(length)));
    // An executable replaced on disk since it started still names the process.
    constexpr std::string_view deleted = " (deleted)";
    // "/usr/bin/app (deleted)" becomes "/usr/bin/app".
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return path;
}

} // namespace aerlo
