#include "App/DisplayCheck.h"

#include <QtGlobal>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace aerlo {
namespace {

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The local X socket of a display such as ":0", ":1.0" or "unix:2"; none for one on another host, which only
// the toolkit can try.
std::optional<std::string> xSocket(const std::string& display) {
    std::string_view rest = display;
    if (startsWith(rest, "unix:")) rest.remove_prefix(4);
    if (rest.empty() || rest.front() != ':') return std::nullopt;
    rest.remove_prefix(1);
    const auto dot = rest.find('.');
    const std::string_view number = rest.substr(0, dot);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return "/tmp/.X11-unix/X" + std::string(number);
}

bool connects(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    return ok;
}

} // namespace

std::optional<std::string> DisplayCheck::problem() const {
    const auto platform = environment("QT_QPA_PLATFORM").value_or("");
    // A platform that needs no display server (offscreen, vnc, eglfs, …) is the user's choice.
    if (!platform.empty() && !startsWith(platform, "xcb") && !startsWith(platform, "wayland")) return std::nullopt;

    if (const auto wayland = environment("WAYLAND_DISPLAY"); wayland && !wayland->empty()) {
        const auto runtime = environment("XDG_RUNTIME_DIR").value_or("");
        const std::string socket = wayland->front() == '/' ? *wayland : runtime + "/" + *wayland;
        if (reachable(socket)) return std::nullopt;
    }
    if (const auto display = environment("DISPLAY"); display && !display->empty()) {
        const auto socket = xSocket(*display);
        if (!socket || reachable(*socket)) return std::nullopt;
    }
    return QT_TRANSLATE_NOOP("aerlo::DisplayCheck",
                             "Aerlo needs a graphical desktop, and no display answered (neither DISPLAY nor "
                             "WAYLAND_DISPLAY names a running display server).");
}

DisplayCheck DisplayCheck::system() {
    return {
        [](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            return value ? std::optional<std::string>(value) : std::nullopt;
        },
        // X servers listen on the socket file and, on Linux, on the same name in the abstract namespace.
        [](const std::string& socket) { return connects(socket, false) || connects(socket, true); },
    };
}

} // namespace aerlo
