/*
 * Checks the rules that decide whether release notes appear after an update, which release opens,
 * how changes are counted, and which texts go to translation and how the answers are cleaned. Two
 * builders make releases and sections from a few numbers, and the tests hand these, or a table of
 * cases, to free functions and compare what comes back. Only the first test carries state: it
 * keeps defaults in a temporary folder, and a call there changes what the next call reads.
 */
#include "Platform/UserDefaults.h"
#include "Support/TemporaryDirectory.h"
#include "Updates/ReleaseNotesRules.h"

#include <gtest/gtest.h>

using namespace aerlo;
using namespace aerlo::releaseNotesRules;
using Kind = ReleaseNotes::Kind;

namespace {

// The version follows from the build, so release(42) is "2.42"; title and summary stay unset until
// a test fills them in.
ReleaseNotes::Release release(std::int64_t build, std::vector<ReleaseNotes::Section> sections = {}) {
    ReleaseNotes::Release r;
    r.version = "2." + std::to_string(build);
    r.build = build;
    r.sections = std::move(sections);
    return r;
}

// Item numbers restart at 0 in each section, so two sections built here share titles such as "item
// 0".
ReleaseNotes::Section section(Kind kind, int items, std::optional<std::string> title = std::nullopt) {
    ReleaseNotes::Section s;
    s.kind = kind;
    s.title = std::move(title);
    for (int i = 0; i < items; ++i) s.items.push_back({"item " + std::to_string(i), std::nullopt, std::nullopt});
    return s;
}

} // namespace

TEST(ReleaseNotesRulesTest, WhatsNewShowsOnceAfterAnUpgrade) {
    const struct {
        std::optional<long long> stored;
        std::int64_t running;
        bool shows;
    } cases[] = {
        {std::nullopt, 40, false}, // first launch ever: recorded, nothing shown
        {40, 42, true},            // after an update
        {42, 42, false},           // the same build again
        {42, 41, false},           // a downgrade
    };
    for (const auto& c : cases) {
        aerlo::testing::TemporaryDirectory folder;
        UserDefaults defaults(folder.path() / "d.json");
        // Left unset for the first launch, since an absent key must be told from a stored build.
        if (c.stored) defaults.set(lastSeenBuildKey, *c.stored);
        EXPECT_EQ(shouldShowAfterUpdate(defaults, c.running), c.shows) << c.running;
        // The running build is recorded even when nothing shows: after the downgrade the key holds
        // 41, no longer 42.
        EXPECT_EQ(defaults.integer(lastSeenBuildKey), c.running);
    }

    aerlo::testing::TemporaryDirectory folder;
    UserDefaults defaults(folder.path() / "d.json");
    defaults.set(showsWhatsNewKey, "no"); // not a Bool: counts as on
    defaults.set(lastSeenBuildKey, 40);
    // This call also records 41, so the next one sees an upgrade to 42 and only the preference can
    // make it false.
    EXPECT_TRUE(shouldShowAfterUpdate(defaults, 41));
    defaults.set(showsWhatsNewKey, false);
    EXPECT_FALSE(shouldShowAfterUpdate(defaults, 42));
    EXPECT_EQ(defaults.integer(lastSeenBuildKey), 42); // kept current with the preference off
}

TEST(ReleaseNotesRulesTest, TheSheetOpensOnTheInstalledOrNewestRelease) {
    // Arguments are the list, the picked build and the installed build; the result is an index
    // into the list. A listed pick wins, as 40 gives 2 although 41 is installed.
    const std::vector releases{release(42), release(41), release(40)};
    EXPECT_EQ(selectedRelease(releases, std::nullopt, 41), 1u);
    EXPECT_EQ(selectedRelease(releases, std::nullopt, 0), 0u);
    EXPECT_EQ(selectedRelease(releases, std::nullopt, 43), 0u);
    EXPECT_EQ(selectedRelease(releases, 40, 41), 2u);
    // Falls to the first release, not to the installed build at index 1.
    EXPECT_EQ(selectedRelease(releases, 39, 41), 0u); // a pick no longer listed
    EXPECT_FALSE(selectedRelease({}, std::nullopt, 41));
}

