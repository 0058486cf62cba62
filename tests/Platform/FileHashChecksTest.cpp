#include "Platform/FileHashChecks.h"

#include "Support/EventWait.h"

#include <condition_variable>
#include <future>
#include <gtest/gtest.h>
#include <limits>
#include <mutex>
#include <sodium.h>
#include <string>
#include <time.h>
#include <vector>

namespace aerlo {

void PrintTo(FileHashChecks::Verdict verdict, std::ostream* out) {
    constexpr const char* names[] = {"matches", "differs", "unreadable", "changed", "stalled", "overlong", "busy"};
    *out << names[int(verdict)];
}

namespace {

constexpr std::size_t chunk = 16 * 1024; // what one read asks for
constexpr auto never = std::numeric_limits<std::uint64_t>::max();

Sha256Digest sha256(const std::string& bytes) {
    Sha256Digest digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return digest;
}

std::string contentOf(std::size_t chunks, char fill = 'a') {
    std::string bytes(chunks * chunk, fill);
    for (std::size_t i = 0; i < bytes.size(); i += 997)
        bytes[i] = char(i / 997); // not one byte repeated
    return bytes;
}

// A file in memory, read as the test paces it, with the clock of the checks that read it. Time passes only
// when a read adds `secondsPerRead` or the test calls `advance`. A read from `holdFrom` on waits until
// `release`. Shared with the reading threads, which may outlive a failing test.
class PacedFile {
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::string bytes;
        FileVersion version;
        std::vector<std::uint64_t> offsets;
        double now = 0;
        double secondsPerRead = 0;
        std::uint64_t holdFrom = never;
        bool holding = false;
        int held = 0;
        int watches = 0;
    };
    template <class F> auto locked(F f) const {
        std::lock_guard lock(state_->mutex);
        return f(*state_);
    }
    template <class Predicate> bool waitFor(Predicate predicate) {
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, testing::eventWait, [&] { return predicate(*state_); });
    }
    std::shared_ptr<State> state_;

public:
    explicit PacedFile(std::string bytes, ino_t inode = 1) : state_(std::make_shared<State>()) {
        state_->bytes = std::move(bytes);
        state_->version = {.device = 1, .inode = inode, .size = off_t(state_->bytes.size())};
    }

    HashSource source() const {
        return {[state = state_](unsigned char* into, std::size_t size, std::uint64_t offset) -> ssize_t {
                    std::unique_lock lock(state->mutex);
                    state->offsets.push_back(offset);
                    if (offset >= state->holdFrom) {
                        ++state->held;
                        state->changed.notify_all();
                        const bool released = state->changed.wait_for(lock, testing::eventWait,
                                                                      [&] { return !state->holding; });
                        --state->held;
                        if (!released) return -1;
                    }
                    state->now += state->secondsPerRead;
                    if (offset >= state->bytes.size()) return 0;
                    const auto got = std::min(size, state->bytes.size() - std::size_t(offset));
                    std::copy_n(state->bytes.data() + offset, got, into);
                    return ssize_t(got);
                },
                [state = state_]() -> std::optional<FileVersion> {
                    std::lock_guard lock(state->mutex);
                    return state->version;
                }};
    }
    std::function<double()> clock() const {
        return [state = state_] {
            std::lock_guard lock(state->mutex);
            if (state->held > 0) ++state->watches;
            state->changed.notify_all();
            return state->now;
        };
    }

