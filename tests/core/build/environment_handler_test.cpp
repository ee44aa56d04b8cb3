/*
 * Drives the handler that reads a build file and a client file on a worker pool, links the two
 * records and publishes the result to callbacks on the main thread. The loaded environment and the
 * callbacks are static, so every test has to remove its callbacks and unload before the next
 * begins. A load moves on only when the runtime is run: nothing is published until a frame or a
 * pump. The tests cover the plain path, repeated loads, failed loads, requests before and after
 * loading, and unloading at awkward moments.
 */
#include "core/build/environment_handler.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/build/build_environment.hpp"
#include "core/build/client_environment.hpp"
#include "core/log/log_channel_console.hpp"
#include "platform/async/async.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/time.hpp"
#include "support/temp_folder.hpp"

namespace zarn::common {
namespace {

// The "clientEnvironment" value is only an id. It becomes a linked record when the client file
// carries the same id, as kReleaseClient does.
constexpr const char* kStoreBuild = R"({"id": "store", "priority": 30, "environmentScriptingDefine": "BUILD_STORE",
    "clientEnvironment": "release", "androidSigning": {"id": "upload"}})";
// The additional define makes the client file's content visible in the joined string, beyond what
// the predefined release client would give.
constexpr const char* kReleaseClient =
    R"({"id": "release", "priority": 30, "environmentScriptingDefine": "CLIENT_RELEASE",
    "additionalScriptingDefines": ["NO_CHEATS"]})";
// Valid JSON whose id differs from the one kStoreBuild asks for, used to make the link fail
// without making the load fail.
constexpr const char* kDevelopmentClient =
    R"({"id": "development", "environmentScriptingDefine": "CLIENT_DEVELOPMENT"})";

// Holds its own copy of the text, so the collected lines stay usable after the console capture is
// cleared.
struct Line {
    plat::LogSeverity severity;
    std::string text;
};

// A runtime with a deterministic pool, a package folder, a captured console and clean shared
// handler state (the loaded environment and the callbacks are static).
class EnvironmentHandlerTest : public ::testing::Test {
protected:
    // The directory must exist before the files are written, because std::ofstream creates no
    // directories and would fail without a sound.
    EnvironmentHandlerTest() {
        std::filesystem::create_directories(folder.path() / "environments");
        WriteFiles(kStoreBuild, kReleaseClient);
    }
    // The order matters. Callbacks go first, since they capture this fixture and must not run
    // during its teardown. The frame then finishes a read still under way, because unloading
    // throws while one is. Unloading comes last and has to be harmless when nothing is loaded, as
    // after a failed load.
    ~EnvironmentHandlerTest() override {
        for (EnvironmentHandler::CallbackId id : registered) EnvironmentHandler::RemoveOnBuildEnvironmentLoaded(id);
        // Ends any load still reading, so the next test starts unloaded.
        rt.run_frame();
        EXPECT_NO_THROW(handler.UnloadBuildEnvironment());
    }

    // The stream is a temporary, so it is flushed and closed at the end of the statement, before a
    // load can open the file. Binary mode keeps the bytes as given on every platform.
    void Write(const char* name, const std::string& text) {
        std::ofstream(folder.path() / name, std::ios::binary) << text;
    }
    void WriteFiles(const std::string& build, const std::string& client) {
        Write(EnvironmentHandler::kBuildEnvironmentFile, build);
        Write(EnvironmentHandler::kClientEnvironmentFile, client);
    }

    // Records every environment the loaded callbacks are given.
    void CountLoads() {
        // The id is kept because the registration is static and would otherwise outlive the
        // fixture that the lambda points to.
        registered.push_back(
            EnvironmentHandler::AddOnBuildEnvironmentLoaded([this](const std::shared_ptr<BuildEnvironment>& build) {
                loads.push_back(build);
                // Recorded inside the callback, as this is the only place where the publishing
                // thread can be seen.
                loadThreads.push_back(std::this_thread::get_id());
            }));
    }

    // Filters the captured lines by severity and keeps their order, so tests can count one kind
    // and ignore the others.
    std::vector<Line> Lines(plat::LogSeverity severity) const {
        std::vector<Line> found;
        for (const plat::ConsoleLine& line : console.lines())
            if (line.severity == severity) found.push_back({line.severity, line.text});
        return found;
    }

    // Members are built in this order and destroyed in reverse, so each stands after what it uses:
    // the runtime after the clock, the handler after the folder and the log.
    plat::ManualClock clock;
    plat::async::Runtime rt{clock};
    zarn::testing::TempFolder folder;
    plat::ConsoleCapture console;
    Log log{std::make_shared<LogChannelConsole>("environments", LogLevel::All)};
    EnvironmentHandler handler{log, plat::PackageFiles(folder.path())};
    std::vector<EnvironmentHandler::CallbackId> registered;
    std::vector<std::shared_ptr<BuildEnvironment>> loads;
    std::vector<std::thread::id> loadThreads;
};

