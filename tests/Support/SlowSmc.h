#pragma once

// A simulated Mac whose SMC answers late: a relay between its socket and whoever opens the SMC after it is made,
// holding each reply `lateness` seconds before passing it on. Requests go through at once, so a write takes
// effect on the simulated Mac while its sender still waits (or has given up) — as with a controller that is slow
// to answer, not slow to act. With `Whose::otherProcesses` only the processes this one started (a helper daemon)
// get their answers late.
//
//     SimulatedMac mac;
//     SlowSmc slow(mac);   // AERLO_SMC_SOCKET points at the relay while it lives
//     slow.setLateness(2.5);

#include "Platform/SmcTransport.h"
#include "Platform/UnixSocket.h"
#include "Support/FixedEnvironment.h"
#include "Support/SimulatedMac.h"
#include "Support/TemporaryDirectory.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace aerlo::testing {

class SlowSmc {
public:
    enum class Whose { everyone, otherProcesses };

    explicit SlowSmc(SimulatedMac& mac, Whose whose = Whose::everyone) : upstream_(mac.smcSocket()), whose_(whose) {
        listening_ = UnixSocket::listen(folder_ / "smc.sock");
        // Found beside the SMC socket by whoever asks the simulated Mac for more than the SMC.
        std::filesystem::create_symlink(mac.controlSocket(), folder_ / "smc-control.sock");
        previousSocket_ = FixedEnvironment::replace("AERLO_SMC_SOCKET", (folder_ / "smc.sock").string());
        accepting_ = std::thread([this] { accept(); });
    }
    ~SlowSmc() {
        FixedEnvironment::restore("AERLO_SMC_SOCKET", previousSocket_);
        ending_ = true;
        ::shutdown(listening_.get(), SHUT_RDWR);
        accepting_.join();
        std::lock_guard lock(mutex_);
        for (auto& relay : relays_) relay->end();
        relays_.clear();
    }
    SlowSmc(const SlowSmc&) = delete;
    SlowSmc& operator=(const SlowSmc&) = delete;

    void setLateness(double seconds) { delay_ = seconds; }

private:
    static constexpr std::size_t frameSize = 4 + smcRecordSize;

    // One client's connection and its own to the simulated Mac.
    struct Relay {
        FileDescriptor client, mac;
        std::mutex mutex;
        std::condition_variable due;
        std::deque<std::pair<std::chrono::steady_clock::time_point, std::vector<std::uint8_t>>> replies;
        bool macClosed = false; // under `mutex`
        bool late = true; // its replies are held
        std::atomic<bool> ending = false;
        std::thread requests, answers, sender;

        void end() {
            ending = true;
            ::shutdown(client.get(), SHUT_RDWR);
            ::shutdown(mac.get(), SHUT_RDWR);
            due.notify_all();
            for (auto* thread : {&requests, &answers, &sender})
                if (thread->joinable()) thread->join();
        }
    };

    void accept() {
        while (!ending_) {
            FileDescriptor client(::accept4(listening_.get(), nullptr, nullptr, SOCK_CLOEXEC));
            if (!client) {
                if (ending_) return;
                continue;
            }
            int error = 0;
            FileDescriptor mac = UnixSocket::connect(upstream_, error);
            if (!mac) continue;
            auto relay = std::make_shared<Relay>();
            ucred peer{};
            socklen_t size = sizeof peer;
            ::getsockopt(client.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size);
            relay->late = whose_ == Whose::everyone || peer.pid != ::getpid();
            relay->client = std::move(client);
            relay->mac = std::move(mac);
            relay->requests = std::thread([r = relay.get()] {
                std::uint8_t buffer[4096];
                for (ssize_t got; (got = ::read(r->client.get(), buffer, sizeof buffer)) > 0;)
                    if (!UnixSocket::writeAll(r->mac.get(), buffer, std::size_t(got))) break;
                ::shutdown(r->mac.get(), SHUT_WR);
            });
            relay->answers = std::thread([this, r = relay.get()] {
                std::vector<std::uint8_t> frame(frameSize);
                while (UnixSocket::readExactly(r->mac.get(), frame.data(), frame.size(), 0)) {
                    const auto at = std::chrono::steady_clock::now() +
                                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(r->late ? delay_.load() : 0.0));
                    std::lock_guard lock(r->mutex);
                    r->replies.emplace_back(at, frame);
                    r->due.notify_all();
                }
                std::lock_guard lock(r->mutex);
                r->macClosed = true;
                r->due.notify_all();
            });
            relay->sender = std::thread([r = relay.get()] {
                std::unique_lock lock(r->mutex);
                while (!r->ending) {
                    if (r->replies.empty()) {
                        if (r->macClosed) return;
                        r->due.wait(lock);
                        continue;
                    }
                    const auto at = r->replies.front().first;
                    if (std::chrono::steady_clock::now() < at) {
                        r->due.wait_until(lock, at);
                        continue;
                    }
                    auto frame = std::move(r->replies.front().second);
                    r->replies.pop_front();
                    lock.unlock();
                    const bool sent = UnixSocket::writeAll(r->client.get(), frame.data(), frame.size());
                    if (!sent) return; // the client gave up on this connection
                    lock.lock();
                }
            });
            std::lock_guard lock(mutex_);
            relays_.push_back(std::move(relay));
        }
    }

    TemporaryDirectory folder_;
    std::filesystem::path upstream_;
    Whose whose_;
    FileDescriptor listening_;
    std::optional<std::string> previousSocket_;
    std::atomic<double> delay_ = 0;
    std::atomic<bool> ending_ = false;
    std::mutex mutex_;
    std::list<std::shared_ptr<Relay>> relays_;
    std::thread accepting_;
};

} // namespace aerlo::testing
