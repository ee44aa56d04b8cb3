// The account service asked for tokens from pool threads while the main thread uses it, for
// ThreadSanitizer: its state is touched on the main thread only.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "auth_test_support.hpp"
#include "backend/auth/default_auth_service.hpp"
#include "core/log/logs.hpp"
#include "platform/async/functions.hpp"
#include "platform/async/runtime.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::auth::meta {
namespace {

using namespace std::chrono_literals;
using plat::async::Task;

class DefaultAuthServiceThreads : public ::testing::Test {
protected:
    void TearDown() override { zarn::testing::ExpectNoSecretIn(log, backend->Secrets); }

    // Frames until the predicate holds; the main thread keeps using the service meanwhile.
    template <class P>
    bool Frames(P done, std::chrono::seconds limit = 30s) {
        const auto until = std::chrono::steady_clock::now() + limit;
        for (int frame = 0; !done() && std::chrono::steady_clock::now() < until; ++frame) {
            runtime.run_frame();
            if (frame % 7 == 0) clock->Advance(25s);
            (void)service->State();
            (void)service->User();
            std::this_thread::sleep_for(100us);
        }
        return done();
    }

    plat::testing::LogCapture log;
    plat::ManualClock engineClock;
    plat::async::Runtime runtime{engineClock, plat::async::PoolMode::threads(4)};
    std::shared_ptr<zarn::testing::FakeAuthClock> clock = std::make_shared<zarn::testing::FakeAuthClock>();
    std::shared_ptr<zarn::testing::FakeAuthBackend> backend = std::make_shared<zarn::testing::FakeAuthBackend>(clock);
    std::shared_ptr<DefaultAuthService> service = std::make_shared<DefaultAuthService>(
        common::Logs::Default(), clock, std::make_shared<zarn::testing::MemoryAuthStorage>(), backend, 10s);
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(DefaultAuthServiceThreads, WorkersGetTheirTokensThroughTheMainThread) {
    backend->Ttl = 30s;
    Task<> registered = service->Register({});
    ASSERT_TRUE(Frames([&] { return registered.is_done(); }));
    registered.result();

    constexpr int kWorkers = 4, kEach = 25;
    std::atomic<int> handed{0};
    auto ask = [&]() -> Task<> {
        for (int i = 0; i < kEach; ++i) {
            const AuthIdentityToken token = co_await service->ProvideIdentityToken({});
            if (token.IsValid()) ++handed;
        }
    };
    std::vector<Task<>> workers;
    for (int w = 0; w < kWorkers; ++w) workers.push_back(plat::async::run(ask));
    Task<AuthIdentityToken> ownCall;
    ASSERT_TRUE(Frames([&] {
        if (!ownCall.valid() || ownCall.is_done()) ownCall = service->ProvideIdentityToken({});
        for (const Task<>& w : workers)
            if (!w.is_done()) return false;
        return true;
    }));
    for (const Task<>& w : workers) EXPECT_TRUE(w.is_succeeded()) << plat::message_of(w.exception());
    EXPECT_EQ(handed.load(), kWorkers * kEach);
    EXPECT_GT(backend->Refreshes, 0) << "the tokens went stale on the way";
    for (const std::thread::id called : backend->Threads) EXPECT_EQ(called, mainThread);
    ASSERT_TRUE(Frames([&] { return ownCall.is_done(); }));
}

TEST_F(DefaultAuthServiceThreads, ACanceledCallerStopsWaitingForTheMainThread) {
    Task<> registered = service->Register({});
    ASSERT_TRUE(Frames([&] { return registered.is_done(); }));
    backend->Hold = true;
    clock->Advance(1h);
    plat::async::CancellationSource quitting;
    auto ask = [&]() -> Task<AuthIdentityToken> { co_return co_await service->ProvideIdentityToken(quitting.token()); };
    Task<AuthIdentityToken> waiting = plat::async::run(ask);
    ASSERT_TRUE(Frames([&] { return !backend->Pending.empty(); }));
    quitting.cancel();
    ASSERT_TRUE(Frames([&] { return waiting.is_done(); }, 10s)) << "the caller still waits for an answer";
    EXPECT_TRUE(waiting.is_canceled());
    backend->Pending.front().set_result(backend->Issue());
    runtime.run_frame();
}

}  // namespace
}  // namespace zarn::auth::meta
