// The analytics manager over the engine harness (virtual time, injected focus and pause): held
// events, sessions, sampling, the engagement timer, quit and the engine's end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/settings/settings.hpp"
#include "meta/storage/file_storage.hpp"
#include "platform/engine/engine.hpp"
#include "platform/package/package_files.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/sys/fs.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "services/analytics/analytics_constants.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/analytics/app_state_listener.hpp"
#include "services/analytics/default_analytics_service.hpp"
#include "services/analytics/persistent_analytics_event_log.hpp"
#include "support/temp_folder.hpp"
#include "upload_support.hpp"

namespace zarn::analytics {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Json = nlohmann::json;

// Both temporary folders live as long as the test while the engine in `harness` comes and goes, so
// booting twice in one test acts as a restart on the same settings, preferences and event log.
class AnalyticsManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The engine goes before the settings, because its end is also the manager's end and the
        // manager should not outlive the configuration it was started with.
        harness.reset();
        common::Settings::Reset();
    }

    // A new engine on the data folder (a restart when there was one), with the project settings
    // given; Init unless told not to, after `beforeInit`.
    void Boot(const std::string& projectSettings = "", const std::function<void()>& beforeInit = {}, bool init = true) {
        plat::sys::fs::create_directories(data / "settings");
        plat::sys::fs::create_directories(package / "settings");
        // With an empty argument nothing is written, so a project settings file from an earlier
        // Boot in the same test stays in force.
        if (!projectSettings.empty())
            plat::sys::fs::write_all_atomic(data / "settings" / "zarn.analytics.project.json", projectSettings);
        // The settings file has to be on disk before this call, and both have to come before Init
        // at the end, which starts the manager under these settings.
        common::Settings::Configure(data.path(), plat::PackageFiles(package.path()));
        plat::testing::HarnessOptions options;
        options.persistent_path = data.path();
        // emplace destroys an engine that is still held before it constructs the new one, so two
        // engines do not exist side by side.
        harness.emplace(options);
        if (beforeInit) beforeInit();
        if (init) AnalyticsManager::Init();
    }
    plat::Engine& engine() { return harness->engine(); }
    void Quit() {
        // The request is followed by one frame in which the engine can act on it. The harness
        // stays alive, so a test can still run frames after the quit; End is what destroys the
        // engine.
        engine().application().quit();
        harness->frame();
    }
    void End() { harness.reset(); }

    static CommonParameters Common(const std::string& profile) {
        CommonParameters common;
        common.ProfileId(profile);
        return common;
    }

    // What the log on disk holds, in order; read (and emptied) once the engine is gone.
    std::vector<Json> Logged() {
        // The log's folder has one holder at a time, so the manager's own log must be closed
        // before a second one can be opened on the same folder. Calling this after End is fine,
        // since resetting an empty optional does nothing.
        End();
        const std::string folder = (data / "zarn_analytics" / "raw").string();
        const auto log = PersistentAnalyticsEventLog::CreateAnalyticsEventLog(
            "zarn_analytics/raw", 512, 10240, std::make_shared<tubeway2::FileStorage>(folder), common::Log::Null());
        std::vector<Json> events;
        // A drained body is a whole chunk with an "events" array. Flattening the arrays in drain
        // order gives one list across chunks and, after several boots, across runs.
        for (const std::string& body : Drain(*log)) {
            const Json parsed = Json::parse(body);
            for (const Json& event : parsed["events"]) events.push_back(event);
        }
        return events;
    }
    // Keeps the order of the input, so index 0 is the earliest event of that name and index 1 in a
    // two-run test belongs to the second run.
    static std::vector<Json> Named(const std::vector<Json>& events, const std::string& name) {
        std::vector<Json> out;
        for (const Json& e : events)
            if (e["event_name"] == name) out.push_back(e);
        return out;
    }

    zarn::testing::TempFolder data;
    zarn::testing::TempFolder package;
    std::optional<plat::testing::EngineHarness> harness;
};

