// A process that does nothing but wake: one thread per rate given (wakeups a second), each sleeping to the next
// tick of its own steady period. Run beside a measured process, its CPU share is what this machine charges for
// waking that often at all, the floor under the measured figure.

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

[[noreturn]] void wakeAt(double perSecond) {
    const auto period = std::chrono::nanoseconds(static_cast<long long>(1e9 / perSecond));
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        next += period;
        std::this_thread::sleep_until(next);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<double> rates;
    for (int i = 1; i < argc; ++i)
        if (const double rate = std::atof(argv[i]); rate > 0.01) rates.push_back(rate);
    if (rates.empty()) return 2;
    for (std::size_t i = 1; i < rates.size(); ++i) std::thread(wakeAt, rates[i]).detach();
    wakeAt(rates.front());
}
