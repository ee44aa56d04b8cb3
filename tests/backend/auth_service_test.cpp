/*
 * Runs the game's account wrapper against a loopback HTTPS account service and compares the state
 * reached, the requests sent, the identity file and the log. One fixture puts the library service
 * together by hand, with a test clock for token age and real time for the network. The other runs
 * the bootstrapper's item in an engine, on the requester and network of the container. A start is
 * tied to a folder on disk, so several launches are played by ending one start and making another
 * on the same folder. Replies are scripted before the call they are meant for, and call counts run
 * on through a whole test.
 */
#include "backend/model/auth/auth_service.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "auth_test_support.hpp"
#include "backend/auth/auth_persistent_storage.hpp"
#include "backend/auth/auth_service_bootstrapper.hpp"
#include "backend/auth/default_auth_service.hpp"
#include "backend/auth/http_backend.hpp"
#include "backend/auth/persistent_storage_builder.hpp"
#include "backend/model/auth/auth_exceptions.hpp"
#include "backend/model/http/http_requester.hpp"
#include "backend/model/http/network_exception.hpp"
#include "backend/model/meta_endpoint.hpp"
#include "backend/model/meta_environment.hpp"
#include "backend/model/network/network_service.hpp"
#include "bootstrap/model/services.hpp"
#include "core/log/logs.hpp"
#include "loopback_account_service.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/engine/engine.hpp"
#include "platform/native/memory_key_store.hpp"
#include "platform/net/curl_http_client.hpp"
#include "platform/net/http_request.hpp"
#include "platform/sys/fs.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/testing/loopback/loopback_http_server.hpp"
#include "platform/testing/loopback/test_certificate.hpp"
#include "support/recording_analytics_poster.hpp"
#include "support/switched_network.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

using namespace std::chrono_literals;
using auth::meta::AuthState;
using auth::meta::AuthStoredIdentity;
using plat::async::Task;
using plat::testing::LoopbackReply;
using zarn::testing::LoopbackAccountService;

// LoggedSince matches these as prefixes, so the second can stop where the error's own text begins.
// The start table also compares them by address, so its rows must name these constants and not
// repeat the text.
constexpr const char* kRefusedLine = "Identity token provision failed, invalid refresh token. Deleting user.";
constexpr const char* kKeptLine = "Identity refresh failed at start-up, going on with the stored identity: ";

// What a start of the game left of the account.
struct Started {
    // Holding this keeps the container and its wrapper alive. Dropping it ends the start, which
    // has to happen before another start opens the same folder.
    std::shared_ptr<Services> services;
    // Kept after it has ended, so that a test can look at its failure as well as its success.
    Task<> run;
    AuthService& Auth() const { return *services->Auth; }
    AuthState State() const { return Auth().GetUser().second; }
};

