// The integration tests' program. With "--daemon" it is the helper daemon itself (with "--idle-after S" for
// a shorter idle check, "--hand-back-for S" for a shorter ending hand-back), so the tests that start it are clients running the daemon's own executable.

#include "Helper/HelperService.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--daemon") == 0) {
        aerlo::HelperServiceOptions options;
        for (int i = 2; i + 1 < argc; i += 2)
            if (std::strcmp(argv[i], "--idle-after") == 0) options.idleDelay = std::stod(argv[i + 1]);
            else if (std::strcmp(argv[i], "--hand-back-for") == 0) options.handBackBudget = std::stod(argv[i + 1]);
        return aerlo::runHelperDaemon(options);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
