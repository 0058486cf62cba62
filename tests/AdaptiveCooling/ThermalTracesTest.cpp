#include "AdaptiveCooling/ThermalTraces.h"
#include "Platform/AtomicFile.h"
#include "Platform/StoredFile.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sys/stat.h>

namespace aerlo {
namespace {

using S = TemperatureSource;
namespace fs = std::filesystem;

ThermalSample sample(std::uint32_t seconds, std::uint32_t session = 1) {
    ThermalSample s;
    s.seconds = seconds;
    s.session = session;
    s.temps[1] = 5000;
    s.watts = 1234;
    s.fanLevel = 125;
    return s;
}


TEST(ThermalSample, EncodesOneRecordAsPackedLittleEndianAndBack) {
    ThermalSample s;
    s.seconds = 0x01020304;
    s.session = 7;
    s.temps = {4567, 6000, ThermalSample::noValue, 3000, 4000, 0};
    s.watts = 1250;
    s.goal = 7000;
    s.fanLevel = 125;
    s.flags = 3;
    std::string bytes;
    s.encode(bytes);
    const unsigned char expected[] = {0x04, 0x03, 0x02, 0x01, 0x07, 0x00, 0x00, 0x00, 0xd7, 0x11, 0x70, 0x17, 0xff,
                                      0xff, 0xb8, 0x0b, 0xa0, 0x0f, 0x00, 0x00, 0xe2, 0x04, 0x58, 0x1b, 0x7d, 0x03};
    ASSERT_EQ(bytes.size(), ThermalSample::recordSize);
    EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(expected), sizeof expected));
    EXPECT_EQ(ThermalSample::decode(bytes, 0), s);
    EXPECT_TRUE(std::isnan(s.temperatures()[2]));
    EXPECT_FLOAT_EQ(s.temperatures()[0], 45.67f);

    // Undefined flag bits and an impossible fan level are not written.
    s.flags = 0xff;
    s.fanLevel = 251;
    bytes.clear();
    s.encode(bytes);
    EXPECT_EQ(ThermalSample::decode(bytes, 0).flags, 3);
    EXPECT_EQ(ThermalSample::decode(bytes, 0).fanLevel, ThermalSample::noFan);
}

TEST(ThermalSample, HundredthsAndFanLevelCodes) {
    struct Case { double value; std::uint16_t stored; };
    for (const Case& c : {Case{NAN, 65535}, Case{INFINITY, 65535}, Case{-3, 0}, Case{0.125, 13}, Case{45.674, 4567},
                          Case{655.34, 65534}, Case{900, 65534}})
        EXPECT_EQ(ThermalSample::hundredths(c.value), c.stored) << c.value;
    EXPECT_EQ(ThermalSample::fanLevelCode(1.2), 250);
    EXPECT_EQ(ThermalSample::fanLevelCode(-0.1), 0);
    EXPECT_EQ(ThermalSample::fanLevelCode(0.5), 125);
    EXPECT_EQ(ThermalSample::fanLevelCode(NAN), 255);
}

struct Passes {
    ThermalTraces traces = ThermalTraces::restore({});
    double now = 1000, uptime = 50;
    void pass(double after, std::map<S, double> temps = {{S::cpu, 60}}, std::optional<double> power = 20,
              std::optional<double> fan = 0.5, bool aerlo = true, double clockJump = 0) {
        now += after + clockJump;
        uptime += after;
        traces.ingest(temps, power, fan, aerlo, std::nullopt, now, uptime);
    }
};