// The wrapper over the account library's service against the loopback account service over
// HTTPS, with the identity file in a temp data folder, in real time; the account clock is the
// test's. Each Start is a new start of the game on the same folder.
class AuthServiceTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Runs after each test of the fixture, whatever path it took: the log must hold neither a
        // token the service knows of nor one of the identity stored by hand.
        std::vector<std::string> secrets = service.Secrets();
        secrets.insert(secrets.end(), {*Stored().RefreshToken.Token, *Stored().IdentityToken.Token});
        zarn::testing::ExpectNoSecretIn(log, secrets);
    }

    // Gives an equal value on each call, so tests compare against it without keeping a copy. The
    // time in the identity token is read against the fake clock, so the hour of freshness the
    // tests count on depends on both.
    static AuthStoredIdentity Stored() {
        return AuthStoredIdentity{
            auth::meta::AuthUser{"stored-user", std::nullopt, std::nullopt, std::vector<auth::meta::AuthUserLink>{}},
            auth::meta::AuthRefreshToken{"stored-refresh-c0ffee7e57a11"},
            auth::meta::AuthIdentityToken{"stored-identity-0ddba11fab5e", plat::DateTime::from_parts(2026, 3, 1, 13)}};
    }

    // Each call builds a new storage over the current data folder and the one shared key store,
    // which is why a later start can open what an earlier one sealed. StoreIdentity lets its
    // storage go at once, leaving the folder to the start that follows.
    std::shared_ptr<auth::meta::IAuthStorage> Storage() {
        auth::meta::PersistentStorageBuilder builder("dev");
        builder.DataFolder = folder / data;
        builder.Keys = keys;
        return builder.Build(common::Logs::Bootstrap());
    }
    // Spells out where the builder in Storage puts the identity of workspace "dev". If the two
    // drifted apart, FileText would say "(none)" and the cases that expect no file would pass
    // without testing anything.
    std::filesystem::path IdentityFile() const { return folder.path() / data / "auth" / "dev" / "identity"; }
    // The file's bytes, or "(none)".
    std::string FileText() const {
        return plat::sys::fs::exists(IdentityFile()) ? plat::sys::fs::read_all_text(IdentityFile()) : "(none)";
    }
    // An earlier start left this identity, its token fresh for an hour.
    void StoreIdentity() { ASSERT_TRUE(Await(Storage()->StoreIdentity(Stored(), {})).is_succeeded()); }

    // Builds the whole chain for one start: curl client, requester, HTTP backend, library service.
    // Nothing of it is shared with the next start except the clock, the key store and the folder.
    std::shared_ptr<auth::meta::DefaultAuthService> Library(const std::string& endpoint, plat::Duration timeout) {
        plat::net::CurlHttpClientSettings settings;
        // The loopback service shows a certificate made for the test. Without this file curl would
        // refuse it, and the online cases would look like network failures.
        settings.ca_file = certificate.certificate_file();
        auto config = http::HttpRequester::Configuration::Default();
        // A silent reply is ended by this limit alone, so the cases that wait for one pass a short
        // limit instead of the usual 20 s.
        config->Timeout = timeout;
        auto requester = std::make_shared<http::HttpRequester>(
            common::Logs::HTTP(), std::make_shared<plat::net::CurlHttpClient>(std::move(settings)), config);
        return std::make_shared<auth::meta::DefaultAuthService>(
            common::Logs::Bootstrap(), clock, Storage(),
            std::make_shared<auth::meta::HttpBackend>(clock, requester, endpoint, "v1.0"), 10s);
    }
    // The item's steps after its build: install, LoadOrInitialize, "first_launch".
    Started Start(bool online = true, plat::Duration timeout = 20s) {
        Started s{std::make_shared<Services>(), {}};
        // Offline here means an endpoint that refuses the connection; the third argument stays
        // true either way. A request made offline therefore never shows in the service's counters.
        s.run = AuthServiceBootstrapper::Install(*s.services, Library(online ? service.Endpoint() : closed, timeout),
                                                 true, {});
        // Waits for the end of the task, not for its success. The callers read run to tell the two
        // apart.
        Await(s.run);
        return s;
    }

    // Runs the runtime until the task ends and gives the same task back for chaining. A temporary
    // passed in lives until the end of the full statement, so its result has to be taken there, as
    // in Await(...).result().
    template <class T>
    const Task<T>& Await(const Task<T>& task) {
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        // After a timeout the task comes back unfinished and the test goes on.
        EXPECT_TRUE(zarn::testing::RunUntilDone(runtime, task)) << "still running";
        return task;
    }
    // Some line logged after the first `from` starts with the text.
    bool LoggedSince(std::size_t from, std::string_view text) const {
        const auto lines = log.lines();
        // rfind with position 0 can match only at the start of the line, which makes this a prefix
        // test. If nothing was logged since from, the loop does not run and the answer is false.
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].text.rfind(text, 0) == 0) return true;
        return false;
    }
    // Counts from the start of the test, so callers take a difference around the start they look
    // at. An "app_step" event with more or fewer parameters than one fails the test as it is
    // counted.
    std::size_t FirstLaunches() const {
        std::size_t n = 0;
        for (const auto& e : posted->Named("app_step")) {
            EXPECT_EQ(e.Parameters.size(), 1u) << "\"first_launch\" carries its type only";
            const analytics::ParameterValue* type = e.Parameters.Find("type");
            // Adds 1 or 0. The pointer is tested first, so an event without a type counts as 0 and
            // is not dereferenced.
            n += type && *type == analytics::ParameterValue(std::string("first_launch"));
        }
        return n;
    }

    // The order of the members matters: the runtime takes the clock, the certificate takes the
    // folder and the service takes the certificate. Destruction runs backwards, so the service is
    // gone before the certificate and the folder it relies on.
    plat::testing::LogCapture log;
    plat::RealClock realClock;
    plat::async::Runtime runtime{realClock};
    zarn::testing::TempFolder folder;
    plat::testing::TestCertificate certificate{folder.path()};
    LoopbackAccountService service{certificate};
    // Given to both the library service and its HTTP backend, so one Advance ages a token for
    // both. Request timeouts do not follow it.
    std::shared_ptr<zarn::testing::FakeAuthClock> clock = std::make_shared<zarn::testing::FakeAuthClock>();
    // Has to outlive the single start: with a new key store per start, a sealed identity file
    // could not be opened again.
    std::shared_ptr<plat::native::MemoryKeyStore> keys = std::make_shared<plat::native::MemoryKeyStore>();
    zarn::testing::ScopedRecordingPoster posted;
    // The data folder of the case; a new one per case instead of clearing one (no folder walks
    // beside the servers' threads).
    std::string data = "data";
    // A port nothing listens on.
    std::string closed = [] {
        // The server is started just to be given a port. Its URL is read first and the server
        // stopped after, so connecting to that URL is refused quickly instead of running into a
        // timeout.
        plat::testing::LoopbackHttpServer gone;
        std::string url = gone.base_url();
        gone.stop();
        return url;
    }();
};

