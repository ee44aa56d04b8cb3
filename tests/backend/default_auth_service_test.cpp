#include "backend/auth/default_auth_service.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "auth_test_support.hpp"
#include "backend/auth/default_auth_service_builder.hpp"
#include "backend/auth/persistent_storage_builder.hpp"
#include "backend/model/auth/auth_exceptions.hpp"
#include "backend/model/http/network_exception.hpp"
#include "core/log/logs.hpp"
#include "platform/async/runtime.hpp"
#include "platform/native/memory_key_store.hpp"
#include "platform/sys/fs.hpp"
#include "platform/testing/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace zarn::auth::meta {
namespace {

using namespace std::chrono_literals;
using plat::async::Task;
using zarn::testing::FakeAuthBackend;
using zarn::testing::FakeAuthClock;
using zarn::testing::MemoryAuthStorage;

AuthStoredIdentity StoredIdentity(const std::string& n, plat::DateTime expiresAt = plat::DateTime::min_value()) {
    return AuthStoredIdentity{AuthUser{"user-1", std::nullopt, std::nullopt, std::vector<AuthUserLink>{}},
                              AuthRefreshToken{"stored-refresh-" + n + "-5eed"},
                              AuthIdentityToken{"stored-identity-" + n + "-5eed", expiresAt}};
}

std::exception_ptr Refused() {
    return std::make_exception_ptr(InvalidRefreshTokenException("Invalid refresh token: Bad Request"));
}
std::exception_ptr UnknownUser() { return std::make_exception_ptr(InvalidUserException("User not found: Not Found")); }
std::exception_ptr Offline() { return std::make_exception_ptr(http::OfflineException("Failed: no connection")); }

class DefaultAuthServiceTest : public ::testing::Test {
protected:
    void TearDown() override {
        std::vector<std::string> secrets = backend->Secrets;
        for (const auto& n : {"1", "2"})
            secrets.insert(secrets.end(),
                           {*StoredIdentity(n).RefreshToken.Token, *StoredIdentity(n).IdentityToken.Token});
        zarn::testing::ExpectNoSecretIn(log, secrets);
    }

    std::shared_ptr<DefaultAuthService> Service(std::shared_ptr<IAuthStorage> over = nullptr,
                                                plat::Duration margin = 10s) {
        return std::make_shared<DefaultAuthService>(common::Logs::Default(), clock, over ? over : storage, backend,
                                                    margin);
    }
    // Runs frames until the task has ended.
    template <class T>
    Task<T> Run(Task<T> task) {
        for (int i = 0; i < 50 && !task.is_done(); ++i) runtime.run_frame();
        EXPECT_TRUE(task.is_done());
        return task;
    }
    template <class T>
    std::string FailureOf(Task<T> task) {
        const std::exception_ptr failure = Run(std::move(task)).exception();
        return failure ? plat::type_name_of(failure) + ": " + plat::message_of(failure) : "";
    }
    // The service in the state asked for: Loaded from a stored identity, Verified by a
    // registration. Counters start afresh.
    void Bring(DefaultAuthService& service, AuthState state) {
        if (state == AuthState::Loaded) {
            storage->Stored = StoredIdentity("1", clock->NowUTC().add_ticks(3600 * plat::DateTime::kTicksPerSecond));
            Run(service.Load({})).result();
        } else if (state == AuthState::Verified) {
            Run(service.Register({})).result();
        }
        ASSERT_EQ(service.State(), state);
        storage->Fetches = storage->Stores = storage->Clears = 0;
        backend->Registers = backend->Refreshes = 0;
        backend->Received.clear();
    }