TEST(ThermalTraces, PassesFillWindowsOnATenSecondGrid) {
    Passes p;
    p.pass(0);
    EXPECT_TRUE(p.traces.samples.empty());
    p.pass(12);
    ASSERT_EQ(p.traces.samples.size(), 1u);
    EXPECT_EQ(p.traces.samples[0].seconds, 1010u) << "stamped at the window's end, not at the pass";

    Passes grid;
    for (int i = 0; i <= 40; ++i) grid.pass(i == 0 ? 0 : 1.5);
    ASSERT_EQ(grid.traces.samples.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(grid.traces.samples[i].seconds, 1010u + 10 * i);
    EXPECT_EQ(grid.traces.added, 6);
    EXPECT_EQ(grid.traces.unsaved, 6);
}

TEST(ThermalTraces, GapsAndClockJumpsStartSessions) {
    struct Case { double after, jump; bool newSession; };
    for (const Case& c : {Case{26, 0, true}, Case{25, 0, false}, Case{1.5, 15, true}, Case{1.5, 8, false},
                          Case{1.5, -5, true}}) {
        Passes p;
        p.pass(0);
        p.pass(c.after, {{S::cpu, 60}}, 20, 0.5, true, c.jump);
        EXPECT_EQ(p.traces.session, c.newSession ? 2u : 1u) << c.after << " " << c.jump;
        // A new session drops the half-filled window: nothing is emitted for it.
        if (c.newSession) {
            EXPECT_TRUE(p.traces.samples.empty());
        }
    }
}

TEST(ThermalTraces, AWindowKeepsOnlyUsableReadings) {
    Passes p;
    p.pass(0, {{S::cpu, -3}, {S::gpu, NAN}}, 600, 1.2, true);
    p.pass(5, {{S::cpu, -3}}, 600, std::nullopt, false);
    p.pass(5, {{S::cpu, -3}}, NAN, 1.2, true);
    ASSERT_EQ(p.traces.samples.size(), 1u);
    const auto& s = p.traces.samples[0];
    EXPECT_EQ(s.temps[1], 0);
    EXPECT_EQ(s.temps[2], ThermalSample::noValue);
    EXPECT_EQ(s.watts, ThermalSample::noValue);
    EXPECT_EQ(s.fanLevel, 250);
    EXPECT_EQ(s.flags & ThermalSample::drivenByAerlo, 0) << "the app did not drive the fans through the window";
    EXPECT_EQ(s.goal, ThermalSample::noValue);

    // A pass whose clock is not a number is ignored rather than stored as a time.
    p.traces.ingest({{S::cpu, 50}}, 10, 0.5, true, 70, NAN, 10);
    EXPECT_EQ(p.traces.samples.size(), 1u);
}

TEST(ThermalTraces, RestoreContinuesAfterTheLastSession) {
    EXPECT_EQ(ThermalTraces::restore({}).session, 1u);
    EXPECT_EQ(ThermalTraces::restore({sample(10, 40), sample(20, 41)}).session, 42u);
}

std::vector<ThermalSample> consecutive(std::size_t count, std::uint32_t start = 1000) {
    std::vector<ThermalSample> samples;
    for (std::size_t i = 0; i < count; ++i) samples.push_back(sample(start + std::uint32_t(10 * i)));
    return samples;
}

// A file from before the header (bare records, here with stray bytes after them) is read once as it is, then
// rewritten with the header and checks, then appended to.
TEST(ThermalTraces, FileOfRecordsWithStrayBytesIsReadWholeThenRewrittenThenAppendedTo) {
    testing::TemporaryDirectory folder;
    const fs::path file = folder.path() / "Thermal" / "traces.bin";
    fs::create_directories(file.parent_path());
    {
        std::string bytes;
        for (const auto& s : consecutive(100)) s.encode(bytes);
        std::ofstream(file, std::ios::binary) << bytes << std::string(10, 'x');
    }
    auto traces = ThermalTraces::restore(ThermalTraces::readFile(file));
    ASSERT_EQ(traces.samples.size(), 100u);
    EXPECT_TRUE(traces.save(file));
    EXPECT_EQ(fs::file_size(file), ThermalTraces::storedSize(100));
    EXPECT_EQ(readFile(file)->substr(0, 8), "AERLOTRC");

    struct stat before {};
    ::stat(file.c_str(), &before);
    traces.samples.push_back(sample(5000));
    traces.unsaved = 1;
    EXPECT_TRUE(traces.save(file));
    struct stat after {};
    ::stat(file.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino) << "appended in place, not rewritten";
    EXPECT_EQ(fs::file_size(file), ThermalTraces::storedSize(101));
    EXPECT_EQ(ThermalTraces::readFile(file).back(), sample(5000));
    EXPECT_EQ(traces.unsaved, 0);
}

TEST(ThermalTraces, AFileNearItsCapIsCompactedAndARemovedFolderIsMadeAgain) {
    testing::TemporaryDirectory folder;
    const fs::path file = folder.path() / "Thermal" / "traces.bin";
    auto traces = ThermalTraces::restore(consecutive(30));
    ASSERT_TRUE(traces.save(file));
    fs::resize_file(file, ThermalTraces::storedSize(ThermalTraces::appendCap - 10));
    traces.fileRecords = ThermalTraces::appendCap - 10;
    traces.unsaved = 20;
    ASSERT_TRUE(traces.save(file));
    EXPECT_EQ(fs::file_size(file), ThermalTraces::storedSize(30));

    ThermalTraces::removeDirectory(file.parent_path());
    traces.unsaved = 3;
    EXPECT_TRUE(traces.save(file));
    EXPECT_EQ(ThermalTraces::readFile(file).size(), 30u);

    // Where no folder can be made the samples stay unsaved for the next try.
    std::ofstream(folder.path() / "blocked") << "a file";
    traces.unsaved = 4;
    EXPECT_FALSE(traces.save(folder.path() / "blocked" / "traces.bin"));
    EXPECT_EQ(traces.unsaved, 4);
    // Saved once it can be, which also leaves no failure standing for the tests after this one.
    fs::remove(folder.path() / "blocked");
    EXPECT_TRUE(traces.save(folder.path() / "blocked" / "traces.bin"));
    EXPECT_EQ(traces.unsaved, 0);
}

// A save that worked leaves no failure standing, even when the one before it was a whole rewrite that failed
// and this one is an append. Here a rewrite always fails (its temporary file's name is too long) while the
// file itself can still be appended to.
TEST(ThermalTraces, AnAppendClearsTheFailureOfTheRewriteBeforeIt) {
    testing::TemporaryDirectory folder;
    const fs::path made = folder.path() / "traces.bin";
    const fs::path file = folder.path() / std::string(250, 't');
    auto traces = ThermalTraces::restore(consecutive(30));
    ASSERT_TRUE(traces.save(made));
    fs::rename(made, file);

    traces.unsaved = 0; // nothing new: a whole rewrite
    EXPECT_FALSE(traces.save(file));
    EXPECT_EQ(storedFileSaveProblem(folder.path()), std::optional<std::string>("File name too long"));

    traces.samples.push_back(sample(5000));
    traces.unsaved = 1;
    EXPECT_TRUE(traces.save(file));
    EXPECT_EQ(storedFileSaveProblem(folder.path()), std::nullopt);
    EXPECT_EQ(ThermalTraces::readFile(file).size(), 31u);
}

// Whatever is wrong with the file, the records before the first bad one are kept, the file is set aside
// (never read again, never overwritten unseen) and the next save writes a whole new one.
TEST(ThermalTraces, ADamagedFileKeepsTheRecordsBeforeTheDamageAndIsSetAside) {
    const auto good = [] {
        auto traces = ThermalTraces::restore(consecutive(10));
        testing::TemporaryDirectory folder;
        traces.save(folder / "t.bin");
        return *readFile(folder / "t.bin");
    }();
    std::string legacy;
    for (const auto& s : consecutive(10)) s.encode(legacy);
    std::string junk(4 << 20, '\0');
    std::uint64_t state = 88172645463325252ull;
    for (char& c : junk) c = char((state ^= state << 13, state ^= state >> 7, state ^= state << 17) & 0xFF);
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t kept;
    };
    auto flipped = good;
    flipped[ThermalTraces::storedSize(4) + 3] ^= 0x10; // inside the fifth record
    auto badCheck = good;
    badCheck[ThermalTraces::storedSize(7) - 1] ^= 0x01; // the seventh record's check
    auto otherVersion = good;
    otherVersion[8] = 9;
    auto implausibleLegacy = legacy;
    implausibleLegacy[2 * ThermalSample::recordSize + 25] = char(0x80); // undefined flag bits in the third
    const Case cases[] = {
        {"a flipped bit in a record", flipped, 4},
        {"a damaged check", badCheck, 6},
        {"another format version", otherVersion, 0},
        {"a bare record no Mac writes", implausibleLegacy, 2},
        {"random bytes", junk, 0},
        {"beyond the size limit", std::string(ThermalTraces::maxFileBytes + 1, '\0'), 0},
    };
    for (const Case& c : cases) {
        testing::TemporaryDirectory folder;
        const fs::path file = folder / "traces.bin";
        std::ofstream(file, std::ios::binary) << c.bytes;
        const auto samples = ThermalTraces::readFile(file);
        EXPECT_EQ(samples, std::vector<ThermalSample>(consecutive(c.kept))) << c.name;
        EXPECT_FALSE(fs::exists(file)) << c.name;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1) << c.name;
        auto traces = ThermalTraces::restore(samples);
        traces.samples.push_back(sample(9000));
        traces.unsaved = 1;
        ASSERT_TRUE(traces.save(file)) << c.name;
        EXPECT_EQ(ThermalTraces::readFile(file).size(), c.kept + 1) << c.name;
    }
}

TEST(ThermalTraces, RunsSplitAtSessionsAndGaps) {
    EXPECT_TRUE(ThermalTraces::runs(consecutive(29), 30).empty());
    EXPECT_EQ(ThermalTraces::runs(consecutive(30), 30).size(), 1u);

    auto gapped = consecutive(40);
    for (std::size_t i = 20; i < 40; ++i) gapped[i].seconds += 16; // 26 s between samples 19 and 20
    EXPECT_EQ(ThermalTraces::runs(gapped, 10).size(), 2u);

    auto sessions = consecutive(40);
    for (std::size_t i = 20; i < 40; ++i) sessions[i].session = 2, sessions[i].seconds = sessions[19].seconds;
    EXPECT_EQ(ThermalTraces::runs(sessions, 10).size(), 2u);

    auto backwards = consecutive(40);
    backwards[20].seconds = 0; // a clock stepped back never splits a run
    for (std::size_t i = 21; i < 40; ++i) backwards[i].seconds = backwards[i - 1].seconds + 10;
    const auto runs = ThermalTraces::runs(backwards, 10);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].size(), 40u);
}

} // namespace
} // namespace aerlo