TEST_F(EnvironmentHandlerTest, LoadsOnThePoolAndPublishesOnTheMainThread) {
    CountLoads();
    handler.LoadEnvironments();
    EXPECT_FALSE(handler.IsEnvironmentsLoaded()) << "the files are read on the pool, not during the call";
    EXPECT_TRUE(loads.empty());

    // With the deterministic pool, one frame runs both the queued read and the publishing step
    // that follows it.
    rt.run_frame();
    ASSERT_TRUE(handler.IsEnvironmentsLoaded());
    const std::shared_ptr<BuildEnvironment> cached = EnvironmentHandler::CachedBuildEnvironment();
    ASSERT_EQ(loads.size(), 1u);
    // Pointer equality: the callback gets the very record that the cache holds, not a copy.
    EXPECT_EQ(loads[0], cached);
    EXPECT_EQ(loadThreads[0], std::this_thread::get_id());
    EXPECT_EQ(cached->Id(), "store");
    EXPECT_EQ(cached->AndroidSigning(), AndroidSigning::Upload);
    ASSERT_NE(cached->ClientEnvironment(), nullptr);
    EXPECT_EQ(cached->ClientEnvironment()->Id(), "release");
    // BUILD_STORE comes from the build file, CLIENT_RELEASE and NO_CHEATS from the client file, so
    // this one string proves that both were read and linked.
    EXPECT_EQ(cached->ScriptingDefineString(), "BUILD_STORE,CLIENT_RELEASE,NO_CHEATS");
    EXPECT_TRUE(handler.LoadingTask().is_succeeded());
    EXPECT_TRUE(Lines(plat::LogSeverity::Error).empty());

    // The callbacks stay registered: a reload after an unload calls them again.
    handler.UnloadBuildEnvironment();
    EXPECT_FALSE(handler.IsEnvironmentsLoaded());
    handler.LoadEnvironments();
    rt.run_frame();
    ASSERT_EQ(loads.size(), 2u);
    // A reload builds a new record. The old one is still held in loads[0], so its address cannot
    // have been reused and the comparison is sound.
    EXPECT_NE(loads[1], loads[0]);
}

TEST_F(EnvironmentHandlerTest, AClientFileOfAnotherIdLeavesTheBuildWithoutClient) {
    // The build asks for "release" and the client file says "development". The build is still
    // published, only without a client.
    WriteFiles(kStoreBuild, kDevelopmentClient);
    handler.LoadEnvironments();
    rt.run_frame();
    ASSERT_TRUE(handler.IsEnvironmentsLoaded());
    EXPECT_EQ(EnvironmentHandler::CachedBuildEnvironment()->ClientEnvironment(), nullptr);
    EXPECT_EQ(EnvironmentHandler::CachedBuildEnvironment()->ScriptingDefineString(), "BUILD_STORE");

    int calls = 0;
    // The environment is loaded, so the request answers during the call, and it answers with null.
    // Callers must therefore be ready for a null client even after a successful load.
    EnvironmentHandler::RequestClientEnvironment([&](const std::shared_ptr<ClientEnvironment>& client) {
        ++calls;
        EXPECT_EQ(client, nullptr);
    });
    EXPECT_EQ(calls, 1);
}

