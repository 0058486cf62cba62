/*
 * Sends one POST to a server on this machine and reads the answer, over a plain non-blocking
 * socket. The address text is first split into host, port and path; the call then resolves the
 * host, connects to a loopback address, sends the request and reads until the response is whole.
 * Connecting, sending and receiving all wait in one poll helper, which gets the same deadline and
 * also ends the exchange when the process quits. Failures travel as HttpError, and the outermost
 * call turns them into HttpStopped when a stop was requested.
 */
#include "Platform/LoopbackHttp.h"

#include "Platform/Clock.h"
#include "Platform/UnixSocket.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cctype>
#include <fcntl.h>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace aerlo {
namespace {

using Clock = std::chrono::steady_clock;

std::string lowercase(std::string text) {
    // Taking the character as unsigned matters: tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool isLoopback(const sockaddr* address) {
    if (address->sa_family == AF_INET)
        return (ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 24) == 127;
    if (address->sa_family == AF_INET6) {
        const auto& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return IN6_IS_ADDR_LOOPBACK(&ip) || (IN6_IS_ADDR_V4MAPPED(&ip) && ip.s6_addr[12] == 127);
    }
    return false;
}

// Milliseconds left before `deadline`, at least 0.
int remaining(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return int(std::max<long long>(left, 0));
}

// A quitting process starts no exchange and ends the ones under way (Clock.h's endWaitsBy).
void checkNotEnding() {
    // Only the sign of the allowance counts here; the one second asked for is not waited.
    if (waitAllowance(1.0) <= 0) throw HttpError("the app is quitting");
}

// Waits for `events` on `fd`; throws when the deadline passes first. Looks every 100 ms whether the process is
// ending, so a server that never answers cannot hold up a quit.
void await(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        checkNotEnding();
        pollfd entry{fd, events, 0};
        const int left = remaining(deadline);
        // With 250 ms left the slices are about 100, 100 and 50 ms. Only a slice that began with
        // at most 100 ms left may report the timeout, since an earlier empty one just means
        // looking again.
        const int ready = ::poll(&entry, 1, std::min(left, 100));
        // poll also reports errors and hang-ups this way, whatever events were asked for; the
        // caller's next socket call then finds out which it was.
        if (ready > 0) return;
        if (ready == 0 && left <= 100) throw HttpError("the server did not answer in time");
        if (ready < 0 && errno != EINTR) throw HttpError(std::string("waiting failed: ") + std::strerror(errno));
    }
}

// Tries the resolved addresses in order and returns the first connected socket. Each address is
// checked itself and then connected to directly, so a name that resolves to both local and outside
// addresses only ever reaches the local ones.
FileDescriptor connectLoopback(const HttpUrl& url, Clock::time_point deadline) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(url.host.c_str(), std::to_string(url.port).c_str(), &hints, &found) != 0 || found == nullptr)
        throw HttpError("cannot resolve " + url.host);
    // Frees the list on every way out, including the exceptions thrown by await.
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
    bool anyLoopback = false;
    for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
        if (!isLoopback(a->ai_addr)) continue;
        anyLoopback = true;
        // Non-blocking, so that connect, send and recv return at once and the waiting is left to
        // await; close-on-exec keeps the socket out of programs the process starts.
        FileDescriptor fd(::socket(a->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!fd) continue;
        if (::connect(fd.get(), a->ai_addr, a->ai_addrlen) != 0) {
            if (errno != EINPROGRESS) continue;
            // Running out of time here ends the whole call, as no time is left for another
            // address.
            await(fd.get(), POLLOUT, deadline);
            int error = 0;
            socklen_t size = sizeof error;
            if (::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) continue;
        }
        return fd;
    }
    if (!anyLoopback) throw HttpError(url.host + " is not on this machine");
    throw HttpError("cannot connect to " + url.host + ":" + std::to_string(url.port));
}

void sendAll(int fd, const std::string& data, Clock::time_point deadline) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE
        // would by default end the process. A full socket buffer may take only part of the data,
        // so the loop goes on from sent.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += std::size_t(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            await(fd, POLLOUT, deadline);
        } else {
            throw HttpError("the server closed the connection");
        }
    }
}

