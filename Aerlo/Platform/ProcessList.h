#pragma once

#include <cstdint>
#include <ctime>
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
    struct ProcessTime {
        std::int32_t pid;
        std::uint64_t ticks;
    };

    virtual ~ProcessList() = default;

    // Every live process id; none when the list cannot be read.
    virtual std::optional<std::vector<std::int32_t>> processIDs() const = 0;
    // User plus system CPU time of the whole process in ticks; none when it cannot be read (it ended, or
    // belongs to someone we may not look at).
    virtual std::optional<std::uint64_t> cpuTicks(std::int32_t pid) const = 0;
    // The executable's absolute path as UTF-8 (invalid bytes replaced); none when it cannot be read (kernel threads, other users' processes).
    virtual std::optional<std::string> executablePath(std::int32_t pid) const = 0;
    // Every live process that can be looked at, with its `cpuTicks`, into `into` (emptied first; its storage is
    // kept); false when the list cannot be read.
    virtual bool cpuTimes(std::vector<ProcessTime>& into) const;
    // Nanoseconds per tick of `cpuTicks`.
    virtual double nanosecondsPerTick() const = 0;
    // This process.
    virtual std::int32_t ownID() const = 0;

    // The host's own, over /proc.
    static const ProcessList& system();
};

// The processes listed in /proc (or a folder laid out like it), without the kernel's own threads: they are
// the kernel's work, not an application's, as the kernel's process is on other systems. Each process's CPU
// time is read from its CPU clock, to the nanosecond, in one system call that formats nothing; a process's
// "stat" file is read once in its life, to tell a kernel thread. The folder stays open and is listed in one
// read into a buffer kept for the next time; `cpuTimes` lists it only when a process or thread was born since
// (the newest id the kernel handed out, the last field of "loadavg", moved), so on a quiet host a sample costs
// one clock read per process and no listing. Safe to use from several threads.
class ProcFsProcessList final : public ProcessList {
public:
    explicit ProcFsProcessList(std::string root = "/proc");
    ~ProcFsProcessList() override;
    ProcFsProcessList(const ProcFsProcessList&) = delete;
    ProcFsProcessList& operator=(const ProcFsProcessList&) = delete;

    std::optional<std::vector<std::int32_t>> processIDs() const override;
    std::optional<std::uint64_t> cpuTicks(std::int32_t pid) const override;
    // One listing, each process's clock read as it is listed, under one lock.
    bool cpuTimes(std::vector<ProcessTime>& into) const override;
    std::optional<std::string> executablePath(std::int32_t pid) const override;
    double nanosecondsPerTick() const override { return 1; }
    std::int32_t ownID() const override;

    // Whether the text of a "stat" file is a kernel thread's; none when it is not a "stat" text.
    static std::optional<bool> parseKernelThread(std::string_view stat);

private:
    struct Known {
        clockid_t clock;
        bool kernelThread;
        std::uint64_t listed; // the listing that last saw it
    };
    // What is known of `pid` once and for its life; none when it ended or cannot be looked at.
    std::optional<Known> learn(std::int32_t pid) const;
    // Calls `visit(pid, known)` for every listed process that is not a kernel thread and forgets the ones no
    // longer listed; false when the folder cannot be read. Under `mutex_`.
    template <class Visit> bool listLive(Visit visit) const;

    // The newest process id handed out, none when "loadavg" cannot be read.
    std::optional<std::int32_t> newestID() const;

    std::string root_;
    int rootFd_ = -1; // listed again and again, and each read resolves a short relative path
    int loadFd_ = -1;
    mutable std::optional<std::int32_t> listedNewest_; // the newest id when the folder was last listed
    mutable std::mutex mutex_;
    mutable std::vector<char> listing_;
    mutable std::uint64_t listings_ = 0;
    mutable std::unordered_map<std::int32_t, Known> known_;
};

} // namespace aerlo
