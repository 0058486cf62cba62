/*
 * Table test showing that validUtf8 keeps well-formed text and turns each undecodable byte into
 * its own U+FFFD (ef bf bd), within a byte limit.
 */
#include "Platform/Utf8.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

TEST(Utf8, ReplacesBytesThatAreNotUtf8AndCutsAtACharacter) {
    const struct {
        std::string bytes;
        // Counts bytes of the result, not of the input: "a\xff" is two bytes, but its replacement
        // makes four, so a limit of 3 leaves "a".
        std::size_t maxBytes;
        std::string text;
    } cases[] = {
        {"/usr/bin/caf\xc3\xa9", std::string::npos, "/usr/bin/caf\xc3\xa9"},
        {"/bin/a\xff" "b", std::string::npos, "/bin/a\xef\xbf\xbd" "b"},
        {"\xc3", std::string::npos, "\xef\xbf\xbd"},
        {"\xed\xa0\x80", std::string::npos, "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}, // a surrogate
        {"\xc0\xaf", std::string::npos, "\xef\xbf\xbd\xef\xbf\xbd"},                   // an overlong slash
        {"ab\xc3\xa9", 3, "ab"},                                                      // never half a character
        {"a\xff", 3, "a"},
        {"abc", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(validUtf8(c.bytes, c.maxBytes), c.text) << c.bytes;
}

} // namespace
} // namespace aerlo