TEST_F(EnvironmentHandlerTest, LoadingAgainWarnsAndStartsNothing) {
    const std::string warning = "Trying to load environments again when it's already loaded";
    CountLoads();
    handler.LoadEnvironments();
    handler.LoadEnvironments();  // still reading
    rt.run_frame();
    handler.LoadEnvironments();  // loaded
    rt.run_frame();
    // Three calls give two warnings and one load: the first call starts the read, the second meets
    // it under way and the third finds it finished.
    const auto warnings = Lines(plat::LogSeverity::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].text, warning);
    EXPECT_EQ(warnings[1].text, warning);
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(EnvironmentHandlerTest, AFailedLoadIsLoggedChangesNothingAndCanBeRetried) {
    struct Case {
        const char* name;
        // Null keeps both files in place, for the rows where the fault lies in the content.
        const char* missing;  // file to delete, or null
        std::string build;
        std::string client;
        const char* file;  // named in the error
        const char* reason;
    };
    // The rows cover both files and both kinds of failure, not found and not parsable. In the last
    // row the JSON is well formed but "release" is no known Android signing id, which counts as a
    // syntax error too.
    const Case cases[] = {
        {"missing build file", EnvironmentHandler::kBuildEnvironmentFile, kStoreBuild, kReleaseClient,
         EnvironmentHandler::kBuildEnvironmentFile, "FileNotFoundException"},
        {"missing client file", EnvironmentHandler::kClientEnvironmentFile, kStoreBuild, kReleaseClient,
         EnvironmentHandler::kClientEnvironmentFile, "FileNotFoundException"},
        {"invalid client JSON", nullptr, kStoreBuild, R"({"id": "release",)",
         EnvironmentHandler::kClientEnvironmentFile, "JsonSyntaxError"},
        {"unknown signing id", nullptr, R"({"id": "store", "androidSigning": {"id": "release"}})", kReleaseClient,
         EnvironmentHandler::kBuildEnvironmentFile, "JsonSyntaxError"},
    };
    CountLoads();
    for (const Case& c : cases) {
        // Cleared per row so that the count of one error below belongs to this row alone.
        console.clear();
        // Both files are written anew each time, which restores whatever the row before deleted or
        // spoiled.
        WriteFiles(c.build, c.client);
        if (c.missing) std::filesystem::remove(folder.path() / c.missing);
        handler.LoadEnvironments();
        rt.run_frame();

        EXPECT_FALSE(handler.IsEnvironmentsLoaded()) << c.name;
        // Both files have to be good before anything is published. In the rows with a bad client
        // file the build file is valid, and still no callback runs.
        EXPECT_TRUE(loads.empty()) << c.name;
        const auto errors = Lines(plat::LogSeverity::Error);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].text.find(c.file), std::string::npos) << c.name << ": " << errors[0].text;
        EXPECT_NE(errors[0].text.find(c.reason), std::string::npos) << c.name << ": " << errors[0].text;
        EXPECT_TRUE(handler.LoadingTask().is_succeeded()) << c.name << ": the failure is handled, not left in the task";
    }

    // Mended files load on the next try, and the callbacks registered before still run.
    console.clear();
    WriteFiles(kStoreBuild, kReleaseClient);
    handler.LoadEnvironments();
    rt.run_frame();
    EXPECT_TRUE(handler.IsEnvironmentsLoaded());
    // One call in total after five tries: the four failures added none, and the retry ran the
    // callback once, not once per earlier try.
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_TRUE(console.lines().empty());
}

TEST_F(EnvironmentHandlerTest, RequestsAnswerAtOnceWhenLoadedElseOnTheLoad) {
    std::vector<std::string> answers;
    // These lambdas dereference their argument, so they suit only a load that gives both a build
    // and a linked client.
    const auto buildId = [&](const std::shared_ptr<BuildEnvironment>& build) {
        answers.push_back("build " + build->Id());
    };
    const auto clientId = [&](const std::shared_ptr<ClientEnvironment>& client) {
        answers.push_back("client " + client->Id());
    };

    registered.push_back(EnvironmentHandler::RequestBuildEnvironment(buildId));
    registered.push_back(EnvironmentHandler::RequestClientEnvironment(clientId));
    // A non-zero id means the request is waiting and can be removed with that id. Here it also
    // goes to the fixture for removal at teardown.
    EXPECT_NE(registered[0], 0u);
    EXPECT_TRUE(answers.empty());
    handler.LoadEnvironments();
    rt.run_frame();
    // Waiting requests are answered in the order they were made.
    EXPECT_EQ(answers, (std::vector<std::string>{"build store", "client release"}));

    answers.clear();
    // Zero means the answer was given during the call and nothing was registered, so there is no
    // id to remove.
    EXPECT_EQ(EnvironmentHandler::RequestBuildEnvironment(buildId), 0u);
    EXPECT_EQ(answers, std::vector<std::string>{"build store"}) << "called before returning";
    EXPECT_EQ(EnvironmentHandler::RequestClientEnvironment(clientId), 0u);
    EXPECT_EQ(answers, (std::vector<std::string>{"build store", "client release"}));

    // A null callback is refused even though the environment is loaded at this point and a request
    // would be answered at once.
    EXPECT_THROW(EnvironmentHandler::RequestBuildEnvironment(nullptr), plat::ArgumentNullException);
    EXPECT_THROW(EnvironmentHandler::AddOnBuildEnvironmentLoaded(nullptr), plat::ArgumentNullException);
}

