#include "Platform/AtomicFile.h"
#include "Platform/SettingsKey.h"
#include "Platform/SettingsSetAside.h"
#include "Platform/StoredFile.h"
#include "Platform/UserDefaults.h"
#include "Support/TemporaryDirectory.h"
#include "Support/TiedChild.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <set>
#include <vector>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace aerlo {

// Left-out keys printed as the log names them, where a check fails.
void PrintTo(const LeftOutKeys& keys, std::ostream* out) {
    for (const auto& name : keys.named) *out << name << " ";
    *out << "and " << keys.more << " more";
}

namespace {

using testing::TemporaryDirectory;

struct Point {
    double speed = 0;
    double level = 0;
    template <class C> friend void describe(C& c, Point& p) {
        c("speed", p.speed);
        c("level", p.level);
    }
};

TEST(UserDefaults, ValuesPersistAcrossInstances) {
    TemporaryDirectory folder;
    const auto file = folder / "domain.json";
    {
        UserDefaults defaults(file);
        defaults.set("showFahrenheit", true);
        defaults.set("targetTemperature", 70.5);
        defaults.setRecord("point", Point{1200, 0.25});
        defaults.set("gone", 1);
        defaults.remove("gone");
    }
    UserDefaults reopened(file);
    EXPECT_EQ(reopened.boolean("showFahrenheit"), true);
    EXPECT_EQ(reopened.real("targetTemperature"), 70.5);
    ASSERT_TRUE(reopened.record<Point>("point"));
    EXPECT_EQ(reopened.record<Point>("point")->speed, 1200);
    EXPECT_FALSE(reopened.contains("gone"));
}

// A program named by bytes that are not UTF-8 once stopped every later save of the domain.
TEST(UserDefaults, AValueThatIsNotUtf8NeverStopsTheSaves) {
    TemporaryDirectory folder;
    const auto file = folder / "domain.json";
    {
        UserDefaults defaults(file);
        defaults.set("frontmost", std::string("caf\xff"));
        defaults.set("targetTemperature", 61.0);
        EXPECT_EQ(defaults.lastWriteError(), std::nullopt);
    }
    UserDefaults reopened(file);
    EXPECT_EQ(reopened.string("frontmost"), "caf\xef\xbf\xbd");
    EXPECT_EQ(reopened.real("targetTemperature"), 61.0);
}

// A save that fails is kept in memory, told (with the system's reason) to the owner of its folder and written once
// it can be.
TEST(UserDefaults, AFailedSaveIsToldAndWrittenOnceItCanBe) {
    TemporaryDirectory folder;
    const auto blocker = folder / "config";
    std::ofstream(blocker) << "a file where the folder should be";
    const auto file = blocker / "domain.json";
    UserDefaults defaults(file);
    defaults.set("targetTemperature", 52.0);
    EXPECT_TRUE(defaults.lastWriteError());
    EXPECT_EQ(storedFileSaveProblem(folder.path()), std::optional<std::string>("Not a directory"));
    EXPECT_EQ(storedFileSaveProblem(TemporaryDirectory().path()), std::nullopt) << "another folder's owner hears of it";
    defaults.saveAgainIfFailed();
    EXPECT_TRUE(defaults.lastWriteError());

    std::filesystem::remove(blocker);
    defaults.saveAgainIfFailed();
    EXPECT_EQ(defaults.lastWriteError(), std::nullopt);
    EXPECT_EQ(storedFileSaveProblem(folder.path()), std::nullopt);
    EXPECT_EQ(UserDefaults(file).real("targetTemperature"), 52.0);
}

TEST(UserDefaults, AbsentIsToldApartFromAnotherType) {
    TemporaryDirectory folder;
    UserDefaults defaults(folder / "domain.json");
    defaults.set("flag", "yes");
    defaults.set("count", 2.5);
    defaults.set("record", json::Json{{"speed", "fast"}});

    EXPECT_FALSE(defaults.contains("missing"));
    EXPECT_FALSE(defaults.boolean("missing"));

    EXPECT_TRUE(defaults.contains("flag"));
    EXPECT_FALSE(defaults.boolean("flag"));
    EXPECT_EQ(defaults.string("flag"), "yes");
    EXPECT_FALSE(defaults.integer("count"));
    EXPECT_EQ(defaults.real("count"), 2.5);
    EXPECT_TRUE(defaults.contains("record"));
    EXPECT_FALSE(defaults.record<Point>("record"));
}

TEST(UserDefaults, CorruptFileIsSetAsideAndDefaultsUsed) {
    TemporaryDirectory folder;
    const auto file = folder / "domain.json";
    std::ofstream(file) << "{\"showFahrenheit\": tr";
    UserDefaults defaults(file);
    EXPECT_FALSE(defaults.contains("showFahrenheit"));
    ASSERT_TRUE(defaults.setAsidePath());
    EXPECT_EQ(readFile(*defaults.setAsidePath()), "{\"showFahrenheit\": tr");
    EXPECT_FALSE(defaults.leftOutKeys()); // set aside whole, not trimmed
    defaults.set("showFahrenheit", false);
    EXPECT_EQ(UserDefaults(file).boolean("showFahrenheit"), false);
}

// A writer killed at any moment leaves either the whole old file or the whole new one.
TEST(UserDefaults, WriterKilledMidSaveLeavesAWholeFile) {
    TemporaryDirectory folder;
    const auto file = folder / "domain.json";
    const std::string big(64 * 1024, 'x');
    for (int round = 0; round < 20; ++round) {
        const pid_t child = testing::forkTied();
        ASSERT_GE(child, 0);
        if (child == 0) {
            UserDefaults defaults(file);
            for (long i = 0;; ++i) {
                defaults.set("payload", big + std::to_string(i));
                defaults.set("counter", i);
            }
        }
        usleep(2000 + round * 1500);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        UserDefaults defaults(file);
        EXPECT_FALSE(defaults.setAsidePath()) << "torn file in round " << round;
        if (auto payload = defaults.string("payload")) {
            EXPECT_EQ(payload->substr(0, big.size()), big);
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path() != file) std::filesystem::remove(entry.path()); // temporaries of the killed writer
    }
}

// A value nested too deep costs only its key: the file as it was is kept aside, the other settings stay.
TEST(UserDefaults, AValueNestedTooDeeplyIsLeftOutAndTheRestKept) {
    TemporaryDirectory folder;
    const auto file = folder / "domain.json";
    const std::string deep = R"({"helperRegistration": 2, "controlLog":)" + std::string(200000, '[') +
                             std::string(200000, ']') + R"(, "workloads": [[[1]]], "onboarded": true})";
    std::ofstream(file) << deep;
    UserDefaults defaults(file);
    ASSERT_TRUE(defaults.setAsidePath());
    EXPECT_EQ(readFile(*defaults.setAsidePath()), deep);
    EXPECT_EQ(defaults.leftOutKeys(), (LeftOutKeys{{"\"controlLog\""}, 0}));
    EXPECT_FALSE(defaults.contains("controlLog"));
    EXPECT_EQ(defaults.integer("helperRegistration"), 2);
    EXPECT_EQ(defaults.value("workloads"), json::Json::parse("[[[1]]]"));
    EXPECT_EQ(defaults.boolean("onboarded"), true);
    UserDefaults again(file); // written back without it, so the next start sets nothing aside
    EXPECT_FALSE(again.setAsidePath());
    EXPECT_EQ(again.boolean("onboarded"), true);
}

// A file of another kind or beyond the size limit is set aside before anything waits on it or parses it.
TEST(UserDefaults, APipeOrAnOversizedFileIsSetAsideWithoutWaiting) {
    TemporaryDirectory folder;
    const auto pipe = folder / "pipe.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    UserDefaults fromPipe(pipe);
    ASSERT_TRUE(fromPipe.setAsidePath());
    EXPECT_FALSE(std::filesystem::exists(pipe));
    const auto large = folder / "large.json";
    std::ofstream(large) << R"({"a": ")" << std::string(5 << 20, 'x') << R"("})"; // the limit is 4 MiB
    UserDefaults fromLarge(large);
    EXPECT_TRUE(fromLarge.setAsidePath());
    EXPECT_FALSE(fromLarge.contains("a"));
}

// A settings file past its bound keeps every setting of real size: the largest values are left out until the
// rest fit, the file as it was is copied aside, and the next start finds nothing to set aside.
TEST(UserDefaults, AnOversizedFileKeepsTheSettingsThatFit) {
    const std::string known = R"("hasCompletedOnboarding": true, "helperRegistration": 2, "controlLog": [")" +
                              std::string(200 << 10, 'l') + R"("], "temperatureUnit": "fahrenheit")";
    std::string manyLarge;
    for (int i = 0; i < 10; ++i) manyLarge += ", \"pad" + std::to_string(i) + "\": \"" + std::string(512 << 10, 'p') + "\"";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"one huge value", "{" + known + R"(, "junk": ")" + std::string(5 << 20, 'x') + R"("})"},
        {"many values each within their bound", "{" + known + manyLarge + "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryDirectory folder;
        const auto file = folder / "domain.json";
        std::ofstream(file) << c.text;
        UserDefaults defaults(file);
        ASSERT_TRUE(defaults.setAsidePath());
        EXPECT_EQ(readFile(*defaults.setAsidePath()), c.text);
        EXPECT_EQ(defaults.boolean("hasCompletedOnboarding"), true);
        EXPECT_EQ(defaults.integer("helperRegistration"), 2);
        EXPECT_EQ(defaults.string("temperatureUnit"), "fahrenheit");
        EXPECT_TRUE(defaults.contains("controlLog"));
        EXPECT_FALSE(defaults.contains("junk"));
        EXPECT_LE(std::filesystem::file_size(file), std::uintmax_t(4 << 20));
        UserDefaults again(file);
        EXPECT_FALSE(again.setAsidePath());
        EXPECT_EQ(again.integer("helperRegistration"), 2);
    }
}