// A response read so far: complete once its body is whole.
struct Parsed {
    bool complete = false;
    HttpResponse response;
};

// Decodes a chunked body; incomplete while the last chunk has not arrived.
std::optional<std::string> dechunked(std::string_view raw) {
    // Traced on "5\r\nhello\r\n0\r\n\r\n": the size line gives 5, "hello" is appended, seven bytes
    // are dropped with its line break, and the size 0 returns the body. Whatever follows the zero
    // line is not waited for.
    std::string body;
    for (;;) {
        const auto lineEnd = raw.find("\r\n");
        if (lineEnd == std::string_view::npos) return std::nullopt;
        std::size_t size = 0;
        try {
            // Sizes are hexadecimal, and parsing stops at the first other character, so
            // "1a;name=x" counts as 26 and the extension is ignored.
            size = std::stoul(std::string(raw.substr(0, lineEnd)), nullptr, 16);
        } catch (const std::exception&) {
            throw HttpError("malformed chunked body");
        }
        raw.remove_prefix(lineEnd + 2);
        if (size == 0) return body;
        if (raw.size() < size + 2) return std::nullopt;
        body.append(raw.substr(0, size));
        raw.remove_prefix(size + 2);
    }
}

// Starts over on everything received so far, with no state kept between calls. Until the server
// has closed, a short response is returned as incomplete; once ended is true, the result is either
// complete or an exception, which is what ends the reading loop.
Parsed parse(const std::string& raw, bool ended) {
    const auto headerEnd = raw.find("\r\n\r\n");
    if (headerEnd == std::string::npos) {
        if (ended) throw HttpError("incomplete response");
        return {};
    }
    Parsed parsed;
    const std::string head = raw.substr(0, headerEnd);
    // "HTTP/1.1 200" is 12 characters long with the status at offset 9, so a shorter head has no
    // full status.
    if (head.rfind("HTTP/1.", 0) != 0 || head.size() < 12) throw HttpError("not an HTTP response");
    try {
        parsed.response.status = std::stoi(head.substr(9, 3));
    } catch (const std::exception&) {
        throw HttpError("not an HTTP response");
    }
    std::optional<std::size_t> length;
    bool chunked = false;
    // start stands on the line break before each header line, which skips the status line; a head
    // without any break has no headers.
    for (std::size_t start = head.find("\r\n"); start != std::string::npos;) {
        const std::size_t end = head.find("\r\n", start + 2);
        const std::string line = head.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2);
        start = end;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string name = lowercase(line.substr(0, colon));
        std::string value = line.substr(colon + 1);
        // For a value of blanks only the search returns npos, which erases it all; an empty
        // content length is then malformed.
        value.erase(0, value.find_first_not_of(" \t"));
        if (name == "content-length") {
            try {
                length = std::stoull(value);
            } catch (const std::exception&) {
                throw HttpError("malformed content length");
            }
        }
        if (name == "transfer-encoding" && lowercase(value).find("chunked") != std::string::npos) chunked = true;
    }
    const std::string_view body = std::string_view(raw).substr(headerEnd + 4);
    // Chunked coding goes before a content length, as HTTP/1.1 demands when both are present.
    if (chunked) {
        auto decoded = dechunked(body);
        if (!decoded && ended) throw HttpError("incomplete response");
        parsed.complete = decoded.has_value();
        if (decoded) parsed.response.body = std::move(*decoded);
    } else if (length) {
        if (body.size() < *length && ended) throw HttpError("incomplete response");
        parsed.complete = body.size() >= *length;
        // Bytes beyond the announced length are left out of the body.
        parsed.response.body = std::string(body.substr(0, *length));
    } else {
        // With neither header, the body runs until the server closes, so only the end of the
        // connection completes it.
        parsed.complete = ended;
        parsed.response.body = std::string(body);
    }
    return parsed;
}

