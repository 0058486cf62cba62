/*
 * Tables of addresses pin down which URLs may be fetched and which redirects may be followed. Both
 * functions are called on plain strings, so no request is made. The first test judges single
 * addresses, the second pairs of start and target, where a target that is fetchable by itself can
 * still be refused because of its start.
 */
#include "Platform/HttpFetch.h"

#include <gtest/gtest.h>
#include <initializer_list>

using namespace aerlo;

TEST(HttpFetchTest, OnlyHttpsOrLoopbackHttpIsFetched) {
    for (const char* url : {"https://www.mellorin.com/aerlo/release-notes.json", "HTTPS://example.com",
                            "http://127.0.0.1:8080/feed.json", "http://localhost/x", "http://[::1]:9/x"})
        EXPECT_TRUE(isFetchableAddress(url)) << url;
    for (const char* url : {"http://example.com/feed.json", "http://127.0.0.1.example.com/x", "https://",
                            "https:///path", "file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)",
                            "http://user@127.0.0.1/x", "https://a b.com/", "http://localhost@evil.com/", ""})
        EXPECT_FALSE(isFetchableAddress(url)) << url;
}

TEST(HttpFetchTest, ARedirectKeepsTheStartsHostKindAndSecurity) {
    struct Case {
        const char* start;
        const char* target;
        bool allowed;
    };
    // A change of host or port is fine while both ends are on this machine or both are off it, and
    // http may become https but not the reverse.
    for (const auto& [start, target, allowed] : std::initializer_list<Case>{
             {"https://www.mellorin.com/a", "https://cdn.mellorin.com/b", true},
             {"http://127.0.0.1:8765/a", "http://localhost:9/b", true},
             {"http://127.0.0.1:8765/a", "https://127.0.0.1/b", true},
             {"https://www.mellorin.com/a", "http://www.mellorin.com/b", false}, // drops to plain http
             {"http://127.0.0.1:8765/a", "http://example.com/b", false},        // leaves this machine
             {"http://127.0.0.1:8765/a", "https://example.com/b", false},
             {"https://www.mellorin.com/a", "https://127.0.0.1/b", false},      // comes onto this machine
             {"https://www.mellorin.com/a", "file:///etc/passwd", false},
             {"http://example.com/a", "https://www.mellorin.com/b", false},     // a start that was never fetchable
         })
        EXPECT_EQ(isAllowedRedirect(start, target), allowed) << start << " → " << target;
}
