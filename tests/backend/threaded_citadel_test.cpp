// The gamedata-service client's shared state under free-running threads, for ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/citadel/default_state_manager.hpp"
#include "backend/citadel/http_downloader.hpp"
#include "backend/citadel/reference_gamedata_resolver.hpp"
#include "backend/model/citadel/client_experiment.hpp"
#include "citadel_fixtures.hpp"
#include "core/log/log.hpp"
#include "loopback_gamedata_service.hpp"
#include "meta/storage/file_storage.hpp"
#include "platform/async/runtime.hpp"
#include "support/temp_folder.hpp"

namespace zarn::citadel {
namespace {

using namespace std::chrono_literals;

constexpr int kThreads = 8;

// Polls in real time, so it also works where the runtime's clock is manual. It gives up silently
// after 20 s, which is why the callers check is_succeeded before they read a result.
template <class T>
void WaitFor(const plat::async::Task<T>& task) {
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (!task.is_done() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(100us);
}

TEST(CitadelThreads, OverlappingResolvesShareTheCache) {
    plat::RealClock clock;
    plat::async::Runtime runtime(clock, plat::async::PoolMode::threads(4));
    const zarn::testing::TempFolder folder;
    testing::LoopbackGamedataService service(folder.path());
    // The letters a, b and c are hexadecimal digits, so forty of one make a well-formed key. The
    // newline served after it is trimmed by the resolver.
    const std::string keys[] = {std::string(40, 'a'), std::string(40, 'b'), std::string(40, 'c')};
    for (int r = 0; r < 3; ++r) service.ServeReference("ref-" + std::to_string(r), keys[r] + "\n");
    ReferenceGamedataResolver resolver(common::Log::Null(),
                                       std::make_shared<HttpDownloader>(common::Log::Null(), service.Requester()),
                                       {service.Host()});

    std::atomic<int> right{0};
    testing::AllAtOnce(kThreads, [&](int t) {
        for (int i = 0; i < 6; ++i) {
            // Staggers the threads over the three names: thread 0 asks for 0, 1, 2, 0, 1, 2 and
            // thread 1 for 1, 2, 0, 1, 2, 0. Threads 0, 3 and 6 begin on the same name, so first
            // requests can overlap.
            const int r = (t + i) % 3;
            const auto resolved = resolver.Resolve({"dasher", "ref-" + std::to_string(r)}, {});
            WaitFor(resolved);
            if (resolved.is_succeeded() && resolved.result().Key == keys[r]) ++right;
        }
    });
    EXPECT_EQ(right.load(), kThreads * 6);
    // Overlapping first requests are allowed, so the bound is one request per thread and name, 8 *
    // 3 = 24. Without a cache there would be 48.
    EXPECT_LE(service.TotalCount(), static_cast<std::size_t>(kThreads * 3)) << "names are kept once resolved";
}

TEST(CitadelThreads, StateReadsMeetAWriteInProgress) {
    plat::ManualClock clock;
    plat::async::Runtime runtime(clock, plat::async::PoolMode::threads(4));
    const zarn::testing::TempFolder folder;
    DefaultStateManager state(common::Log::Null(),
                              std::make_shared<tubeway2::FileStorage>((folder / "configuration").string()));
    // Its name differs from the written "e", so a read is recognisable as either before the first
    // write or after one. Anything else counts as unexpected.
    const ClientExperiment fallback("fallback", "none");

    std::atomic<int> unexpected{0};
    testing::AllAtOnce(kThreads, [&](int t) {
        for (int i = 0; i < 20; ++i) {
            // Thread 0 is the sole writer and waits for each write before the next. Odd threads
            // use the synchronous read, the remaining even ones the asynchronous read.
            if (t == 0) {
                const auto write = state.Write("experiment", ClientExperiment("e", std::to_string(i)), {});
                WaitFor(write);
                if (!write.is_succeeded()) ++unexpected;
            } else if (t % 2) {
                const ClientExperiment read = state.Read("experiment", fallback);
                // The value part is not checked, because how far the writer has got is not fixed.
                if (read != fallback && read.Experiment != "e") ++unexpected;
            } else {
                const auto read = state.Read("experiment", fallback, {});
                WaitFor(read);
                if (!read.is_succeeded() || (read.result() != fallback && read.result().Experiment != "e"))
                    ++unexpected;
            }
        }
    });
    EXPECT_EQ(unexpected.load(), 0);
    // The writes ran in order from 0 to 19, so the last one must be what remains.
    EXPECT_EQ(state.Read("experiment", fallback), ClientExperiment("e", "19"));
}

}  // namespace
}  // namespace zarn::citadel
