// The desktop's opener as the app hands it web addresses: whether a program took the address is heard from
// xdg-open's ending, or from Qt's own way where there is no xdg-open.

#include "Platform/Desktop/WebBrowser.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"

#include <QFile>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace aerlo;
using namespace aerlo::testing;

namespace {

const QString address = QStringLiteral("https://www.mellorin.com/aerlo/legal/privacy-policy.html");

std::optional<bool> answerFor(const QString& handed) {
    QObject owner;
    std::optional<bool> answer;
    webBrowser::open(handed, &owner, [&answer](bool opened) { answer = opened; });
    if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000)) return std::nullopt;
    return answer;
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
        const auto opener = bin / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (bin / "asked").string()
                              << "'\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit " << status << "\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        ScopedEnvironment path("PATH", bin.path().string());
        QCOMPARE(answerFor(address), std::optional(taken));
        QFile asked(QString::fromStdString((bin / "asked").string()));
        QVERIFY(asked.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(asked.readAll()), address);
    }

    void withNoOpenerAndNoBrowserNothingTakesIt() {
        TemporaryDirectory empty;
        ScopedEnvironment path("PATH", empty.path().string());
        const auto browser = ScopedEnvironment::unset("BROWSER");
        const auto named = ScopedEnvironment::unset("DEFAULT_BROWSER");
        QCOMPARE(answerFor(address), std::optional(false));
    }
};

QTEST_MAIN(WebBrowserTest)
#include "WebBrowserTest.moc"
