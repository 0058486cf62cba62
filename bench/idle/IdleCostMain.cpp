// The benchmark's executable: the helper daemon with "--daemon" (the app it measures installs this program
// as its daemon, so the daemon admits it), else the measuring app from idle_cost_app.so beside it.

#include "Helper/HelperService.h"
#include "Platform/SharedModule.h"

#include <cstring>

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--daemon") == 0) return aerlo::runHelperDaemon();
    return aerlo::runSharedModule(aerlo::executableFolder() / "idle_cost_app.so", "aerloIdleCostMain", argc, argv);
}
