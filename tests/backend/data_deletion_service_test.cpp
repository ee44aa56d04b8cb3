// The data-deletion client against the loopback meta service, in real time, with an account
// wrapper around a scripted account and the profile in memory.
#include "backend/deletion/data_deletion_service.hpp"

#include "backend/deletion/install_data_deletion_service.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "auth_test_support.hpp"
#include "backend/model/auth/auth_exceptions.hpp"
#include "backend/model/auth/auth_service.hpp"
#include "backend/model/auth/i_auth_identity_token_provider.hpp"
#include "backend/model/auth/i_auth_service.hpp"
#include "backend/model/http/http_requester.hpp"
#include "backend/model/network/network_service.hpp"
#include "bootstrap/model/services.hpp"
#include "core/log/logs.hpp"
#include "loopback_meta_service.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "platform/async/functions.hpp"
#include "platform/async/runtime.hpp"
#include "platform/net/curl_http_client.hpp"
#include "platform/testing/log_capture.hpp"
#include "platform/testing/loopback/test_certificate.hpp"
#include "support/switched_network.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

using namespace std::chrono_literals;
using auth::meta::AuthIdentityToken;
using auth::meta::AuthState;
using auth::meta::AuthUser;
using plat::async::CancellationToken;
using plat::async::Task;
using plat::testing::LoopbackReply;
using zarn::testing::LoopbackMetaService;
using zarn::testing::SwitchedNetwork;

// One account whose token and unloading the test scripts.
class ScriptedAccount final : public auth::meta::IAuthService, public auth::meta::IAuthIdentityTokenProvider {
public:
    // Starts as a valid identity "A". State() is derived from it, so replacing Held changes both
    // the user and the state.
    AuthUser Held = AuthUser{"A", std::nullopt, std::nullopt, std::nullopt};
    std::string Token = "bearer-t-9f3c1e";
    // Null means the step succeeds. A test that sets one of these has to clear it again if later
    // steps should work.
    std::exception_ptr TokenFailure, UnloadFailure;
    int Unloads = 0;

    AuthState State() const override { return Held.IsValid() ? AuthState::Verified : AuthState::None; }
    AuthUser User() const override { return Held; }
    Task<> LoadAndRefresh(CancellationToken) override { return plat::async::completed(); }
    Task<> Load(CancellationToken) override { return plat::async::completed(); }
    Task<> Unload(CancellationToken) override {
        // Counted before the scripted failure, so Unloads tells how often unloading was tried, not
        // how often it worked.
        ++Unloads;
        if (UnloadFailure) return plat::async::from_exception(UnloadFailure);
        // Only a successful unload takes the identity away; after a scripted failure Held stays as
        // it was.
        Held = AuthUser::Invalid;
        return plat::async::completed();
    }
    Task<> Delete(CancellationToken) override { return plat::async::completed(); }
    Task<> Register(CancellationToken) override { return plat::async::completed(); }
    Task<AuthIdentityToken> ProvideIdentityToken(CancellationToken) override {
        if (TokenFailure) return plat::async::from_exception<AuthIdentityToken>(TokenFailure);
        return plat::async::from_result(AuthIdentityToken{Token, plat::DateTime::max_value()});
    }
    Task<AuthIdentityToken> RefreshIdentityToken(CancellationToken token) override {
        // Refreshing gives the same scripted answer, so TokenFailure applies whichever way the
        // token is asked for.
        return ProvideIdentityToken(token);
    }
};

// The profile in memory, counting what reaches its storage.
class CountingProfileStorage final : public IProfileStorage {
public:
    // Counts both forms of Write once each, because the asynchronous one goes through the
    // synchronous one.
    int Writes = 0;
    Profile Stored = Profile::Empty();
    Task<Profile> Read(CancellationToken) override { return plat::async::from_result(Stored); }
    Profile Read() override { return Stored; }
    Task<> Write(const Profile& profile, CancellationToken) override {
        Write(profile);
        return plat::async::completed();
    }
    void Write(const Profile& profile) override {
        ++Writes;
        Stored = profile;
    }
    Task<> Delete(CancellationToken) override { return plat::async::completed(); }
    void Delete() override {}
    Task<> SetAsideCorrupted(CancellationToken) override { return plat::async::completed(); }
};