    FileVersion version() const {
        return locked([](State& s) { return s.version; });
    }
    std::vector<std::uint64_t> offsets() const {
        return locked([](State& s) { return s.offsets; });
    }
    void setSecondsPerRead(double seconds) {
        locked([&](State& s) { s.secondsPerRead = seconds; });
    }
    void holdFrom(std::uint64_t offset) {
        locked([&](State& s) {
            s.holding = true;
            s.holdFrom = offset;
        });
    }
    // Reads that start from now on pass; one held already stays held.
    void letNewReadsPass() {
        locked([](State& s) { s.holdFrom = never; });
    }
    void release() {
        locked([](State& s) {
            s.holdFrom = never;
            s.holding = false;
        });
        state_->changed.notify_all();
    }
    // How often a check has looked at the clock while a read was held.
    int watches() const {
        return locked([](State& s) { return s.watches; });
    }
    bool waitUntilHeld() {
        return waitFor([](State& s) { return s.held > 0; });
    }
    // Until a read is held and a check has looked at the clock more than `watched` times since: that check
    // has seen every byte read before the hold.
    bool waitUntilHeldAndWatched(int watched = 0) {
        return waitFor([watched](State& s) { return s.held > 0 && s.watches > watched; });
    }
    void advance(double seconds) {
        locked([&](State& s) { s.now += seconds; });
    }
    // Other bytes at `offset`, and a new version as a write makes.
    void rewrite(std::size_t offset, const std::string& bytes) {
        locked([&](State& s) {
            s.bytes.replace(offset, bytes.size(), bytes);
            ++s.version.changedNanoseconds;
        });
    }
    // Written just now, as by the wall clock.
    void changeNow() {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        locked([&](State& s) {
            s.version.changedSeconds = now.tv_sec;
            s.version.changedNanoseconds = now.tv_nsec;
        });
    }
    // Other bytes at `offset`, written within the same tick of the file system's clock as the last write: the
    // version stays.
    void rewriteWithinTheTick(std::size_t offset, const std::string& bytes) {
        locked([&](State& s) { s.bytes.replace(offset, bytes.size(), bytes); });
    }

  };

using Verdict = FileHashChecks::Verdict;

// A check on a thread of its own, for a test that paces the read meanwhile.
std::future<Verdict> checkAside(FileHashChecks& checks, const PacedFile& file) {
    return std::async(std::launch::async, [&checks, version = file.version(), source = file.source()] {
        return checks.check(version, source);
    });
}

Verdict finished(std::future<Verdict>& check) {
    if (check.wait_for(testing::eventWait) != std::future_status::ready)
        throw std::runtime_error("a check hung");
    return check.get();
}

// Each offset read once: no check started the file over.
bool readOnce(const std::vector<std::uint64_t>& offsets) {
    for (std::size_t i = 0; i < offsets.size(); ++i)
        if (offsets[i] != i * chunk) return false;
    return true;
}

TEST(FileHashChecks, AFileReadSteadilyIsJudgedHoweverLongItTakesAndOnlyOnce) {
    const auto content = contentOf(64);
    for (const auto& [name, expected, verdict] :
         {std::tuple{"the expected bytes", content, Verdict::matches},
          std::tuple{"other bytes", contentOf(64, 'b'), Verdict::differs}}) {
        SCOPED_TRACE(name);
        PacedFile file(content);
        file.setSecondsPerRead(0.5); // 32 s in all, with never 1 s between two bytes
        file.holdFrom(32 * chunk);   // where the check looks at it, 16 s in
        FileHashChecks checks(sha256(expected), {.stall = 1, .longest = 1000}, file.clock());
        auto check = checkAside(checks, file);
        ASSERT_TRUE(file.waitUntilHeldAndWatched());
        file.release();
        EXPECT_EQ(finished(check), verdict);
        EXPECT_EQ(file.offsets().size(), 64u);
        EXPECT_EQ(checks.check(file.version(), file.source()), verdict);
        EXPECT_EQ(file.offsets().size(), 64u) << "the same version was read again";
    }
}

// A check gives up on a read that makes no progress, or at its longest wait; the read goes on, and the next
// check of the file waits for it instead of starting over.
TEST(FileHashChecks, ACheckGivenUpLeavesItsReadToTheNextCheck) {
    const auto content = contentOf(32);
    struct Case {
        const char* name;
        double secondsPerRead;
        std::uint64_t holdFrom;
        double advanceWhileHeld;
        Verdict givenUp;
    } cases[] = {
        {"a read that stalls", 0, 3 * chunk, 1, Verdict::stalled},
        {"a read that goes on too long", 0.5, 24 * chunk, 0, Verdict::overlong}, // 12 s, then 4 s more
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PacedFile file(content);
        file.setSecondsPerRead(c.secondsPerRead);
        file.holdFrom(c.holdFrom);
        FileHashChecks checks(sha256(content), {.stall = 1, .longest = 5}, file.clock());
        auto first = checkAside(checks, file);
        if (c.advanceWhileHeld > 0) {
            ASSERT_TRUE(file.waitUntilHeldAndWatched());
            file.advance(c.advanceWhileHeld);
        }
        EXPECT_EQ(finished(first), c.givenUp);

        ASSERT_TRUE(file.waitUntilHeld());
        const int watched = file.watches();
        auto second = checkAside(checks, file);
        ASSERT_TRUE(file.waitUntilHeldAndWatched(watched)); // the second check waits for the same read
        file.release();
        EXPECT_EQ(finished(second), Verdict::matches);
        EXPECT_TRUE(readOnce(file.offsets()));
    }
}

