// The desktop's opener as the app hands it web addresses: whether a program took the address is heard from
// xdg-open's ending, or from Qt's own way where there is no xdg-open. An opener that stays (a browser it runs in
// the foreground) is waited for a bounded time, then let go of: never ended, no child of the app's, nothing said
// about it when the app quits.

#include "Platform/Desktop/WebBrowser.h"

#include "Platform/Subprocess.h"
#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"

#include <QFile>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace aerlo;
using namespace aerlo::testing;
using namespace std::chrono_literals;

namespace {

const QString address = QStringLiteral("https://www.mellorin.com/aerlo/legal/privacy-policy.html");

// Long enough that only an opener that stays meets it.
constexpr auto unmet = 10min;

std::optional<bool> answerFor(const QString& handed) {
    QObject owner;
    std::optional<bool> answer;
    webBrowser::open(handed, &owner, [&answer](bool opened) { answer = opened; }, unmet);
    if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, aerlo::testing::eventWaitMs))
        return std::nullopt;
    return answer;
}

// An executable xdg-open in `bin` with `text` as its contents.
void writeOpener(const TemporaryDirectory& bin, const std::string& text) {
    const auto opener = bin / "xdg-open";
    std::ofstream(opener) << text;
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
}

QList<int> processIds(const std::filesystem::path& file) {
    QFile list(QString::fromStdString(file.string()));
    QList<int> ids;
    if (!list.open(QIODevice::ReadOnly)) return ids;
    for (const auto& line : list.readAll().split('\n'))
        if (!line.isEmpty()) ids << line.toInt();
    return ids;
}

int parentOf(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // "pid (command) state ppid …": the command may hold anything, so the fields follow the last parenthesis.
    const auto close = line.rfind(')');
    return close == std::string::npos ? -1 : std::atoi(line.c_str() + close + 4);
}

// Ends the openers listed in `file` when the test ends, passed or failed: the app never does.
struct OpenersEnded {
    std::filesystem::path file;
    ~OpenersEnded() {
        for (const int pid : processIds(file)) ::kill(pid, SIGKILL);
    }
};

// This process has no child, running or ended and unreaped.
bool hasNoChild() {
    siginfo_t info{};
    return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
}

} // namespace

class WebBrowserTest : public QObject {
    Q_OBJECT

private slots:
    void theOpenersEndingSaysWhetherTheAddressWasTaken_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a browser took it") << 0 << true;
        QTest::newRow("no browser or handler") << 3 << false;
        QTest::newRow("the handler failed") << 4 << false;
    }
    void theOpenersEndingSaysWhetherTheAddressWasTaken() {
        QFETCH(int, status);
        QFETCH(bool, taken);
        TemporaryDirectory bin;
        writeOpener(bin, "#!/bin/sh\nprintf '%s' \"$1\" > '" + (bin / "asked").string() +
                             "'\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit " +
                             std::to_string(status) + "\n");
        ScopedEnvironment path("PATH", bin.path().string());
        QCOMPARE(answerFor(address), std::optional(taken));
        QFile asked(QString::fromStdString((bin / "asked").string()));
        QVERIFY(asked.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(asked.readAll()), address);
    }

    // Found on PATH and executable, but nothing runs: no browser took the address.
    void anOpenerThatCannotRunTakesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a broken interpreter line") << "#!/no/such/interpreter\nexit 0\n";
        QTest::newRow("no program at all") << "exit 0\n";
    }
    void anOpenerThatCannotRunTakesNothing() {
        QFETCH(QString, text);
        TemporaryDirectory bin;
        writeOpener(bin, text.toStdString());
        ScopedEnvironment path("PATH", bin.path().string());
        QCOMPARE(answerFor(address), std::optional(false));
    }

    void withNoOpenerAndNoBrowserNothingTakesIt() {
        TemporaryDirectory empty;
        ScopedEnvironment path("PATH", empty.path().string());
        const auto browser = ScopedEnvironment::unset("BROWSER");
        const auto named = ScopedEnvironment::unset("DEFAULT_BROWSER");
        QCOMPARE(answerFor(address), std::optional(false));
    }

    // Pressed three times, an opener that stays has taken the address once the wait is over; or its owner goes
    // first (the app quits) and no answer comes. Either way the openers run on, adopted by the system, and
    // nothing is printed.
    void anOpenerThatStaysRunsOnAsNoChildOfTheApp_data() {
        QTest::addColumn<bool>("ownerGoesFirst");
        QTest::newRow("taken after the wait") << false;
        QTest::newRow("the owner goes first") << true;
    }
    void anOpenerThatStaysRunsOnAsNoChildOfTheApp() {
        QFETCH(bool, ownerGoesFirst);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        TemporaryDirectory bin;
        const auto started = bin / "started";
        const OpenersEnded ended{started};
        writeOpener(bin, "#!/bin/sh\necho $$ >> '" + started.string() + "'\nexec /bin/sleep 600\n");
        ScopedEnvironment path("PATH", bin.path().string());

        auto owner = std::make_unique<QObject>();
        int answers = 0;
        int taken = 0;
        for (int press = 0; press < 3; ++press)
            webBrowser::open(address, owner.get(), [&](bool opened) {
                ++answers;
                taken += opened;
            },
                             ownerGoesFirst ? std::chrono::milliseconds(unmet) : 50ms);
        AERLO_TRY_COMPARE(processIds(started).size(), 3);
        if (ownerGoesFirst) owner.reset();
        else
            AERLO_TRY_COMPARE(answers, 3);
        QCOMPARE(taken, answers);
        QCOMPARE(answers, ownerGoesFirst ? 0 : 3);

        const auto openers = processIds(started);
        for (const int pid : openers) {
            QVERIFY2(Subprocess::isRunning(pid) && parentOf(pid) != ::getpid(),
                     qPrintable(QStringLiteral("opener %1, parent %2").arg(pid).arg(parentOf(pid))));
        }
        QVERIFY(hasNoChild());
    }
};

QTEST_MAIN(WebBrowserTest)
#include "WebBrowserTest.moc"