class DataDeletionServiceTest : public ::testing::Test {
protected:
    // The order of these members matters, as they are constructed from top to bottom: the runtime
    // needs the clock, the certificate needs the folder, and the service needs the certificate.
    plat::RealClock clock;
    plat::async::Runtime runtime{clock};
    plat::testing::LogCapture logs;
    zarn::testing::TempFolder folder;
    plat::testing::TestCertificate certificate{folder.path(), "meta"};
    LoopbackMetaService meta{certificate, "/api/"};
    std::shared_ptr<SwitchedNetwork> listener = std::make_shared<SwitchedNetwork>();
    std::shared_ptr<ScriptedAccount> account = std::make_shared<ScriptedAccount>();
    std::shared_ptr<CountingProfileStorage> storage = std::make_shared<CountingProfileStorage>();
    // Shared by each client a test builds, so consent changes made through one client are seen by
    // the next.
    std::shared_ptr<ProfileService> profile = std::make_shared<ProfileService>(common::Logs::Default(), storage);

    // Adds a check to each test of this fixture: the token the account holds at the end must not
    // appear in the captured log.
    void TearDown() override { zarn::testing::ExpectNoSecretIn(logs, {account->Token}); }

    std::shared_ptr<http::IHttpRequester> Requester(plat::Duration timeout = 5s) const {
        plat::net::CurlHttpClientSettings settings;
        // The loopback service presents the test certificate, so the client has to be given that
        // certificate to verify the connection.
        settings.ca_file = certificate.certificate_file();
        auto config = http::HttpRequester::Configuration::Default();
        config->Timeout = timeout;
        return std::make_shared<http::HttpRequester>(common::Logs::HTTP(),
                                                     std::make_shared<plat::net::CurlHttpClient>(settings), config);
    }
    // Builds a new client over the shared account, profile and listener. Only the requester and
    // the wrappers are new, so tests can change the account or the network before or after this
    // call.
    DataDeletionService Client(plat::Duration timeout = 5s) const {
        return DataDeletionService(Requester(timeout), std::make_shared<AuthService>(common::Logs::HTTP(), account),
                                   profile, std::make_shared<NetworkService>(listener), meta.Endpoint());
    }
    // A reference into the live profile: assigning through it changes the profile without a write
    // to the storage, which keeps the write counts exact.
    ConsentData& Consent() { return profile->PlayerProfile()->Consent(); }
    template <class T>
    Task<T> Finish(Task<T> task) {
        // EXPECT is used because ASSERT returns from the function without a value, which does not
        // compile in a function that returns a Task. The finished task is handed back so that
        // callers can read its result or its exception.
        EXPECT_TRUE(zarn::testing::RunUntilDone(runtime, task)) << "the call never ended";
        return task;
    }
};

