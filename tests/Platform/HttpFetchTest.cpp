#include "Platform/HttpFetch.h"

#include <gtest/gtest.h>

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
