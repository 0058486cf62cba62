/*
 * Replaces files in one step, so that a reader finds the old contents or the new ones, and reads
 * files with checks on their type and size. Both writers pass `writeThroughTemporary` a function
 * that fills a temporary file, which is then renamed over the target. The checked readers open
 * through `openRegularFile` and loop over `readUpTo`. `FileDescriptor` owns the descriptors, so
 * they are closed when an error is thrown as `std::system_error`.
 */
#include "Platform/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace aerlo {
namespace fs = std::filesystem;

namespace {

// Takes the code from errno, so it belongs directly after the call that failed.
[[noreturn]] void throwErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Sole owner of a descriptor; -1 means it owns none. Moving from it or calling `release` leaves -1
// behind, so the same number is not closed twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// `write` may accept only part of the data; the rest goes into the next round, and an interrupted
// call is repeated.
void writeAll(int fd, std::string_view contents, const std::string& name) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            throwErrno("write " + name);
        }
        contents.remove_prefix(size_t(written));
    }
}

// Writes `path` through a temporary beside it, filled by `fill`: the temporary is removed when anything fails, so
// a write cut short (a full disk) leaves nothing under the name and takes no space.
void writeThroughTemporary(const fs::path& path, const std::function<void(int, const std::string&)>& fill) {
    // A bare file name has an empty parent path, which could not be created or opened as a folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    fs::create_directories(folder);
    // It lies in the target's own folder because a rename cannot cross file systems. `mkstemp`
    // replaces the X's in this string, which then holds the real name.
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0) throwErrno("create temporary file in " + folder.string());
    try {
        fill(file.get(), temporary);
        // The data must be on disk before the rename; otherwise a crash could leave the target's
        // name on an incomplete file.
        if (::fsync(file.get()) != 0) throwErrno("fsync " + temporary);
        // Released first, so the destructor does not close it again, even when this close reports
        // an error.
        if (::close(file.release()) != 0) throwErrno("close " + temporary);
        if (::rename(temporary.c_str(), path.c_str()) != 0) throwErrno("rename to " + path.string());
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename is durable only once the folder's entry is on disk.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
    // Failure is ignored here: the new file is already in place under its name.
    if (directory.get() >= 0) ::fsync(directory.get());
}

// Opened without waiting (a pipe or device put in its place is refused, not waited on); `info` gets its status.
FileDescriptor openRegularFile(const fs::path& path, struct stat& info) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) throwErrno("open " + path.string());
    // Asks the open descriptor rather than the path, so the file that is checked is the one that
    // gets read.
    if (::fstat(file.get(), &info) != 0) throwErrno("stat " + path.string());
    if (!S_ISREG(info.st_mode))
        throw std::system_error(EINVAL, std::generic_category(), path.string() + " is not a regular file");
    return file;
}

// Up to `size` bytes read into `buffer`, fewer only at the file's end.
std::size_t readUpTo(int fd, char* buffer, std::size_t size, const fs::path& path) {
    std::size_t got = 0;
    // Short reads are continued until the buffer is full. `haveSameContents` depends on this to
    // compare two files block by block.
    while (got < size) {
        const ssize_t read = ::read(fd, buffer + got, size - got);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) throwErrno("read " + path.string());
        if (read == 0) break;
        got += std::size_t(read);
    }
    return got;
}

} // namespace

void writeFileAtomically(const fs::path& path, std::string_view contents) {
    writeThroughTemporary(path, [contents](int fd, const std::string& name) { writeAll(fd, contents, name); });
}

void copyFileAtomically(const fs::path& from, const fs::path& to) {
    struct stat info{};
    // Opened before anything is written, so an unreadable source leaves the target and its folder
    // untouched.
    const FileDescriptor source = openRegularFile(from, info);
    writeThroughTemporary(to, [&](int fd, const std::string& name) {
        char buffer[64 * 1024];
        while (const std::size_t got = readUpTo(source.get(), buffer, sizeof buffer, from))
            writeAll(fd, std::string_view(buffer, got), name);
    });
}

// False also when either file cannot be read, so false alone does not prove that the contents
// differ.
bool haveSameContents(const fs::path& a, const fs::path& b) {
    try {
        struct stat firstInfo{};
        struct stat secondInfo{};
        const FileDescriptor first = openRegularFile(a, firstInfo);
        const FileDescriptor second = openRegularFile(b, secondInfo);
        if (firstInfo.st_size != secondInfo.st_size) return false;
        char left[64 * 1024];
        char right[64 * 1024];
        for (;;) {
            // Two equal files of 100 KiB take three rounds: 65536 bytes, 36864 bytes, then 0,
            // which ends the loop with true.
            const std::size_t got = readUpTo(first.get(), left, sizeof left, a);
            if (readUpTo(second.get(), right, sizeof right, b) != got || !std::equal(left, left + got, right))
                return false;
            if (got == 0) return true;
        }
    } catch (const std::system_error&) {
        return false;
    }
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Only a missing file gives nullopt; one that exists but cannot be opened throws.
        if (!fs::exists(path)) return std::nullopt;
        throw std::system_error(errno, std::generic_category(), "open " + path.string());
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return std::move(buffer).str();
}

std::string readRegularFile(const fs::path& path, std::size_t maxBytes) {
    struct stat info{};
    const FileDescriptor file = openRegularFile(path, info);
    if (std::uintmax_t(info.st_size) > maxBytes)
        throw std::system_error(EFBIG, std::generic_category(), path.string() + " is too large");
    std::string contents;
    char buffer[64 * 1024];
    for (;;) {
        const std::size_t got = readUpTo(file.get(), buffer, sizeof buffer, path);
        if (got == 0) return contents;
        contents.append(buffer, got);
        // Checked again while reading, because the file may grow after its size was taken.
        if (contents.size() > maxBytes)
            throw std::system_error(EFBIG, std::generic_category(), path.string() + " is too large");
    }
}

// For the stem "a/log", the kind "old" and the extension ".txt" at second 1700000000 the name is
// "a/log.old-1700000000.txt". If that is taken, "-2" follows the number, then "-3".
fs::path freshAsidePath(const fs::path& stem, const std::string& extension, std::string_view kind) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::string base = stem.filename().string() + "." + std::string(kind) + "-" + std::to_string(stamp);
    fs::path aside = stem.parent_path() / (base + extension);
    std::error_code ignored;
    // `exists` returns false on an error, so an unreadable folder ends the search instead of
    // prolonging it.
    for (int copy = 2; fs::exists(aside, ignored); ++copy)
        aside = stem.parent_path() / (base + "-" + std::to_string(copy) + extension);
    return aside;
}

// The new name is returned even when the rename fails; the file then stays where it was.
fs::path setAsideCorruptFile(const fs::path& path) {
    const fs::path aside = freshAsidePath(path);
    std::error_code ignored;
    fs::rename(path, aside, ignored);
    return aside;
}

} // namespace aerlo