TEST_F(DataDeletionServiceTest, AnswersReachTheProfileAsTheTableSays) {
    enum class Call { Request, Status };
    using Outcome = std::variant<bool, DataProcessingJobState>;
    struct Case {
        const char* name;
        Call call;
        LoopbackReply reply;
        // The job state held in the profile before the call. It decides whether an answer is news:
        // a "Queued" status writes nothing when Queued is held, but writes once when None is held.
        DataProcessingJobState before;
        // Holds the bool of a request or the state of a status call. Comparing two variants also
        // compares which alternative they hold, so a false never passes for a state.
        Outcome result;
        int writes;
        DataProcessingJobState after;
        ConsentStatus consent = ConsentStatus::Default;
        int unloads = 0;
        bool warning = false;
    };
    using S = DataProcessingJobState;
    // A done job is stored once, refuses consent and unloads the account once. An error status or
    // an answer without a job leaves the profile alone: the status call returns None, but the held
    // Queued stays. Only a successful answer that lacks its job logs a warning.
    const Case cases[] = {
        {"a queued request", Call::Request, LoopbackMetaService::Job("\"Queued\""), S::None, true, 1, S::Queued},
        {"a request answered with a number", Call::Request, LoopbackMetaService::Job("0"), S::None, true, 1, S::Queued},
        {"a request answered 401", Call::Request, LoopbackReply::with_status(401), S::None, false, 0, S::None},
        {"a request answered 500", Call::Request, LoopbackReply::with_status(500), S::None, false, 0, S::None},
        {"a request answered 2xx without a job", Call::Request, LoopbackReply::ok(R"({"queued":true})"), S::None, false,
         0, S::None, ConsentStatus::Default, 0, true},
        {"a status done", Call::Status, LoopbackMetaService::Job("\"Done\""), S::Queued, S::Done, 1, S::Done,
         ConsentStatus::Refused, 1},
        {"a status done by number", Call::Status, LoopbackMetaService::Job("1"), S::Queued, S::Done, 1, S::Done,
         ConsentStatus::Refused, 1},
        {"a status queued as held", Call::Status, LoopbackMetaService::Job("\"Queued\""), S::Queued, S::Queued, 0,
         S::Queued},
        {"a status queued not held", Call::Status, LoopbackMetaService::Job("\"Queued\""), S::None, S::Queued, 1,
         S::Queued},
        {"a status answered 401", Call::Status, LoopbackReply::with_status(401), S::Queued, S::None, 0, S::Queued},
        {"a status answered 500", Call::Status, LoopbackReply::with_status(500), S::Queued, S::None, 0, S::Queued},
        {"a status with a null job", Call::Status, LoopbackReply::ok(R"({"job":null})"), S::Queued, S::None, 0,
         S::Queued, ConsentStatus::Default, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for each case, since a "Done" status unloads the account and leaves it without an
        // identity.
        account->Held = AuthUser{"A", std::nullopt, std::nullopt, std::nullopt};
        account->Unloads = 0;
        storage->Writes = 0;
        Consent() = ConsentData{30, ConsentStatus::Default, c.before};
        // Puts the live profile into the storage directly, without counting a write. Cases that
        // write nothing can then still compare the stored consent with the live one.
        storage->Stored = profile->PlayerProfile()->AsProfile();
        // The log is not cleared between cases, so the warnings of this case are the difference
        // from this count.
        const std::size_t warnings = logs.count(plat::LogSeverity::Warning);
        DataDeletionService client = Client();
        Outcome result;
        if (c.call == Call::Request) {
            // The answer is set before the call is made, and it is a different one for deletion
            // and status calls.
            meta.AnswerDeletionWith(c.reply);
            result = Finish(client.RequestDeletion({})).result();
        } else {
            meta.AnswerStatusWith(c.reply);
            result = Finish(client.GetStatus({})).result();
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(storage->Writes, c.writes) << "profile writes";
        EXPECT_EQ(storage->Stored.Consent, Consent()) << "the stored profile follows the live one";
        EXPECT_EQ(Consent().DataProcessingState, c.after);
        EXPECT_EQ(Consent().Status, c.consent);
        // The age is set to 30 before the call and must survive each change to the other consent
        // fields.
        EXPECT_EQ(Consent().Age, 30);
        EXPECT_EQ(account->Unloads, c.unloads);
        EXPECT_EQ(logs.count(plat::LogSeverity::Warning) - warnings, c.warning ? 1u : 0u);
    }
}

TEST_F(DataDeletionServiceTest, OfflineNothingIsSentAndTheAnswerComesAtOnce) {
    listener->Online = false;
    Consent().DataProcessingState = DataProcessingJobState::Queued;
    DataDeletionService client = Client();
    // Neither call is passed to Finish, so nothing runs the runtime: both tasks must already be
    // done when the calls return.
    Task<bool> request = client.RequestDeletion({});
    Task<DataProcessingJobState> status = client.GetStatus({});
    ASSERT_TRUE(request.is_done() && status.is_done()) << "waited while offline";
    EXPECT_FALSE(request.result());
    EXPECT_EQ(status.result(), DataProcessingJobState::None);
    EXPECT_EQ(meta.Server().total_count(), 0u);
    EXPECT_EQ(storage->Writes, 0);
    // The None returned above means "not known" and must not replace the state held in the
    // profile.
    EXPECT_EQ(Consent().DataProcessingState, DataProcessingJobState::Queued);
}

TEST_F(DataDeletionServiceTest, TheRequestCarriesTheUserAndTheTokenUnderTheEndpointsPath) {
    DataDeletionService client = Client();
    ASSERT_TRUE(Finish(client.RequestDeletion({})).result());
    ASSERT_TRUE(Finish(client.GetStatus({})).is_succeeded());
    // The second request goes out through the same client, which shows that user and token are
    // read for each call and not kept from the first.
    account->Held = AuthUser::Invalid;
    account->Token.clear();
    ASSERT_TRUE(Finish(client.RequestDeletion({})).result());

    const auto deletions = meta.DeletionCalls();
    ASSERT_EQ(deletions.size(), 2u);
    EXPECT_EQ(deletions[0].Body, R"({"idfa":null,"gaid":"A"})");
    EXPECT_EQ(deletions[0].Token, "bearer-t-9f3c1e");
    EXPECT_EQ(deletions[1].Body, R"({"idfa":null,"gaid":null})") << "no identity held";
    EXPECT_EQ(deletions[1].Token, "") << "the empty token is still sent";
    ASSERT_EQ(meta.StatusCalls().size(), 1u);
    EXPECT_EQ(meta.StatusCalls()[0].Token, "bearer-t-9f3c1e");
    // The endpoint ".../api/" keeps its path.
    EXPECT_EQ(meta.Server().count("/api/v1.0/gdpr/delete"), 2u);
    EXPECT_EQ(meta.Server().count("/api/v1.0/gdpr/status"), 1u);
}

TEST_F(DataDeletionServiceTest, ADoneJobIsWrittenEvenWhenNoIdentityIsLoaded) {
    // A missing identity means there is nothing left to unload, so this one failure is tolerated
    // and the call still returns Done.
    account->UnloadFailure = std::make_exception_ptr(auth::meta::IdentityNotAvailableException("No identity loaded"));
    Consent().DataProcessingState = DataProcessingJobState::Queued;
    meta.AnswerStatusWith(LoopbackMetaService::Job("\"Done\""));
    // The temporary client lives until the end of this full expression, and Finish runs the task
    // inside it, so the client outlasts its call.
    Task<DataProcessingJobState> status = Finish(Client().GetStatus({}));
    ASSERT_TRUE(status.is_succeeded()) << plat::message_of(status.exception());
    EXPECT_EQ(status.result(), DataProcessingJobState::Done);
    EXPECT_EQ(storage->Stored.Consent.DataProcessingState, DataProcessingJobState::Done);
    EXPECT_EQ(storage->Stored.Consent.Status, ConsentStatus::Refused);

    // Any other failure of the unloading still fails the call, after the refusal is stored.
    account->UnloadFailure = std::make_exception_ptr(plat::IOException("the key store is gone"));
    // Empties the storage so that the refusal found below can only come from the second call. The
    // live profile already says Done by then, so a done answer is written again even without a
    // change of state.
    storage->Stored = Profile::Empty();
    Task<DataProcessingJobState> failed = Finish(Client().GetStatus({}));
    // The caller sees the original exception, not a result, although the profile has been written
    // by this time.
    EXPECT_EQ(plat::type_name_of(failed.exception()), "plat::IOException");
    EXPECT_EQ(storage->Stored.Consent.Status, ConsentStatus::Refused);
}

TEST_F(DataDeletionServiceTest, UnreadableAnswersTimeOutsAndTokenFailuresFailTheCallAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // The type name of the exception the call must end with.
        const char* failure;
        // Short only where the test waits for it: a handshake on a loaded machine takes longer.
        plat::Duration limit = 5s;
    };
    const Case cases[] = {
        {"a malformed answer", [&] { meta.AnswerDeletionWith(LoopbackReply::ok(R"({"job":{"state":)")); },
         "zarn::common::ParseException"},
        {"an unknown state", [&] { meta.AnswerDeletionWith(LoopbackReply::ok(R"({"job":{"state":"Lost"}})")); },
         "zarn::common::ParseException"},
        {"a stalled service", [&] { meta.AnswerDeletionWith(LoopbackReply::silent()); }, "zarn::http::TimeoutException",
         300ms},
        {"a token failure the wrapper passes on",
         [&] { account->TokenFailure = std::make_exception_ptr(plat::IOException("the disk failed")); },
         "plat::IOException"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Changes only the service's answer or the account; the client is built afterwards with
        // the case's own time limit.
        c.arrange();
        Task<bool> request = Finish(Client(c.limit).RequestDeletion({}));
        EXPECT_EQ(plat::type_name_of(request.exception()), c.failure);
        // No write and an unchanged state: a call that fails must not leave the profile claiming
        // that a deletion is queued.
        EXPECT_EQ(storage->Writes, 0);
        EXPECT_EQ(Consent().DataProcessingState, DataProcessingJobState::None);
        // The account is shared by all cases, so a scripted token failure would otherwise reach
        // the following ones.
        account->TokenFailure = nullptr;
    }
}

TEST_F(DataDeletionServiceTest, TheInstalledClientUsesTheContainersServicesAndEndpoint) {
    Services services;
    // Requester() returns the interface, but the container holds the concrete type. The cast is
    // valid because Requester() creates an HttpRequester.
    services.Requester = std::static_pointer_cast<http::HttpRequester>(Requester());
    services.Network = std::make_shared<NetworkService>(listener);
    services.Auth = std::make_shared<AuthService>(common::Logs::HTTP(), account);
    services.Profile = profile;
    services.Environment.MetaEndpointURL = meta.Endpoint();
    // Called once the container is filled, because the installed client works with the services
    // and the endpoint set above.
    InstallDataDeletionService(services, common::Logs::Bootstrap());
    EXPECT_TRUE(logs.contains("DataDeletion service initialized"));
    // Checks the concrete type, since a new container already holds a client that is not null.
    ASSERT_NE(dynamic_cast<DataDeletionService*>(services.DataDeletion.get()), nullptr);
    EXPECT_TRUE(Finish(services.DataDeletion->RequestDeletion({})).result());
    // The stored state shows that the container's profile is used; the recorded call and its token
    // below show the same for the endpoint and the account.
    EXPECT_EQ(storage->Stored.Consent.DataProcessingState, DataProcessingJobState::Queued);
    ASSERT_EQ(meta.DeletionCalls().size(), 1u);
    EXPECT_EQ(meta.DeletionCalls()[0].Token, account->Token);
}

TEST(DataDeletionBeforeStartUp, ANewContainerHoldsTheNullClientThatRefusesAtOnce) {
    // The clock never moves and the runtime is never run, so the null client has to answer within
    // the call itself.
    plat::ManualClock clock;
    plat::async::Runtime runtime{clock};
    Services services;
    // The field is filled from the start, so code that runs before the installation can call it
    // without checking for null and gets a refusal.
    ASSERT_NE(dynamic_cast<NullDataDeletionService*>(services.DataDeletion.get()), nullptr);
    Task<bool> request = services.DataDeletion->RequestDeletion({});
    Task<DataProcessingJobState> status = services.DataDeletion->GetStatus({});
    ASSERT_TRUE(request.is_done() && status.is_done());
    EXPECT_FALSE(request.result());
    EXPECT_EQ(status.result(), DataProcessingJobState::None);
}

}  // namespace
}  // namespace zarn::tubeway2
