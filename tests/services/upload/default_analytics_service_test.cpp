// Upload cycles against the fake collector: what each answer does to the chunk, how cycles are
// bounded and spaced, when a chunk is set aside, and what the device log never holds.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/log_capture.hpp"
#include "services/analytics/analytics_constants.hpp"
#include "services/analytics/default_analytics_service.hpp"
#include "services/analytics/main_thread_token_provider.hpp"
#include "services/analytics/post_analytics_provider.hpp"
#include "upload_support.hpp"

namespace zarn::analytics {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using R = ProcessAnalyticsEventsResponse;
using Answer = FakeCollector::Answer;

// An event log with chunks of two events each (1 KiB threshold), a service over it with a
// stepped timer between cycles, and the outcomes its subscriber saw.
struct Pipeline {
    // Fills the log with exactly `chunks` finished chunks and notes their event ids, then connects
    // service, timer and endpoint. No upload starts here: that needs SetupBackend, through Start
    // or by the test itself.
    explicit Pipeline(UploadRuntime& time, FakeCollector& collector, int chunks, std::int32_t period = 60,
                      bool compressed = false, plat::Duration timeout = 5s,
                      common::Log logger = AnalyticsConstants::Logger(), ParameterMap extra = {},
                      std::shared_ptr<auth::meta::IAuthIdentityTokenProvider> tokenSource = nullptr)
        : Time(time), Collector(collector) {
        Log = std::shared_ptr<PersistentAnalyticsEventLog>(Folder.Open(1));
        for (int c = 0; c < chunks; ++c) {
            std::vector<std::string> ids;
            for (int e = 0; e < 2; ++e) {
                ParameterMap custom = extra;
                // The padding sets the chunk size: two events carry 2 x 560 = 1120 characters of
                // it, which passes the 1024 bytes of the threshold, so the second event completes
                // a chunk.
                custom.Set("t", std::string(560, 'x'));
                const std::string json = EventJson("e", custom);
                // The search text is 12 characters long, so adding 12 lands on the first character
                // of the id, and 36 is the length of a GUID in text form. This relies on JSON
                // written without a space after the colon.
                ids.push_back(json.substr(json.find("\"event_id\":\"") + 12, 36));
                Log->Append(json);
            }
            ChunkIds.push_back(ids);
        }
        // Append does not promise a finished chunk on return, so the count is awaited; otherwise
        // the first cycle could find fewer chunks than the test expects.
        EXPECT_TRUE(Eventually([&] { return Log->Chunks().ChunkCount() == chunks; })) << "the chunks were not made";
        Service = std::make_unique<DefaultAnalyticsService>(Log, logger, period, Timer);
        // Both subscriptions are made before any backend exists, so the first upload is already
        // counted.
        Service->SubscribeSendEventsChunkToServerFinished([this](R r) { Seen.Add(r); });
        Service->SubscribeSendEventsChunkToServerStarted([this] { ++Started; });
        if (!tokenSource) tokenSource = Tokens;
        Endpoint = std::make_shared<PostAnalyticsProvider>(UploadRuntime::Requester(timeout), tokenSource,
                                                           collector.BaseURL(), compressed, logger);
    }
    // The callbacks write to Seen and Started, which are declared after Service and so are
    // destroyed before it. Shutting down here stops the service while both still exist.
    ~Pipeline() { Service->Shutdown(); }

    void Start() { Service->SetupBackend(Endpoint, true); }
    // Runs frames until the cycle under way has ended (its thread waits for the period again).
    bool CycleEnded(std::size_t cycles) {
        // `cycles` is the total number of waits since the start, not the number still to come, so
        // a test passes 1, then 2, and so on.
        return Time.Until([&] { return Timer->Waits().size() >= cycles; });
    }
    // The event ids of request i.
    std::vector<std::string> IdsOf(std::size_t i) const {
        const std::vector<FakeCollector::Received> requests = Collector.Requests();
        // A request that was not made gives an empty list, so a comparison with the expected ids
        // fails cleanly instead of reading past the end. A body that is not plain event JSON, such
        // as a compressed one, gives the same.
        if (i >= requests.size()) return {};
        return FakeCollector::EventIds(requests[i].RawBody).value_or(std::vector<std::string>{});
    }