    plat::testing::LogCapture log;
    plat::ManualClock engineClock;
    plat::async::Runtime runtime{engineClock};
    std::shared_ptr<FakeAuthClock> clock = std::make_shared<FakeAuthClock>();
    std::shared_ptr<FakeAuthBackend> backend = std::make_shared<FakeAuthBackend>(clock);
    std::shared_ptr<MemoryAuthStorage> storage = std::make_shared<MemoryAuthStorage>();
};

TEST_F(DefaultAuthServiceTest, StatesChangeAsTheTableSays) {
    enum class Disk { Unchanged, Written, Cleared };
    using Op = std::function<Task<>(DefaultAuthService&)>;
    const Op load = [](DefaultAuthService& s) { return s.Load({}); };
    const Op loadAndRefresh = [](DefaultAuthService& s) { return s.LoadAndRefresh({}); };
    const Op registering = [](DefaultAuthService& s) { return s.Register({}); };
    const Op refresh = [](DefaultAuthService& s) -> Task<> { (void)co_await s.RefreshIdentityToken({}); };
    const Op provide = [](DefaultAuthService& s) -> Task<> { (void)co_await s.ProvideIdentityToken({}); };
    const Op unload = [](DefaultAuthService& s) { return s.Unload({}); };
    const Op erase = [](DefaultAuthService& s) { return s.Delete({}); };
    struct Case {
        const char* name;
        AuthState from;
        Op op;
        std::exception_ptr backendFailure;
        AuthState to;
        Disk disk;
    };
    const Case cases[] = {
        {"load", AuthState::None, load, nullptr, AuthState::Loaded, Disk::Unchanged},
        {"load and refresh from none", AuthState::None, loadAndRefresh, nullptr, AuthState::Verified, Disk::Written},
        {"load and refresh when loaded", AuthState::Loaded, loadAndRefresh, nullptr, AuthState::Verified,
         Disk::Written},
        {"register", AuthState::None, registering, nullptr, AuthState::Verified, Disk::Written},
        {"refresh when loaded", AuthState::Loaded, refresh, nullptr, AuthState::Verified, Disk::Written},
        {"refresh when verified", AuthState::Verified, refresh, nullptr, AuthState::Verified, Disk::Written},
        {"refused refresh token", AuthState::Verified, refresh, Refused(), AuthState::None, Disk::Unchanged},
        {"refused load and refresh", AuthState::Loaded, loadAndRefresh, Refused(), AuthState::None, Disk::Unchanged},
        {"provide a fresh loaded token", AuthState::Loaded, provide, nullptr, AuthState::Loaded, Disk::Unchanged},
        {"unknown user", AuthState::Loaded, refresh, UnknownUser(), AuthState::None, Disk::Unchanged},
        {"refresh offline", AuthState::Verified, refresh, Offline(), AuthState::Verified, Disk::Unchanged},
        {"load and refresh offline", AuthState::Loaded, loadAndRefresh, Offline(), AuthState::Loaded, Disk::Unchanged},
        {"register offline", AuthState::None, registering, Offline(), AuthState::None, Disk::Unchanged},
        {"unload when loaded", AuthState::Loaded, unload, nullptr, AuthState::None, Disk::Unchanged},
        {"unload when verified", AuthState::Verified, unload, nullptr, AuthState::None, Disk::Unchanged},
        {"delete when verified", AuthState::Verified, erase, nullptr, AuthState::None, Disk::Cleared},
        {"delete when none", AuthState::None, erase, nullptr, AuthState::None, Disk::Cleared},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storage->Stored = StoredIdentity("1");
        backend->Failure = nullptr;
        auto service = Service();
        Bring(*service, c.from);
        backend->Failure = c.backendFailure;
        Task<> done = Run(c.op(*service));
        EXPECT_EQ(done.is_faulted(), c.backendFailure != nullptr) << plat::message_of(done.exception());
        EXPECT_EQ(service->State(), c.to);
        EXPECT_EQ(storage->Stores, c.disk == Disk::Written ? 1 : 0);
        EXPECT_EQ(storage->Clears, c.disk == Disk::Cleared ? 1 : 0);
        if (c.disk == Disk::Written) {
            EXPECT_EQ(storage->Stored.RefreshToken.Token, backend->Secrets.end()[-2]);
        }
    }
}

TEST_F(DefaultAuthServiceTest, RefusedCallsFailWithTheirMessages) {
    using Call = std::function<std::string(DefaultAuthService&)>;
    struct Case {
        const char* name;
        AuthState from;
        bool stored;
        Call call;
        std::string failure;
    };
    auto task = [this](auto op) { return [this, op](DefaultAuthService& s) { return FailureOf(op(s)); }; };
    const Call loadAndRefresh = task([](DefaultAuthService& s) { return s.LoadAndRefresh({}); });
    const Call load = task([](DefaultAuthService& s) { return s.Load({}); });
    const Call registering = task([](DefaultAuthService& s) { return s.Register({}); });
    const Call provide = task([](DefaultAuthService& s) { return s.ProvideIdentityToken({}); });
    const Call refresh = task([](DefaultAuthService& s) { return s.RefreshIdentityToken({}); });
    const std::string alreadyLoaded = "zarn::auth::meta::IdentityAlreadyLoadedException: ";
    const std::string notAvailable = "zarn::auth::meta::IdentityNotAvailableException: ";
    const Case cases[] = {
        {"load and refresh when verified", AuthState::Verified, true, loadAndRefresh,
         alreadyLoaded + "A verified identity is already loaded"},
        {"load and refresh with nothing stored", AuthState::None, false, loadAndRefresh,
         notAvailable + "Unable to load identity from storage, no previous authentication exists. Please register "
                        "instead."},
        {"load when loaded", AuthState::Loaded, true, load, alreadyLoaded + "Identity is already loaded"},
        {"load when verified", AuthState::Verified, true, load, alreadyLoaded + "Identity is already loaded"},
        {"load with nothing stored", AuthState::None, false, load,
         notAvailable + "Failed to load stored identity, please register"},
        {"register when loaded", AuthState::Loaded, true, registering,
         alreadyLoaded + "Unable to register while an identity is loaded, please clear or delete first"},
        {"register when verified", AuthState::Verified, true, registering,
         alreadyLoaded + "Unable to register while an identity is loaded, please clear or delete first"},
        {"provide when none", AuthState::None, true, provide,
         notAvailable + "No identity available, please load or register first"},
        {"refresh when none", AuthState::None, true, refresh,
         notAvailable + "No identity available, please load or register first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto service = Service();
        Bring(*service, c.from);
        storage->Stored = c.stored ? StoredIdentity("1") : AuthStoredIdentity::Invalid;
        EXPECT_EQ(c.call(*service), c.failure);
        EXPECT_EQ(backend->Registers + backend->Refreshes, 0) << "refused before the backend";
    }
}

TEST_F(DefaultAuthServiceTest, FailedCallsAtTheBackendWarnWithoutTokens) {
    struct Case {
        std::exception_ptr failure;
        bool registering;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {Refused(),
         false,
         {"Backend reported our stored refresh token to be invalid", "-- message: Invalid refresh token: Bad Request"}},
        {UnknownUser(),
         false,
         {"Backend reported our stored refresh token to be associated with an invalid user",
          "-- message: User not found: Not Found"}},
        {Offline(), false, {"Error while refreshing identity", "-- message: Failed: no connection"}},
        {Offline(), true, {"Error while registering new user", "-- message: Failed: no connection"}},
    };
    for (const Case& c : cases) {
        storage->Stored = StoredIdentity("1");
        auto service = Service();
        backend->Failure = c.failure;
        log.clear();
        const std::string failure = FailureOf(c.registering ? service->Register({}) : service->LoadAndRefresh({}));
        EXPECT_EQ(failure, plat::type_name_of(c.failure) + ": " + plat::message_of(c.failure)) << "passed unchanged";
        EXPECT_EQ(log.texts(), c.warnings);
        EXPECT_EQ(log.count(plat::LogSeverity::Warning), c.warnings.size());
    }
}

TEST_F(DefaultAuthServiceTest, UnloadInNoneFailsAtTheCallAndDeleteInNoneStillClears) {
    auto service = Service();
    try {
        (void)service->Unload({});
        ADD_FAILURE() << "Unload in None handed out a task";
    } catch (const IdentityNotAvailableException& e) {
        EXPECT_EQ(e.message(), "No identity loaded");
    }
    Run(service->Delete({})).result();
    EXPECT_EQ(storage->Clears, 1);
    Run(service->Register({})).result();
    EXPECT_EQ(service->State(), AuthState::Verified);
    EXPECT_EQ(storage->Stores, 1) << "a registration after a deletion writes";
    EXPECT_EQ(storage->Stored.User.ID, "user-1");
}

TEST_F(DefaultAuthServiceTest, AMarginOfZeroOrLessFailsTheBuilderAndBecomesTenSecondsInTheService) {
    for (const plat::Duration margin : {plat::Duration(0s), plat::Duration(-1s)}) {
        EXPECT_EQ(Service(nullptr, margin)->RefreshIdentityMargin(), 10s);
        DefaultAuthServiceBuilder builder;
        builder.RefreshIdentityMargin = margin;
        struct MemoryStorageBuilder final : IStorageBuilder {
            std::shared_ptr<IAuthStorage> Build(const common::Log&) override {
                return std::make_shared<MemoryAuthStorage>();
            }
        };
        builder.StorageBuilder = std::make_shared<MemoryStorageBuilder>();
        try {
            (void)builder.Build();
            ADD_FAILURE() << "built with a margin of " << margin.count() << " ns";
        } catch (const plat::ArgumentException& e) {
            EXPECT_EQ(e.param_name(), "RefreshIdentityMargin");
            EXPECT_EQ(e.message(),
                      "Invalid RefreshIdentityMargin in DefaultAuthServiceBuilder, please specificy a non zero or "
                      "negative value (Parameter 'RefreshIdentityMargin')");
        }
    }
    EXPECT_EQ(Service(nullptr, 3s)->RefreshIdentityMargin(), 3s);
}

TEST_F(DefaultAuthServiceTest, LoadAndRefreshAfterLoadUsesTheLoadedTokenWithoutReadingAgain) {
    storage->Stored = StoredIdentity("1");
    auto service = Service();
    Run(service->Load({})).result();
    EXPECT_EQ(storage->Fetches, 1);
    Run(service->LoadAndRefresh({})).result();
    EXPECT_EQ(storage->Fetches, 1);
    EXPECT_EQ(backend->Received, std::vector<std::string>{*StoredIdentity("1").RefreshToken.Token});
}

TEST_F(DefaultAuthServiceTest, ARefusedRefreshLeavesNoneAndTheStoredFileAsItWas) {
    const zarn::testing::TempFolder folder;
    PersistentStorageBuilder builder("dev");
    builder.DataFolder = folder.path();
    builder.Keys = std::make_shared<plat::native::MemoryKeyStore>();
    auto files = builder.Build(common::Logs::Default());
    Run(files->StoreIdentity(StoredIdentity("2"), {})).result();
    const auto path = folder.path() / "auth" / "dev" / "identity";
    const std::string before = plat::sys::fs::read_all_text(path);

    auto service = Service(files);
    backend->Failure = Refused();
    EXPECT_EQ(FailureOf(service->LoadAndRefresh({})),
              "zarn::auth::meta::InvalidRefreshTokenException: Invalid refresh token: Bad Request");
    EXPECT_EQ(service->State(), AuthState::None);
    EXPECT_EQ(plat::sys::fs::read_all_text(path), before);
    EXPECT_EQ(backend->Received, std::vector<std::string>{*StoredIdentity("2").RefreshToken.Token});
}

// A held token is handed out while it outlives the margin, so that no backend call carries a token
// that expires on the way; any other is renewed first.
TEST_F(DefaultAuthServiceTest, ATokenIsRefreshedUnlessItOutlivesTheMargin) {
    struct Case {
        std::chrono::seconds expiresIn;
        bool refreshed;
    };
    const Case cases[] = {{-11s, true}, {-5s, true},  {0s, true},   {5s, true},
                          {9s, true},   {10s, false}, {11s, false}, {3600s, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("expires in " + std::to_string(c.expiresIn.count()) + " s");
        storage->Stored = StoredIdentity("1", clock->NowUTC().add_ticks(c.expiresIn.count() * 10'000'000LL));
        auto service = Service();
        Run(service->Load({})).result();
        const AuthIdentityToken handed = Run(service->ProvideIdentityToken({})).result();
        EXPECT_EQ(backend->Refreshes, c.refreshed ? 1 : 0);
        EXPECT_EQ(handed.Token, c.refreshed ? backend->Secrets.back() : *StoredIdentity("1").IdentityToken.Token);
        EXPECT_EQ(service->State(), c.refreshed ? AuthState::Verified : AuthState::Loaded);
        backend->Refreshes = 0;
    }
}

TEST_F(DefaultAuthServiceTest, ATokenWithoutLifetimeIsRefreshedAtEveryCall) {
    backend->Ttl = 0s;
    auto service = Service();
    Run(service->Register({})).result();
    for (int i = 1; i <= 3; ++i) {
        Run(service->ProvideIdentityToken({})).result();
        EXPECT_EQ(backend->Refreshes, i);
    }
}

TEST_F(DefaultAuthServiceTest, ARefreshRotatesTheRefreshTokenAndStoresTheNewOne) {
    auto service = Service();
    Run(service->Register({})).result();
    const std::string first = *storage->Stored.RefreshToken.Token;
    Run(service->RefreshIdentityToken({})).result();
    const std::string second = *storage->Stored.RefreshToken.Token;
    EXPECT_NE(second, first);
    Run(service->RefreshIdentityToken({})).result();
    EXPECT_EQ(backend->Received, (std::vector<std::string>{first, second}));
    EXPECT_EQ(storage->Stores, 3);
}

TEST_F(DefaultAuthServiceTest, AStoredIdentityWithOnlyOneOfUserAndRefreshTokenLoads) {
    AuthStoredIdentity noUser = StoredIdentity("1");
    noUser.User = AuthUser::Invalid;
    AuthStoredIdentity noRefreshToken = StoredIdentity("1");
    noRefreshToken.RefreshToken = AuthRefreshToken::Invalid;
    for (const AuthStoredIdentity& stored : {noUser, noRefreshToken}) {
        storage->Stored = stored;
        auto service = Service();
        Run(service->Load({})).result();
        EXPECT_EQ(service->State(), AuthState::Loaded);
        EXPECT_EQ(service->User(), stored.User);
    }
}

// The held state changes before the store: a failed write leaves it Verified, and the caller has
// the storage's failure.
TEST_F(DefaultAuthServiceTest, AFailedStoreLeavesTheStateVerifiedAndFailsTheCall) {
    storage->StoreFailure = std::make_exception_ptr(plat::IOException("disk full"));
    auto service = Service();
    EXPECT_EQ(FailureOf(service->Register({})), "plat::IOException: disk full");
    EXPECT_EQ(service->State(), AuthState::Verified);
    EXPECT_EQ(FailureOf(service->RefreshIdentityToken({})), "plat::IOException: disk full");
    EXPECT_EQ(service->State(), AuthState::Verified);
    EXPECT_EQ(backend->Refreshes, 1);
}

// Calls are not coalesced: both stale callers refresh, each gets its own answer, and the
// service keeps the one whose answer came last.
TEST_F(DefaultAuthServiceTest, InterleavedStaleCallersEachRefreshAndTheLaterAnswerWins) {
    backend->Ttl = 0s;
    auto service = Service();
    Run(service->Register({})).result();
    backend->Hold = true;
    Task<AuthIdentityToken> first = service->ProvideIdentityToken({});
    Task<AuthIdentityToken> second = service->ProvideIdentityToken({});
    runtime.run_frame();
    ASSERT_EQ(backend->Pending.size(), 2u);
    EXPECT_EQ(backend->Refreshes, 2);
    const AuthBackendIdentity answerToSecond = backend->Issue(), answerToFirst = backend->Issue();
    backend->Pending[1].set_result(answerToSecond);
    backend->Pending[0].set_result(answerToFirst);
    EXPECT_EQ(Run(second).result(), std::get<AuthIdentityToken>(answerToSecond));
    EXPECT_EQ(Run(first).result(), std::get<AuthIdentityToken>(answerToFirst));
    EXPECT_EQ(storage->Stored.IdentityToken, std::get<AuthIdentityToken>(answerToFirst)) << "the later Transition";
    EXPECT_EQ(storage->Stored.RefreshToken, std::get<AuthRefreshToken>(answerToFirst));
}

}  // namespace
}  // namespace zarn::auth::meta
