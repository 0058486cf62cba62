/*
 * Checks that the program in front is found from two window properties: the root names the active
 * window, and that window names its process. Each test gets its own Xvfb server, a bare window and
 * a sleeping child whose program name is the expected answer. The fixture writes the properties
 * over its own connection and the code under test reads them over another, so each write is
 * confirmed by the server before the name is asked for.
 */
#include "Platform/Desktop/X11FrontmostApplication.h"
#include "Support/StopChild.h"
#include "Support/TiedChild.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <xcb/xcb.h>

namespace aerlo {
namespace {

// A private X server (Xvfb on a display it picks itself) and a client that plays the window manager's part:
// it keeps the root window's _NET_ACTIVE_WINDOW and a window's _NET_WM_PID.
class X11FrontmostTest : public ::testing::Test {
protected:
    void SetUp() override {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        server = testing::forkTied();
        if (server == 0) {
            ::close(fds[0]);
            // Xvfb picks a free display and writes its number and a newline to this descriptor,
            // which stays open across the exec.
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "320x240x24", nullptr);
            ::_exit(127);
        }
        ::close(fds[1]);
        // The parent has closed its own write end, so if Xvfb cannot start the read ends at once
        // with an empty number instead of blocking.
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        display = ":" + number;
        connection = xcb_connect(display.c_str(), nullptr);
        // xcb_connect() does not return null on failure; the error has to be asked for.
        ASSERT_FALSE(xcb_connection_has_error(connection));
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        root = screen->root;
        window = xcb_generate_id(connection);
        // Never mapped: the window only has to exist to carry a property.
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        sleeper = testing::forkTied();
        if (sleeper == 0) {
            ::execlp("sleep", "sleep", "60", nullptr);
            ::_exit(127);
        }
        // Until it has exec'd, the child is still this test's program.
        const auto exe = std::filesystem::path("/proc") / std::to_string(sleeper) / "exe";
        // Up to 500 tries 10 ms apart, about 5 seconds.
        for (int i = 0; i < 500; ++i, ::usleep(10'000)) {
            std::error_code error;
            // The overload with an error code does not throw; a link that cannot be read gives an
            // empty path, and the loop tries again.
            if (std::filesystem::read_symlink(exe, error).filename() == "sleep") break;
        }
    }
    void TearDown() override {
        // TearDown runs even when SetUp stopped at a failed assertion, so the connection may still
        // be null. It is closed while its server is still running.
        if (connection) xcb_disconnect(connection);
        testing::stopChild(sleeper);
        testing::stopChild(server);
    }

    xcb_atom_t atom(const char* name) {
        // The 0 has the server create the atom if no client has used the name yet.
        auto* reply = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply->atom;
        // The caller owns xcb's replies and must free them.
        std::free(reply);
        return found;
    }
    void setCardinal(xcb_window_t on, const char* property, xcb_atom_t type, std::uint32_t value) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, on, atom(property), type, 32, 1, &value);
        // Requests are only queued. Waiting for a reply sends them and shows that the server has
        // handled the change, which the other connection could otherwise miss.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); // a round trip
    }

    // -1 stands for a child not started yet.
    pid_t server = -1, sleeper = -1;
    std::string display;
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0, window = 0;
};

TEST_F(X11FrontmostTest, NamesTheProgramOfTheActiveWindow) {
    X11FrontmostApplication front(display);
    EXPECT_EQ(front.name(), std::nullopt) << "no active window named yet";

    setCardinal(root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, window);
    EXPECT_EQ(front.name(), std::nullopt) << "a window that names no process";

    setCardinal(window, "_NET_WM_PID", XCB_ATOM_CARDINAL, std::uint32_t(sleeper));
    EXPECT_EQ(front.name(), "sleep");

    // The test's own process is a live one with a name, but the app itself must not be reported.
    setCardinal(window, "_NET_WM_PID", XCB_ATOM_CARDINAL, std::uint32_t(::getpid()));
    EXPECT_EQ(front.name(), std::nullopt) << "this app in front";

    // The sleeper is put back first, so that only the missing active window can explain the empty
    // result.
    setCardinal(window, "_NET_WM_PID", XCB_ATOM_CARDINAL, std::uint32_t(sleeper));
    setCardinal(root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, XCB_WINDOW_NONE);
    EXPECT_EQ(front.name(), std::nullopt) << "no window active";
}

TEST_F(X11FrontmostTest, NoServerNamesNothingAndALaterOneIsFound) {
    // A display from 900 to 989, unlikely to be in use: process 1234 gives 900 + 64 = 964.
    X11FrontmostApplication absent(":" + std::to_string(900 + ::getpid() % 90));
    EXPECT_EQ(absent.name(), std::nullopt);
    X11FrontmostApplication front(display);
    setCardinal(root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, window);
    setCardinal(window, "_NET_WM_PID", XCB_ATOM_CARDINAL, std::uint32_t(sleeper));
    EXPECT_EQ(front.name(), "sleep");
}

} // namespace
} // namespace aerlo