// The app's own keys, declared as their owners declare them; the foreign ones are not.
const SettingsKey controlLogKey{"controlLog"};
const SettingsKey thermalProfileKey{"thermalProfile"};
const SettingsKey plusEvidenceKey{"plusEvidence"};
const SettingsKey registrationKey{"helperRegistration"};

// A 5.3 MB file of the app's keys (its three largest values each larger than any other) and 10,000 keys of another
// program's, 520 bytes each, started three times as the app would, which reads its keys and adds to its control log
// on every run: cut once, to where the app's writes still fit, the foreign keys going first; one copy set aside in
// all, and every key of the app's kept.
TEST(UserDefaults, AFileCutOnceKeepsTheAppsKeysAndIsNotSetAsideAgain) {
    TemporaryDirectory folder;
    const auto file = folder / "domain.json";
    json::Json stored = {{std::string(controlLogKey), json::Json::array()},
                         {std::string(thermalProfileKey), std::string(180 << 10, 't')},
                         {std::string(plusEvidenceKey), std::string(90 << 10, 'e')},
                         {std::string(registrationKey), 2}};
    for (int i = 0; i < 400; ++i) stored[std::string(controlLogKey)].push_back(std::string(600, 'l'));
    for (int i = 0; i < 10'000; ++i) stored["foreign" + std::to_string(i)] = std::string(494, 'f');
    const std::string text = stored.dump(2);
    ASSERT_GT(text.size(), std::size_t(5'300'000));
    std::ofstream(file) << text;

    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        UserDefaults defaults(file);
        EXPECT_EQ(defaults.setAsidePath().has_value(), start == 1);
        auto log = defaults.value(controlLogKey);
        ASSERT_TRUE(log);
        EXPECT_EQ(log->size(), std::size_t(400 + 100 * (start - 1)));
        EXPECT_EQ(defaults.value(thermalProfileKey), stored[std::string(thermalProfileKey)]);
        EXPECT_EQ(defaults.value(plusEvidenceKey), stored[std::string(plusEvidenceKey)]);
        EXPECT_EQ(defaults.integer(registrationKey), 2);
        int foreign = 0;
        for (int i = 0; i < 10'000; ++i) foreign += defaults.contains("foreign" + std::to_string(i));
        EXPECT_GT(foreign, 4'000); // only as many gone as needed
        EXPECT_LT(foreign, 10'000);
        // The first few named, every other one counted.
        const auto leftOut = defaults.leftOutKeys();
        ASSERT_EQ(leftOut.has_value(), start == 1);
        if (leftOut) {
            EXPECT_EQ(leftOut->named.size() + leftOut->more, std::size_t(10'000 - foreign));
            ASSERT_EQ(leftOut->named.size(), 5u);
            for (const auto& name : leftOut->named) EXPECT_TRUE(name.starts_with("\"foreign")) << name;
        }
        for (int entry = 0; entry < 100; ++entry) log->push_back(std::string(600, 'n'));
        defaults.set(controlLogKey, *log);
        EXPECT_LE(std::filesystem::file_size(file), std::uintmax_t(4 << 20));
    }
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        copies += entry.path().filename().string().starts_with("domain.json.untrimmed-");
    EXPECT_EQ(copies, 1);
}

// The files set aside beside `file` whose names start with `prefix`.
int copiesIn(const std::filesystem::path& folder, const std::string& prefix) {
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        copies += entry.path().filename().string().starts_with(prefix);
    return copies;
}

// A valid, compact 3.8 MB file, the app's keys beside another program's value nested ten deep, whose indented text
// is twelve times its compact one: started twice as the app would (it reads its keys and adds to its control log),
// it is written back within its bound and keeps everything, so the next start sets nothing aside. Once the app's
// own writes take it past the bound, the foreign value goes, not the app's keys.
TEST(UserDefaults, AFileWithinItsBoundIsWrittenBackWithinIt) {
    TemporaryDirectory folder;
    const auto file = folder / "domain.json";
    json::Json nested = json::Json::array();
    for (int i = 0; i < 1'880'000; ++i) nested.push_back(i % 10);
    for (int level = 1; level < 10; ++level) {
        json::Json outer = json::Json::array();
        outer.push_back(std::move(nested));
        nested = std::move(outer);
    }
    const json::Json stored = {{"hasCompletedOnboarding", true},
                               {std::string(registrationKey), 2},
                               {"temperatureUnit", "fahrenheit"},
                               {std::string(controlLogKey), json::Json::array()},
                               {"org.example.other", nested}};
    const std::string text = stored.dump();
    ASSERT_GT(text.size(), std::size_t(3'750'000));
    ASSERT_LT(text.size(), std::size_t(4 << 20));
    std::ofstream(file) << text;

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        UserDefaults defaults(file);
        EXPECT_FALSE(defaults.setAsidePath());
        EXPECT_EQ(defaults.boolean("hasCompletedOnboarding"), true);
        EXPECT_EQ(defaults.integer(registrationKey), 2);
        EXPECT_EQ(defaults.string("temperatureUnit"), "fahrenheit");
        EXPECT_TRUE(defaults.value("org.example.other") == nested); // not printed: 3.8 MB
        auto log = defaults.value(controlLogKey);
        ASSERT_TRUE(log);
        EXPECT_EQ(log->size(), std::size_t(start - 1));
        log->push_back("started");
        defaults.set(controlLogKey, *log);
        EXPECT_LE(std::filesystem::file_size(file), std::uintmax_t(4 << 20));
    }
    EXPECT_EQ(copiesIn(folder.path(), "domain.json."), 0);

    {
        UserDefaults defaults(file);
        defaults.set(std::string(thermalProfileKey), std::string(600 << 10, 't'));
        EXPECT_LE(std::filesystem::file_size(file), std::uintmax_t(4 << 20));
    }
    UserDefaults again(file);
    EXPECT_FALSE(again.setAsidePath());
    EXPECT_FALSE(again.contains("org.example.other"));
    EXPECT_EQ(again.boolean("hasCompletedOnboarding"), true);
    EXPECT_EQ(again.integer(registrationKey), 2);
    EXPECT_EQ(again.string("temperatureUnit"), "fahrenheit");
    EXPECT_EQ(again.string(thermalProfileKey), std::string(600 << 10, 't'));
    EXPECT_EQ(copiesIn(folder.path(), "domain.json.untrimmed-"), 1);
}

// Values of the wrong type that the app reads at every start but writes only when the user changes them: each is
// copied aside at the first start and not again while that copy is there, so four starts make one copy and one note
// each; the values stay as they were, and so do the other settings.
TEST(UserDefaults, AValueThatDoesNotDecodeIsKeptAsideOnceOverManyStarts) {
    TemporaryDirectory folder;
    const auto file = folder / "domain.json";
    const std::string padding(500 << 10, 'x');
    const json::Json undecodable = {{"widgetSlots", {{"small", padding}}},
                                    {"noiseCalibration", json::Json::array({padding})},
                                    {"widgetQuickActions", {{"speed", padding}}}};
    json::Json stored = undecodable;
    stored[std::string(registrationKey)] = 2;
    std::ofstream(file) << stored.dump(2);
    takeStoredFileNotes();

    std::map<std::string, int> notes;
    const auto start = [&](int launch) {
        UserDefaults defaults(file);
        defaults.writeInBackground();
        for (int read = 0; read < 2; ++read) {
            EXPECT_FALSE((defaults.record<std::map<std::string, std::vector<Point>>>("widgetSlots")));
            EXPECT_FALSE(defaults.record<Point>("noiseCalibration"));
            EXPECT_FALSE(defaults.record<std::vector<Point>>("widgetQuickActions"));
        }
        defaults.set("launches", launch);
        defaults.flush();
        for (const auto& note : takeStoredFileNotes()) ++notes[note.why];
    };
    const auto expectOneCopyAndNoteEach = [&] {
        for (const auto& [key, value] : undecodable.items()) {
            SCOPED_TRACE(key);
            EXPECT_EQ(notes["the value of \"" + key + "\" does not decode"], 1);
            ASSERT_EQ(copiesIn(folder.path(), key + ".corrupt-"), 1);
            for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
                if (entry.path().filename().string().starts_with(key + ".corrupt-")) {
                    EXPECT_TRUE(json::parse(*readFile(entry.path())) == value); // not printed: 500 KB
                }
        }
        EXPECT_EQ(notes.size(), undecodable.size());
    };
    for (int launch = 1; launch <= 4; ++launch) start(launch);
    expectOneCopyAndNoteEach();
    UserDefaults defaults(file);
    EXPECT_EQ(defaults.integer(registrationKey), 2);
    EXPECT_EQ(defaults.integer("launches"), 4);
    for (const auto& [key, value] : undecodable.items()) EXPECT_TRUE(defaults.value(key) == value) << key;

    // Once the copies are gone (removed by hand, or by an uninstall), the next start keeps each value aside again.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path() != file) std::filesystem::remove(entry.path());
    notes.clear();
    start(5);
    expectOneCopyAndNoteEach();
}

// A settings file past its bound that a sync tool or a restored backup puts back before each start is kept aside
// once, named for what it is: the first start's copy stands for it at every later one. One trimmed both for its size
// and for a value nested too deep is one trim: one copy, one note naming each key, readable by the user alone (it
// holds every setting, and the folder may not be private). One past 16 MiB is set aside whole, also once, and is
// gone from its place at every start, also when the earlier copy stands for it.
TEST(UserDefaults, AnOverBoundFilePutBackBeforeEachStartIsKeptAsideOnce) {
    const std::string unit = R"({"temperatureUnit": "fahrenheit", )";
    const std::string blob = R"("blob": ")" + std::string(5 << 20, 'b') + "\"";
    const std::string deep = R"("deep": )" + std::string(200, '[') + std::string(200, ']');
    const struct {
        const char* what;
        std::string text;
        const char* copy; // the copy's name up to its seconds
        std::optional<LeftOutKeys> leftOut;
        const char* why;
    } cases[] = {
        {"too large", unit + blob + "}", "domain.json.untrimmed-", LeftOutKeys{{"\"blob\""}, 0}, "too large"},
        {"too large and nested too deep", unit + blob + ", " + deep + "}", "domain.json.untrimmed-",
         LeftOutKeys{{"\"blob\"", "\"deep\""}, 0}, "too large and nested too deep"},
        {"past 16 MiB", unit + R"("blob": ")" + std::string(17 << 20, 'b') + "\"}", "domain.json.corrupt-", std::nullopt,
         "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryDirectory folder;
        const auto file = folder / "domain.json";
        std::optional<std::filesystem::path> firstCopy;
        for (int start = 1; start <= 3; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
            takeStoredFileNotes();
            UserDefaults defaults(file);
            EXPECT_EQ(defaults.string("temperatureUnit").has_value(), c.leftOut.has_value());
            EXPECT_EQ(defaults.leftOutKeys(), c.leftOut);
            const auto notes = takeStoredFileNotes();
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0].why, c.why);
            EXPECT_EQ(notes[0].leftOut, c.leftOut);
            ASSERT_TRUE(defaults.setAsidePath());
            EXPECT_EQ(notes[0].aside, defaults.setAsidePath());
            if (!firstCopy) firstCopy = defaults.setAsidePath();
            EXPECT_EQ(defaults.setAsidePath(), firstCopy);
            EXPECT_EQ(copiesIn(folder.path(), "domain.json."), 1);
            EXPECT_EQ(copiesIn(folder.path(), "."), 0) << "a temporary left behind";
            EXPECT_EQ(std::filesystem::exists(file), c.leftOut.has_value()) << "trimmed and written back, or set aside";
            if (c.leftOut) {
                const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
                const auto mode = std::filesystem::status(*firstCopy).permissions();
                EXPECT_EQ(mode & others, std::filesystem::perms::none) << "mode " << std::oct << int(mode);
            }
        }
        ASSERT_TRUE(firstCopy);
        EXPECT_TRUE(firstCopy->filename().string().starts_with(c.copy)) << *firstCopy;
        EXPECT_TRUE(readFile(*firstCopy) == c.text); // not printed: 5 MB
    }
}

// A folder on a tmpfs of its own, mounted in the mount namespace of a child that holds it while the object lives
// and reached through that child's root. None where this machine allows no mount namespace.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) {
        const std::string script = "mount -t tmpfs -o size=" + std::to_string(bytes) +
                                   " tmpfs \"$0\" && echo mounted && read -r line";
        std::vector<std::string> command{"unshare", "--mount"};
        if (::geteuid() != 0) command.insert(command.end(), {"--user", "--map-root-user"});
        command.insert(command.end(), {"sh", "-c", script, mountPoint_.path().string()});
        std::vector<char*> argv;
        for (auto& argument : command) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int input[2], output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) return;
        child_ = testing::forkTied();
        if (child_ == 0) {
            ::dup2(input[0], 0);
            ::dup2(output[1], 1);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        hold_ = input[1];
        char answer[16] = {};
        const ssize_t got = ::read(output[0], answer, sizeof answer - 1);
        ::close(output[0]);
        if (got > 0 && std::string(answer) == "mounted\n")
            folder_ = "/proc/" + std::to_string(child_) + "/root" + mountPoint_.path().string();
    }
    ~SmallDisk() {
        if (hold_ >= 0) ::close(hold_); // the child reads the end and leaves, and its mount with it
        if (child_ > 0) ::waitpid(child_, nullptr, 0);
    }
    const std::optional<std::filesystem::path>& folder() const { return folder_; }

