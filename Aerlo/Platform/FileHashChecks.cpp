#include "Platform/FileHashChecks.h"

#include "Platform/UnixSocket.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <pthread.h>
#include <sodium.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace aerlo {

std::optional<FileVersion> versionOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::nullopt;
    return FileVersion{info.st_dev, info.st_ino, info.st_size, info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
}

HashSource fileSource(int fd) {
    auto file = std::make_shared<FileDescriptor>(fd);
    return {[file](unsigned char* into, std::size_t size, std::uint64_t offset) {
                ssize_t got;
                do
                    got = ::pread(file->get(), into, size, off_t(offset));
                while (got < 0 && errno == EINTR);
                return got;
            },
            [file] { return versionOf(file->get()); }};
}

namespace {

// Whether a write from now on would give the file a change time other than `version`'s.
bool settled(const FileVersion& version) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto nanoseconds = [](std::int64_t seconds, std::int64_t fraction) {
        return seconds * 1'000'000'000 + fraction;
    };
    return nanoseconds(now.tv_sec, now.tv_nsec) -
               nanoseconds(version.changedSeconds, version.changedNanoseconds) >=
           std::int64_t(FileHashChecks::settle * 1e9);
}

// One version of a file being read, shared by its thread and the checks waiting for it.
struct Read {
    std::atomic<std::uint64_t> done = 0;            // bytes hashed so far
    std::optional<FileHashChecks::Verdict> verdict; // under the checks' lock
};

} // namespace

struct FileHashChecks::Shared {
    explicit Shared(Sha256Digest digest) : expected(digest) {}

    const Sha256Digest expected;
    std::mutex mutex;
    std::condition_variable ended; // a read has its verdict
    std::map<FileVersion, bool> verdicts;                 // matches, per version
    std::map<FileVersion, std::shared_ptr<Read>> reading; // under way

    // On the read's own thread: every byte of `version`, then the verdict for whoever waits.
    static void run(const std::shared_ptr<Shared>& shared, const std::shared_ptr<Read>& read,
                    FileVersion version, const HashSource& source) {
        const bool keep = settled(version); // before the first byte: a later write changes the version
        crypto_hash_sha256_state state;
        crypto_hash_sha256_init(&state);
        // Small: the stack pages it touches stay with the thread.
        unsigned char buffer[16 * 1024];
        const auto size = std::uint64_t(version.size);
        std::uint64_t offset = 0;
        while (offset < size) {
            const ssize_t got = source.read(
                buffer, std::size_t(std::min<std::uint64_t>(sizeof buffer, size - offset)), offset);
            if (got <= 0) break; // an error, or shorter than its version said
            crypto_hash_sha256_update(&state, buffer, static_cast<unsigned long long>(got));
            offset += std::uint64_t(got);
            read->done = offset; // looked at when a check's wait runs out, so nobody is woken for it
        }
        Verdict verdict = Verdict::unreadable;
        if (offset == size) {
            Sha256Digest digest{};
            crypto_hash_sha256_final(&state, digest.data());
            // Read under one version from first byte to last, or not counted at all.
            if (source.version() != version)
                verdict = Verdict::changed;
            else
                verdict = ::sodium_memcmp(digest.data(), shared->expected.data(), digest.size()) == 0
                              ? Verdict::matches
                              : Verdict::differs;
        }
        std::lock_guard lock(shared->mutex);
        if (keep && (verdict == Verdict::matches || verdict == Verdict::differs)) {
            if (shared->verdicts.size() >= maxVerdicts) shared->verdicts.clear();
            shared->verdicts[version] = verdict == Verdict::matches;
        }
        shared->reading.erase(version);
        read->verdict = verdict;
        shared->ended.notify_all();
    }
};

FileHashChecks::FileHashChecks(Sha256Digest expected, Limits limits, std::function<double()> clock)
    : shared_(std::make_shared<Shared>(expected)), limits_(limits), clock_(std::move(clock)) {
    if (::sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

FileHashChecks::Verdict FileHashChecks::check(const FileVersion& version, HashSource source) {
    std::unique_lock lock(shared_->mutex);
    if (auto known = shared_->verdicts.find(version); known != shared_->verdicts.end())
        return known->second ? Verdict::matches : Verdict::differs;
    auto& read = shared_->reading[version];
    if (!read) {
        if (shared_->reading.size() > maxReads) {
            shared_->reading.erase(version);
            return Verdict::busy;
        }
        read = std::make_shared<Read>();
        try {
            // Detached: a read that hangs in the kernel keeps only its own thread, never the caller.
            std::thread thread([shared = shared_, read, version, source = std::move(source)] {
                Shared::run(shared, read, version, source);
            });
            pthread_setname_np(thread.native_handle(), "aerlo.link.hash");
            thread.detach();
        } catch (const std::system_error&) {
            shared_->reading.erase(version);
            return Verdict::busy;
        }
    }
    const auto waited = read; // the entry goes when the read ends
    std::uint64_t seen = waited->done; // before the clock: bytes read in between count as progress
    const double began = clock_();
    double lastProgress = began;
    for (;;) {
        if (waited->verdict) return *waited->verdict;
        const auto done = waited->done.load(); // before the clock, likewise
        const double now = clock_();
        if (done != seen) {
            seen = done;
            lastProgress = now;
        }
        if (now - lastProgress >= limits_.stall) return Verdict::stalled;
        if (now - began >= limits_.longest) return Verdict::overlong;
        const double until = std::min(lastProgress + limits_.stall, began + limits_.longest);
        shared_->ended.wait_for(lock, std::chrono::duration<double>(until - now));
    }
}

} // namespace aerlo
