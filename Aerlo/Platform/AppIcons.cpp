/*
 * Finds an app's icon in two steps: `entryFor` picks the desktop entry that matches the name, then
 * `iconFile` turns the entry's icon value into a file. Both read through caches keyed by folder,
 * and a cached listing or theme index is used only while its modification time equals the stored
 * stamp. `lookUp` joins the steps and keeps the files it finds by name, without checking later
 * that they still exist.
 */
#include "Platform/AppIcons.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace aerlo {

namespace fs = std::filesystem;

namespace {

// In order of preference: within one directory the first extension that has a file wins.
constexpr std::array iconExtensions{".svg", ".png", ".xpm"};
// Entries and theme indexes are a few KiB; anything far larger is not one.
constexpr std::uintmax_t largestFile = 1 << 20;

// None when the time cannot be read; the callers then drop what they had cached for that path.
std::optional<fs::file_time_type> stampOf(const fs::path& path) {
    std::error_code error;
    const auto stamp = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    return stamp;
}

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The keys of one group of a desktop-style file ("[Desktop Entry]", "[Icon Theme]", "[48x48/apps]").
using Groups = std::map<std::string, std::map<std::string, std::string>>;

// Lines before the first header go to the group with the empty name. A file that is too large or
// cannot be read gives no groups, which the callers see as empty values.
Groups readGroups(const fs::path& path) {
    Groups groups;
    std::error_code error;
    if (fs::file_size(path, error) > largestFile || error) return groups;
    std::ifstream file(path);
    std::string line, group;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            group = line.substr(1, line.size() - 2);
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        auto key = line.substr(0, equals);
        auto value = line.substr(equals + 1);
        while (!key.empty() && key.back() == ' ') key.pop_back();
        // For a value of blanks only the search gives npos, which erases all of it.
        value.erase(0, value.find_first_not_of(' '));
        groups[group].emplace(std::move(key), std::move(value)); // the first of a repeated key counts
    }
    return groups;
}

// Empty items are dropped: "a,,b," gives "a" and "b".
std::vector<std::string> listOf(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');)
        if (!item.empty()) items.push_back(item);
    return items;
}

// The file name of the program an Exec line runs, past a leading "env" and its assignments.
std::string programOf(const std::string& exec) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    // Quotes keep spaces inside a word and are dropped themselves: `env LANG=C "/opt/My App/run"
    // %U` splits into four words, the first two are passed over, and the result is "run".
    for (const char c : exec) {
        if (c == '"') quoted = !quoted;
        else if (c == ' ' && !quoted) {
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // starts.
            if (!word.empty()) words.push_back(std::move(word)), word.clear();
        } else word += c;
    }
    if (!word.empty()) words.push_back(std::move(word));
    std::size_t first = 0;
    if (!words.empty() && fs::path(words[0]).filename() == "env") {
        first = 1;
        while (first < words.size() && words[first].find('=') != std::string::npos) ++first;
    }
    // A line such as "env A=1" has no program left; the empty result matches no lookup, as empty
    // names are refused.
    return first < words.size() ? fs::path(words[first]).filename().string() : std::string();
}

} // namespace

AppIcons::Folders AppIcons::Folders::desktop(std::string theme) {
    Folders folders{{}, std::move(theme)};
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset, so the defaults apply.
        return value && *value ? std::optional<std::string>(value) : std::nullopt;
    };
    if (auto home = variable("XDG_DATA_HOME")) folders.data.emplace_back(*home);
    else if (auto user = variable("HOME")) folders.data.push_back(fs::path(*user) / ".local/share");
    std::stringstream dirs(variable("XDG_DATA_DIRS").value_or("/usr/local/share:/usr/share"));
    for (std::string folder; std::getline(dirs, folder, ':');)
        if (!folder.empty() && fs::path(folder).is_absolute()) folders.data.emplace_back(folder);
    return folders;
}

AppIcons::AppIcons(Folders folders) : folders_(std::move(folders)) {}

bool AppIcons::isLookupName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::optional<fs::path> AppIcons::lookUp(const std::string& name) {
    if (!isLookupName(name)) return std::nullopt;
    if (const auto kept = found_.find(name); kept != found_.end()) return kept->second;
    const auto entry = entryFor(name);
    if (!entry) return std::nullopt;
    auto file = iconFile(entry->icon);
    if (file) found_.emplace(name, *file);
    return file;
}

// The reference points into `listings_` and holds until this folder is listed again or its listing
// is dropped. Reading other folders does not disturb it, because map elements stay in place.
const std::vector<AppIcons::Entry>& AppIcons::entries(const fs::path& folder) {
    static const std::vector<Entry> none;
    // Taken before the files are read, so a change during the reading shows up as a different
    // stamp on the next call.
    const auto stamp = stampOf(folder);
    if (!stamp) {
        listings_.erase(folder);
        return none;
    }
    if (const auto listed = listings_.find(folder); listed != listings_.end() && listed->second.stamp == *stamp)
        return listed->second.entries;
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(folder, error))
        if (item.path().extension() == ".desktop" && isFile(item.path())) files.push_back(item.path());
    // Directory iteration has no fixed order; sorting makes the choice between several matching
    // entries repeatable.
    std::sort(files.begin(), files.end());
    Listing listing{*stamp, {}};
    for (const auto& file : files) {
        auto groups = readGroups(file);
        // Indexing creates missing keys as empty strings, so a file without this group has no type
        // and is skipped below.
        auto& keys = groups["Desktop Entry"];
        if (keys["Type"] != "Application" || keys["Hidden"] == "true") continue;
        listing.entries.push_back({file.stem().string(), keys["StartupWMClass"], programOf(keys["Exec"]), keys["Icon"]});
    }
    auto& kept = listings_[folder];
    kept = std::move(listing);
    return kept.entries;
}

