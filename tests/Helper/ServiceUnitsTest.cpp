#include "Helper/HelperProtocol.h"
#include "Platform/AtomicFile.h"
#include "Platform/PeerAdmission.h"
#include "Platform/ServiceManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace aerlo {
namespace {
namespace fs = std::filesystem;

// The value of `key` in a unit file's text; empty when absent.
std::string unitValue(const std::string& unit, const std::string& key) {
    std::istringstream lines(unit);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
    return {};
}

// The shipped socket unit, and the service unit as configured for installation.
class ServiceUnits : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("AERLO_SOURCE_DIR");
        const char* binaries = std::getenv("AERLO_BIN_DIR");
        ASSERT_TRUE(source && binaries) << "run through ctest";
        socket = readFile(fs::path(source) / "Aerlo/Helper/systemd" / (helperLabel() + ".socket")).value_or("");
        service = readFile(fs::path(binaries).parent_path() / "Aerlo/Helper/systemd" / (helperLabel() + ".service"))
                      .value_or("");
        ASSERT_TRUE(!socket.empty() && !service.empty()) << "units named after the helper's label";
    }

    std::string socket;
    std::string service;
};

// The shipped systemd units must agree with what the client and the service manager expect of them.
TEST_F(ServiceUnits, TheShippedUnitsMatchTheHelperNamesAndSocket) {
    EXPECT_EQ(unitValue(socket, "ListenStream"), ServiceManager::systemSocket(helperLabel()).string());
    EXPECT_EQ(unitValue(socket, "WantedBy"), "sockets.target") << "enabling the socket is what registers it";
    // <prefix>/bin/Aerlo beside <prefix>/lib/systemd/system is how an installation is recognised.
    EXPECT_TRUE(unitValue(service, "ExecStart").ends_with("/bin/Aerlo --daemon")) << unitValue(service, "ExecStart");
    EXPECT_EQ(unitValue(service, "Requires"), helperLabel() + ".socket");
    EXPECT_EQ(ServiceManager::installedSetup(helperPlistName()).label, helperLabel());
}

// Who may reach the system daemon is decided first by the socket's owner and mode, and a daemon that died
// (killed, or failing) must come back so its start-up hand-back returns the fans it held.
TEST_F(ServiceUnits, TheSocketIsForTheHelpersGroupAndAFailedDaemonIsRestarted) {
    EXPECT_EQ(unitValue(socket, "SocketMode"), "0660");
    EXPECT_EQ(unitValue(socket, "SocketUser"), "root");
    EXPECT_EQ(unitValue(socket, "SocketGroup"), helperGroupName);
    EXPECT_EQ(unitValue(service, "Restart"), "on-failure");
    EXPECT_FALSE(unitValue(service, "RestartSec").empty());
}

} // namespace
} // namespace aerlo
