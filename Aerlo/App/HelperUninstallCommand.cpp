/*
 * Runs a blocking call on a detached thread and waits for its outcome through a future, so the
 * caller gets one printed line and an exit status even when the call hangs.
 */
#include "App/HelperUninstallCommand.h"

#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace aerlo {

int runHelperUninstallCommand(std::function<void()> unregister, std::ostream& out,
                              std::chrono::milliseconds timeout) {
    // The worker owns its promise, so giving up on it leaves nothing dangling.
    auto promise = std::make_shared<std::promise<std::optional<std::string>>>();
    auto outcome = promise->get_future();
    std::thread([promise, unregister = std::move(unregister)] {
        try {
            unregister();
            // An empty optional means success. The handlers below turn an exception into its text,
            // since one leaving the thread's function would end the process.
            promise->set_value(std::nullopt);
        } catch (const std::exception& error) {
            promise->set_value(std::string(error.what()));
        } catch (...) {
            promise->set_value(std::string("an unknown error occurred."));
        }
    }).detach();

    std::optional<std::string> failure;
    // The result is fetched only once ready: get() on a pending future would block past the
    // timeout.
    if (outcome.wait_for(timeout) == std::future_status::ready)
        failure = outcome.get();
    else
        failure = "the system did not answer in time.";

    if (!failure) {
        out << "Helper unregistered.\n" << std::flush;
        return 0;
    }
    out << "Could not unregister the helper: " << *failure << '\n' << std::flush;
    return 1;
}

} // namespace aerlo
