#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace aerlo {

// The processes of this machine, each one's accumulated CPU time and executable path.
class ProcessList {
public:
    virtual ~ProcessList() = default;

    // Every live process id; none when the list cannot be read.
    virtual std::optional<std::vector<std::int32_t>> processIDs() const = 0;
    // User plus system CPU time of the whole process in ticks; none when it cannot be read (it ended, or
    // belongs to someone we may not look at).
    virtual std::optional<std::uint64_t> cpuTicks(std::int32_t pid) const = 0;
    // The executable's absolute path as UTF-8 (invalid bytes replaced); none when it cannot be read (kernel threads, other users' processes).
    virtual std::optional<std::string> executablePath(std::int32_t pid) const = 0;
    // Nanoseconds per tick of `cpuTicks`.
    virtual double nanosecondsPerTick() const = 0;
    // This process.
    virtual std::int32_t ownID() const = 0;

    // The host's own, over /proc.
    static const ProcessList& system();
};

// /proc, or a folder laid out like it: "<pid>/stat" and the "<pid>/exe" link. Each process's "stat" file is
// kept open between reads (up to a bound well inside the descriptor limit), so a sample costs one read per
// process instead of an open, a read and a close; a file whose process ended reads nothing and is dropped.
// Safe to use from several threads.
class ProcFsProcessList final : public ProcessList {
public:
    explicit ProcFsProcessList(std::string root = "/proc");
    ~ProcFsProcessList() override;
    ProcFsProcessList(const ProcFsProcessList&) = delete;
    ProcFsProcessList& operator=(const ProcFsProcessList&) = delete;

    std::optional<std::vector<std::int32_t>> processIDs() const override;
    std::optional<std::uint64_t> cpuTicks(std::int32_t pid) const override;
    std::optional<std::string> executablePath(std::int32_t pid) const override;
    double nanosecondsPerTick() const override { return nanosecondsPerTick_; }
    std::int32_t ownID() const override;

    // User plus system ticks from the text of a "stat" file; none when it is not one.
    static std::optional<std::uint64_t> parseStatTicks(std::string_view stat);
    // `bytes` with every byte that starts no valid UTF-8 sequence replaced by U+FFFD.
    static std::string validUtf8(std::string_view bytes);

private:
    // An open "stat" file of `pid` (kept or not); -1 when it cannot be opened.
    int statFile(std::int32_t pid, bool& kept) const;
    void closeStatFile(std::int32_t pid) const;

    std::string root_;
    int rootFd_ = -1; // the root folder, so each read resolves a short relative path
    double nanosecondsPerTick_ = 1;
    std::size_t keptLimit_ = 0;
    mutable std::mutex mutex_;
    mutable std::unordered_map<std::int32_t, int> statFiles_;
};

} // namespace aerlo