// The work kept belongs to one version: a file written to between two checks is read afresh, and one written
// to while it is read is not judged on those bytes.
TEST(FileHashChecks, AFileChangedBetweenChecksOrDuringItsReadIsNotJudgedOnEarlierBytes) {
    const auto expected = contentOf(16);
    auto earlier = expected;
    earlier[0] = char(earlier[0] + 1); // differs from the expected bytes in the part read first

    PacedFile file(earlier);
    file.holdFrom(2 * chunk);
    FileHashChecks checks(sha256(expected), {.stall = 1, .longest = 1000}, file.clock());
    auto first = checkAside(checks, file);
    ASSERT_TRUE(file.waitUntilHeldAndWatched());
    file.advance(1);
    EXPECT_EQ(finished(first), Verdict::stalled);
    file.letNewReadsPass();
    file.rewrite(0, expected.substr(0, 1)); // now the expected file, under a new version
    EXPECT_EQ(checks.check(file.version(), file.source()), Verdict::matches);

    PacedFile changing(expected, 2);
    changing.holdFrom(2 * chunk);
    auto during = checkAside(checks, changing);
    ASSERT_TRUE(changing.waitUntilHeld());
    changing.rewrite(0,
                     earlier.substr(0, 1)); // behind the read: the rest it reads still fits the expected file
    changing.release();
    EXPECT_EQ(finished(during), Verdict::changed);
    file.release();
}

// A file written twice within one tick of its clock keeps its version: the verdict on a file changed that
// recently is not kept, so the next check reads the bytes written since.
TEST(FileHashChecks, AFileJustChangedIsReadAgainAtTheNextCheck) {
    const auto expected = contentOf(4);
    PacedFile file(expected);
    file.changeNow();
    FileHashChecks checks(sha256(expected), {}, file.clock());
    EXPECT_EQ(checks.check(file.version(), file.source()), Verdict::matches);
    file.rewriteWithinTheTick(0, "x");
    EXPECT_EQ(checks.check(file.version(), file.source()), Verdict::differs);
}

// All of a file's bytes or no verdict: a file that ends early or fails to read is never judged on its start.
TEST(FileHashChecks, AReadThatEndsEarlyIsNeverJudgedOnItsStart) {
    const auto content = contentOf(8);
    PacedFile file(content.substr(0, 4 * chunk));
    auto claimed = file.version();
    claimed.size = off_t(content.size()); // the version says the file is longer than what can be read
    FileHashChecks checks(sha256(content.substr(0, 4 * chunk)), {}, file.clock());
    EXPECT_EQ(checks.check(claimed, file.source()), Verdict::unreadable);

    PacedFile failing(content, 2);
    auto source = failing.source();
    auto read = source.read;
    source.read = [read](unsigned char* into, std::size_t size, std::uint64_t offset) -> ssize_t {
        return offset >= 4 * chunk ? -1 : read(into, size, offset);
    };
    EXPECT_EQ(checks.check(failing.version(), source), Verdict::unreadable);
}

// At most `maxReads` files are read at once; a further file is refused at once, while a check of a file being
// read still waits for it.
TEST(FileHashChecks, ReadsUnderWayAreBounded) {
    const auto content = contentOf(4);
    std::vector<std::unique_ptr<PacedFile>> files;
    std::vector<std::future<Verdict>> checksUnderWay;
    FileHashChecks checks(sha256(content), {.stall = 1000, .longest = 1000}, [] { return 0.0; });
    for (ino_t inode = 1; inode <= FileHashChecks::maxReads; ++inode) {
        files.push_back(std::make_unique<PacedFile>(content, inode));
        files.back()->holdFrom(chunk);
        checksUnderWay.push_back(checkAside(checks, *files.back()));
        ASSERT_TRUE(files.back()->waitUntilHeld());
    }

    PacedFile another(content, 99);
    EXPECT_EQ(checks.check(another.version(), another.source()), Verdict::busy);
    EXPECT_TRUE(another.offsets().empty());
    checksUnderWay.push_back(checkAside(checks, *files.front())); // joins the read of its version

    for (auto& file : files)
        file->release();
    for (auto& check : checksUnderWay)
        EXPECT_EQ(finished(check), Verdict::matches);
    EXPECT_EQ(checks.check(another.version(), another.source()), Verdict::matches);
}

} // namespace
} // namespace aerlo
