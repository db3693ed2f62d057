/*
 * Checks how addresses are taken apart and how query text is escaped. Host gives the name in lower
 * case without user or port, yet ToString must return the very text that was parsed.
 */
#include "engine/services/Url.h"

#include <gtest/gtest.h>

TEST(Url, SplitsAndJoinsAgain) {
    struct Case {
        const char* address;
        const char* host;
        const char* path;
        bool isWeb;
    };
    // A backslash ends the host just as a slash does, so the @ after it belongs to the path. A
    // colon that follows a slash, as in pages/a:b, begins no scheme.
    for (const Case& expected : std::initializer_list<Case>{
             {"https://user@Shop.Example:8443/a/b?x=1#top", "shop.example", "/a/b", true},
             {"http://[::1]:80", "[::1]", "", true},
             {"https://evil.example\\@good.example/", "evil.example", "\\@good.example/", true},
             {"market://details?id=a.b", "details", "", false},
             {"mailto:help@example.test", "", "help@example.test", false},
             {"http:///nowhere", "", "/nowhere", false},
             {"pages/a:b?next=http://x", "", "pages/a:b", false},
         }) {
        SCOPED_TRACE(expected.address);
        const Url url = Url::Parse(expected.address);
        EXPECT_EQ(url.Host(), expected.host);
        EXPECT_EQ(url.path, expected.path);
        EXPECT_EQ(url.IsWeb(), expected.isWeb);
        EXPECT_EQ(url.ToString(), expected.address);
    }
}

TEST(Url, EscapesSurviveAQuery) {
    const Url::Parameters parameters{{"a b", "x&y=z"}, {"name", "é+~"}};
    EXPECT_EQ(Url::BuildQuery(parameters), "a%20b=x%26y%3Dz&name=%C3%A9%2B~");
    EXPECT_EQ(Url::Parse("?" + Url::BuildQuery(parameters)).QueryParameters(), parameters);
    // Empty pieces between the ampersands are dropped, and a name without an equals sign gets an
    // empty value.
    EXPECT_EQ(Url::Parse("?&flag&&").QueryParameters(), (Url::Parameters{{"flag", ""}}));
    // A percent sign without two hex digits after it stays as it is, and so does a plus.
    EXPECT_EQ(Url::Unescape("100% a+b %4g %4"), "100% a+b %4g %4");
}
