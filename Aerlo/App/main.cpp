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

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    switch (aerlo::launchRole(argc, argv)) {
    case aerlo::LaunchRole::daemon: return aerlo::runHelperDaemon();
    case aerlo::LaunchRole::uninstallHelper: {
        aerlo::ServiceManager service(aerlo::ServiceManager::installedSetup(aerlo::helperPlistName()));
        // An unregistration that never answered may still be using `service`: end without unwinding.
        std::_Exit(aerlo::runHelperUninstallCommand([&service] { service.unregisterService(); }, std::cout));
    }
    case aerlo::LaunchRole::installHelper:
        return aerlo::ServiceManager::installSystemHelper(aerlo::helperLabel(), aerlo::Subprocess::run, std::cerr);
    case aerlo::LaunchRole::app:
        return aerlo::runSharedModule(aerlo::executableFolder() / "../lib/aerlo/aerlo-app.so", "aerloAppMain", argc,
                                      argv);
    }
    return 0;
}
