// Reads batched in one exchange against the simulated Mac's server: the same answers and the same calls as
// reads made one by one, and a broken exchange leaves the reads to the one-by-one path.

#include "Sensing/SMC.h"
#include "Support/SimulatedMac.h"

#include <gtest/gtest.h>

#include <set>
#include <unistd.h>

namespace aerlo {
namespace {

using testing::SimulatedMac;

// One of each type the Mac serves, a type that does not decode ("ch8*"), a read the Mac refuses ("Tp09",
// faulted below), a key asked twice, a key whose information is not asked beforehand and one that is missing.
const std::vector<std::string> table{"FNum", "F0Ac", "F0Md", "PSTR", "Tp01", "TB0T", "TPSD",
                                     "RPlt", "Tp09", "Tp01", "F1Mx", "ZZZZ"};
const std::set<std::string> notAskedBefore{"F1Mx", "ZZZZ"};

struct Counts {
    std::uint64_t calls = 0, exchanges = 0;
};

Counts countsOfThisProcess(SimulatedMac& mac) {
    const auto reply = mac.request({{"cmd", "smcCalls"}});
    const std::string pid = std::to_string(::getpid());
    return {reply["byProcess"].value(pid, std::uint64_t(0)), reply["exchangesByProcess"].value(pid, std::uint64_t(0))};
}

// An SMC that knows the information of every key of the table but those not asked before.
std::unique_ptr<SMC> openedWithKeyInformation(SimulatedMac& mac) {
    auto smc = std::make_unique<SMC>(mac.transport());
    for (const auto& key : table)
        if (!notAskedBefore.count(key)) smc->keyInfo(SMC::fourCharCode(key), key);
    return smc;
}

std::vector<std::optional<double>> readTable(SMC& smc, bool batched) {
    SMC::ReadingPass pass(smc);
    if (batched) smc.prefetch(table);
    std::vector<std::optional<double>> values;
    for (const auto& key : table) values.push_back(smc.readNumber(key));
    return values;
}

TEST(SMCBatch, ReadsTheSameAsSingleReadsWithTheSameCallsInFewerExchanges) {
    SimulatedMac mac; // on a virtual clock: nothing changes between the two passes
    mac.fault("readFails", {{"key", "Tp09"}});
    auto single = openedWithKeyInformation(mac);
    auto batched = openedWithKeyInformation(mac);

    const Counts start = countsOfThisProcess(mac);
    const auto expected = readTable(*single, false);
    const Counts afterSingle = countsOfThisProcess(mac);
    const auto values = readTable(*batched, true);
    const Counts afterBatched = countsOfThisProcess(mac);

    EXPECT_EQ(values, expected);
    ASSERT_TRUE(expected[0] && expected[1] && expected[4] && expected[5] && expected[6] && expected[10]);
    EXPECT_EQ(expected[7], std::nullopt);
    EXPECT_EQ(expected[8], std::nullopt);
    EXPECT_EQ(expected[11], std::nullopt);
    EXPECT_EQ(afterBatched.calls - afterSingle.calls, afterSingle.calls - start.calls);
    EXPECT_EQ(afterSingle.exchanges - start.exchanges, afterSingle.calls - start.calls);
    // The batch, then "F1Mx"'s information and read, and "ZZZZ"'s information that is not found.
    EXPECT_EQ(afterBatched.exchanges - afterSingle.exchanges, 4u);
}

TEST(SMCBatch, ABrokenExchangeLeavesTheReadsToSingleCalls) {
    SimulatedMac mac;
    auto smc = openedWithKeyInformation(mac);
    const auto expected = readTable(*smc, false);

    // The Mac drops every connection and listens again: the batch meets the closed one.
    mac.fault("serviceAbsent");
    mac.fault("serviceAbsent", {}, false);
    const Counts before = countsOfThisProcess(mac);
    EXPECT_EQ(readTable(*smc, true), expected);
    const Counts after = countsOfThisProcess(mac);
    EXPECT_EQ(after.exchanges - before.exchanges, after.calls - before.calls);

    // Without the service nothing reads, and nothing waits for it.
    mac.fault("serviceAbsent");
    EXPECT_EQ(readTable(*smc, true), std::vector<std::optional<double>>(table.size()));
    mac.fault("serviceAbsent", {}, false);
    EXPECT_EQ(readTable(*smc, true), expected);
}

} // namespace
} // namespace aerlo