// One request and its response on a connected socket.
HttpResponse exchange(int fd, const HttpUrl& url, const std::string& contentType, const std::string& body,
                      Clock::time_point deadline, std::size_t maxResponseBytes) {
    // An IPv6 host was stored without its brackets, but the Host header needs them to set off the
    // port: ::1 becomes [::1]:8080.
    const std::string host = url.host.find(':') != std::string::npos ? "[" + url.host + "]" : url.host;
    // "Connection: close" asks the server to close after its answer, which is how a body without a
    // length gets its end.
    sendAll(fd,
            "POST " + url.path + " HTTP/1.1\r\nHost: " + host + ":" + std::to_string(url.port) +
                "\r\nContent-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\nAccept: application/json\r\nConnection: close\r\n\r\n" + body,
            deadline);

    std::string raw;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) throw HttpError("the connection failed");
            await(fd, POLLIN, deadline);
            continue;
        }
        raw.append(buffer, std::size_t(n));
        // The limit covers the headers and chunk sizes too, and is checked before parsing.
        if (raw.size() > maxResponseBytes) throw HttpError("the answer is too large");
        // recv returns 0 once the server has closed; nothing was appended then, and parse gets its
        // last look at the data.
        Parsed parsed = parse(raw, n == 0);
        if (parsed.complete) return std::move(parsed.response);
    }
}

} // namespace

std::optional<HttpUrl> HttpUrl::parse(std::string_view text) {
    constexpr std::string_view scheme = "http://";
    if (text.substr(0, scheme.size()) != scheme) return std::nullopt;
    text.remove_prefix(scheme.size());
    if (text.find_first_of("?#@ ") != std::string_view::npos) return std::nullopt;
    HttpUrl url;
    const auto slash = text.find('/');
    std::string_view authority = text.substr(0, slash);
    url.path = slash == std::string_view::npos ? "/" : std::string(text.substr(slash));
    std::string_view port;
    if (authority.substr(0, 1) == "[") { // an IPv6 literal
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        url.host = std::string(authority.substr(1, close - 1));
        const auto rest = authority.substr(close + 1);
        if (!rest.empty() && rest[0] != ':') return std::nullopt;
        if (!rest.empty()) port = rest.substr(1);
    } else {
        // Cuts at the first colon, so an IPv6 address without brackets is refused: "fe80::1"
        // leaves ":1" as the port, which is not all digits.
        const auto colon = authority.find(':');
        url.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    if (url.host.empty()) return std::nullopt;
    // The check for a final colon catches "host:", whose empty port would otherwise pass as none
    // given.
    if (!port.empty() || authority.ends_with(":")) {
        // Five digits at most keep stoi within range; 99999 gets through here and fails the bound
        // below.
        if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit)) return std::nullopt;
        url.port = std::stoi(std::string(port));
        if (url.port < 1 || url.port > 65535) return std::nullopt;
    }
    return url;
}

HttpResponse postToLoopback(const HttpUrl& url, const std::string& contentType, const std::string& body,
                            double timeoutSeconds, std::size_t maxResponseBytes, std::stop_token stop) {
    checkNotEnding();
    if (stop.stop_requested()) throw HttpStopped();
    // A negative timeout counts as 0, a deadline that is reached at once.
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(std::max(timeoutSeconds, 0.0)));
    // Declared before the stop callback and therefore destroyed after it, which keeps the
    // descriptor open for as long as the callback can run.
    FileDescriptor fd = connectLoopback(url, deadline);
    // Shutting the socket down wakes the wait at once and tells the server the request is gone; the descriptor
    // stays open until the callback is gone, so the call never touches a closed or reused one.
    const std::stop_callback onStop(stop, [socket = fd.get()] { ::shutdown(socket, SHUT_RDWR); });
    try {
        return exchange(fd.get(), url, contentType, body, deadline, maxResponseBytes);
    } catch (const HttpError&) {
        // The shutdown reaches exchange as an ordinary failure, such as an incomplete response, so
        // the token is asked whether a stop was behind it. A stop made during the connect runs the
        // callback as soon as it is constructed and ends up here too.
        if (stop.stop_requested()) throw HttpStopped();
        throw;
    }
}

} // namespace aerlo
