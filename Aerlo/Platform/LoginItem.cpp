/*
 * Makes the program start at login by writing a desktop entry into the autostart folder, and stops
 * that by deleting it. The command to store is worked out separately, from the program's path and
 * the environment, and handed to the login item as a list of arguments. Registering quotes each
 * argument into one Exec line and replaces the file; the file's presence is the only record of the
 * state. Failures of quoting, writing and removing all reach the caller as one error type with a
 * kind.
 */
#include "Platform/LoginItem.h"

#include "Platform/AtomicFile.h"
#include "Platform/Paths.h"
#include "Platform/Utf8.h"

#include <optional>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace aerlo {
namespace {

// Desktop-entry quoting for an Exec argument: inside double quotes '"', '`', '$' and '\' take a backslash and
// '%' is doubled (a lone one starts a field code). The file's own string escaping applies first when it is
// read, so each backslash is written twice, and a newline, tab or carriage return as \n, \t or \r. None for
// text no entry can hold: another control character, or bytes that are not UTF-8.
std::optional<std::string> quotedArgument(const std::string& text) {
    // Text that validUtf8 would change is refused rather than stored altered, as the entry would
    // then name another path.
    if (validUtf8(text) != text) return std::nullopt;
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
        case '`':
        // A $ is written as two backslashes and $; reading the string leaves one backslash, and
        // the Exec quoting then leaves the plain $.
        case '$': quoted += std::string("\\\\") + c; break;
        // One backslash becomes four: the string escaping halves them to two, the quoting to one.
        case '\\': quoted += "\\\\\\\\"; break;
        case '%': quoted += "%%"; break;
        case '\n': quoted += "\\n"; break;
        case '\t': quoted += "\\t"; break;
        case '\r': quoted += "\\r"; break;
        default:
            // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
            // negative and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
            quoted += c;
        }
    }
    return quoted + "\"";
}

} // namespace

std::vector<std::string> autostartCommand(const std::filesystem::path& program,
                                          const std::function<const char*(const char*)>& environment) {
    const char* launcherText = environment("AERLO_LAUNCHER");
    const std::filesystem::path launcher = launcherText ? launcherText : "";
    std::error_code error;
    // An unset or empty variable gives an empty path, which is not absolute. The file check is
    // needed besides access, because directories usually carry the execute bit as well.
    if (!launcher.is_absolute() || !std::filesystem::is_regular_file(launcher, error) ||
        ::access(launcher.c_str(), X_OK) != 0)
        return {program.string()};
    // An Exec line is not run by a shell and cannot set variables itself, so env does it. env
    // takes the leading NAME=value words and runs what follows, hence the launcher comes last: env
    // AERLO_BIN_DIR=/opt/aerlo/bin AERLO_HOME=/data /opt/run.
    std::vector<std::string> command{"env", "AERLO_BIN_DIR=" + program.parent_path().string()};
    for (const char* name : {"AERLO_HOME", "AERLO_MACHINE"})
        if (const char* value = environment(name); value && *value)
            command.push_back(std::string(name) + "=" + value);
    command.push_back(launcher.string());
    return command;
}

XdgAutostartLoginItem::XdgAutostartLoginItem(std::vector<std::string> command)
    : XdgAutostartLoginItem(Paths::configHome() / "autostart" / (std::string(bundleIdentifier) + ".desktop"),
                            std::move(command)) {}

namespace {

std::string englishText(LoginItemError::Kind kind, const std::string& detail) {
    switch (kind) {
    case LoginItemError::Kind::commandNotStorable:
        return "The login item could not be written: its command holds a control character or text that is not "
               "UTF-8, which a desktop entry cannot hold.";
    case LoginItemError::Kind::notWritten: return "The login item could not be written: " + detail;
    case LoginItemError::Kind::notRemoved: return "The login item could not be removed: " + detail;
    }
    // Reached only by a value outside the enum.
    return detail;
}

} // namespace

// The base class is initialised first, so the message is built from detail before it is moved into
// the member.
LoginItemError::LoginItemError(Kind kind, std::string detail)
    : std::runtime_error(englishText(kind, detail)), kind_(kind), detail_(std::move(detail)) {}

XdgAutostartLoginItem::XdgAutostartLoginItem(std::filesystem::path entry, std::vector<std::string> command)
    : entry_(std::move(entry)), command_(std::move(command)) {}

bool XdgAutostartLoginItem::isEnabled() const {
    std::error_code error;
    // The entry's content is not read, and a lookup that fails counts as not enabled.
    return std::filesystem::is_regular_file(entry_, error);
}

void XdgAutostartLoginItem::registerItem() {
    std::string exec;
    for (const std::string& argument : command_) {
        const auto quoted = quotedArgument(argument);
        // All arguments are quoted before the file is touched, so a refused one leaves an existing
        // entry as it was.
        if (!quoted)
            throw LoginItemError(LoginItemError::Kind::commandNotStorable, {});
        exec += (exec.empty() ? "" : " ") + *quoted;
    }
    const std::string text = "[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Aerlo\n"
                             "Exec=" + exec + "\n"
                             "X-GNOME-Autostart-enabled=true\n";
    try {
        writeFileAtomically(entry_, text);
    } catch (const std::exception& error) {
        throw LoginItemError(LoginItemError::Kind::notWritten, error.what());
    }
}

void XdgAutostartLoginItem::unregisterItem() {
    std::error_code error;
    // A file that is already gone is no error for remove, so unregistering twice succeeds.
    std::filesystem::remove(entry_, error);
    if (error) throw LoginItemError(LoginItemError::Kind::notRemoved, error.message());
}

} // namespace aerlo
