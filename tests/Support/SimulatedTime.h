#pragma once

// Moves the simulated Mac's virtual clock `speed` times as fast as real time, in small steps, so its physics
// keep pace with a daemon that ticks on the real clock (and outpace it: the test waits less). `seconds` is how
// far it has moved, for a model whose clock should run with it.

#include "Platform/SimulatorControl.h"
#include "Support/SimulatedMac.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace aerlo::testing {

class SimulatedTime {
public:
    SimulatedTime(SimulatedMac& mac, double speed)
        : thread_([this, socket = mac.controlSocket(), speed] {
              SimulatorControl control(socket, 5.0);
              while (!stop_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  if (control.request({{"cmd", "step"}, {"seconds", 0.1 * speed}}))
                      seconds_ = seconds_ + 0.1 * speed;
              }
          }) {}
    ~SimulatedTime() {
        stop_ = true;
        thread_.join();
    }

    double seconds() const { return seconds_; }

private:
    std::atomic<bool> stop_ = false;
    std::atomic<double> seconds_ = 0;
    std::thread thread_;
};

} // namespace aerlo::testing
