/*
 * Tests how an application's name is turned into the path of its icon: a name is screened, matched
 * to a desktop entry in the data folders, and the entry's icon is then searched for in the theme,
 * hicolor and the pixmaps folder. The fixture writes a small desktop to a temporary directory, and
 * AppIcons objects made from it search those files. The entries are built so that a wrong match, a
 * wrong order or a step outside the folders changes the returned path.
 */
#include "Platform/AppIcons.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace aerlo {
namespace {

namespace fs = std::filesystem;

// A user's and a system's data folder with application entries, an icon theme and hicolor.
struct DesktopFixture {
    // Must stay the first member: user and system are initialised from it, in the order of
    // declaration.
    testing::TemporaryDirectory root;
    fs::path user = root / "user";
    fs::path system = root / "system";

    // The text is no real image, so these tests can only compare paths. The unnamed stream is
    // closed at the end of its statement, so the file is complete when this returns.
    static void write(const fs::path& file, const std::string& text = "icon") {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Wraps the keys between a comment line and a second group with an icon of its own. A parser
    // that trips over the comment or reads on past the main group would miss the icon or return
    // "wrong".
    void entry(const fs::path& folder, const std::string& file, const std::string& keys) {
        write(folder / "applications" / file, "# made by the test\n[Desktop Entry]\nType=Application\n" + keys +
                                                  "\n[Desktop Action new]\nIcon=wrong\n");
    }

    DesktopFixture() {
        write(system / "icons/hicolor/index.theme", "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps,256x256/apps,"
                                                    "scalable/apps\n\n[48x48/apps]\nSize=48\n\n[256x256/apps]\nSize=256"
                                                    "\n\n[scalable/apps]\nSize=128\nType=Scalable\n");
        // Fancy holds only player.png, so with this theme an icon such as editor has to be found
        // through the inherited hicolor.
        write(user / "icons/Fancy/index.theme",
              "[Icon Theme]\nInherits=hicolor\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\n");
        write(system / "icons/hicolor/48x48/apps/editor.png");
        write(system / "icons/hicolor/256x256/apps/editor.png");
        write(system / "icons/hicolor/scalable/apps/music.svg");
        write(system / "icons/hicolor/48x48/apps/player.png");
        write(user / "icons/Fancy/32x32/apps/player.png");
        write(system / "pixmaps/browser.xpm");
        write(root / "mail.png");
        // What an icon name with a path in it would reach from the theme's folder.
        write(system / "icons/hicolor/48x48/outside.png");

        // The file name gives "code" and the window class "Code", so both spellings lead to this
        // entry.
        entry(system, "code.desktop", "Name=Code\nExec=/usr/share/code/code --unity-launch %F\nStartupWMClass=Code\nIcon=editor");
        entry(system, "org.example.Mail.desktop", "Exec=env GDK_BACKEND=x11 \"/opt/mail app/Mail\" %U\nIcon=" + (root / "mail.png").string());
        entry(system, "Music.desktop", "Exec=music\nIcon=music");
        entry(system, "Player.desktop", "Exec=player\nIcon=player");
        entry(system, "Browser.desktop", "Exec=browser\nIcon=browser");
        entry(system, "Sneaky.desktop", "Exec=sneaky\nIcon=../outside");
        // Its icon exists, so only the Hidden key can be the reason that nothing is found.
        entry(system, "Gone.desktop", "Exec=gone\nIcon=editor\nHidden=true");
        // Written without entry(), which would put Type=Application in front.
        write(system / "applications/Site.desktop", "[Desktop Entry]\nType=Link\nURL=http://example.com\nIcon=editor\n");
        entry(system, "NoIcon.desktop", "Exec=quiet");
        // The user's own entry for Music comes first.
        entry(user, "Music.desktop", "Exec=music\nIcon=player");
        // Entries outside the application folder, reachable only by a name with a path in it.
        entry(root.path(), "../Evil.desktop", "Icon=editor");
        entry(system, "sub/Nested.desktop", "Icon=editor");
    }

    // The user's folder comes first, and that order decides which of two entries with the same
    // file name wins.
    AppIcons icons(std::string theme = "") { return AppIcons({{user, system}, std::move(theme)}); }
};

TEST(AppIcons, RefusesNamesThatCouldLeadOutOfTheirFolders) {
    using namespace std::string_literals;
    // A dot within a name is harmless, but a name that is empty, only "." or "..", or holds a
    // slash or a null character is refused. The s suffix keeps what follows the \0; without it the
    // last name would end there and be the accepted "Code".
    const std::pair<std::string, bool> names[] = {
        {"Code", true},  {"firefox-esr", true}, {"org.gnome.Nautilus", true}, {"a..b", true},
        {"", false},     {".", false},          {"..", false},                {"../Evil", false},
        {"sub/Nested", false}, {"/usr/bin/Code", false}, {"Code\0.desktop"s, false},
    };
    for (const auto& [name, accepted] : names) EXPECT_EQ(AppIcons::isLookupName(name), accepted) << name;

    DesktopFixture desktop;
    auto icons = desktop.icons();
    for (const char* name : {"../Evil", "sub/Nested", ".", ".."}) EXPECT_EQ(icons.lookUp(name), std::nullopt) << name;
    // An entry's icon name with a path in it is refused as well.
    EXPECT_EQ(icons.lookUp("Sneaky"), std::nullopt);
}

TEST(AppIcons, FindsTheEntryAndItsIconInTheirOrder) {
    DesktopFixture desktop;
    auto plain = desktop.icons();
    auto themed = desktop.icons("Fancy");
    const fs::path none;
    // An empty themed path means the theme changes nothing and the plain result is expected again.
    // An empty plain path means no icon at all, as for "CODE", since matching heeds case.
    const struct {
        const char* name;
        fs::path plain, themed;
    } cases[] = {
        // By file name, window class or program; hicolor's largest size, scalable counting as the largest.
        {"code", desktop.system / "icons/hicolor/256x256/apps/editor.png", {}},
        {"Code", desktop.system / "icons/hicolor/256x256/apps/editor.png", {}},
        {"org.example.Mail", desktop.root / "mail.png", {}},
        {"Mail", desktop.root / "mail.png", {}}, // past "env" and its assignment, the quoted program
        {"Music", desktop.system / "icons/hicolor/48x48/apps/player.png", desktop.user / "icons/Fancy/32x32/apps/player.png"},
        {"music", desktop.system / "icons/hicolor/48x48/apps/player.png",  // the user's entry first
         desktop.user / "icons/Fancy/32x32/apps/player.png"},
        {"Player", desktop.system / "icons/hicolor/48x48/apps/player.png", desktop.user / "icons/Fancy/32x32/apps/player.png"},
        {"Browser", desktop.system / "pixmaps/browser.xpm", {}},
        {"Gone", none, {}},
        {"Site", none, {}},
        {"NoIcon", none, {}},
        {"Safari", none, {}},
        {"CODE", none, {}},
    };
    for (const auto& c : cases) {
        const auto expected = c.plain.empty() ? std::nullopt : std::optional(c.plain);
        EXPECT_EQ(plain.lookUp(c.name), expected) << c.name;
        EXPECT_EQ(themed.lookUp(c.name), c.themed.empty() ? expected : std::optional(c.themed)) << c.name;
    }
}

TEST(AppIcons, KeepsWhatItFoundAndSearchesAgainWhatItDidNot) {
    DesktopFixture desktop;
    auto icons = desktop.icons();
    const auto editor = icons.lookUp("Code");
    ASSERT_TRUE(editor);
    // With its entry deleted, a fresh search for this name would fail, so an equal answer must
    // come from memory.
    fs::remove(desktop.system / "applications/code.desktop");
    EXPECT_EQ(icons.lookUp("Code"), editor); // kept after the app is gone

    // A miss must not be remembered, or an application installed while the program runs would stay
    // without an icon.
    EXPECT_EQ(icons.lookUp("Notes"), std::nullopt);
    desktop.entry(desktop.user, "Notes.desktop", "Exec=notes\nIcon=editor");
    EXPECT_EQ(icons.lookUp("Notes"), desktop.system / "icons/hicolor/256x256/apps/editor.png");
}

TEST(AppIcons, TheDesktopsFoldersComeFromTheEnvironment) {
    testing::ScopedEnvironment home("XDG_DATA_HOME", "/home/someone/data");
    testing::ScopedEnvironment dirs("XDG_DATA_DIRS", "/opt/share::relative:/usr/share");
    // The empty and the relative item of XDG_DATA_DIRS are dropped, and the home folder goes in
    // front of the rest.
    EXPECT_EQ(AppIcons::Folders::desktop("Adwaita").data,
              (std::vector<fs::path>{"/home/someone/data", "/opt/share", "/usr/share"}));
    testing::ScopedEnvironment noHome("XDG_DATA_HOME", "");
    testing::ScopedEnvironment noDirs("XDG_DATA_DIRS", "");
    testing::ScopedEnvironment user("HOME", "/home/someone");
    // Variables that are set but empty count as unset, so the defaults apply: .local/share under
    // HOME, then the two system folders.
    EXPECT_EQ(AppIcons::Folders::desktop("").data,
              (std::vector<fs::path>{"/home/someone/.local/share", "/usr/local/share", "/usr/share"}));
}

} // namespace
} // namespace aerlo