// Makes one pass over all folders for each kind of match, so a file name match in the last folder
// still beats a window class match in the first. Within a pass the earlier folder wins. The entry
// is returned as a copy and so survives a new listing.
std::optional<AppIcons::Entry> AppIcons::entryFor(const std::string& name) {
    // An entry named after the app wins over one that only runs it or names its windows so.
    for (const bool byFileName : {true, false})
        for (const auto& folder : folders_.data)
            for (const auto& entry : entries(folder / "applications"))
                if (byFileName ? entry.id == name : (entry.windowClass == name || entry.program == name)) return entry;
    return std::nullopt;
}

// The pointer leads into `themes_` and holds until the same folder's index is read again or
// dropped.
const AppIcons::Theme* AppIcons::theme(const fs::path& folder) {
    const fs::path index = folder / "index.theme";
    const auto stamp = stampOf(index);
    if (!stamp) {
        themes_.erase(folder);
        return nullptr;
    }
    if (const auto read = themes_.find(folder); read != themes_.end() && read->second.stamp == *stamp)
        return &read->second;
    auto groups = readGroups(index);
    Theme theme{*stamp, {}, listOf(groups["Icon Theme"]["Inherits"])};
    for (const auto& directory : listOf(groups["Icon Theme"]["Directories"])) {
        auto& keys = groups[directory];
        // A missing or non-numeric size becomes 0 and sorts behind the positive ones.
        int size = std::atoi(keys["Size"].c_str());
        // At least 65536, so that scalable directories sort before ordinary fixed sizes.
        if (keys["Type"] == "Scalable") size = std::max(size, 1 << 16);
        theme.directories.push_back({directory, size});
    }
    // `iconFile` relies on this descending order to stop early. The stable sort keeps directories
    // of equal size in the order of the index.
    std::stable_sort(theme.directories.begin(), theme.directories.end(),
                     [](const auto& a, const auto& b) { return a.size > b.size; });
    auto& kept = themes_[folder];
    kept = std::move(theme);
    return &kept;
}

std::optional<fs::path> AppIcons::iconFile(const std::string& icon) {
    // An absolute path is taken as it is or not at all; the themes are not searched for it.
    if (fs::path(icon).is_absolute()) return isFile(icon) ? std::optional<fs::path>(icon) : std::nullopt;
    if (!isLookupName(icon)) return std::nullopt;

    // The desktop's theme, the themes it inherits (breadth first), then "hicolor", where every app installs.
    std::vector<std::string> chain;
    if (!folders_.theme.empty()) chain.push_back(folders_.theme);
    // The chain grows while it is walked, which gives the breadth-first order. A theme already in
    // it is not added again, so themes that inherit each other do not loop. The 16 only stops
    // further themes from being expanded.
    for (std::size_t i = 0; i < chain.size() && chain.size() < 16; ++i)
        for (const auto& folder : folders_.data)
            if (const auto* read = theme(folder / "icons" / chain[i]))
                for (const auto& parent : read->inherits)
                    if (isLookupName(parent) && std::find(chain.begin(), chain.end(), parent) == chain.end())
                        chain.push_back(parent);
    if (std::find(chain.begin(), chain.end(), "hicolor") == chain.end()) chain.push_back("hicolor");

    // The first theme with any match decides, whatever the size: a 48-pixel icon in the desktop's
    // theme beats a scalable one in "hicolor".
    for (const auto& name : chain) {
        std::optional<std::pair<int, fs::path>> best;
        for (const auto& folder : folders_.data) {
            const fs::path root = folder / "icons" / name;
            const auto* read = theme(root);
            if (!read) continue;
            for (const auto& directory : read->directories) {
                // The sizes descend, so nothing further in this folder can be larger. After a 256
                // from the first data folder, a 512 directory in the second is still tried but a
                // 256 one is not; ties go to the earlier folder.
                if (best && best->first >= directory.size) break;
                for (const char* extension : iconExtensions)
                    if (const fs::path file = root / directory.path / (icon + extension); isFile(file)) {
                        best = {directory.size, file};
                        break;
                    }
                // Equal only when this directory has just supplied the icon, as an equal size
                // found earlier ends the loop above.
                if (best && best->first == directory.size) break;
            }
        }
        if (best) return best->second;
    }
    // Last resort: files lying directly in the folders, outside any theme.
    for (const auto& folder : folders_.data)
        for (const char* place : {"icons", "pixmaps"})
            for (const char* extension : iconExtensions)
                if (const fs::path file = folder / place / (icon + extension); isFile(file)) return file;
    return std::nullopt;
}

} // namespace aerlo
