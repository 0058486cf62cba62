#include "Platform/AtomicFile.h"
#include "Platform/Notifications.h"
#include "Platform/StoredFile.h"
#include "Support/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::TemporaryDirectory;

struct RecordingPresenter : NotificationPresenter {
    std::vector<std::string> shown;
    void show(const NotificationRequest& request) override { shown.push_back(request.identifier); }
};

NotificationRequest request(std::string identifier, std::optional<Date> due) {
    return NotificationRequest{std::move(identifier), "AERLO_FAN_CHECK", "Title", "Body", true, due};
}

class Notifications : public ::testing::Test {
protected:
    TemporaryDirectory folder;
    std::filesystem::path file = folder / "pending.json";
    RecordingPresenter presenter;
};

TEST_F(Notifications, RequestsWithoutADueDateShowAtOnce) {
    NotificationCenter center(file, presenter);
    center.add(request("now", std::nullopt));
    EXPECT_EQ(presenter.shown, std::vector<std::string>{"now"});
    EXPECT_TRUE(center.pending().empty());
}

TEST_F(Notifications, PendingRequestsSurviveARestartAndShowOnceWhenDue) {
    {
        NotificationCenter center(file, presenter);
        center.add(request("later", Date{200}));
        center.add(request("sooner", Date{100}));
        center.add(request("later", Date{300})); // replaces the earlier request of that identifier
        EXPECT_EQ(center.pending().size(), 2u);
        EXPECT_EQ(center.nextDue(), Date{100});
    }
    NotificationCenter restarted(file, presenter); // the app was not running when they fell due
    ASSERT_EQ(restarted.pending().size(), 2u);
    restarted.deliverDue(Date{99});
    EXPECT_TRUE(presenter.shown.empty());
    restarted.deliverDue(Date{250});
    EXPECT_EQ(presenter.shown, std::vector<std::string>{"sooner"});
    EXPECT_EQ(restarted.nextDue(), Date{300});

    NotificationCenter again(file, presenter);
    again.deliverDue(Date{1000});
    EXPECT_EQ(presenter.shown, (std::vector<std::string>{"sooner", "later"}));
    EXPECT_FALSE(again.nextDue());
    EXPECT_TRUE(NotificationCenter(file, presenter).pending().empty());
}

TEST_F(Notifications, RemovedRequestsStayRemoved) {
    {
        NotificationCenter center(file, presenter);
        center.add(request("a", Date{100}));
        center.add(request("b", Date{100}));
        center.removePending("a");
    }
    NotificationCenter restarted(file, presenter);
    ASSERT_EQ(restarted.pending().size(), 1u);
    EXPECT_EQ(restarted.pending()[0].identifier, "b");
    restarted.removeAllPending();
    EXPECT_TRUE(NotificationCenter(file, presenter).pending().empty());
}

// A request kept while its file cannot be written is written once it can be, and the failure is no longer told.
TEST_F(Notifications, AFailedSaveIsWrittenOnceItCanBe) {
    const auto blocker = folder / "support";
    std::ofstream(blocker) << "a file where the folder should be";
    const auto blocked = blocker / "pending.json";
    NotificationCenter center(blocked, presenter);
    center.add(request("later", Date{200}));
    EXPECT_TRUE(storedFileSaveProblem(folder.path()));
    center.saveAgainIfFailed();
    EXPECT_TRUE(storedFileSaveProblem(folder.path()));

    std::filesystem::remove(blocker);
    std::filesystem::create_directory(blocker);
    center.saveAgainIfFailed();
    EXPECT_EQ(storedFileSaveProblem(folder.path()), std::nullopt);
    ASSERT_EQ(NotificationCenter(blocked, presenter).pending().size(), 1u);
}

// A file of many past-due requests (one the app did not write, or a very long absence) shows a few of the latest
// at once and keeps the file bounded; a request without a date is dropped. A few due together all show.
TEST_F(Notifications, ManyDueRequestsShowAFewAndTheFileStaysBounded) {
    struct Case {
        int stored;
        std::size_t pendingAfterLoad;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {2, 2, {"r0", "r1"}},
        {3, 3, {"r0", "r1", "r2"}},
        {4, 4, {"r1", "r2", "r3"}},
        {10000, 32, {"r9997", "r9998", "r9999"}},
    };
    for (const auto& c : cases) {
        std::vector<NotificationRequest> stored;
        // Lean requests, so 10,000 stay under the file's size limit (about 950 KB).
        for (int i = 0; i < c.stored; ++i)
            stored.push_back(NotificationRequest{"r" + std::to_string(i), "", "", "", true, Date{100.0 + i}});
        auto undated = json::toJson(stored);
        undated.push_back(json::toJson(request("undated", std::nullopt)));
        writeFileAtomically(file, undated.dump());
        presenter.shown.clear();

        NotificationCenter center(file, presenter);
        EXPECT_EQ(center.pending().size(), c.pendingAfterLoad) << c.stored;
        EXPECT_EQ(NotificationCenter(file, presenter).pending().size(), c.pendingAfterLoad) << c.stored;
        center.deliverDue(Date{1e9});
        EXPECT_EQ(presenter.shown, c.shown) << c.stored;
        EXPECT_TRUE(NotificationCenter(file, presenter).pending().empty());
    }

    // Adding past the bound keeps the latest-due requests.
    NotificationCenter center(file, presenter);
    for (int i = 0; i < 40; ++i) center.add(request("a" + std::to_string(i), Date{1000.0 - i}));
    ASSERT_EQ(center.pending().size(), 32u);
    EXPECT_EQ(center.nextDue(), Date{969});
}

TEST_F(Notifications, CorruptPendingFileIsSetAsideAndTheCentreStartsEmpty) {
    std::ofstream(file) << "[{\"identifier\": ";
    NotificationCenter center(file, presenter);
    EXPECT_TRUE(center.pending().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    center.add(request("fresh", Date{5}));
    EXPECT_EQ(NotificationCenter(file, presenter).pending().size(), 1u);
}

} // namespace
} // namespace aerlo