private:
    TemporaryDirectory mountPoint_;
    pid_t child_ = -1;
    int hold_ = -1;
    std::optional<std::filesystem::path> folder_;
};

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A 5 MB settings file on a 6 MiB disk, put back before each of three starts: the copy that finds no room is removed
// and the trimmed file written in the room it leaves, so no start leaves a partial or empty copy, the settings that
// fit are kept, and the trim is noted as one whose copy could not be made.
TEST(UserDefaults, AFullDiskLeavesNoPartialCopyAndTheTrimmedFileIsWritten) {
    SmallDisk disk(6 << 20);
    if (!disk.folder()) GTEST_SKIP() << "no mount namespace with a tmpfs of its own can be made here";
    const auto file = *disk.folder() / "domain.json";
    const std::string text = R"({"temperatureUnit": "fahrenheit", "blob": ")" + std::string(5 << 20, 'b') + "\"}";
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        ASSERT_TRUE(out) << "no room to put the file back";
        takeStoredFileNotes();
        {
            UserDefaults defaults(file);
            EXPECT_EQ(defaults.string("temperatureUnit"), "fahrenheit");
            EXPECT_EQ(defaults.leftOutKeys(), (LeftOutKeys{{"\"blob\""}, 0}));
            EXPECT_FALSE(defaults.setAsidePath());
            EXPECT_EQ(defaults.lastWriteError(), std::nullopt);
        }
        const auto notes = takeStoredFileNotes();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_FALSE(notes[0].aside);
        EXPECT_EQ(namesIn(*disk.folder()), std::vector<std::string>{"domain.json"});
        EXPECT_LT(std::filesystem::file_size(file), 1000u);
    }
}

