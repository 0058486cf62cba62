#pragma once

#include "Platform/JsonCoding.h"
#include "Platform/LinkFrame.h"
#include "Platform/UnixSocket.h"
#include "Support/EventWait.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace aerlo::testing {

// A stand-in for the helper daemon on a socket. It answers each call from a table (null for a method not in
// it), or holds it until the test releases it, or drops the connection when the call arrives. It records the
// calls it received and when connections opened and closed. Serving one call at a time, as the daemon's loop
// does, a call that comes while one is held waits behind it (the version is answered at once, as there).
class FakeHelperDaemon {
public:
    struct Received {
        int connection = 0;
        std::string method;
        json::Json args;
    };

    explicit FakeHelperDaemon(const std::filesystem::path& socket) : listening_(UnixSocket::listen(socket)) {
        acceptor_ = std::thread([this] { acceptConnections(); });
    }
    ~FakeHelperDaemon() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            for (auto& [number, fd] : fds_) ::shutdown(fd, SHUT_RDWR);
        }
        ::shutdown(listening_.get(), SHUT_RDWR);
        acceptor_.join();
        for (auto& reader : readers_) reader.join();
        for (auto& [number, fd] : fds_) ::close(fd);
    }
    FakeHelperDaemon(const FakeHelperDaemon&) = delete;
    FakeHelperDaemon& operator=(const FakeHelperDaemon&) = delete;

    void answer(const std::string& method, json::Json reply) {
        std::lock_guard lock(mutex_);
        replies_[method] = std::move(reply);
    }
    void hold(const std::string& method) { setBehaviour(method, Behaviour::hold); }
    void drop(const std::string& method) { setBehaviour(method, Behaviour::drop); }
    void serveOneCallAtATime() {
        std::lock_guard lock(mutex_);
        oneAtATime_ = true;
    }

    // Answers the held calls, oldest first, with `replies` in that order, and answers later calls again; then
    // serves the calls that waited behind them.
    void releaseHeld(const std::vector<json::Json>& replies) {
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < held_.size() && i < replies.size(); ++i)
            send(held_[i].fd, {held_[i].id, replies[i]});
        held_.clear();
        behaviours_.clear();
        serveWaiting();
    }

    // As a stopped process (SIGSTOP): every call is taken and left unanswered, on every connection, until `resume`
    // answers them all from the table, as the process would once it runs again.
    void stop() {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    void resume() {
        std::lock_guard lock(mutex_);
        stopped_ = false;
        for (const auto& call : held_)
            send(call.fd, {call.id, replies_.count(call.method) ? replies_[call.method] : json::Json()});
        held_.clear();
        serveWaiting();
    }

    // Stops reading every open connection, so the client's next send on one fails.
    void deafen() {
        std::lock_guard lock(mutex_);
        for (auto& [number, fd] : fds_) {
            deaf_.insert(number);
            ::shutdown(fd, SHUT_RD);
        }
    }

    std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::vector<std::string> methods() const {
        std::vector<std::string> names;
        for (const auto& call : received()) names.push_back(call.method);
        return names;
    }
    // "open 1", "close 1", … in the order they happened.
    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }

    // Waits for `condition` over what the daemon saw; fails the test when it does not come.
    void waitUntil(const std::function<bool(const FakeHelperDaemon&)>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + eventWait;
        while (!condition(*this)) {
            std::unique_lock lock(mutex_);
            // A change between the look and this wait is caught by the next look.
            if (changed_.wait_until(lock, std::min(giveUp, std::chrono::steady_clock::now() +
                                                               std::chrono::milliseconds(20))) ==
                    std::cv_status::timeout &&
                std::chrono::steady_clock::now() >= giveUp) {
                ADD_FAILURE() << "the fake daemon never saw what the test waited for";
                return;
            }
        }
    }

private:
    enum class Behaviour { answer, hold, drop };
    struct Held {
        int fd;
        std::int64_t id;
        std::string method;
    };

    void setBehaviour(const std::string& method, Behaviour behaviour) {
        std::lock_guard lock(mutex_);
        behaviours_[method] = behaviour;
    }

    static void send(int fd, const link::Reply& reply) {
        const std::string frame = link::frameReply(reply);
        UnixSocket::writeAll(fd, frame.data(), frame.size());
    }

    void acceptConnections() {
        for (;;) {
            const int fd = ::accept4(listening_.get(), nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) return;
            std::lock_guard lock(mutex_);
            if (stopping_) {
                ::close(fd);
                return;
            }
            const int number = ++opened_;
            fds_[number] = fd;
            events_.push_back("open " + std::to_string(number));
            readers_.emplace_back([this, fd, number] { serve(fd, number); });
            changed_.notify_all();
        }
    }

    void serve(int fd, int number) {
        link::FrameReader frames;
        char buffer[4096];
        bool open = true;
        while (open) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            frames.append(buffer, std::size_t(got));
            while (auto payload = frames.next()) {
                if (!handle(fd, number, json::parse(*payload))) {
                    open = false;
                    break;
                }
            }
        }
        std::lock_guard lock(mutex_);
        if (deaf_.count(number) && !stopping_) return; // stays open to the client, hearing nothing
        ::shutdown(fd, SHUT_RDWR);
        events_.push_back("close " + std::to_string(number));
        changed_.notify_all();
    }

    // False when the connection is to be dropped.
    bool handle(int fd, int number, const json::Json& call) {
        std::lock_guard lock(mutex_);
        const std::string method = call.at("method");
        received_.push_back({number, method, call.at("args")});
        changed_.notify_all();
        Held arrived{fd, call.at("id").get<std::int64_t>(), method};
        if (oneAtATime_ && !stopped_ && method != "getVersionWithReply:" && (!held_.empty() || !waiting_.empty())) {
            waiting_.push_back(arrived);
            return true;
        }
        return serve(arrived);
    }

    // Under the lock. False when the connection is to be dropped.
    bool serve(const Held& call) {
        const auto behaviour = stopped_                          ? Behaviour::hold
                               : behaviours_.count(call.method) ? behaviours_[call.method]
                                                                : Behaviour::answer;
        if (behaviour == Behaviour::drop) return false;
        if (behaviour == Behaviour::hold) {
            held_.push_back(call);
            return true;
        }
        send(call.fd, {call.id, replies_.count(call.method) ? replies_[call.method] : json::Json()});
        return true;
    }

    // Under the lock: the calls that waited, in their order, until one is held again.
    void serveWaiting() {
        while (!waiting_.empty() && held_.empty()) {
            const auto call = waiting_.front();
            waiting_.erase(waiting_.begin());
            if (!serve(call)) ::shutdown(call.fd, SHUT_RDWR);
        }
    }

    FileDescriptor listening_;
    std::thread acceptor_;
    std::vector<std::thread> readers_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    bool stopped_ = false;
    int opened_ = 0;
    std::map<int, int> fds_;
    std::set<int> deaf_;
    std::map<std::string, json::Json> replies_;
    std::map<std::string, Behaviour> behaviours_;
    std::vector<Held> held_;
    bool oneAtATime_ = false;
    std::vector<Held> waiting_;
    std::vector<Received> received_;
    std::vector<std::string> events_;
};

} // namespace aerlo::testing
