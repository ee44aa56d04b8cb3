/*
 * Tests the small helpers for building requests and reading responses: writing and reading JSON
 * bodies, setting the bearer token and resolving a path against a base address. They work on plain
 * request and response objects, so no server or runtime is needed, and tasks returned by ReadJson
 * are inspected at once.
 */
#include "backend/http/http_helpers.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "backend/http/tubeway_http_json_serializer.hpp"
#include "core/json/parse_exception.hpp"

namespace zarn::http {
namespace {

using plat::net::HttpRequest;
using plat::net::HttpResponse;
using Record = std::map<std::string, std::string>;

const TubewayHttpJsonSerializer& Json = TubewayHttpJsonSerializer::Instance;

TEST(HttpHelpers, WriteJsonRefusesMethodsWithoutABodyAndLeavesTheRequestAlone) {
    // The lower-case "get" shows that the check ignores case, while the message repeats the method
    // just as it was given.
    for (const char* method : {"GET", "HEAD", "OPTIONS", "TRACE", "get"}) {
        HttpRequest request(method, "https://h/x");
        try {
            WriteJson(request, Json, Record{{"a", "b"}});
            ADD_FAILURE() << method << " took a body";
        } catch (const plat::InvalidOperationException& e) {
            EXPECT_EQ(e.message(), std::string("Method ") + method + " does not allow content body");
        }
        EXPECT_FALSE(request.content.has_value()) << method;
    }
}

TEST(HttpHelpers, WriteJsonSendsUtf8Json) {
    HttpRequest request("POST", "https://h/x");
    WriteJson(request, Json, Record{{"name", "Zoë"}});
    ASSERT_TRUE(request.content.has_value());
    EXPECT_EQ(request.content->body, "{\"name\":\"Zo\xC3\xAB\"}");
    EXPECT_EQ(request.content->content_type(), "application/json; charset=utf-8");
}

TEST(HttpHelpers, ReadJsonReadsAnyStatusInItsCharacterSetAndFailsOnMalformedBodies) {
    struct Case {
        int status;
        const char* contentType;  // null: none sent
        std::string body;
        Record expected;
    };
    // The status plays no part: the 500 body is read like the others. A missing content type is
    // accepted, a leading byte order mark is skipped, and a quoted character set name works. In
    // the last row the single ISO-8859-1 byte EB must come out as the UTF-8 pair C3 AB.
    const Case cases[] = {
        {200, nullptr, R"({"a":"b"})", {{"a", "b"}}},
        {500, "application/json", R"({"error":"x"})", {{"error", "x"}}},
        {200, "application/json; charset=UTF-8", "\xEF\xBB\xBF{\"a\":\"\xC3\xAB\"}", {{"a", "\xC3\xAB"}}},
        {200, "application/json; charset=\"iso-8859-1\"", "{\"a\":\"\xEB\"}", {{"a", "\xC3\xAB"}}},
    };
    for (const Case& c : cases) {
        HttpResponse response;
        response.status = c.status;
        if (c.contentType) response.headers.add("Content-Type", c.contentType);
        response.body = c.body;
        EXPECT_EQ(ReadJson<Record>(response, Json).result(), c.expected) << c.body;
    }

    HttpResponse malformed;
    malformed.status = 200;
    malformed.body = R"({"a": )";
    // The call itself must not throw here: the parse failure is expected inside the returned task.
    const plat::async::Task<Record> read = ReadJson<Record>(malformed, Json);
    EXPECT_EQ(plat::type_name_of(read.exception()), "zarn::common::ParseException");

    HttpResponse unreadable;
    // The body is plain ASCII and would parse, so the failure comes from the character set alone.
    unreadable.headers.add("Content-Type", "application/json; charset=koi8-r");
    unreadable.body = "{}";
    EXPECT_THROW((void)ReadJson<Record>(unreadable, Json).result(), plat::InvalidOperationException);
}

TEST(HttpHelpers, BearerSetsTheAuthorizationOnce) {
    HttpRequest request("GET", "https://h/x");
    Bearer(request, "old");
    Bearer(request, "abc.def");
    // The second call must replace the first value, as two Authorization headers would be
    // ambiguous. The lower-case name also shows that lookup ignores case.
    EXPECT_EQ(request.headers.get_all("authorization"), std::vector<std::string>{"Bearer abc.def"});
}

TEST(HttpHelpers, RelativeFromPathResolvesAsReferencesDo) {
    struct Case {
        const char* base;
        const char* path;
        const char* expected;
    };
    // A leading slash replaces the base's whole path. Otherwise the part after the base's last
    // slash is dropped, so "/api/" keeps its folder while "/api" loses it. A base without a path
    // gets the missing slash.
    const Case cases[] = {
        {"https://h:1/api/x", "/v1.0/auth/register", "https://h:1/v1.0/auth/register"},
        {"https://h/api/", "v1.0/gdpr/delete", "https://h/api/v1.0/gdpr/delete"},
        {"https://h/api", "v1.0/gdpr/delete", "https://h/v1.0/gdpr/delete"},
        {"https://h", "v1.0/gdpr/status", "https://h/v1.0/gdpr/status"},
    };
    for (const Case& c : cases) EXPECT_EQ(RelativeFromPath(c.base, c.path), c.expected) << c.base << " + " << c.path;
}

}  // namespace
}  // namespace zarn::http