// Two keys holding the same text that does not decode are each kept aside: a copy of one key's value does not stand
// for another's. Each is kept once all the same.
TEST(UserDefaults, TwoKeysHoldingTheSameUndecodableValueAreEachKeptAside) {
    TemporaryDirectory folder;
    const auto file = folder / "domain.json";
    UserDefaults(file).set("point", json::Json{{"speed", "fast"}});
    UserDefaults(file).set("otherPoint", json::Json{{"speed", "fast"}});
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        takeStoredFileNotes();
        UserDefaults defaults(file);
        EXPECT_FALSE(defaults.record<Point>("point"));
        EXPECT_FALSE(defaults.record<Point>("otherPoint"));
        EXPECT_EQ(takeStoredFileNotes().size(), start == 1 ? 2u : 0u);
        EXPECT_EQ(copiesIn(folder.path(), "point.corrupt-"), 1);
        EXPECT_EQ(copiesIn(folder.path(), "otherPoint.corrupt-"), 1);
    }
}

// How many atomic writes of `name` began in the folder since the watch began: each creates its own temporary
// ".<name>.XXXXXX" (events of one name would be folded together by the kernel).
int writesOf(int watch, const std::string& name) {
    alignas(inotify_event) char buffer[64 * 1024];
    const std::string temporary = "." + name + ".";
    int writes = 0;
    for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            writes += (event->mask & IN_CREATE) && event->len > 0 && std::string(event->name).starts_with(temporary);
            at += sizeof(inotify_event) + event->len;
        }
    return writes;
}

