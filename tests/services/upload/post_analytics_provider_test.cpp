// The upload endpoint against the fake collector: the request on the wire and the held token.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/base/bytes.hpp"
#include "platform/sys/crypto.hpp"
#include "platform/sys/gzip.hpp"
#include "services/analytics/analytics_constants.hpp"
#include "services/analytics/post_analytics_provider.hpp"
#include "upload_support.hpp"

namespace zarn::analytics {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using R = ProcessAnalyticsEventsResponse;

const std::string kBody = R"({"events":[{"event_id":"4b1d0c2e-0000-4000-8000-000000000001","event_name":"a"},)"
                          R"({"event_id":"4b1d0c2e-0000-4000-8000-000000000002","event_name":"b \u00e9"}]})";

// Base64 of the digest's 16 bytes, not of its hex text: 24 characters.
std::string Md5Of(const std::string& text) { return plat::sys::base64(plat::sys::md5(plat::as_bytes(text))); }

// GoogleTest builds a new fixture for each test, so the request count starts at zero in each one
// but adds up across the loops inside a test. The runtime is declared first and so outlives the
// collector and the tokens.
class PostAnalyticsProviderTest : public ::testing::Test {
protected:
    UploadRuntime time;
    FakeCollector collector;
    std::shared_ptr<CountingTokenProvider> tokens = std::make_shared<CountingTokenProvider>();

    // An empty base stands for the collector's address, so a provider that has no base must be
    // constructed directly. The token source is the one `tokens` points to at the call, so a test
    // swaps it beforehand.
    std::shared_ptr<PostAnalyticsProvider> Provider(bool compressed, std::string base = "") {
        return std::make_shared<PostAnalyticsProvider>(UploadRuntime::Requester(), tokens,
                                                       base.empty() ? collector.BaseURL() : base, compressed,
                                                       AnalyticsConstants::Logger());
    }
    // One upload of kBody; its outcome.
    std::optional<R> Upload(PostAnalyticsProvider& provider) {
        // Shared with the callback, so that one arriving after the wait has given up still writes
        // to live memory and not to a finished stack frame.
        std::shared_ptr<std::optional<R>> outcome = std::make_shared<std::optional<R>>();
        provider.PostAnalyticsEvents(plat::Bytes(kBody.begin(), kBody.end()), static_cast<std::int32_t>(kBody.size()),
                                     Md5Of(kBody), [outcome](R r, std::int32_t) { *outcome = r; }, {});
        // EXPECT, because ASSERT cannot be used in a function that returns a value. After a
        // time-out the empty optional is returned, which equals no response, so the caller's
        // comparison fails too.
        EXPECT_TRUE(time.Until([&] { return outcome->has_value(); })) << "the upload never ended";
        return *outcome;
    }
};

TEST_F(PostAnalyticsProviderTest, PostsTheChunkWithTheBearerTokenGzippedOnlyWhenAsked) {
    for (const bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "compressed" : "plain");
        const std::size_t before = collector.Count();
        EXPECT_EQ(Upload(*Provider(compressed)), R::AcceptedByServer);
        // Ends the test when nothing came, since back() would then have no element or show the
        // previous pass. The count goes from 0 to 1, then from 1 to 2.
        ASSERT_EQ(collector.Count(), before + 1);
        const FakeCollector::Received sent = collector.Requests().back();
        EXPECT_EQ(sent.Method, "POST");
        EXPECT_EQ(sent.Path, "/v1.0/analytics/send");
        EXPECT_EQ(sent.Headers.get("Authorization"), std::optional<std::string>("Bearer token-7f3a9c"));
        EXPECT_EQ(sent.Headers.get("Content-Type"), std::optional<std::string>("application/json"));
        const plat::Bytes gzipped = plat::sys::gzip(plat::as_bytes(kBody));
        if (compressed) {
            EXPECT_EQ(sent.Headers.get("Content-Encoding"), std::optional<std::string>("gzip"));
            // RawBody is already inflated, so compression is measured by the wire size, against
            // the test's own gzip of the same bytes.
            EXPECT_EQ(sent.Headers.get("Content-Length"), std::optional<std::string>(std::to_string(gzipped.size())))
                << "the gzip went over the wire";
            EXPECT_EQ(FakeCollector::Gunzip(std::string(gzipped.begin(), gzipped.end())),
                      std::optional<std::string>(kBody))
                << "a real gunzip restores the compressed chunk";
        } else {
            EXPECT_FALSE(sent.Headers.contains("Content-Encoding"));
            EXPECT_EQ(sent.Headers.get("Content-Length"), std::optional<std::string>(std::to_string(kBody.size())));
        }
        EXPECT_EQ(sent.RawBody, kBody) << "the collector must restore the chunk byte for byte";
    }
}

TEST_F(PostAnalyticsProviderTest, TheAddressIsTheBaseFollowedByTheVersionedPath) {
    EXPECT_EQ(Provider(false, "https://collector.example")->Address(), "https://collector.example/v1.0/analytics/send");
}

TEST_F(PostAnalyticsProviderTest, AHeldTokenIsReusedWhileValidAndReplacedWhenEmptyOrExpired) {
    struct Case {
        const char* Name;
        std::optional<AuthIdentityToken> Provided;  // what ProvideIdentityToken gives
        int Uploads;
        int ProvideCalls, RefreshCalls;
        std::string Bearer;  // of the last request
    };
    // In the last row the provided token expired a minute ago, so a single upload makes both
    // calls, provide then refresh, and sends the refreshed text.
    const Case cases[] = {
        {"an empty held token is provided", std::nullopt, 1, 1, 0, "Bearer token-7f3a9c"},
        {"a valid one is reused without a call", std::nullopt, 3, 1, 0, "Bearer token-7f3a9c"},
        {"an expired one is refreshed", TokenExpiringIn(-1min, "token-old"), 1, 1, 1, "Bearer token-refreshed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new counter for each case, set before Provider() picks it up, so the expected calls
        // are per case and not running totals.
        tokens = std::make_shared<CountingTokenProvider>();
        if (c.Provided) tokens->SetProvided(*c.Provided);
        // One provider for all uploads of the case, because the held token lives in it: three
        // uploads then cost one provide call.
        const auto provider = Provider(false);
        for (int i = 0; i < c.Uploads; ++i) EXPECT_EQ(Upload(*provider), R::AcceptedByServer);
        EXPECT_EQ(tokens->Provided.load(), c.ProvideCalls);
        EXPECT_EQ(tokens->Refreshed.load(), c.RefreshCalls);
        EXPECT_EQ(collector.Requests().back().Headers.get("Authorization"), std::optional<std::string>(c.Bearer));
    }
}

TEST_F(PostAnalyticsProviderTest, NoTokenSendsNothingAndNoProviderOrBaseCannotPost) {
    tokens->Fail();
    EXPECT_EQ(Upload(*Provider(false)), R::IdentityTokenError);
    EXPECT_EQ(collector.Count(), 0u) << "nothing is sent without a token";

    // Built without the helper, which would replace an empty base with the collector's address.
    EXPECT_FALSE(PostAnalyticsProvider(UploadRuntime::Requester(), nullptr, collector.BaseURL(), false,
                                       AnalyticsConstants::Logger())
                     .CanPost());
    EXPECT_FALSE(
        PostAnalyticsProvider(UploadRuntime::Requester(), tokens, "", false, AnalyticsConstants::Logger()).CanPost());
    // Fail() is still in force here: CanPost() depends on having a token provider and a base, not
    // on whether a token can be had.
    EXPECT_TRUE(Provider(false)->CanPost());
}

}  // namespace
}  // namespace zarn::analytics
