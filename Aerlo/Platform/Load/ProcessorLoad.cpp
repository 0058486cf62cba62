/*
 * Loads the processors and the GPU with threads that poll one shared demand word instead of being
 * signalled. Setting a demand first extends the watchdog deadline and then swaps in the new word;
 * each worker rereads both between short pieces of work and goes idle, or returns when the running
 * bit is clear. Halting clears that bit for good, and the destructor relies on it before joining.
 * The CPU threads start in the constructor, the GPU thread only on request, and the shared state
 * is held by shared_ptr in every worker.
 */
#include "Platform/Load/ProcessorLoad.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <pthread.h>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace aerlo {

namespace {

using Clock = std::chrono::steady_clock;

// The low 32 bits of the word hold the CPU thread count, so the flags start at bit 32.
constexpr std::uint64_t gpuBit = 1ull << 32;
constexpr std::uint64_t runningBit = 1ull << 33;

struct Demand {
    std::int64_t cpu = 0;
    bool gpu = false;
    bool running = true;
};

// Three CPU threads with the GPU while running give 3 + 2^32 + 2^33 = 0x300000003.
std::uint64_t pack(Demand demand) {
    return std::uint64_t(std::uint32_t(demand.cpu)) | (demand.gpu ? gpuBit : 0) | (demand.running ? runningBit : 0);
}

std::int64_t nowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

// The demand in force: none once the watchdog's deadline has passed.
Demand read(const ProcessorLoad::Shared& shared) {
    // Acquire pairs with the release in setDemand: a thread that sees a new word also sees the
    // deadline stored before it, so the later load can be relaxed.
    const std::uint64_t word = shared.demand.load(std::memory_order_acquire);
    Demand demand{std::int64_t(word & 0xffffffffu), (word & gpuBit) != 0, (word & runningBit) != 0};
    if (demand.running && nowNs() > shared.deadline.load(std::memory_order_relaxed)) demand.cpu = 0, demand.gpu = false;
    return demand;
}

// Results are ignored, since the load works at normal priority too. Linux allows 15 characters in
// a thread name, and "aerlo-load-" leaves four for the index. With a thread id, setpriority
// changes the nice value of this thread alone.
void lowerPriority(const std::string& name) {
    pthread_setname_np(pthread_self(), name.c_str());
    sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 5);
}

void cpuLoop(std::shared_ptr<ProcessorLoad::Shared> shared, int index) {
    lowerPriority("aerlo-load-" + std::to_string(index));
    double x = index * 0.001;
    for (;;) {
        const Demand demand = read(*shared);
        if (!demand.running) return;
        // A demand of 3 keeps threads 0, 1 and 2 busy and lets the rest sleep, looking again every
        // 50 ms.
        if (index < demand.cpu) {
            // A few microseconds of arithmetic between looks at the demand: real work heats a real chip.
            for (int i = 0; i < 256; ++i) x = std::fma(x, 1.0000001, 0.5) * 0.9999999;
            asm volatile("" : "+m"(x)); // the result counts as used, so the arithmetic stays
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
}

// Runs the kernel in chunks of about 50 ms, so a halt or a dropped demand takes effect within one chunk.
void gpuLoop(std::shared_ptr<ProcessorLoad::Shared> shared, std::function<std::unique_ptr<ComputeBurn>()> open) {
    lowerPriority("aerlo-load-gpu");
    // Opening happens on this thread, so a slow kernel build does not hold up startGPU. An empty
    // function counts as a failed set-up.
    auto burn = open ? open() : nullptr;
    if (!burn) {
        shared->gpuFailed = true;
        return;
    }
    std::size_t offset = 0, chunk = 4096;
    for (;;) {
        const Demand demand = read(*shared);
        if (!demand.running) return;
        if (!demand.gpu) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        const std::size_t count = std::min(chunk, ComputeBurn::gridWidth - offset);
        const auto start = Clock::now();
        // gpuFailed stays false here, so hasGPUThread remains true and startGPU starts no second
        // thread.
        if (!burn->run(offset, count)) return; // a device that fails mid-run is not tried again
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        offset = (offset + count) % ComputeBurn::gridWidth;
        // Scales by the items really run, which may be fewer than the chunk at the grid's end.
        // 4096 items in 10 ms give 4096 * 0.05 / 0.01 = 20480 next. The floor of 0.1 ms avoids
        // dividing by zero and limits growth to 500-fold.
        const double scaled = double(count) * 0.05 / std::max(seconds, 1e-4);
        chunk = std::clamp<std::size_t>(std::size_t(scaled), 256, ComputeBurn::gridWidth);
    }
}

} // namespace

int ProcessorLoad::activeProcessorCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // Counts the affinity mask, so a process pinned to two processors gets 2. The fallback may
    // report 0, hence the minimum.
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1, int(std::thread::hardware_concurrency()));
}

ProcessorLoad::ProcessorLoad() : ProcessorLoad(Options{}) {}

ProcessorLoad::ProcessorLoad(Options options)
    : options_(std::move(options)), cores_(options_.cores > 0 ? options_.cores : activeProcessorCount()),
      shared_(std::make_shared<Shared>()) {
    // Must precede the threads: the word's initial 0 lacks the running bit, and a thread that read
    // it would return at once.
    shared_->demand = pack({});
    shared_->deadline = nowNs() + std::int64_t(options_.watchdog * 1e9);
    for (int i = 0; i < cores_; ++i) threads_.emplace_back(cpuLoop, shared_, i);
}

ProcessorLoad::~ProcessorLoad() {
    // Without the halt the joins would wait forever.
    halt();
    for (auto& thread : threads_) thread.join();
    if (gpuThread_.joinable()) gpuThread_.join();
}

void ProcessorLoad::setDemand(double cpuShare, bool gpu) {
    // Rounds to whole threads: a share of 0.3 on 8 cores is 2.4, so 2 threads spin. NaN and
    // infinity become 0, as they have no integer value.
    const double busy = std::isfinite(cpuShare) ? std::round(cpuShare * cores_) : 0;
    const auto cpu = std::int64_t(std::clamp(busy, 0.0, double(cores_)));
    shared_->deadline.store(nowNs() + std::int64_t(options_.watchdog * 1e9), std::memory_order_relaxed);
    // A halted load stays halted.
    std::uint64_t word = shared_->demand.load();
    // If halt comes between load and exchange, the exchange fails and reloads the word; the
    // cleared running bit then ends the loop.
    while ((word & runningBit) &&
           !shared_->demand.compare_exchange_weak(word, pack({cpu, gpu, true}), std::memory_order_acq_rel)) {
    }
}

void ProcessorLoad::startGPU() {
    if (hasGPUThread() || !(shared_->demand.load() & runningBit)) return;
    // Assigning to a joinable std::thread terminates the process, so the finished one is joined
    // first.
    if (gpuThread_.joinable()) gpuThread_.join(); // the failed attempt before
    shared_->gpuFailed = false;
    gpuThread_ = std::thread(gpuLoop, shared_, options_.openGPU);
}

bool ProcessorLoad::hasGPUThread() const { return gpuThread_.joinable() && !shared_->gpuFailed; }

void ProcessorLoad::halt() { shared_->demand.store(pack({0, false, false}), std::memory_order_release); }

} // namespace aerlo
