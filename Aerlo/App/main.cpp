// The Aerlo executable: the app, the privileged helper ("--daemon"), the one-shot unregistering of that
// helper ("--uninstall-helper") or the system helper's set-up as root ("--install-helper"). The role is chosen
// before anything else exists, so the daemon and the commands make no app object, model, window or
// connection; only the app role loads the app's library, so no other role maps Qt.

#include "App/HelperUninstallCommand.h"
#include "App/LaunchRole.h"
#include "Helper/HelperProtocol.h"
#include "Helper/HelperService.h"
#include "Platform/ServiceManager.h"
#include "Platform/SharedModule.h"

#include <cstdio>
#include <cstdlib>
#include <ext/stdio_sync_filebuf.h>
#include <ostream>

namespace {

// The commands' output: C's stdout or stderr as a stream, made only when a command runs. <iostream> would set up
// the standard streams, and the locale behind them, in every role: the daemon's resident memory too.
struct StandardStream {
    explicit StandardStream(std::FILE* file) : buffer(file), stream(&buffer) {}
    __gnu_cxx::stdio_sync_filebuf<char> buffer;
    std::ostream stream;
};

} // namespace

int main(int argc, char** argv) {
    switch (aerlo::launchRole(argc, argv)) {
    case aerlo::LaunchRole::daemon: return aerlo::runHelperDaemon();
    case aerlo::LaunchRole::uninstallHelper: {
        aerlo::ServiceManager service(aerlo::ServiceManager::installedSetup(aerlo::helperPlistName()));
        StandardStream out(stdout);
        // An unregistration that never answered may still be using `service`: end without unwinding.
        std::_Exit(aerlo::runHelperUninstallCommand([&service] { service.unregisterService(); }, out.stream));
    }
    case aerlo::LaunchRole::installHelper: {
        StandardStream errors(stderr);
        return aerlo::ServiceManager::installSystemHelper(aerlo::helperLabel(), aerlo::Subprocess::run, errors.stream);
    }
    case aerlo::LaunchRole::app:
        return aerlo::runSharedModule(aerlo::executableFolder() / "../lib/aerlo/aerlo-app.so", "aerloAppMain", argc,
                                      argv);
    }
    return 0;
}
