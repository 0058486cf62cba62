#pragma once

#include "Platform/Clock.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace aerlo {

// The release notes the maker publishes as one JSON document: every version with its changes, grouped. Read
// only; the decoder is tolerant of what later documents may add (unknown keys, unknown kinds, missing
// optional parts) and strict about what it needs (a version text and an integer build per release).
struct ReleaseNotes {
    enum class Kind { added, improved, fixed, other };

    struct Item {
        std::string title;
        std::optional<std::string> detail;
        std::optional<std::string> symbol;
    };

    struct Section {
        Kind kind = Kind::other;
        std::optional<std::string> title;
        std::vector<Item> items;

        // The kind's raw value, a hyphen and the title (nothing after the hyphen without one).
        std::string identifier() const;
    };

    struct Release {
        std::string version;
        std::int64_t build = 0;
        std::optional<std::string> date; // "yyyy-MM-dd"
        std::optional<std::string> title;
        std::optional<std::string> summary;
        std::optional<std::string> symbol;
        std::vector<Section> sections;

        // Midnight UTC of `date`, or none when it is absent or not a real day written as yyyy-MM-dd.
        std::optional<Date> parsedDate() const;
    };

    std::vector<Release> releases;

    // The four kinds in their order.
    static constexpr Kind allKinds[] = {Kind::added, Kind::improved, Kind::fixed, Kind::other};
    // "new", "improved", "fixed", "other".
    static std::string_view rawValue(Kind kind);
    // The English display title: "New", "Improved", "Fixed", "Changes"; the views translate it.
    static std::string_view title(Kind kind);

    // A build number written as a whole decimal (an optional sign, then digits, within 64 bits); 0 otherwise.
    static std::int64_t buildNumber(std::optional<std::string_view> text);
};

// Bounds far beyond any real release, applied as a document is read: a longer text is cut with an ellipsis
// ("…"), further releases, sections and items are dropped, and a symbol name too long to be one is left out.
// So whoever serves the notes cannot make the views lay out more than this.
struct ReleaseNotesLimits {
    // In characters (Unicode code points).
    static constexpr std::size_t version = 40;
    static constexpr std::size_t title = 160; // a release's, a section's or an item's
    static constexpr std::size_t summary = 600;
    static constexpr std::size_t detail = 600;
    static constexpr std::size_t symbol = 100;
    static constexpr std::size_t date = 32;
    static constexpr std::size_t releases = 500;
    static constexpr std::size_t sectionsPerRelease = 12;
    static constexpr std::size_t itemsPerSection = 60;
};

// `text` cut to at most `limit` characters, the last of them "…" when anything was cut; never splits a
// character.
std::string cutText(std::string text, std::size_t limit);

struct ReleaseNotesFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Decodes a document; throws ReleaseNotesFormatError when the body is not JSON or a record is not as the
// document requires. The releases come out sorted by build, highest first, keeping the document's order
// among equal builds.
ReleaseNotes decodeReleaseNotes(std::string_view body);

} // namespace aerlo
