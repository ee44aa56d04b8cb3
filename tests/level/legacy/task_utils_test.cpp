/*
 * Hands TaskUtils::Run a pending task, then completes it in a different way for each case and
 * reads the log. Cancellations and success must leave no line, while another exception leaves
 * exactly one of Exception severity.
 */
#include "level/legacy/services/task_utils.hpp"

#include <gtest/gtest.h>

#include <exception>

#include "legacy_fixture.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::gamecore::testing {
namespace {

class TaskUtilsTest : public LegacyTest {};
// The group takes the name of the class it tests.
using TaskUtils = TaskUtilsTest;

TEST_F(TaskUtils, CancellationsAreIgnoredAndOtherFailuresLoggedOnceOnTask) {
    EXPECT_EQ(gamecore::TaskUtils::Log().Channel().Name(), "Task");
    struct Case {
        const char* name;
        std::exception_ptr failure;
        std::size_t logged;
    };
    const Case cases[] = {
        {"a cancellation", std::make_exception_ptr(plat::OperationCanceledException()), 0},
        {"a kind of cancellation", std::make_exception_ptr(plat::TaskCanceledException()), 0},
        {"another failure", std::make_exception_ptr(plat::InvalidOperationException("broke")), 1},
        {"no failure", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::testing::LogCapture console;
        plat::async::TaskCompletionSource<int> source;
        // The task is still pending here, so its outcome arrives only after Run has returned; the
        // frames run below give the handler time to see it.
        gamecore::TaskUtils::Run(source.task());
        EXPECT_TRUE(console.lines().empty()) << "it returns at once";
        if (c.failure) source.set_exception(c.failure);
        else source.set_result(1);
        harness.frames(2);
        EXPECT_EQ(console.count(plat::LogSeverity::Exception), c.logged);
        // The total must equal the Exception count too, so an additional line of another severity
        // also fails the case.
        EXPECT_EQ(console.lines().size(), c.logged) << "nothing else";
    }
}

}  // namespace
}  // namespace zarn::gamecore::testing
