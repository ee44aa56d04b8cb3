/*
 * Checks how HttpHeaders stores and finds fields and how a request describes its content and its
 * URI for logs. Lookups ignore case, while a malformed name or value is refused before anything is
 * stored.
 */
#include "platform/net/http_headers.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/errors.hpp"
#include "platform/net/http_request.hpp"

namespace plat::net {
namespace {

TEST(HttpHeaders, NamesIgnoreCaseAndSetReplacesEveryFieldOfTheName) {
    HttpHeaders h{{"Accept", "a"}, {"X-Tag", "1"}, {"x-tag", "2"}};
    EXPECT_EQ(h.get("ACCEPT"), "a");
    EXPECT_EQ(h.get_all("X-TAG"), (std::vector<std::string>{"1", "2"}));
    // Two fields match, at index 1 and 2. The first takes the new value in place and the second
    // goes, so get_all then gives one value.
    h.set("X-Tag", "3");
    EXPECT_EQ(h.get_all("x-tag"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(h.fields()[1].name, "X-Tag") << "set keeps the first one's place";
    EXPECT_EQ(h.remove("accept"), 1u);
    EXPECT_FALSE(h.contains("Accept"));
    EXPECT_FALSE(h.get("Missing").has_value());
}

TEST(HttpHeaders, RefusesFieldsThatWouldSplitTheRequest) {
    struct Case {
        std::string name, value;
    };
    // The length 3 keeps the NUL byte inside the value; built from the bare literal, the string
    // would stop at the valid v.
    const Case cases[] = {
        {"X-A", "v\r\nX-Injected: 1"},
        {"X-A", "v\n"},
        {"X-A", std::string("v\0w", 3)},
        {"X A", "v"},
        {"X-A:", "v"},
        {"", "v"},
        {"X-A\r\n", "v"},
        {"Ä", "v"},
    };
    for (const Case& c : cases) {
        HttpHeaders h;
        EXPECT_THROW(h.add(c.name, c.value), ArgumentException) << c.name;
        EXPECT_THROW(h.set(c.name, c.value), ArgumentException) << c.name;
        // Neither call may store anything before it throws.
        EXPECT_TRUE(h.empty());
    }
}

TEST(HttpContent, ContentTypeNamesTheCharsetOnlyWhenThereIsOne) {
    EXPECT_EQ((HttpContent{"{}", "application/json", "utf-8"}).content_type(), "application/json; charset=utf-8");
    EXPECT_EQ((HttpContent{"x", "application/octet-stream", ""}).content_type(), "application/octet-stream");
    HttpRequest r("GET", "https://h/secret?key=k");
    EXPECT_EQ(r.loggable_uri(), "https://h/secret?key=k");
    // Once log_uri is set it stands in for the real URI, so a key in the query can be kept out of
    // logs.
    r.log_uri = "https://h/secret";
    EXPECT_EQ(r.loggable_uri(), "https://h/secret");
}

}  // namespace
}  // namespace plat::net
