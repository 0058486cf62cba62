/*
 * Binds, listens and reads the port back in one call, then returns a plain struct without a
 * destructor, so the caller must close `fd`.
 */
#pragma once

// A listening TCP socket on 127.0.0.1 at a port the system picks, for the tests' stand-in servers.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace aerlo::testing {

struct LoopbackListener {
    int fd = -1;
    int port = 0;
};

inline LoopbackListener listenOnLoopback(int backlog) {
    LoopbackListener listener{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), 0};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // `address{}` left the port at zero, so bind picks a free one; getsockname then overwrites
    // `address` with it.
    if (listener.fd < 0 || ::bind(listener.fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener.fd, backlog) != 0 ||
        ::getsockname(listener.fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        // The throw hands the caller no descriptor, so it is closed here.
        if (listener.fd >= 0) ::close(listener.fd);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    listener.port = ntohs(address.sin_port);
    return listener;
}

} // namespace aerlo::testing
