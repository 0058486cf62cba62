#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <tuple>
#include <vector>

namespace aerlo {

using Sha256Digest = std::array<unsigned char, 32>;

// The SHA-256 of everything readable from `fd` (read from its present position to the end); none on a
// read error, or when `deadline` (uptime seconds) passes first.
std::optional<Sha256Digest> sha256OfFile(int fd, std::optional<double> deadline = std::nullopt);

// What identifies one build of the executable: its size and its SHA-256.
struct ExecutableIdentity {
    std::uintmax_t size = 0;
    Sha256Digest hash{};
};
// The identity of the file at `path`; none when it cannot be read.
std::optional<ExecutableIdentity> identityOfFile(const std::string& path);

// The group whose members may drive the fans through a helper running as root. The install creates it and
// adds the installing user; the system socket belongs to it (mode 0660). Looked up once per process.
inline constexpr const char* helperGroupName = "aerlo";
std::optional<gid_t> helperGroupId();

// Who may use the helper link.
//
// The boundary is who the peer is, named by the socket itself (SO_PEERCRED, SO_PEERGROUPS): the listener's
// own user, and, for a listener running as root, root and the members of the helper's group. A program of
// an admitted user that runs the real Aerlo is within it, as that user could press the app's own buttons.
//
// The executable is a second check: the peer must run exactly this build. A file of another size is refused
// without being read; otherwise it is hashed, within a deadline, and the verdict kept per file (device,
// inode, size, change time), so the app's next connection is not hashed again. The process is pinned (a
// pidfd) and checked alive after its executable was read, so a peer that exits and leaves its process id
// to another program cannot pass as that program.
class PeerAdmission {
public:
    // How long one executable check may take (s).
    static constexpr double checkDeadline = 3;

    // This process's own executable, read once now, and the helper's group. When the executable cannot be
    // read nobody is admitted.
    static PeerAdmission sameExecutable();

    PeerAdmission(std::optional<ExecutableIdentity> expected, uid_t ownUid,
                  std::optional<gid_t> group = std::nullopt);

    // The quick part, credentials only: whether the user at the other end of the connected Unix socket `fd`
    // may talk to us.
    bool admitsUser(int fd) const;
    // The slow part: whether the peer runs our executable; gives up (refusing) at `deadline` (uptime s).
    bool admitsExecutable(int fd, double deadline) const;
    // Both, with the usual deadline.
    bool admits(int fd) const;

    const std::optional<ExecutableIdentity>& expected() const { return expected_; }

private:
    // Verdicts per executable file: (device, inode, size, change time s, ns) → matches.
    using FileKey = std::tuple<dev_t, ino_t, off_t, time_t, long>;
    struct Verdicts {
        std::mutex mutex;
        std::map<FileKey, bool> byFile;
    };
    static constexpr std::size_t maxVerdicts = 64;

    std::optional<ExecutableIdentity> expected_;
    uid_t ownUid_;
    std::optional<gid_t> group_;
    std::shared_ptr<Verdicts> verdicts_ = std::make_shared<Verdicts>();
};

} // namespace aerlo
