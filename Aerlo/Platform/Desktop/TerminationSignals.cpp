/*
 * Carries a termination signal from its handler into the event loop through a pipe: the handler
 * writes a byte, the notifier wakes on the read end, and drain empties the pipe before emitting
 * requested().
 */
#include "Platform/Desktop/TerminationSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace aerlo {
namespace {

constexpr int caught[] = {SIGTERM, SIGINT};
// The write end the handler uses; only async-signal-safe calls touch it.
volatile sig_atomic_t writeEnd = -1;

void onSignal(int) {
    // write may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const char byte = 1;
    if (writeEnd >= 0) [[maybe_unused]] auto written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // Non-blocking, so that a full pipe cannot stall the handler and drain's loop stops once the
    // pipe is empty.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    writeEnd = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::drain);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signal : caught) ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    // Default handling returns first, so later signals no longer reach the handler while the pipe
    // is taken down.
    for (int signal : caught) ::signal(signal, SIG_DFL);
    writeEnd = -1;
    notifier_.reset();
    for (int end : pipe_)
        if (end >= 0) ::close(end);
}

void TerminationSignals::drain() {
    char bytes[16];
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    emit requested();
}

} // namespace aerlo