// No trouble at the account service keeps the game from starting, and none loses the stored
// identity unless the service refused it.
TEST_F(AuthServiceTest, LoadOrInitializeGoesOnInTheStateTheTableSays) {
    // None and Cleared both end without a file and share one check; they differ in whether there
    // was a file before. Kept asks for the same bytes, Written for a new file that does not show
    // the refresh token.
    enum class File { None, Written, Kept, Cleared };
    // Nothing means that no second start is made for the case, not that one was seen to do
    // nothing.
    enum class Next { Nothing, Registers };
    struct Case {
        const char* name;
        bool stored;
        bool online;
        std::optional<LoopbackReply> answer;  // none: the service's states
        AuthState state;
        bool newUser;
        std::size_t registers, refreshes;
        File file;
        const char* line;  // a line the start logs, or nullptr
        Next next;         // what the next start online does
    };
    // An object that is never closed, sent as a good answer, so that parsing fails and not the
    // status check.
    const std::string malformed = R"({"idToken": 3)";
    // Only the answer 400 costs the stored identity. With 404 the state is None as well, but the
    // file stays and no line is expected. With 500, a timeout or a malformed body the game goes on
    // as Loaded and logs kKeptLine. A failed registration leaves nothing behind, so the next start
    // registers.
    const Case cases[] = {
        {"first start online", false, true, std::nullopt, AuthState::Verified, true, 1, 0, File::Written, nullptr,
         Next::Nothing},
        {"first start offline", false, false, std::nullopt, AuthState::None, false, 0, 0, File::None, nullptr,
         Next::Registers},
        {"a later start offline", true, false, std::nullopt, AuthState::Loaded, false, 0, 0, File::Kept, nullptr,
         Next::Nothing},
        {"a refresh answered 404", true, true, LoopbackReply::with_status(404), AuthState::None, false, 0, 1,
         File::Kept, nullptr, Next::Nothing},
        {"a refresh timing out", true, true, LoopbackReply::silent(), AuthState::Loaded, false, 0, 1, File::Kept,
         kKeptLine, Next::Nothing},
        {"a refresh answered 500", true, true, LoopbackReply::with_status(500), AuthState::Loaded, false, 0, 1,
         File::Kept, kKeptLine, Next::Nothing},
        {"a refresh answered with a malformed body", true, true, LoopbackReply::ok(malformed, "application/json"),
         AuthState::Loaded, false, 0, 1, File::Kept, kKeptLine, Next::Nothing},
        {"a refresh answered 400", true, true, LoopbackReply::with_status(400), AuthState::None, false, 0, 1,
         File::Cleared, kRefusedLine, Next::Registers},
        {"a registration answered 500", false, true, LoopbackReply::with_status(500), AuthState::None, false, 1, 0,
         File::None, nullptr, Next::Registers},
        {"a registration answered with a malformed body", false, true, LoopbackReply::ok(malformed, "application/json"),
         AuthState::None, false, 1, 0, File::None, nullptr, Next::Registers},
        {"a registration timing out", false, true, LoopbackReply::silent(), AuthState::None, false, 1, 0, File::None,
         nullptr, Next::Registers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The index is the distance of c from the start of the array, so c must stay a reference.
        // The fourth case, a refresh answered 404, gets "data-3".
        data = std::string("data-") + std::to_string(&c - cases);
        if (c.stored) StoreIdentity();
        // These are taken after the identity is stored and before the start, because the service,
        // the log and the poster live through all the cases.
        const std::string before = FileText();
        const std::size_t registers = service.RegisterCalls(), refreshes = service.RefreshCalls();
        const std::size_t launches = FirstLaunches();
        const std::size_t lines = log.lines().size();
        // Set for every case, also with no reply, since a scripted answer would otherwise carry
        // over from the case before.
        service.AnswerWith(c.answer);
        const bool stalls = c.answer && c.answer->behaviour == LoopbackReply::Behaviour::Silent;
        {
            // The block ends this start before the next one opens the same folder. A silent reply
            // is given 300 ms, as the whole limit has to run out.
            const Started s = Start(c.online, stalls ? 300ms : 20s);
            // Success is asked of every row, the failing replies included: trouble at the service
            // shows in the state, not as a failed start.
            ASSERT_TRUE(s.run.is_succeeded())
                << plat::type_name_of(s.run.exception()) << ": " << plat::message_of(s.run.exception());
            EXPECT_EQ(plat::enum_name(s.State()), plat::enum_name(c.state));
            EXPECT_EQ(s.Auth().IsNewUser(), c.newUser);
            // The event and the new-user flag go together: both for a registration that worked,
            // neither otherwise.
            EXPECT_EQ(FirstLaunches() - launches, c.newUser ? 1u : 0u);
            EXPECT_EQ(service.RegisterCalls() - registers, c.registers);
            EXPECT_EQ(service.RefreshCalls() - refreshes, c.refreshes);
        }
        switch (c.file) {
            case File::None:
            case File::Cleared: EXPECT_EQ(FileText(), "(none)"); break;
            // Compares the sealed bytes as they lie on disk, so a file replaced by another
            // identity fails here too.
            case File::Kept: EXPECT_EQ(FileText(), before) << "the stored identity is kept as it was"; break;
            case File::Written:
                EXPECT_NE(FileText(), "(none)");
                EXPECT_EQ(FileText().find(service.LastRefreshToken()), std::string::npos) << "stored protected";
                break;
        }
        // Both lines are looked for in each case and compared with the expected one by address. A
        // row with nullptr therefore demands that neither was logged, and a row with kRefusedLine
        // that kKeptLine is missing.
        for (const char* line : {kKeptLine, kRefusedLine}) EXPECT_EQ(LoggedSince(lines, line), c.line == line) << line;

        if (c.next == Next::Registers) {
            service.AnswerWith(std::nullopt);
            const Started next = Start();
            EXPECT_EQ(plat::enum_name(next.State()), "Verified");
            EXPECT_TRUE(next.Auth().IsNewUser()) << "the next start registers";
            // The count still starts from before the first start. A total of 1 thus also shows
            // that the first start, which got no account, posted nothing.
            EXPECT_EQ(FirstLaunches() - launches, 1u) << "and posts \"first_launch\"";
        }
    }
}

// What is not trouble at the account service still ends the start: a storage that fails, and a
// start-up that is being ended while the refresh waits.
TEST_F(AuthServiceTest, StorageFailuresAndAnEndedStartUpStillFailTheStart) {
    std::filesystem::create_directories(IdentityFile());  // no file can be read or written there
    const Started broken = Start();
    EXPECT_EQ(plat::type_name_of(broken.run.exception()), "plat::IOException")
        << "a registration that cannot be stored is no new account";
    // The service was asked and answered; it was the write after it that failed.
    EXPECT_EQ(service.RegisterCalls(), 1u);
    EXPECT_FALSE(broken.Auth().IsNewUser());
    EXPECT_EQ(FirstLaunches(), 0u);
    // A new folder, because the first one has a directory where the identity file belongs and is
    // still held by the broken start.
    data = "data-stored";
    StoreIdentity();
    service.AnswerWith(LoopbackReply::silent());
    // Put together by hand, because Start passes an empty token and waits for the end, while this
    // start has to be cancelled halfway.
    Started s{std::make_shared<Services>(), {}};
    plat::async::CancellationSource ending;
    s.run = AuthServiceBootstrapper::Install(*s.services, Library(service.Endpoint(), 20s), true, ending.token());
    // Waits until the refresh has reached the service. Cancelling earlier could end the start
    // before the request, which is another case.
    ASSERT_TRUE(service.Server().wait_for_count(LoopbackAccountService::kRefreshPath, 1));
    ending.cancel();
    Await(s.run);
    // The cancel comes out as the requester's timeout type, long before the 20 s limit. In the
    // table above a refresh that really timed out let the start succeed as Loaded; here the same
    // type has to end it.
    EXPECT_EQ(plat::type_name_of(s.run.exception()), "zarn::http::TimeoutException")
        << "the start does not go on as if the network had failed";
}

// An offline start goes on with the stored token while it is fresh; once it needs a refresh the
// backend clients get "" rather than a failure.
TEST_F(AuthServiceTest, OfflineTheStoredTokenIsHandedOutWhileFreshThenEmptyText) {
    StoreIdentity();
    const Started s = Start(false);
    ASSERT_EQ(plat::enum_name(s.State()), "Loaded");
    EXPECT_EQ(Await(s.Auth().GetTokenString({})).result(), *Stored().IdentityToken.Token);
    // One hour uses up the freshness of the stored token, so the next call has to try a refresh,
    // and that goes to the closed port.
    clock->Advance(3600s);
    EXPECT_EQ(Await(s.Auth().GetTokenString({})).result(), "");
    EXPECT_EQ(plat::enum_name(s.State()), "Loaded") << "the identity stays for the next try";
}

// Where there is no usable identity or no network, the caller gets "". An answer from the service
// that makes no sense, such as 500 or a broken body, passes as an exception, although the same
// answers do not fail a start.
TEST_F(AuthServiceTest, GetTokenStringGivesEmptyTextOrPassesTheFailureAsTheTableSays) {
    struct Case {
        const char* name;
        // Also passed to Start as its online flag: a first start offline is what leaves the case
        // without an identity.
        bool registered;                      // false: no identity
        std::optional<LoopbackReply> answer;  // the refresh's
        std::string failure;                  // the failure's type; empty: a text
        bool cleared;                         // the identity file is gone, with the error line
    };
    const Case cases[] = {
        {"a refresh refused with 400", true, LoopbackReply::with_status(400), "", true},
        {"an unknown user", true, LoopbackReply::with_status(404), "", false},
        {"no identity", false, std::nullopt, "", false},
        {"a network failure", true, LoopbackReply::close_without_answer(), "", false},
        {"a refresh answered 500", true, LoopbackReply::with_status(500), "zarn::auth::meta::InvalidResponseException",
         false},
        {"a refresh answered with a malformed body", true, LoopbackReply::ok("{", "application/json"),
         "zarn::auth::meta::ParseException", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data = std::string("data-") + std::to_string(&c - cases);
        // The start must register normally. Without this the reply of the case before would answer
        // the registration.
        service.AnswerWith(std::nullopt);
        Started s = Start(c.registered);
        ASSERT_EQ(s.State() != AuthState::None, c.registered);
        const std::string before = FileText();
        clock->Advance(7200s);  // the token needs a refresh
        // Set after the start, so that it meets the refresh and not the registration.
        service.AnswerWith(c.answer);
        const std::size_t lines = log.lines().size();
        const std::size_t errors = log.count(plat::LogSeverity::Error);
        const Task<std::string> token = s.Auth().GetTokenString({});
        Await(token);
        if (!c.failure.empty()) {
            EXPECT_EQ(plat::type_name_of(token.exception()), c.failure);
        } else {
            ASSERT_TRUE(token.is_succeeded()) << plat::message_of(token.exception());
            EXPECT_EQ(token.result(), "");
        }
        // Checked in both directions: the line must appear for the refused refresh and must be
        // missing in the other cases, 404 included.
        EXPECT_EQ(LoggedSince(lines, kRefusedLine), c.cleared);
        if (!c.cleared) {
            EXPECT_EQ(FileText(), before) << "the stored identity is kept";
            continue;
        }
        EXPECT_EQ(FileText(), "(none)") << "the refused identity is deleted";
        // The refusal is reported as one error, not once more by each layer it passes through.
        EXPECT_EQ(log.count(plat::LogSeverity::Error) - errors, 1u);
        EXPECT_EQ(plat::enum_name(s.State()), "None");
        // Drops the container and with it the wrapper, so that the folder is free for the start
        // below. Until s is assigned again, Auth and State must not be called on it.
        s = Started{};  // this start ends
        const std::size_t launches = FirstLaunches();
        service.AnswerWith(std::nullopt);
        EXPECT_EQ(plat::enum_name(Start().State()), "Verified");
        EXPECT_EQ(FirstLaunches() - launches, 1u) << "the next start posts \"first_launch\" again";
    }
}

// The item itself, in a real-time engine whose data and key folders are the test's.
class AuthServiceBootstrapperTest : public ::testing::Test {
protected:
    // The item is handed no folder: its identity files appear below the engine's data path. The
    // engine therefore has to exist, with paths inside the temp folder, before Execute is called.
    AuthServiceBootstrapperTest() {
        plat::EngineConfig config;
        config.real_time = true;
        config.persistent_data_path = folder / "data";
        config.keystore_path = folder / "keys";
        engine = std::make_unique<plat::Engine>(config);
        plat::net::CurlHttpClientSettings settings;
        settings.ca_file = certificate.certificate_file();
        auto limits = http::HttpRequester::Configuration::Default();
        limits->Timeout = 20s;
        // Put into the container and also used directly by a test, which fills its slots to make
        // the item wait.
        services->Requester = std::make_shared<http::HttpRequester>(
            common::Logs::HTTP(), std::make_shared<plat::net::CurlHttpClient>(std::move(settings)), limits);
        SetOnline(true);
    }
    // Puts a new network service in place and leaves the old one as it was, so it is meant for use
    // between starts.
    void SetOnline(bool online) {
        services->Network = std::make_shared<NetworkService>(std::make_shared<zarn::testing::SwitchedNetwork>(online));
    }
    void TearDown() override { zarn::testing::ExpectNoSecretIn(log, service.Secrets()); }

    // The endpoint still decides the workspace, while the URL sends the requests to the loopback
    // service. That way even the Prod cases talk to the test alone.
    void PickEnvironment(MetaEndpoint endpoint) {
        services->Environment = MetaEnvironment::Default();
        services->Environment.MetaEndpoint = endpoint;
        services->Environment.MetaEndpointURL = service.Endpoint() + "/meta";
    }
    // Works on the fixture's container each time, so a second call plays another start. The task
    // may still be running when it is returned; Finish drives it.
    Task<> Execute() {
        class Context final : public IBootstrapContext {
        public:
            const common::Log& Log() const override { return common::Logs::Bootstrap(); }
            // An empty token: no test of this fixture ends start-up early.
            plat::async::CancellationToken Token() const override { return {}; }
        };
        return AuthServiceBootstrapper(*services).Execute(Context());
    }
    // Tells whether the task ended within the limit, not whether it succeeded. A false is a useful
    // answer too: the test of the full requester expects it after 300 ms.
    template <class T>
    bool Finish(const Task<T>& task, std::chrono::milliseconds limit = 20s) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!task.is_done() && std::chrono::steady_clock::now() < until) {
            engine->step(1.0f / 60.0f);
            // Leaves time to the network threads, and keeps the loop from spinning through engine
            // steps while a reply is on its way.
            std::this_thread::sleep_for(1ms);
        }
        return task.is_done();
    }

    // The container is declared after the engine and so destroyed before it; the wrapper and the
    // requester do not outlive the engine they run in.
    plat::testing::LogCapture log;
    zarn::testing::TempFolder folder;
    plat::testing::TestCertificate certificate{folder.path()};
    LoopbackAccountService service{certificate};
    std::unique_ptr<plat::Engine> engine;
    std::shared_ptr<Services> services = std::make_shared<Services>();
    zarn::testing::ScopedRecordingPoster posted;
};