TEST_F(AnalyticsManagerTest, HeldEventsTakeTheCommonValuesAndSessionTimeOfTheirReleaseButKeepTheirTimestamps) {
    Boot();
    EXPECT_TRUE(AnalyticsManager::IsPostDelayed());
    harness->frame(1.0f);
    AnalyticsManager::PostEvent("early", ParameterMap{{"n", 1}});
    harness->frame(5.0f);
    SessionParameters language;
    language.GameLanguage("de-DE");
    language.RegionCode("DE");
    // The language and the ping are set after "early" was posted but before the release. The
    // checks below rely on this order: the values must come from the moment of release, not of
    // posting.
    AnalyticsManager::SetGameLanguageSettings(language);
    AnalyticsManager::SetNetworkPing(42);
    AnalyticsManager::InitWithCommonProperties(Common("profile-1"));
    EXPECT_FALSE(AnalyticsManager::IsPostDelayed());
    AnalyticsManager::PostEvent("late", ParameterMap{});

    const std::vector<Json> events = Logged();
    const std::vector<Json> start = Named(events, "session_start");
    const std::vector<Json> early = Named(events, "early");
    ASSERT_EQ(start.size(), 1u);
    ASSERT_EQ(early.size(), 1u);
    EXPECT_EQ(early[0]["common"]["profile_id"], "profile-1") << "the common values of the release";
    EXPECT_EQ(early[0]["common"]["net_ping"], "42");
    // The frames before the release last 1 s and 5 s, so the value is 6000 ms, although the event
    // was posted when only 1 s had passed.
    EXPECT_EQ(early[0]["core"]["session_time_ms"], 6000) << "the session time of the release";
    // The session start was created by Init at virtual time 0 and "early" after the 1 s frame, so
    // their timestamps differ by 1000 ms. Stamping at the release would give both the same time
    // and a difference of 0.
    EXPECT_EQ(early[0]["event_timestamp"].get<std::int64_t>() - start[0]["event_timestamp"].get<std::int64_t>(), 1000)
        << "the timestamp of its creation";
    EXPECT_EQ(start[0]["custom"], Json::parse(R"({"lang":"de-DE","region_code":"DE"})"))
        << "the first session start takes the language settings set by its release";
    EXPECT_EQ(start[0]["core"]["session_no"], 1);
    EXPECT_TRUE(start[0].contains("device"));
    EXPECT_EQ(Named(events, "late").size(), 1u);
}

TEST_F(AnalyticsManagerTest, APauseReleasesTheHeldEventsAndSavesTheSessionNumber) {
    Boot();
    engine().application().inject_pause(true);
    harness->frame();
    EXPECT_FALSE(AnalyticsManager::IsPostDelayed()) << "a pause releases the held events";
    // The file is read while the engine is still running, so finding the key proves that the pause
    // itself saved it and not the shutdown.
    std::ifstream prefs(data / "prefs.json");
    std::stringstream text;
    text << prefs.rdbuf();
    EXPECT_NE(text.str().find("AnalyticsPackage_SessionNo"), std::string::npos) << text.str();

    engine().application().inject_pause(false);
    harness->frame();
    AnalyticsManager::PostEvent("after_pause", ParameterMap{});
    // The first call is still accepted after the pause has released the events: being released and
    // having common properties are separate states. Only a second call throws.
    AnalyticsManager::InitWithCommonProperties(Common("profile-2"));
    try {
        AnalyticsManager::InitWithCommonProperties(Common("profile-3"));
        // ADD_FAILURE records the failure without throwing, so the rest of the test still runs.
        ADD_FAILURE() << "a second call went through";
    } catch (const plat::InvalidOperationException& e) {
        EXPECT_EQ(e.message(), AnalyticsManager::AlreadyCalledMessage);
    }
    AnalyticsManager::PostEvent("after_common", ParameterMap{});

    const std::vector<Json> events = Logged();
    EXPECT_EQ(Named(events, "session_start").size(), 1u) << "the later call releases nothing again";
    ASSERT_EQ(Named(events, "after_pause").size(), 1u);
    // This event was posted after the release but before any common properties were given, so it
    // was written at once with an empty object and was not filled in later.
    EXPECT_EQ(Named(events, "after_pause")[0]["common"], Json::object());
    ASSERT_EQ(Named(events, "after_common").size(), 1u);
    EXPECT_EQ(Named(events, "after_common")[0]["common"]["profile_id"], "profile-2")
        << "the second call changed nothing";
}