// The passes set some values on every round: the value a key already holds queues no save, another value does,
// and so does one of another type that compares equal (1 is not 1.0 in the file). The first two assignments are made
// while the writer is held and every later count starts after a flush, so none depends on when the writer runs.
TEST(UserDefaults, TheValueAKeyHoldsIsNotSavedAgain) {
    TemporaryDirectory folder;
    const auto file = folder / "domain.json";
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, folder.path().c_str(), IN_CREATE), 0);
    UserDefaults defaults(file);
    defaults.writeInBackground();
    {
        const auto held = defaults.holdWrites(); // the second assignment folds into the first one's write
        defaults.set("total", 3);
        defaults.setRecord("point", Point{1200, 0.25});
    }
    defaults.flush();
    EXPECT_EQ(writesOf(watch, "domain.json"), 1);
    for (int i = 0; i < 50; ++i) {
        defaults.set("total", 3);
        defaults.setRecord("point", Point{1200, 0.25});
        defaults.flush();
    }
    EXPECT_EQ(writesOf(watch, "domain.json"), 0);
    defaults.set("total", 3.0);
    defaults.flush();
    EXPECT_EQ(writesOf(watch, "domain.json"), 1);
    defaults.set("total", 4);
    defaults.flush();
    EXPECT_EQ(writesOf(watch, "domain.json"), 1);
    EXPECT_EQ(UserDefaults(file).integer("total"), 4);
    ::close(watch);
}