// Each backend environment keeps its own account, so a test build never replaces the player's.
TEST_F(AuthServiceBootstrapperTest, TheAccountOfTheEnvironmentIsRegisteredInItsOwnWorkspace) {
    const MetaEndpoint endpoints[] = {MetaEndpoint::Dev, MetaEndpoint::Stage, MetaEndpoint::Prod};
    // Paired with the endpoints by index, so both arrays must keep the same order and length.
    const char* const workspaces[] = {"dev", "stage", "prod"};
    for (std::size_t i = 0; i < std::size(endpoints); ++i) {
        SCOPED_TRACE(workspaces[i]);
        PickEnvironment(endpoints[i]);
        // The container's own wrapper on the first round, and null on the later ones because of
        // the reset at the end of the loop.
        const std::shared_ptr<AuthService> before = services->Auth;
        const Task<> run = Execute();
        ASSERT_TRUE(Finish(run));
        ASSERT_TRUE(run.is_succeeded()) << plat::message_of(run.exception());
        EXPECT_NE(services->Auth, before) << "a new wrapper is installed";
        EXPECT_NE(dynamic_cast<auth::meta::DefaultAuthService*>(services->Auth->Service().get()), nullptr);
        EXPECT_EQ(plat::enum_name(services->Auth->GetUser().second), "Verified");
        EXPECT_EQ(services->Auth->GetUser().first.ID, service.UserId());
        EXPECT_EQ(service.RegisterCalls(), i + 1);
        // Folders gather from round to round. For Stage, with i = 1, the files of "dev" and
        // "stage" must exist and that of "prod" must not.
        for (std::size_t j = 0; j < std::size(workspaces); ++j)
            EXPECT_EQ(plat::sys::fs::exists(folder / "data" / "auth" / workspaces[j] / "identity"), j <= i)
                << workspaces[j];
        services->Auth.reset();  // the start ends: the workspace's folder is free again
    }
    EXPECT_EQ(posted->Named("app_step").size(), 3u) << "one \"first_launch\" per new account";
}

