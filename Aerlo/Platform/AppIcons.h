#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aerlo {

// The icons of desktop applications by the name a learned activity carries ("Code", "firefox"). The desktop
// lists its applications as entries in the "applications" folders of its data folders; an entry is the app's
// when its file is named after it, or its window class or its program is the name. The entry's icon comes from
// the icon theme (or is a file of its own). Main thread only.
class AppIcons {
public:
    struct Folders {
        // The data folders, the user's first; each may hold "applications", "icons" and "pixmaps".
        std::vector<std::filesystem::path> data;
        // The desktop's icon theme, searched before the themes it inherits and "hicolor"; may be empty.
        std::string theme;

        // $XDG_DATA_HOME (else ~/.local/share), then $XDG_DATA_DIRS (else /usr/local/share and /usr/share).
        static Folders desktop(std::string theme);
    };

    explicit AppIcons(Folders folders);

    // Whether a name may be looked up: not empty, not "." or "..", without "/" or NUL. Any other name could lead
    // a lookup to a path outside the application and icon folders.
    static bool isLookupName(std::string_view name);

    // The icon file of the app named `name`: kept once found, also after the app is gone; none when the desktop
    // has no entry or no icon for it, and the next call searches again.
    std::optional<std::filesystem::path> lookUp(const std::string& name);

private:
    struct Entry {
        std::string id; // the file name without ".desktop"
        std::string windowClass;
        std::string program; // the file name of the command's program
        std::string icon;
    };
    struct Listing {
        std::filesystem::file_time_type stamp;
        std::vector<Entry> entries;
    };
    struct ThemeDirectory {
        std::string path;
        int size = 0; // scalable counts as the largest
    };
    struct Theme {
        std::filesystem::file_time_type stamp;
        std::vector<ThemeDirectory> directories;
        std::vector<std::string> inherits;
    };

    // The entries of one applications folder, read again only when the folder changed.
    const std::vector<Entry>& entries(const std::filesystem::path& folder);
    std::optional<Entry> entryFor(const std::string& name);
    // The theme's index in one data folder; none without one.
    const Theme* theme(const std::filesystem::path& folder);
    std::optional<std::filesystem::path> iconFile(const std::string& icon);

    Folders folders_;
    std::map<std::string, std::filesystem::path> found_;
    std::map<std::filesystem::path, Listing> listings_;
    std::map<std::filesystem::path, Theme> themes_;
};

} // namespace aerlo
