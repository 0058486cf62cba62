// The Aerlo executable. "--daemon" runs the privileged helper before anything else is looked at.

#include "Helper/HelperService.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--daemon") == 0) return aerlo::runHelperDaemon();
    std::fprintf(stderr, "Aerlo: the app is not part of this build yet; run \"Aerlo --daemon\" for the helper.\n");
    return 1;
}