// The account client waits its turn in the container's requester: four requests at once across
// every client.
TEST_F(AuthServiceBootstrapperTest, TheRegistrationWaitsWhileTheSharedRequesterIsFull) {
    PickEnvironment(MetaEndpoint::Prod);
    // A server of its own, so the held requests do not mix with the account service's counts. It
    // never answers "/stall", so each request keeps its slot.
    plat::testing::LoopbackHttpServer stalling(certificate);
    stalling.route("GET", "/stall", LoopbackReply::silent());
    plat::async::CancellationSource release;
    std::vector<Task<plat::net::HttpResponse>> held;
    for (int i = 0; i < 4; ++i)
        held.push_back(
            services->Requester->Request(plat::net::HttpRequest("GET", stalling.url("/stall")), release.token()));
    // All four must have arrived before the item starts; otherwise it could still find a free
    // slot.
    ASSERT_TRUE(stalling.wait_for_count("/stall", 4));
    const Task<> run = Execute();
    EXPECT_FALSE(Finish(run, 300ms)) << "the item waits for a free slot";
    EXPECT_EQ(service.RegisterCalls(), 0u) << "nothing is sent past the limit";
    // Ends the four held requests and frees their slots. The item, still running since before, can
    // now send its registration.
    release.cancel();
    ASSERT_TRUE(Finish(run));
    ASSERT_TRUE(run.is_succeeded()) << plat::message_of(run.exception());
    EXPECT_EQ(service.RegisterCalls(), 1u);
    EXPECT_EQ(plat::enum_name(services->Auth->GetUser().second), "Verified");
    for (const auto& h : held) EXPECT_TRUE(h.is_done() && h.exception()) << "ended by their caller";
}

