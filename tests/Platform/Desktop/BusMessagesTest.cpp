/*
 * Checks that warnings from Qt's D-Bus module are written to a log file while other messages reach
 * the handler that was installed before. The first test sends real messages through Qt's global
 * handler and compares the file with what was passed on; the second asks the classifying function
 * directly.
 */
#include "Platform/Desktop/BusMessages.h"
#include "Support/TemporaryDirectory.h"

#include <QDBusObjectPath>
#include <QLoggingCategory>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace aerlo {
namespace {

// Lets the test send a message that only its category marks as one about the bus, as its text does
// not mention QDBus.
Q_LOGGING_CATEGORY(busIntegration, "qt.dbus.integration")

QStringList passedOn;
// A Qt message handler is a plain function that cannot capture, so the messages are gathered in a
// global list.
void collect(QtMsgType, const QMessageLogContext&, const QString& message) { passedOn.append(message); }

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BusMessages, QtsBusMessagesGoToTheLogAndTheRestAsBefore) {
    const testing::TemporaryDirectory folder;
    // No runtime folder yet, as for a process started before anything made it: the first message makes it.
    const auto log = folder / "run" / "runtime.log";
    // Must come before routeToLog, which hands on to the handler it finds in place. Installed
    // afterwards, collect would replace the routing and the log would stay empty.
    qInstallMessageHandler(collect);
    busMessages::routeToLog(log, "Aerlo");

    qWarning("QDBusConnection: name '%s' had owner '%s' but we thought it was '%s'", "com.mellorin.aerlo", "", ":1.6");
    QDBusObjectPath("no path"); // the module's own warning: an invalid path
    qCWarning(busIntegration, "a dropped connection");
    qWarning("The simulated Mac does not answer.");

    const std::string prefix = "Aerlo[" + std::to_string(::getpid()) + "]: ";
    EXPECT_EQ(contents(log),
              prefix + "QDBusConnection: name 'com.mellorin.aerlo' had owner '' but we thought it was ':1.6'\n" +
                  prefix + "QDBusObjectPath: invalid path \"no path\"\n" + prefix + "a dropped connection\n");
    EXPECT_EQ(passedOn, QStringList{"The simulated Mac does not answer."});
    // The folder made on demand is open to its owner alone (mode 0700).
    EXPECT_EQ(std::filesystem::status(folder / "run").permissions(), std::filesystem::perms::owner_all);

    // A log that is not a regular file (here a link to one) takes nothing: the message goes on as before.
    std::filesystem::rename(log, folder / "elsewhere.log");
    // The link leads to a writable regular file, so a logger that followed it would succeed and
    // the new line would turn up there.
    std::filesystem::create_symlink(folder / "elsewhere.log", log);
    qWarning("QDBusConnection: name 'com.mellorin.aerlo' had owner '' but we thought it was ':1.7'");
    EXPECT_EQ(passedOn.size(), 2);
    EXPECT_EQ(contents(folder / "elsewhere.log").find(":1.7"), std::string::npos);
}

TEST(BusMessages, OnlyTheDBusModuleSpeaksOfTheBus) {
    // In the default category the text has to begin with QDBus; in qt.dbus.integration any text
    // counts. A null category is accepted as input and is not the bus.
    const struct {
        const char* category;
        const char* message;
        bool bus;
    } cases[] = {
        {"default", "QDBusArgument: read from a write-only object", true},
        {"qt.dbus.integration", "anything", true},
        {"default", "The widget says QDBus in passing", false},
        {"qt.qpa.xcb", "QDBus-looking text in another category", false},
        {nullptr, "QDBusConnection: with no category", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(busMessages::isBusMessage(c.category, QString::fromUtf8(c.message)), c.bus) << c.message;
}

} // namespace
} // namespace aerlo