// A save writes in a moment: a file past the limit (a 15 MB one, each of whose saves held the window for over a
// second, was under the old one) is set aside; the one that loads is written back in the same text, value by
// value. In the background, a burst of assignments made while the writer is held folds into one write, and every
// one reaches the file by the flush, or at the end.
TEST(UserDefaults, SavesStaySmallFoldTogetherAndKeepTheirText) {
    struct Load {
        std::size_t bytes;
        bool setAside;
    };
    for (const auto& c : {Load{3 << 20, false}, Load{15'000'000, true}}) {
        TemporaryDirectory folder;
        const auto file = folder / "domain.json";
        std::ofstream(file) << R"({"helperRegistration": 2, "log": ")" << std::string(c.bytes, 'x') << R"("})";
        UserDefaults defaults(file);
        EXPECT_EQ(defaults.setAsidePath().has_value(), c.setAside) << c.bytes;
        EXPECT_EQ(defaults.contains("log"), !c.setAside) << c.bytes;
    }

    TemporaryDirectory folder;
    const auto file = folder / "domain.json";
    const json::Json values = {{"empty", json::Json::object()},
                               {"list", {1, 2.5, json::Json::array(), {{"deep", {{"deeper", "a\nb"}}}}}},
                               {"text", "caf\xc3\xa9 \"quoted\""},
                               {"flag", false},
                               {"zero", nullptr}};
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, folder.path().c_str(), IN_CREATE), 0);
    {
        UserDefaults defaults(file);
        defaults.writeInBackground();
        {
            const auto held = defaults.holdWrites();
            for (const auto& [key, value] : values.items()) defaults.set(key, value);
            for (int i = 0; i < 1000; ++i) defaults.set("counter", i);
            EXPECT_EQ(defaults.integer("counter"), 999);
        }
        defaults.flush();
        EXPECT_EQ(UserDefaults(file).integer("counter"), 999);
        auto expected = values;
        expected["counter"] = 999;
        EXPECT_EQ(readFile(file), expected.dump(2));
        EXPECT_EQ(writesOf(watch, "domain.json"), 1);

        defaults.remove("flag");
        defaults.set("last", true); // not flushed: the end writes it
    }
    EXPECT_EQ(UserDefaults(file).boolean("last"), true);
    EXPECT_FALSE(UserDefaults(file).contains("flag"));
    ::close(watch);

    // Nothing queued brings the file back once the domain is removed.
    UserDefaults defaults(file);
    defaults.writeInBackground();
    defaults.set("counter", 1);
    defaults.removeAll();
    defaults.flush();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(UserDefaults, ARecordThatNoLongerDecodesIsKeptAsideOnceBeforeItIsReplaced) {
    TemporaryDirectory folder;
    UserDefaults defaults(folder / "domain.json");
    const json::Json stored = {{"speed", "fast"}, {"level", 0.5}};
    defaults.set("point", stored);
    const auto copies = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().starts_with("point.corrupt-")) ++count;
        return count;
    };
    EXPECT_FALSE(defaults.record<Point>("point"));
    EXPECT_FALSE(defaults.record<Point>("point"));
    EXPECT_EQ(copies(), 1);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename().string().starts_with("point.corrupt-")) {
            EXPECT_EQ(json::parse(*readFile(entry.path())), stored);
        }
    }
    defaults.setRecord("point", Point{1000, 0.1});
    EXPECT_TRUE(defaults.record<Point>("point"));
}

TEST(UserDefaults, ValuesSetAsideWithinOneSecondAreAllKept) {
    TemporaryDirectory folder;
    UserDefaults defaults(folder / "domain.json");
    std::set<std::string> kept;
    for (const char* value : {"first", "second", "third"}) {
        defaults.set("point", value);
        const auto path = setAsideSettingsValue(defaults, "point");
        ASSERT_TRUE(path);
        kept.insert(json::parse(*readFile(*path)).get<std::string>());
    }
    EXPECT_EQ(kept, (std::set<std::string>{"first", "second", "third"}));

    for (int round = 0; round < 2; ++round) {
        std::ofstream(folder / "broken.json") << "{";
        setAsideCorruptFile(folder / "broken.json");
    }
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files += entry.path().filename().string().starts_with("broken.json.corrupt-");
    EXPECT_EQ(files, 2);
}

} // namespace
} // namespace aerlo