// When the device reports no connection the item sends nothing, so such a start takes no time of
// its own; a registration waits for the next start online.
TEST_F(AuthServiceBootstrapperTest, OfflineTheStoredIdentityIsLoadedAndNothingIsSent) {
    PickEnvironment(MetaEndpoint::Prod);
    SetOnline(false);
    // The order counts: the folder is empty on the first pass, and the second first registers
    // online to have an identity to load.
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "an identity stored" : "nothing stored");
        if (stored) {
            SetOnline(true);
            ASSERT_TRUE(Finish(Execute()));
            // Ends the online start, so that the offline one can open the same folder.
            services->Auth.reset();
            SetOnline(false);
        }
        // Read after the online registration, so its requests are not taken for the offline
        // start's.
        const std::size_t requests = service.Server().total_count();
        const Task<> run = Execute();
        ASSERT_TRUE(Finish(run));
        ASSERT_TRUE(run.is_succeeded()) << plat::message_of(run.exception());
        EXPECT_EQ(service.Server().total_count(), requests) << "nothing is sent";
        EXPECT_EQ(plat::enum_name(services->Auth->GetUser().second), stored ? "Loaded" : "None");
        EXPECT_FALSE(services->Auth->IsNewUser());
        services->Auth.reset();
    }
    EXPECT_EQ(posted->Named("app_step").size(), 1u) << "only the start online registered";
}

