/*
 * Asks logind over the system bus for a blocking idle inhibitor and keeps a duplicate of the
 * descriptor it answers with; the bus connection itself ends with the constructor.
 */
#include "Platform/IdleInhibitor.h"

#include <fcntl.h>
#include <systemd/sd-bus.h>

namespace aerlo {

IdleInhibitor::IdleInhibitor(const std::string& why) {
    sd_bus* bus = nullptr;
    if (sd_bus_open_system(&bus) < 0) return;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    const int called = sd_bus_call_method(bus, "org.freedesktop.login1", "/org/freedesktop/login1",
                                          "org.freedesktop.login1.Manager", "Inhibit", &error, &reply, "ssss", "idle",
                                          "Aerlo", why.c_str(), "block");
    int fd = -1;
    if (called >= 0 && sd_bus_message_read(reply, "h", &fd) >= 0 && fd >= 0)
        lock_ = FileDescriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 3)); // the reply owns its own copy
    // Frees the descriptor read above along with the message, so the duplicate has to be made
    // first.
    sd_bus_message_unref(reply);
    sd_bus_error_free(&error);
    sd_bus_flush_close_unref(bus);
}

} // namespace aerlo