TEST(ReleaseNotesRulesTest, ChangeCountsAddUpSectionsOfAKindInOrder) {
    using Counts = std::vector<std::pair<Kind, int>>;
    EXPECT_EQ(changeCounts(release(1)), Counts{});
    // The two fixed sections add up to 5, the empty one gets no entry, and the result follows the
    // order of kinds, not of the sections.
    EXPECT_EQ(changeCounts(release(1, {section(Kind::other, 1), section(Kind::fixed, 2), section(Kind::fixed, 3),
                                       section(Kind::added, 0, "Empty"), section(Kind::improved, 1)})),
              (Counts{{Kind::improved, 1}, {Kind::fixed, 5}, {Kind::other, 1}}));
}

// The open release's texts come first, so the first batch covers the pane whatever the number of releases.
TEST(ReleaseNotesRulesTest, PendingTextsAreTheVisibleOnesNotYetTranslated) {
    auto first = release(42, {section(Kind::added, 2, "Headline"), section(Kind::fixed, 1)});
    first.title = "Big";
    first.summary = "Summary";
    first.sections[0].items[1].detail = "Detail";
    first.sections[1].items[0].title = "item 0"; // a repeat
    auto second = release(41);
    second.title = "Small";
    second.summary = "Not selected";
    const std::vector releases{first, second};
    const auto title = ReleaseNotesLimits::title;
    // "item 0" occurs in both sections but is asked for once, with the limit of its field. A
    // release that is not open adds only its title, so "Not selected" is missing here.
    EXPECT_EQ(pendingTexts(releases, 0, {}),
              (std::vector<TextToTranslate>{{"Big", title},
                                            {"Summary", ReleaseNotesLimits::summary},
                                            {"Headline", title},
                                            {"item 0", title},
                                            {"item 1", title},
                                            {"Detail", ReleaseNotesLimits::detail},
                                            {"Small", title}}));
    EXPECT_EQ(pendingTexts(releases, 1, {}),
              (std::vector<TextToTranslate>{
                  {"Small", title}, {"Not selected", ReleaseNotesLimits::summary}, {"Big", title}}));
    // The map is keyed by the source text, so both titles count as done and only the summary is
    // left.
    EXPECT_EQ(pendingTexts(releases, 1, {{"Big", "Gross"}, {"Small", "Klein"}}),
              (std::vector<TextToTranslate>{{"Not selected", ReleaseNotesLimits::summary}}));
    EXPECT_TRUE(pendingTexts({release(1)}, 0, {}).empty());
}

// What a server slips into a translation to turn it around or ring a bell goes; the words and their own
// direction stay.
TEST(ReleaseNotesRulesTest, TranslationsLoseHiddenControls) {
    // Only the escape byte goes from a colour sequence: "[31m" is printable and stays. Newline and
    // tab are kept, a carriage return is not, and the last case ends in two bytes of an unfinished
    // three-byte character, which are dropped.
    const struct {
        std::string answer;
        std::string shown;
    } cases[] = {
        {"\u202Ereverse me\u202C", "reverse me"},
        {"a\u202Ab\u202Bc\u202Dd\u2066e\u2067f\u2068g\u2069h", "abcdefgh"},
        {"bell\aesc\x1b[31mred\x7f\u0085!", "bellesc[31mred!"},
        {"two\nlines\tand a tab\r", "two\nlines\tand a tab"},
        {"\u05E9\u05DC\u05D5\u05DD \u200Fv2\u200E", "\u05E9\u05DC\u05D5\u05DD \u200Fv2\u200E"},
        {"Leisere N\u00e4chte \U0001F319", "Leisere N\u00e4chte \U0001F319"},
        {"cut\xE2\x80", "cut"},
    };
    for (const auto& c : cases) EXPECT_EQ(plainTranslation(c.answer), c.shown) << c.answer;
}

TEST(ReleaseNotesRulesTest, OnlyAnotherLanguageThanEnglishIsTranslated) {
    for (const char* english : {"en", "en-GB", "en_AU"}) EXPECT_FALSE(needsTranslation(english)) << english;
    // "eng" shows that the language part must be exactly "en", not merely begin with it.
    for (const char* other : {"de", "pt-BR", "zh-Hans", "", "eng"}) EXPECT_TRUE(needsTranslation(other)) << other;
}
