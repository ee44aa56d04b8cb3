// The backend-less deletion client, on a manual clock with a seeded random source.
#include "backend/deletion/default_data_deletion_service.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <string>

#include "platform/async/cancellation.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
namespace {

using namespace std::chrono_literals;

class DefaultDataDeletionServiceTest : public ::testing::Test {
protected:
    // Declared before the runtime, which is built on it; members are initialized in the order they
    // are declared.
    plat::ManualClock clock;
    plat::async::Runtime runtime{clock};
    // The fixed seed gives the same draws on each run, so the counted outcomes below do not vary
    // by chance.
    std::mt19937 engine{20270101};
    DefaultDataDeletionService service{[this] { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }};

    // The frame after the advance lets waits that have come due finish, so a test can look at its
    // tasks right away.
    void Pass(plat::Duration d) {
        clock.advance(d);
        runtime.run_frame();
    }
};

TEST_F(DefaultDataDeletionServiceTest, ARequestIsAcceptedAfterThreeSecondsAndATokenCancelsTheWait) {
    plat::async::Task<bool> request = service.RequestDeletion({});
    // One millisecond short of the wait; the next step reaches exactly 3000 ms.
    Pass(2999ms);
    EXPECT_FALSE(request.is_done()) << "answered before its wait";
    Pass(1ms);
    ASSERT_TRUE(request.is_succeeded());
    EXPECT_TRUE(request.result());

    plat::async::CancellationSource source;
    plat::async::Task<DataProcessingJobState> status = service.GetStatus(source.token());
    Pass(1s);
    source.cancel();
    runtime.run_frame();
    ASSERT_TRUE(status.is_done());
    EXPECT_TRUE(status.is_canceled());
}

TEST_F(DefaultDataDeletionServiceTest, AQuarterOfTheStatusesFailAndTheRestAreDoneOrQueued) {
    std::map<std::string, int> outcomes;
    constexpr int kCalls = 400;
    for (int i = 0; i < kCalls; ++i) {
        plat::async::Task<DataProcessingJobState> status = service.GetStatus({});
        Pass(2999ms);
        ASSERT_FALSE(status.is_done());
        Pass(1ms);
        ASSERT_TRUE(status.is_done());
        if (status.is_faulted()) {
            EXPECT_EQ(plat::message_of(status.exception()), "Test exception");
            ++outcomes["failed"];
        } else {
            ++outcomes[status.result() == DataProcessingJobState::Done ? "Done" : "Queued"];
            // The line above counts anything but Done as "Queued", so this check is what keeps a
            // None from hiding there.
            EXPECT_NE(status.result(), DataProcessingJobState::None);
        }
    }
    // Bounds a fair source keeps far inside (beyond 4 standard deviations).
    EXPECT_GT(outcomes["failed"], 65);
    // A quarter of 400 is 100 with a standard deviation of about 8.7, so both bounds lie 35 away,
    // about 4.0 deviations.
    EXPECT_LT(outcomes["failed"], 135);
    // An even split of the other 300 gives 150 each with a deviation of about 9.7, which puts 110
    // about 4.1 below.
    EXPECT_GT(outcomes["Done"], 110);
    EXPECT_GT(outcomes["Queued"], 110);
}

}  // namespace
}  // namespace zarn::tubeway2
