/*
 * Checks resolve_relative, which joins a reference to a base URI, in two ways. Tables of reference
 * and target pairs go through expect_all, which resolves each row against one fixed base and
 * prints the reference when a row fails. The last test calls the function directly, since it needs
 * bases with other paths, a port or no path, and one that must be refused.
 */
#include "platform/net/uri.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/errors.hpp"

namespace plat::net {
namespace {

struct Case {
    const char* reference;
    const char* target;
};

// RFC 3986 section 5.4, against its base "http://a/b/c/d;p?q".
void expect_all(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c)
        EXPECT_EQ(resolve_relative("http://a/b/c/d;p?q", c->reference), c->target) << "'" << c->reference << "'";
}

TEST(ResolveRelative, NormalExamples) {
    const Case cases[] = {
        {"g:h", "g:h"},
        {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"},
        {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"//g", "http://g"},
        {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"},
        {"g#s", "http://a/b/c/g#s"},
        {"g?y#s", "http://a/b/c/g?y#s"},
        {";x", "http://a/b/c/;x"},
        {"g;x", "http://a/b/c/g;x"},
        {"g;x?y#s", "http://a/b/c/g;x?y#s"},
        {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"},
        {"./", "http://a/b/c/"},
        {"..", "http://a/b/"},
        {"../", "http://a/b/"},
        {"../g", "http://a/b/g"},
        {"../..", "http://a/"},
        {"../../", "http://a/"},
        {"../../g", "http://a/g"},
    };
    expect_all(std::begin(cases), std::end(cases));
}

TEST(ResolveRelative, AbnormalExamples) {
    // Surplus ".." segments stop at the root: from /b/c/, "../../../g" drops c, then b, then
    // nothing, and gives /g. Dots count just as whole path segments, so "g." and "..g" stay, as do
    // dots after ? or #. A reference with its own scheme, such as "http:g", is not merged with the
    // base.
    const Case cases[] = {
        {"../../../g", "http://a/g"},
        {"../../../../g", "http://a/g"},
        {"/./g", "http://a/g"},
        {"/../g", "http://a/g"},
        {"g.", "http://a/b/c/g."},
        {".g", "http://a/b/c/.g"},
        {"g..", "http://a/b/c/g.."},
        {"..g", "http://a/b/c/..g"},
        {"./../g", "http://a/b/g"},
        {"./g/.", "http://a/b/c/g/"},
        {"g/./h", "http://a/b/c/g/h"},
        {"g/../h", "http://a/b/c/h"},
        {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
        {"g;x=1/../y", "http://a/b/c/y"},
        {"g?y/./x", "http://a/b/c/g?y/./x"},
        {"g?y/../x", "http://a/b/c/g?y/../x"},
        {"g#s/./x", "http://a/b/c/g#s/./x"},
        {"g#s/../x", "http://a/b/c/g#s/../x"},
        {"http:g", "http:g"},
    };
    expect_all(std::begin(cases), std::end(cases));
}

TEST(ResolveRelative, PathsAgainstTheBackendsBases) {
    EXPECT_EQ(resolve_relative("https://h:1/api/x", "/v1.0/auth/register"), "https://h:1/v1.0/auth/register");
    // The base's last slash decides: /api/ keeps api, while /api loses it as the last segment.
    EXPECT_EQ(resolve_relative("https://h/api/", "v1.0/gdpr/delete"), "https://h/api/v1.0/gdpr/delete");
    EXPECT_EQ(resolve_relative("https://h/api", "v1.0/gdpr/delete"), "https://h/v1.0/gdpr/delete");
    EXPECT_EQ(resolve_relative("https://h", "v1.0/x"), "https://h/v1.0/x") << "an empty base path merges as /";
    EXPECT_THROW((void)resolve_relative("/relative/base", "x"), FormatException);
}

}  // namespace
}  // namespace plat::net