    UploadRuntime& Time;
    FakeCollector& Collector;
    FreshClassValues Values;
    // Declared before Log, so the folder is removed only after the pipeline has let go of its log.
    EventLogFolder Folder;
    std::shared_ptr<PersistentAnalyticsEventLog> Log;
    std::shared_ptr<SteppedTimer> Timer = std::make_shared<SteppedTimer>();
    std::shared_ptr<CountingTokenProvider> Tokens = std::make_shared<CountingTokenProvider>();
    std::shared_ptr<PostAnalyticsProvider> Endpoint;
    std::unique_ptr<DefaultAnalyticsService> Service;
    Outcomes Seen;
    // Atomic, so the count holds whichever thread the service announces an upload from.
    std::atomic<int> Started{0};
    // Indexed by chunk in the order of appending, so entry 0 is the oldest chunk and the first one
    // due.
    std::vector<std::vector<std::string>> ChunkIds;
};

TEST(DefaultAnalyticsService, EachAnswerDecidesWhetherTheChunkGoesAndWhetherTheCycleGoesOn) {
    struct Row {
        const char* Name;
        std::vector<Answer> Answers;
        int Chunks;
        std::vector<R> Outcomes;  // one per request, in order
        // Only looked at when a row has two requests; it tells a retry of chunk 0 from a move on
        // to chunk 1.
        bool SameChunkTwice;
        bool LogEmptyAfter;
    };
    const Row rows[] = {
        {"200 deletes the chunk and sends the next at once",
         {Answer::With(200), Answer::With(200)},
         2,
         {R::AcceptedByServer, R::AcceptedByServer},
         false,
         true},
        {"503 then 200 sends the chunk again and deletes it",
         {Answer::With(503), Answer::With(200)},
         1,
         {R::BackendUnavailable, R::AcceptedByServer},
         true,
         true},
        {"503 twice ends the cycle and deletes nothing",
         {Answer::With(503), Answer::With(503)},
         1,
         {R::BackendUnavailable, R::BackendUnavailable},
         true,
         false},
        {"201 is a rejection", {Answer::With(201)}, 1, {R::RejectedByServer}, false, false},
        {"204 is a rejection", {Answer::With(204)}, 1, {R::RejectedByServer}, false, false},
        {"400 is a rejection", {Answer::With(400)}, 1, {R::RejectedByServer}, false, false},
        {"a stall past the time-out is a request error", {Answer::Stall()}, 1, {R::RequestError}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        UploadRuntime time;
        FakeCollector collector;
        // A request beyond the scripted ones would get a 500 and add to the count and the
        // outcomes, so a cycle that goes on too long is noticed.
        collector.Script(row.Answers, Answer::With(500));
        // The short time-out of 300 ms is there for the stall row, which has to wait it out in
        // full.
        Pipeline pipe(time, collector, row.Chunks, 60, false, 300ms);
        pipe.Start();
        ASSERT_TRUE(pipe.CycleEnded(1)) << "the cycle did not end";
        EXPECT_EQ(pipe.Seen.All(), row.Outcomes) << "each outcome reaches the subscribers once";
        EXPECT_EQ(pipe.Started.load(), static_cast<int>(row.Outcomes.size())) << "each upload is announced once";
        ASSERT_EQ(collector.Count(), row.Outcomes.size()) << "requests in the cycle";
        EXPECT_EQ(pipe.IdsOf(0), pipe.ChunkIds[0]) << "the oldest chunk goes first";
        if (row.Outcomes.size() > 1) {
            EXPECT_EQ(pipe.IdsOf(1), pipe.ChunkIds[row.SameChunkTwice ? 0 : 1]) << "the second request";
        }
        if (row.LogEmptyAfter) {
            // The deletion may finish after the cycle has ended, so it is awaited rather than
            // checked once.
            EXPECT_TRUE(Eventually([&] { return !pipe.Log->HasData(); })) << "the accepted chunks are gone";
        } else {
            const std::optional<std::string> left = TakeChunk(*pipe.Log);
            ASSERT_TRUE(left) << "the chunk stays";
            EXPECT_EQ(FakeCollector::EventIds(*left), std::optional(pipe.ChunkIds[0])) << "first in line";
        }
    }
}

TEST(DefaultAnalyticsService, AClosedPortIsARequestErrorAndTheChunkStays) {
    UploadRuntime time;
    FakeCollector collector;
    Pipeline pipe(time, collector, 1);
    // The pipeline has already taken the collector's address, so stopping the collector now leaves
    // that address with nobody listening.
    collector.Stop();
    pipe.Start();
    ASSERT_TRUE(pipe.CycleEnded(1));
    // A single outcome also shows that a request error ends the cycle, unlike a 503, which gets
    // one retry.
    EXPECT_EQ(pipe.Seen.All(), std::vector<R>{R::RequestError});
    EXPECT_TRUE(pipe.Log->HasData());
}

TEST(DefaultAnalyticsService, CyclesStartAtOnceThenEveryPeriodWithAtMostTwoRequestsEach) {
    struct Row {
        std::int32_t Period;
        plat::Duration Wait;
    };
    // The period is kept within bounds: 60 is used as it is, 61 is cut to 60 s and 1 is raised to
    // 2 s.
    for (const Row row : {Row{60, 60s}, Row{61, 60s}, Row{1, 2s}}) {
        SCOPED_TRACE("period " + std::to_string(row.Period));
        UploadRuntime time;
        FakeCollector collector;
        // An endless 503 makes a cycle use up its retry, so the count shows the upper limit of two
        // requests.
        collector.Script({}, Answer::With(503));
        Pipeline pipe(time, collector, 1, row.Period);
        pipe.Start();
        ASSERT_TRUE(pipe.CycleEnded(1));
        EXPECT_EQ(collector.Count(), 2u) << "the first cycle comes at once, with one retry";
        EXPECT_EQ(pipe.Timer->Waits().front(), row.Wait);
        // The wait ends through Pass alone, so whatever goes on in the meantime must not bring a
        // request.
        time.For(50ms);
        EXPECT_EQ(collector.Count(), 2u) << "nothing before the period has passed";
        pipe.Timer->Pass();
        ASSERT_TRUE(pipe.CycleEnded(2));
        EXPECT_EQ(collector.Count(), 4u) << "the next cycle after the period, again at most two";
    }
}

TEST(DefaultAnalyticsService, FlushRunsOneCycleNowWithOrWithoutAutomaticUploads) {
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic" : "flush only");
        UploadRuntime time;
        FakeCollector collector;
        collector.Script({}, Answer::With(503));
        Pipeline pipe(time, collector, 1);
        pipe.Service->SetupBackend(pipe.Endpoint, automatic);
        if (!automatic) {
            time.For(50ms);
            EXPECT_EQ(collector.Count(), 0u) << "no cycle before the flush";
            pipe.Service->Flush();
        }
        ASSERT_TRUE(pipe.CycleEnded(1));
        EXPECT_EQ(collector.Count(), 2u) << "one cycle, with its retry";
        if (!automatic) {
            pipe.Timer->Pass();
            ASSERT_TRUE(pipe.CycleEnded(2));
            EXPECT_EQ(collector.Count(), 2u) << "without automatic uploads no wait starts a cycle";
        }
        // The count differs here, 2 in the flush-only pass and 1 in the automatic one, so the next
        // wait is awaited relative to it.
        const std::size_t waits = pipe.Timer->Waits().size();
        pipe.Service->Flush();
        ASSERT_TRUE(pipe.CycleEnded(waits + 1));
        // Both passes arrive at 4: two requests from the first cycle and two from this flush. The
        // timer was not stepped, so only the flush can have ended the wait.
        EXPECT_EQ(collector.Count(), 4u) << "the flush ends the wait and runs a cycle at once";
        EXPECT_EQ(pipe.Seen.All(), (std::vector<R>{R::BackendUnavailable, R::BackendUnavailable, R::BackendUnavailable,
                                                   R::BackendUnavailable}));
    }
}

TEST(DefaultAnalyticsService, NoTokenEndsTheCycleAndTheNextPeriodTriesAgain) {
    UploadRuntime time;
    FakeCollector collector;
    Pipeline pipe(time, collector, 1);
    pipe.Tokens->Fail();
    pipe.Start();
    ASSERT_TRUE(pipe.CycleEnded(1));
    EXPECT_EQ(pipe.Seen.All(), std::vector<R>{R::IdentityTokenError});
    // A failed token is not retried like a 503; the next ask comes after the timer is stepped.
    EXPECT_EQ(pipe.Tokens->Provided.load(), 1) << "no second ask in the same cycle";
    pipe.Timer->Pass();
    ASSERT_TRUE(pipe.CycleEnded(2));
    EXPECT_EQ(pipe.Tokens->Provided.load(), 2);
    EXPECT_EQ(collector.Count(), 0u);
    EXPECT_TRUE(pipe.Log->HasData());
}

TEST(DefaultAnalyticsService, WithoutAProviderOrABaseNothingIsSentAndTheDataStay) {
    // Each pass lacks one part: the first has an address but no token source, the second a token
    // source but no address.
    for (const bool withProvider : {false, true}) {
        UploadRuntime time;
        FakeCollector collector;
        Pipeline pipe(time, collector, 1);
        pipe.Service->SetupBackend(std::make_shared<PostAnalyticsProvider>(
                                       UploadRuntime::Requester(), withProvider ? pipe.Tokens : nullptr,
                                       withProvider ? "" : collector.BaseURL(), false, AnalyticsConstants::Logger()),
                                   true);
        ASSERT_TRUE(pipe.CycleEnded(1));
        EXPECT_EQ(collector.Count(), 0u);
        // An incomplete setup is not reported as a failed upload: there is no outcome at all,
        // unlike the missing token in the test above.
        EXPECT_TRUE(pipe.Seen.All().empty());
        EXPECT_TRUE(pipe.Log->HasData());
    }
}

TEST(DefaultAnalyticsService, AChunkRejectedThreeTimesInARowIsSetAsideAndTheNextOneGoes) {
    UploadRuntime time;
    FakeCollector collector;
    // 401, 403, 408 and 429 blame the token or the timing, not the chunk: they do not count.
    const std::vector<Answer> answers{Answer::With(400), Answer::With(401), Answer::With(403), Answer::With(400),
                                      Answer::With(408), Answer::With(429), Answer::With(400)};
    // The 400s come in cycles 1, 4 and 7. The 401, 403, 408 and 429 between them neither add to
    // the count nor reset it, so the third counted rejection falls in cycle 7 and the eighth
    // request carries the second chunk.
    collector.Script(answers, Answer::With(200));
    Pipeline pipe(time, collector, 2);
    pipe.Start();
    for (std::size_t cycle = 1; cycle <= answers.size(); ++cycle) {
        ASSERT_TRUE(pipe.CycleEnded(cycle)) << "cycle " << cycle;
        EXPECT_EQ(collector.Count(), cycle) << "one request per rejected cycle";
        EXPECT_EQ(pipe.IdsOf(cycle - 1), pipe.ChunkIds[0]) << "cycle " << cycle << " sends the first chunk";
        pipe.Timer->Pass();
    }
    ASSERT_TRUE(pipe.CycleEnded(answers.size() + 1));
    ASSERT_EQ(collector.Count(), answers.size() + 1);
    EXPECT_EQ(pipe.IdsOf(answers.size()), pipe.ChunkIds[1]) << "the next cycle delivers the next chunk";
    // The chunk that was set aside no longer counts as data, so the log reads as empty once the
    // second one is accepted.
    EXPECT_TRUE(Eventually([&] { return !pipe.Log->HasData(); }));
}

TEST(DefaultAnalyticsService, TheDeviceLogNeverHoldsTheBodyTheTokenOrTheIds) {
    const std::vector<std::string> secrets{"token-7f3a9c", "user-5a1f", "vendor-93c2",
                                           "profile-77d0", "adid-1e44", "body-text-b6e1"};
    // The values go into every event of the pipeline, so the uploaded bodies hold them and a log
    // line that quoted a body would show them.
    const ParameterMap ids{{"user_id", std::string("user-5a1f")},
                           {"vendor_id", std::string("vendor-93c2")},
                           {"profile_id", std::string("profile-77d0")},
                           {"advertising_id", std::string("adid-1e44")},
                           {"note", std::string("body-text-b6e1")}};
    common::ILogChannel& analytics = AnalyticsConstants::Logger().Channel();
    common::ILogChannel& http = common::Logs::HTTP().Channel();
    const common::LogLevel analyticsLevel = analytics.Level();
    const common::LogLevel httpLevel = http.Level();
    // With both channels at their most detailed level, even lines that are normally filtered out
    // reach the capture. The channels are shared by the process, so the old levels are put back at
    // the end.
    analytics.SetLevel(common::LogLevel::All);
    http.SetLevel(common::LogLevel::All);
    for (const bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "compressed" : "plain");
        plat::testing::LogCapture capture;
        UploadRuntime time;
        FakeCollector collector;
        collector.Script({Answer::With(400)}, Answer::With(200));
        {
            // The inner scope ends the pipeline before the captured lines are read, so lines
            // written during its shutdown are checked too.
            Pipeline pipe(time, collector, 2, 60, compressed, 5s, AnalyticsConstants::Logger(), ids);
            pipe.Start();
            ASSERT_TRUE(pipe.CycleEnded(1));
            pipe.Timer->Pass();
            ASSERT_TRUE(pipe.CycleEnded(2));
            // The first cycle stops at the 400; the second sends chunk 0 again and then chunk 1,
            // which gives the two acceptances.
            EXPECT_EQ(pipe.Seen.All(), (std::vector<R>{R::RejectedByServer, R::AcceptedByServer, R::AcceptedByServer}));
        }
        // Without this check, an empty capture would let the search for secrets pass without
        // having looked at anything.
        EXPECT_TRUE(capture.contains("Posting eventData: ")) << "the upload is logged, by its sizes";
        for (const std::string& line : capture.texts())
            for (const std::string& secret : secrets)
                EXPECT_EQ(line.find(secret), std::string::npos) << "the log shows " << secret << ": " << line;
    }
    analytics.SetLevel(analyticsLevel);
    http.SetLevel(httpLevel);
}