TEST_F(EnvironmentHandlerTest, RemovedCallbacksAreNotCalledAndThrowingOnesDoNotStopTheRest) {
    int removedCalls = 0;
    const auto removed = EnvironmentHandler::AddOnBuildEnvironmentLoaded([&](const auto&) { ++removedCalls; });
    // Registered ahead of the counting callback, so its exception is thrown first and would stop
    // the count if the handler let it through.
    registered.push_back(EnvironmentHandler::AddOnBuildEnvironmentLoaded(
        [](const auto&) { throw plat::InvalidOperationException("callback broke"); }));
    CountLoads();
    EXPECT_TRUE(EnvironmentHandler::RemoveOnBuildEnvironmentLoaded(removed));
    // A second removal of the same id reports false and does not throw.
    EXPECT_FALSE(EnvironmentHandler::RemoveOnBuildEnvironmentLoaded(removed));

    handler.LoadEnvironments();
    rt.run_frame();
    EXPECT_EQ(removedCalls, 0);
    EXPECT_EQ(loads.size(), 1u);
    const auto exceptions = Lines(plat::LogSeverity::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    // The exception is logged under its own severity, with the type name in front of the message.
    EXPECT_EQ(exceptions[0].text, "plat::InvalidOperationException: callback broke");
}

TEST_F(EnvironmentHandlerTest, UnloadingWhileReadingIsRefused) {
    handler.LoadEnvironments();
    // The read is queued but has not run, since the pool works only during a frame. Unloading now
    // would leave a read that later publishes into unloaded state, so it is refused.
    EXPECT_THROW(handler.UnloadBuildEnvironment(), plat::InvalidOperationException);
    rt.run_frame();
    EXPECT_TRUE(handler.IsEnvironmentsLoaded()) << "the refused unload left the load alone";

    // From a loaded callback the read has ended, so unloading works there.
    handler.UnloadBuildEnvironment();
    // The callback unloads in the middle of publishing, so the record is already gone from the
    // cache when the frame ends.
    registered.push_back(
        EnvironmentHandler::AddOnBuildEnvironmentLoaded([this](const auto&) { handler.UnloadBuildEnvironment(); }));
    handler.LoadEnvironments();
    rt.run_frame();
    EXPECT_FALSE(handler.IsEnvironmentsLoaded());
    // A throw inside a callback is logged and not passed on, so the console is the only place
    // where a refused unload would show.
    EXPECT_TRUE(Lines(plat::LogSeverity::Exception).empty());
}

// With free-running workers the callbacks still run on the thread that asked for the load.
TEST(EnvironmentHandlerThreads, TheLoadedCallbacksRunOnTheCallingContext) {
    plat::ManualClock clock;
    // Two real worker threads in place of the deterministic pool, so the read can run on a thread
    // other than this one.
    plat::async::Runtime rt(clock, plat::async::PoolMode::threads(2));
    zarn::testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "environments");
    std::ofstream(folder.path() / EnvironmentHandler::kBuildEnvironmentFile) << kStoreBuild;
    std::ofstream(folder.path() / EnvironmentHandler::kClientEnvironmentFile) << kReleaseClient;

    std::vector<std::thread::id> threads;
    const auto id = EnvironmentHandler::AddOnBuildEnvironmentLoaded(
        [&](const auto&) { threads.push_back(std::this_thread::get_id()); });
    EnvironmentHandler handler(Log::Null(), plat::PackageFiles(folder.path()));
    handler.LoadEnvironments();
    // Wait first, then pump. Once the pool is idle the read has ended and its follow-up is queued
    // for this thread; pumping earlier could find nothing to run.
    rt.pool().wait_idle();
    rt.main().pump();

    EXPECT_TRUE(handler.IsEnvironmentsLoaded());
    EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
    // No fixture cleans up here. The callback refers to the local vector and must be removed
    // before that goes out of scope, and the static environment must be unloaded for later tests.
    EnvironmentHandler::RemoveOnBuildEnvironmentLoaded(id);
    handler.UnloadBuildEnvironment();
}

TEST(EnvironmentHandlerThreads, ALoadDroppedWithItsRuntimeCanBeStartedAgain) {
    zarn::testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "environments");
    std::ofstream(folder.path() / EnvironmentHandler::kBuildEnvironmentFile) << kStoreBuild;
    std::ofstream(folder.path() / EnvironmentHandler::kClientEnvironmentFile) << kReleaseClient;
    // Built before any runtime exists and used across two of them, so the handler must not depend
    // on the runtime that was current at its creation.
    EnvironmentHandler handler(Log::Null(), plat::PackageFiles(folder.path()));
    plat::ManualClock clock;
    {
        plat::async::Runtime rt(clock);
        // Only queued: the runtime is destroyed before a frame gives the read a chance to run.
        handler.LoadEnvironments();
    }  // the queued read is dropped unrun
    EXPECT_FALSE(handler.IsEnvironmentsLoaded());

    plat::async::Runtime rt(clock);
    // This works only if the dropped load no longer counts as under way. Otherwise the call would
    // just warn and start nothing, and the environment would stay unloaded.
    handler.LoadEnvironments();
    rt.run_frame();
    EXPECT_TRUE(handler.IsEnvironmentsLoaded());
    handler.UnloadBuildEnvironment();
}

}  // namespace
}  // namespace zarn::common