TEST_F(AnalyticsManagerTest, ASampledEventIsKeptUpToItsThresholdAndANegativeOneKeepsNone) {
    struct Case {
        int Threshold;
        int SampleValue;
        bool Kept;
    };
    // An event is kept while the sample value is not above the threshold: 50 against 50 stays, 51
    // against 50 goes. With a threshold of -1 even the lowest sample value used here, 0, is above
    // it.
    for (const Case c : {Case{50, 50, true}, Case{50, 51, false}, Case{-1, 0, false}}) {
        SCOPED_TRACE("threshold " + std::to_string(c.Threshold) + ", sample value " + std::to_string(c.SampleValue));
        // The sample value is stored through `beforeInit`, when the new engine's preferences exist
        // but the manager has not started yet.
        Boot("{\"SampledEvents\":{\"sampled\":" + std::to_string(c.Threshold) + "}}",
             [&] { harness->preferences().set_int("AnalyticsPackage_UserSampleVal", c.SampleValue); });
        AnalyticsManager::InitWithCommonProperties(Common("p"));
        AnalyticsManager::PostEvent("sampled", ParameterMap{});
        // "other" is not listed under SampledEvents and serves as the control: it shows that a
        // missing "sampled" was dropped by sampling and not lost with the log.
        AnalyticsManager::PostEvent("other", ParameterMap{});
        // Logged also empties the log, so the counts of one case do not include events of the case
        // before it.
        const std::vector<Json> events = Logged();
        EXPECT_EQ(Named(events, "sampled").size(), c.Kept ? 1u : 0u);
        EXPECT_EQ(Named(events, "other").size(), 1u);
    }
}

