#pragma once

// A one-thread HTTP server on 127.0.0.1 for tests of HTTP clients: it records each request and answers it
// with the next of the given raw responses (the last one again once they run out), or never answers; or it
// answers each with what a responder makes of it.
//
//     FakeHttpServer server({FakeHttpServer::json(200, R"({"ok":true})")});
//     post("http://127.0.0.1:" + std::to_string(server.port()) + "/v1/chat/completions");

#include "Support/LoopbackListener.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace aerlo::testing {

class FakeHttpServer {
public:
    struct Request {
        std::string head; // request line and headers
        std::string body;
    };

    // A complete response with a JSON body and its length.
    static std::string json(int status, const std::string& body) {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    // Answers a request by closing the connection at once.
    static constexpr const char* drop = "drop";

    // Sends `response` one byte every `gap`, for clients that must bound a whole exchange, not its silences.
    static std::string trickle(const std::string& response, std::chrono::milliseconds gap = std::chrono::milliseconds(50)) {
        return std::string(tricklePrefix) + std::to_string(gap.count()) + ":" + response;
    }

    // A raw response for a request, made on the server's thread.
    using Responder = std::function<std::string(const Request&)>;

    // With no responses the server reads each request and then keeps silent until it stops; a responder, when
    // given, makes every response instead.
    explicit FakeHttpServer(std::vector<std::string> responses, Responder responder = {})
        : responses_(std::move(responses)), responder_(std::move(responder)) {
        const auto listener = listenOnLoopback(8);
        listener_ = listener.fd;
        port_ = listener.port;
        thread_ = std::thread([this] { serve(); });
    }
    ~FakeHttpServer() {
        stopping_ = true;
        thread_.join();
        ::close(listener_);
    }
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::vector<Request> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    bool readable(int fd) {
        while (!stopping_) {
            pollfd entry{fd, POLLIN, 0};
            if (::poll(&entry, 1, 20) > 0) return true;
        }
        return false;
    }

    void serve() {
        while (readable(listener_)) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::string raw;
            char buffer[4096];
            std::size_t headEnd = std::string::npos;
            std::size_t length = 0;
            while (readable(client)) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                raw.append(buffer, std::size_t(n));
                if (headEnd == std::string::npos && (headEnd = raw.find("\r\n\r\n")) != std::string::npos) {
                    const auto field = raw.find("Content-Length: ");
                    if (field != std::string::npos && field < headEnd) length = std::stoul(raw.substr(field + 16));
                }
                if (headEnd != std::string::npos && raw.size() >= headEnd + 4 + length) break;
            }
            std::string response;
            const Request request{raw.substr(0, headEnd), raw.substr(headEnd == std::string::npos ? 0 : headEnd + 4)};
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
                if (!responses_.empty()) response = responses_[std::min(answered_++, responses_.size() - 1)];
            }
            if (responder_) response = responder_(request);
            if (response == drop) {
                // closed unanswered below
            } else if (response.rfind(tricklePrefix, 0) == 0) {
                const auto colon = response.find(':', std::string_view(tricklePrefix).size());
                const auto gap = std::chrono::milliseconds(std::stol(response.substr(std::string_view(tricklePrefix).size())));
                for (std::size_t i = colon + 1; i < response.size() && !stopping_; ++i) {
                    if (::send(client, &response[i], 1, MSG_NOSIGNAL) != 1) break;
                    std::this_thread::sleep_for(gap);
                }
            } else if (response.empty()) {
                while (readable(client)) // silent: hold the connection until the client or the test gives up
                    if (::recv(client, buffer, sizeof buffer, 0) <= 0) break;
            } else {
                ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
            }
            ::close(client);
        }
    }

    static constexpr const char* tricklePrefix = "trickle:";

    std::vector<std::string> responses_;
    Responder responder_;
    std::size_t answered_ = 0;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};

} // namespace aerlo::testing
