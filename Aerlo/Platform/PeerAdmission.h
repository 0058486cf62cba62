#pragma once

#include <array>
#include <optional>
#include <sys/types.h>

namespace aerlo {

using Sha256Digest = std::array<unsigned char, 32>;

// The SHA-256 of everything readable from `fd` (read from its present position to the end); none on a
// read error.
std::optional<Sha256Digest> sha256OfFile(int fd);

// Who may use the helper link: a peer process whose running executable has exactly the expected SHA-256
// (one build of Aerlo talks only to itself) and that runs as the listener's own user or as root. A listener
// running as root serves the app of every local user, as a system daemon does.
//
// The peer is named by the socket itself (SO_PEERCRED, and SO_PEERPIDFD where the kernel has it), and the
// process is checked to be still alive after its executable was hashed, so a peer that exits and leaves
// its process id to another program cannot pass as that program.
class PeerAdmission {
public:
    // The hash of this process's own executable, read once now. When it cannot be read nobody is admitted.
    static PeerAdmission sameExecutable();

    PeerAdmission(std::optional<Sha256Digest> expected, uid_t ownUid);

    // Whether the process at the other end of the connected Unix socket `fd` may talk to us.
    bool admits(int fd) const;

    const std::optional<Sha256Digest>& expected() const { return expected_; }

private:
    std::optional<Sha256Digest> expected_;
    uid_t ownUid_;
};

} // namespace aerlo