TEST_F(AnalyticsManagerTest, FocusLostForLongerThanTheTimeoutStartsANewSession) {
    Boot();
    AnalyticsManager::InitWithCommonProperties(Common("p"));
    engine().application().inject_focus(false);
    harness->frame();
    engine().application().inject_focus(true);
    // The frame that delivers the gain also carries the whole time away, so the manager sees a gap
    // of 1800 s. Reaching the limit is not enough; the gap has to exceed it.
    harness->frame(1800.0f);  // exactly the time-out: the same session
    engine().application().inject_focus(false);
    harness->frame();
    engine().application().inject_focus(true);
    // Floats near 1800 are about 0.00012 s apart, so the small excess survives the rounding and
    // the gap really is above the limit.
    harness->frame(1800.002f);  // a millisecond more
    const std::vector<Json> events = Logged();
    const std::vector<Json> starts = Named(events, "session_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0]["core"]["session_no"], 1);
    EXPECT_EQ(starts[1]["core"]["session_no"], 2);
    // A new session changes the id as well as the number; checking the number alone would miss an
    // id that was carried over.
    EXPECT_NE(starts[0]["core"]["session_id"], starts[1]["core"]["session_id"]);
}

TEST_F(AnalyticsManagerTest, AFocusLossPostsEngagement) {
    Boot();
    AnalyticsManager::InitWithCommonProperties(Common("p"));
    engine().application().inject_focus(false);
    harness->frame();
    EXPECT_EQ(Named(Logged(), "user_engagement").size(), 1u);
}

TEST_F(AnalyticsManagerTest, AFocusGainBeforeAnyLossCountsFromTheStart) {
    // With no earlier loss the time is measured from the start, so 1799 s keeps the first session
    // and 1801 s opens a second one.
    for (const float away : {1799.0f, 1801.0f}) {
        SCOPED_TRACE(away);
        Boot();
        AnalyticsManager::InitWithCommonProperties(Common("p"));
        harness->frame(away);
        // The headless engine starts focused, so only the listener can report a first gain.
        AppStateListener* listener = engine().find_object_of_type<AppStateListener>(true);
        ASSERT_NE(listener, nullptr);
        // The event is raised on the listener itself, past the engine's own focus state, so the
        // manager receives a gain that no loss came before.
        listener->OnAppFocus.invoke(true);
        EXPECT_EQ(Named(Logged(), "session_start").size(), away > 1800.0f ? 2u : 1u);
    }
}

TEST_F(AnalyticsManagerTest, SessionNumbersAndTheUserContinueAcrossRunsAndAQuitKeepsHeldEvents) {
    for (int run = 0; run < 2; ++run) {
        Boot();
        // No common properties are given in either run, so the session start is still held when
        // the quit comes, and the quit has to release and write it.
        Quit();
        End();
    }
    const std::vector<Json> starts = Named(Logged(), "session_start");
    ASSERT_EQ(starts.size(), 2u) << "each quit wrote its run's session start";
    EXPECT_EQ(starts[0]["core"]["session_no"], 1);
    EXPECT_EQ(starts[1]["core"]["session_no"], 2);
    EXPECT_EQ(starts[0]["core"]["user_id"], starts[1]["core"]["user_id"]);
}

TEST_F(AnalyticsManagerTest, TheEngagementTimerPostsEveryIntervalButNotWhilePausedAndStopsAtQuit) {
    Boot();
    AnalyticsManager::InitWithCommonProperties(Common("p"));
    // Four frames of equal length follow, and two engagement events are expected: one for this
    // frame and one for the frame after the pause. The paused frame and the one after the quit add
    // nothing.
    harness->frame(301.0f);
    engine().application().inject_pause(true);
    harness->frame(301.0f);
    engine().application().inject_pause(false);
    harness->frame(301.0f);
    Quit();
    harness->frame(301.0f);
    EXPECT_EQ(Named(Logged(), "user_engagement").size(), 2u);
}

TEST_F(AnalyticsManagerTest, EachEngineStartsAFreshManager) {
    Boot();
    AnalyticsManager::InitWithCommonProperties(Common("first"));
    AnalyticsManager::PostEvent("first_run", ParameterMap{});
    End();
    // The accessors are static and stay callable without an engine. They must then report the
    // starting state, no service and posting delayed, or the next run would inherit the old one.
    EXPECT_EQ(AnalyticsManager::Service(), nullptr) << "the manager ended with its engine";
    EXPECT_TRUE(AnalyticsManager::IsPostDelayed());

    Boot();
    EXPECT_NO_THROW(AnalyticsManager::InitWithCommonProperties(Common("second")))
        << "the first engine's common properties are gone";
    // Nothing was drained between the two boots, so this list holds both runs, the first run's
    // events in front.
    const std::vector<Json> events = Logged();
    EXPECT_EQ(Named(events, "first_run").size(), 1u) << "written once, by the first manager";
    ASSERT_EQ(Named(events, "session_start").size(), 2u);
    EXPECT_EQ(Named(events, "session_start")[1]["common"]["profile_id"], "second");
}

TEST_F(AnalyticsManagerTest, EventsPostedBeforeInitWaitForIt) {
    Boot("", {}, false);
    AnalyticsManager::PostEvent("before_init", ParameterMap{});
    // The common properties are accepted before Init and remembered. Init then finds them present
    // and releases the held event at once, without a further call.
    AnalyticsManager::InitWithCommonProperties(Common("p"));
    EXPECT_TRUE(AnalyticsManager::IsPostDelayed()) << "no service yet to release to";
    AnalyticsManager::Init();
    EXPECT_FALSE(AnalyticsManager::IsPostDelayed());
    const std::vector<Json> events = Logged();
    ASSERT_EQ(Named(events, "before_init").size(), 1u);
    EXPECT_EQ(Named(events, "before_init")[0]["common"]["profile_id"], "p");
}

// Another process holding the log's folder (as a second copy of the game would).
class FolderHolder {
public:
    // Forks a child that takes an exclusive lock on the folder's lock file and reports back with
    // one byte. The constructor returns after that byte or after a failure, so a true Holding
    // means the lock is already in place.
    explicit FolderHolder(const std::filesystem::path& folder) {
        plat::sys::fs::create_directories(folder);
        // The path is built before the fork, because allocating memory in the child of a threaded
        // process could block on a lock that another thread held.
        const std::string lockFile = (folder / ".lock").string();
        int ready[2];
        if (::pipe(ready) != 0) return;
        _pid = ::fork();
        if (_pid == 0) {
            // Only calls that are safe after a fork of a threaded process.
            const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0644);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(3);
            const char held = 1;
            if (::write(ready[1], &held, 1) != 1) ::_exit(4);
            // The child keeps the descriptor open, and with it the lock, until the destructor
            // kills it; the system drops the lock when the process ends.
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char held = 0;
        // The parent has closed its own write end, so if the child exits early, or the fork
        // failed, the read returns 0 at once instead of waiting for ever.
        _holding = ::read(ready[0], &held, 1) == 1;
        ::close(ready[0]);
    }
    ~FolderHolder() {
        // The guard matters: after a failed pipe or fork the value is -1, and kill with -1 would
        // signal every process this user may signal.
        if (_pid <= 0) return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    bool Holding() const { return _holding; }

private:
    pid_t _pid = -1;
    bool _holding = false;
};

TEST_F(AnalyticsManagerTest, ALogHeldElsewhereDropsTheRunsEventsWithOneWarning) {
    const FolderHolder other(data / "zarn_analytics" / "raw");
    ASSERT_TRUE(other.Holding());
    // Capturing starts before Boot, since the warning comes when the manager tries to open the
    // log.
    plat::testing::LogCapture capture;
    Boot();
    AnalyticsManager::InitWithCommonProperties(Common("p"));
    for (int i = 0; i < 3; ++i) AnalyticsManager::PostEvent("dropped", ParameterMap{});
    EXPECT_EQ(AnalyticsManager::Service(), nullptr);
    Quit();
    End();
    EXPECT_TRUE(capture.contains("Analytics: the event log could not be opened"));
    std::size_t warnings = 0;
    for (const std::string& line : capture.texts())
        warnings += line.find("no event log in this run") != std::string::npos;
    // Three events and a quit follow the failed opening, yet the warning must appear once for the
    // run and not once per event.
    EXPECT_EQ(warnings, 1u);
}

TEST_F(AnalyticsManagerTest, AQuitDuringAnUploadEndsItAndNoOutcomeComesLater) {
    FakeCollector collector;
    collector.Script({}, FakeCollector::Answer::Stall());
    Boot();
    AnalyticsManager::InitWithCommonProperties(Common("p"));
    Outcomes seen;
    // Subscribed before the backend is set up, so no outcome can slip by unseen.
    AnalyticsManager::SubscribeEventsFlushResponse([&](ProcessAnalyticsEventsResponse r) { seen.Add(r); });
    // A limit the virtual time of the frames below never reaches.
    AnalyticsManager::SetupBackend(UploadRuntime::Requester(std::chrono::hours(10)),
                                   std::make_shared<CountingTokenProvider>(), collector.BaseURL());
    // The token comes through the main thread, so the frames go on while the upload starts.
    ASSERT_TRUE(harness->until(
        [&] {
            // The upload and the collector run in real time, while frames advance virtual time
            // only. The short sleep gives them room between frames.
            std::this_thread::sleep_for(1ms);
            return collector.Count() >= 1;
        },
        10000, 0.001f));
    // The shared pointer keeps the service object alive, so it can still be asked after the quit.
    const std::shared_ptr<DefaultAnalyticsService> service = AnalyticsManager::Service();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->InFlush());
    Quit();
    EXPECT_FALSE(service->InFlush()) << "the cycle ended with the quit";
    // Counted after the quit, because ending the cycle may itself report an outcome; only later
    // ones are ruled out.
    const std::size_t outcomes = seen.Count();
    End();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(seen.Count(), outcomes) << "no outcome after the quit";
    EXPECT_EQ(Named(Logged(), "session_start").size(), 1u) << "the chunk in flight stayed";
}

}  // namespace
}  // namespace zarn::analytics
