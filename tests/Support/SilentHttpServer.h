#pragma once

// A server on 127.0.0.1 that takes every connection at once and never answers, counting the connections its
// clients hold open: for clients that must not pile up requests a server leaves hanging.

#include "Support/LoopbackListener.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace aerlo::testing {

class SilentHttpServer {
public:
    SilentHttpServer() {
        const auto listener = listenOnLoopback(128);
        listener_ = listener.fd;
        port_ = listener.port;
        thread_ = std::thread([this] { serve(); });
    }
    ~SilentHttpServer() {
        stopping_ = true;
        thread_.join();
        for (const int client : clients_) ::close(client);
        ::close(listener_);
    }
    SilentHttpServer(const SilentHttpServer&) = delete;
    SilentHttpServer& operator=(const SilentHttpServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Connections open now, taken in all, and the most ever open at once.
    std::size_t open() const { return open_; }
    std::size_t accepted() const { return accepted_; }
    std::size_t mostOpen() const { return mostOpen_; }
    // What the newest connection has sent so far.
    std::string newestRequest() const {
        std::lock_guard lock(mutex_);
        return newest_;
    }

private:
    // Closes the connections whose client has gone: read to the end or failed.
    void dropClosed() {
        std::vector<pollfd> entries;
        for (const int client : clients_) entries.push_back({client, POLLIN, 0});
        if (entries.empty() || ::poll(entries.data(), entries.size(), 0) <= 0) return;
        char buffer[4096];
        for (const auto& entry : entries) {
            if (!(entry.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::recv(entry.fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) {
                if (entry.fd == clients_.back()) {
                    std::lock_guard lock(mutex_);
                    newest_.append(buffer, std::size_t(n));
                }
                continue;
            }
            ::close(entry.fd);
            clients_.erase(std::find(clients_.begin(), clients_.end(), entry.fd));
        }
        open_ = clients_.size();
    }

    void serve() {
        while (!stopping_) {
            std::vector<pollfd> entries{{listener_, POLLIN, 0}};
            for (const int client : clients_) entries.push_back({client, POLLIN, 0});
            if (::poll(entries.data(), entries.size(), 20) <= 0) continue;
            // A client that closed one connection before opening the next is counted out before the next in.
            dropClosed();
            if (!(entries[0].revents & POLLIN)) continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            clients_.push_back(client);
            {
                std::lock_guard lock(mutex_);
                newest_.clear();
            }
            open_ = clients_.size();
            ++accepted_;
            mostOpen_ = std::max<std::size_t>(mostOpen_, open_);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<std::size_t> open_ = 0, accepted_ = 0, mostOpen_ = 0;
    std::vector<int> clients_; // the server's thread only
    mutable std::mutex mutex_;
    std::string newest_;
    std::thread thread_;
};

} // namespace aerlo::testing
