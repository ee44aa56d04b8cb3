/*
 * Checks how a gamedata reference becomes a key, with a loopback service giving the answers. Each
 * test scripts an answer by name, calls Resolve on the fixture and then compares the returned text
 * with the requests the service counted. Resolve folds success, failure and a stalled task into
 * one string, so a single comparison covers all three. The request counts show what the text alone
 * cannot: whether an answer came from the cache or from the service.
 */
#include "backend/citadel/reference_gamedata_resolver.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/citadel/http_downloader.hpp"
#include "citadel_fixtures.hpp"
#include "core/log/logs.hpp"
#include "loopback_gamedata_service.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/excerpt.hpp"
#include "platform/testing/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace zarn::citadel::test {
namespace {

using plat::async::Task;
using testing::LoopbackGamedataService;

// Forty hexadecimal digits, the form the resolver accepts as a key without asking the service.
const std::string kKey = "0123456789abcdef0123456789abcdef01234567";

class ReferenceGamedataResolverTest : public testing::LoopbackGamedataTest {
protected:
    // The service comes from the base class and so exists before this initializer asks it for its
    // requester and host.
    citadel::ReferenceGamedataResolver resolver{
        common::Logs::Citadel(),
        std::make_shared<citadel::HttpDownloader>(common::Logs::Citadel(), service.Requester()),
        citadel::ReferenceGamedataResolver::Configuration{service.Host()}};

    // The resolved key, or "<failure type>: <message>".
    std::string Resolve(const std::string& key) {
        Task<GamedataIdentifier> resolved = resolver.Resolve({"dasher", key}, {});
        // A stall becomes a mismatching string, and the task's result is not touched before it is
        // done.
        if (!testing::Finish(runtime, resolved)) return "still running";
        if (!resolved.is_succeeded())
            return plat::type_name_of(resolved.exception()) + ": " + plat::message_of(resolved.exception());
        EXPECT_EQ(resolved.result().Game, "dasher");
        return resolved.result().Key;
    }
};
using ReferenceGamedataResolver = ReferenceGamedataResolverTest;

TEST_F(ReferenceGamedataResolver, AKeyPassesThroughAndANameIsAskedForOnce) {
    EXPECT_EQ(Resolve(kKey), kKey);
    EXPECT_EQ(service.TotalCount(), 0u) << "a key needs no request";

    service.ServeReference("main", kKey);
    EXPECT_EQ(Resolve("main"), kKey);
    // The service now gives a different answer, so a repeated request would show up as the f key
    // as well as in the count.
    service.ServeReference("main", "ffffffffffffffffffffffffffffffffffffffff");
    EXPECT_EQ(Resolve("main"), kKey) << "a name keeps its key for the whole process";
    EXPECT_EQ(service.Count(service.ReferencePath("main")), 1u);
}

TEST_F(ReferenceGamedataResolver, AnAnswerIsAKeyOnlyWhenExactlyOneRemainsAfterTrimming) {
    std::vector<testing::ReferenceAnswer> cases = testing::ReferenceAnswers(kKey);
    // The mark is a literal of its own because a hex escape takes in every hex digit that follows,
    // which would swallow the start of the key.
    cases.push_back({"\xEF\xBB\xBF" + kKey + "\r\n", true});  // a byte-order mark is no part of the text
    cases.push_back({testing::Fixture("reference_without_key.txt"), false});
    int n = 0;
    for (const testing::ReferenceAnswer& c : cases) {
        const std::string name = "ref-" + std::to_string(n++);
        service.ServeReference(name, c.answer);
        // Cleared for each case, so the single error expected below belongs to this answer.
        logs.clear();
        const std::string resolved = Resolve(name);
        if (c.accepted) {
            EXPECT_EQ(resolved, kKey) << '"' << c.answer << '"';
            EXPECT_TRUE(logs.lines().empty());
            continue;
        }
        const std::string message =
            "Failed resolving gamedata reference: " + name + ", invalid hash: " + plat::excerpt(c.answer);
        EXPECT_EQ(resolved, "zarn::citadel::ValidationException: " + message);
        EXPECT_EQ(logs.count(plat::LogSeverity::Error), 1u);
        EXPECT_TRUE(logs.contains(message));

        // The same name now gets a good answer. The count of two is the refused request plus this
        // one.
        service.ServeReference(name, kKey);
        EXPECT_EQ(Resolve(name), kKey) << "a refused answer left nothing in the cache";
        EXPECT_EQ(service.Count(service.ReferencePath(name)), 2u);
    }
}

TEST_F(ReferenceGamedataResolver, ANameThatMerelyHoldsAKeyIsAskedForAsOneSegment) {
    // Left unescaped, the slashes and dots would collapse to the path of the bare key. Escaped as
    // %2F, the name stays one segment.
    const std::string name = "x/../" + kKey;
    service.ServeReference(name, "ffffffffffffffffffffffffffffffffffffffff");
    EXPECT_EQ(Resolve(name), "ffffffffffffffffffffffffffffffffffffffff");
    ASSERT_EQ(service.TotalCount(), 1u);
    EXPECT_EQ(service.ReferencePath(name), "/v1.0/dasher/x%2F..%2F" + kKey);
    EXPECT_EQ(service.Count(service.ReferencePath(name)), 1u);

    // The name ".." is refused without a request: the final total of 2 is the name above plus
    // "gone".
    EXPECT_EQ(Resolve(".."), "zarn::citadel::ValidationException: A gamedata address segment cannot be \"..\"");
    service.Fail(service.ReferencePath("gone"), 404);
    // The first 33 characters are the exception type and its colon; the message after them is left
    // open.
    EXPECT_EQ(Resolve("gone").substr(0, 33), "zarn::citadel::NotfoundException:");
    EXPECT_EQ(service.TotalCount(), 2u);
}

}  // namespace
}  // namespace zarn::citadel::test
