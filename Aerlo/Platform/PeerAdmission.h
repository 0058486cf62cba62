#pragma once

#include "Platform/FileHashChecks.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace aerlo {

// The SHA-256 of everything readable from `fd` (read from its present position to the end); none on a
// read error.
std::optional<Sha256Digest> sha256OfFile(int fd);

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

// Why a peer was refused.
enum class Refusal {
    user,                 // its user may not use the link
    crowded,              // too many peers wait for their check
    noExpectedExecutable, // our own executable could not be read
    unreadable,           // its executable could not be read
    otherSize,
    otherHash,
    changed,  // its executable changed while it was checked
    stalled,  // reading its executable made no progress for a while
    overlong, // its check took too long in all
    busy,     // too many other executables are being read
    gone,     // it ended or hung up during its check
};
// The reason as the log gives it.
std::string describe(Refusal refusal);

// Who may use the helper link.
//
// The boundary is who the peer is, named by the socket itself (SO_PEERCRED, SO_PEERGROUPS): the listener's
// own user, and, for a listener running as root, root and the members of the helper's group. A program of
// an admitted user that runs the real Aerlo is within it, as that user could press the app's own buttons.
//
// The executable is a second check: the peer must run exactly this build. A file of another size is refused
// without being read; otherwise it is hashed (FileHashChecks: given up only when its read stops making
// progress, and continued by the next check) and the verdict kept per version of the file, so the app's
// next connection is not hashed again (unless the file had changed within `FileHashChecks::settle`). The process is pinned (a pidfd) and checked alive after its
// executable was judged, so a peer that exits and leaves its process id to another program cannot pass as
// that program.
class PeerAdmission {
public:
    // This process's own executable, read once now, and the helper's group. When the executable cannot be
    // read nobody is admitted.
    static PeerAdmission sameExecutable();

    PeerAdmission(std::optional<ExecutableIdentity> expected, uid_t ownUid,
                  std::optional<gid_t> group = std::nullopt);

    // The quick part, credentials only: whether the user at the other end of the connected Unix socket `fd`
    // may talk to us.
    bool admitsUser(int fd) const;
    // The slow part: whether the peer runs our executable; none when it does, else why not.
    std::optional<Refusal> checkExecutable(int fd) const;
    // Both.
    bool admits(int fd) const;

    const std::optional<ExecutableIdentity>& expected() const { return expected_; }

private:
    std::optional<ExecutableIdentity> expected_;
    uid_t ownUid_;
    std::optional<gid_t> group_;
    std::shared_ptr<FileHashChecks> hashChecks_; // shared by copies; none without an expected executable
};

} // namespace aerlo
