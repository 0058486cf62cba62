// A separate program that calls a link listener once: the "other executable" of the admission tests.
// Usage: link_peer <socket> <method>. Prints the reply and exits 0, or exits 3 when no reply came.

#include "Platform/Link.h"
#include "Support/EventWait.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    int error = 0;
    auto connection = aerlo::LinkConnection::open(argv[1], error);
    if (!connection) return 4;
    auto reply = connection->call(argv[2], aerlo::link::Json::array(), aerlo::testing::eventWaitSeconds);
    if (!reply) return 3;
    std::printf("%s\n", reply->dump().c_str());
    return 0;
}
