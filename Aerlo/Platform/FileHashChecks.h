#pragma once

#include "Platform/Clock.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>

namespace aerlo {

using Sha256Digest = std::array<unsigned char, 32>;

// One version of one file. A write sets the change time to the file system's clock, which no user can set
// back, so a file with the same version still holds the bytes read from it under that version, unless it
// was written again within the same tick of that clock (see `FileHashChecks::settle`).
struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    time_t changedSeconds = 0;
    long changedNanoseconds = 0;
    auto operator<=>(const FileVersion&) const = default;
};
// The version of the open file `fd`; none when it cannot be looked at.
std::optional<FileVersion> versionOf(int fd);

// A file as a check reads it: `read` works as pread does (bytes from `offset`, 0 past the end, -1 on an
// error) and may block for as long as the file's storage does; `version` says which version it is now.
struct HashSource {
    std::function<ssize_t(unsigned char* into, std::size_t size, std::uint64_t offset)> read;
    std::function<std::optional<FileVersion>()> version;
};
// The open file `fd`, kept open by the source.
HashSource fileSource(int fd);

// Whether files hash to one expected SHA-256, each version of a file read once and its verdict kept.
//
// A file is read on a thread of its own, and a check waits for it only while bytes keep coming: a read that
// makes no progress for `Limits::stall` (a stalled mount) is given up by the check, not by its thread, which
// goes on; the next check of the same version waits for that read again instead of starting another, so no
// work is lost and a file read steadily, however slowly, is finished. A file counts only when all of its
// `size` bytes were read and its version is unchanged afterwards; never on part of its bytes.
//
// A verdict is kept only for a version that had settled when its read began: two writes within one tick of
// the file system's clock leave the same change time, so a version changed less than `settle` before is
// judged for the checks waiting on that read and read afresh by the next.
//
// Nothing grows without bound: at most `maxReads` files are read at once (a check past that is refused at
// once), at most `maxVerdicts` verdicts are kept, and one check waits `Limits::longest` at most.
class FileHashChecks {
public:
    enum class Verdict { matches, differs, unreadable, changed, stalled, overlong, busy };
    // The helper's own by default.
    struct Limits {
        double stall = 3;    // s without a byte read
        double longest = 60; // s one check may wait in all
    };
    // s: longer than any file system's timestamp tick (a clock tick of the kernel; 2 s on FAT).
    static constexpr double settle = 2;
    static constexpr std::size_t maxReads = 4;
    static constexpr std::size_t maxVerdicts = 64;

    // `clock` gives uptime seconds.
    FileHashChecks(Sha256Digest expected, Limits limits, std::function<double()> clock = uptime);

    // Whether `source`, at `version` (its size is what is read), hashes to the expected digest.
    Verdict check(const FileVersion& version, HashSource source);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    Limits limits_;
    std::function<double()> clock_;
};

} // namespace aerlo