// A data folder the game cannot write (read-only, or a file where the account's folder would be)
// starts the game without an account, as the profile goes on in memory, and sends nothing.
TEST_F(AuthServiceBootstrapperTest, AnIdentityStorageThatCannotBeOpenedStartsWithoutAnAccount) {
    PickEnvironment(MetaEndpoint::Prod);
    std::filesystem::create_directories(folder / "data");
    // The temporary stream is closed at the end of the statement, so the file is on disk before
    // the item tries to make a folder of that name.
    std::ofstream(folder / "data" / "auth") << "not a folder";
    const std::shared_ptr<AuthService> before = services->Auth;
    const Task<> run = Execute();
    ASSERT_TRUE(Finish(run));
    ASSERT_TRUE(run.is_succeeded()) << plat::message_of(run.exception());
    // The start succeeds but installs nothing, so the container keeps the wrapper it was built
    // with, and callers still have one to ask.
    EXPECT_EQ(services->Auth, before) << "no account service";
    EXPECT_EQ(plat::enum_name(services->Auth->GetUser().second), "None");
    // Not even a registration is sent, so no account is made that could not be stored.
    EXPECT_EQ(service.Server().total_count(), 0u);
    EXPECT_TRUE(log.contains("The account's storage could not be opened, starting without an account: "));
}