// A token source with main-thread state and no locks, as the account service is: a call from
// another thread is a race ThreadSanitizer reports.
class MainThreadOnlyTokens final : public auth::meta::IAuthIdentityTokenProvider {
public:
    plat::async::Task<AuthIdentityToken> ProvideIdentityToken(plat::async::CancellationToken) override {
        return Hand();
    }
    plat::async::Task<AuthIdentityToken> RefreshIdentityToken(plat::async::CancellationToken) override {
        return Hand();
    }
    int Calls = 0;
    int OffTheMainThread = 0;

private:
    plat::async::Task<AuthIdentityToken> Hand() {
        // A plain increment on purpose: a lock or an atomic here would hide the race that the
        // class is meant to expose.
        ++Calls;
        // Adds 1 when the calling thread is not the one that constructed the object, so the object
        // has to be created on the main thread.
        OffTheMainThread += std::this_thread::get_id() != _main;
        // Expired at once, so that every upload asks again.
        return plat::async::from_result(TokenExpiringIn(-1min, "token-" + std::to_string(Calls)));
    }
    std::thread::id _main = std::this_thread::get_id();
};

TEST(DefaultAnalyticsService, UploadsAskForTokensOnTheMainThreadWhileItUsesTheTokenSource) {
    UploadRuntime time;
    FakeCollector collector;
    const auto tokens = std::make_shared<MainThreadOnlyTokens>();
    Pipeline pipe(time, collector, 4, 60, false, 5s, AnalyticsConstants::Logger(), {},
                  std::make_shared<MainThreadTokenProvider>(tokens));
    pipe.Start();
    // The main thread goes on using the source and posting while the uploads run.
    ASSERT_TRUE(time.Until([&] {
        (void)tokens->ProvideIdentityToken({});
        // Appending during the uploads makes the main thread use the log at the same time as the
        // service reads chunks from it.
        pipe.Log->Append(EventJson("main", std::string(100, 'z')));
        return collector.Count() >= 4;
    }));
    // The uploads are stopped before the plain counters are read, so no request for a token is
    // still changing them.
    pipe.Service->Shutdown();
    EXPECT_EQ(tokens->OffTheMainThread, 0);
    // The four uploads need a fresh token each, since the tokens are handed out already expired,
    // and the loop above adds at least one call of its own, hence more than 4.
    EXPECT_GT(tokens->Calls, 4);
}

}  // namespace
}  // namespace zarn::analytics