// Before start-up reaches "auth", and for a wrapper without a service: nothing held, nothing done.
TEST(AuthServiceBeforeStartUp, TheContainersWrapperHoldsNoIdentityAndAnswersAtOnce) {
    const Services services;
    ASSERT_NE(services.Auth, nullptr);
    EXPECT_NE(dynamic_cast<AuthService::NullAuthService*>(services.Auth->Service().get()), nullptr);
    // The second kind of empty wrapper: no service object at all, where the container's default
    // holds a NullAuthService.
    const AuthService empty(common::Log::Null(), nullptr);
    for (AuthService* wrapper : {services.Auth.get(), const_cast<AuthService*>(&empty)}) {
        const auto [user, state] = wrapper->GetUser();
        EXPECT_EQ(user, auth::meta::AuthUser::Invalid);
        EXPECT_EQ(state, AuthState::None);
        // No runtime exists in this test, so a task that needed a frame to finish would still be
        // open at the check that follows.
        const Task<> unload = wrapper->Unload({});
        EXPECT_TRUE(unload.is_succeeded()) << "completes at once";
        const Task<std::string> token = wrapper->GetTokenString({});
        ASSERT_TRUE(token.is_succeeded()) << "completes at once";
        EXPECT_EQ(token.result(), "");
        const Task<> start = wrapper->LoadOrInitialize({});
        EXPECT_TRUE(start.is_succeeded());
        EXPECT_FALSE(wrapper->IsNewUser());
    }
}

}  // namespace
}  // namespace zarn::tubeway2
