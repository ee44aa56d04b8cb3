/*
 * Gives the bootstrap tests recorders for what a run reports, item functions that take a known
 * virtual time, and a fixture that drives tasks on a manual clock. The fixture's constructor
 * installs a factory that hands out its own RecordingAnalytics. A test then starts a task, lets
 * Drive advance the clock frame by frame until the task ends, and reads the recorded lines. The
 * analytics factory and the handler for unobserved failures are global, so the destructor puts the
 * previous ones back.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bootstrap/framework/bootstrap_item.hpp"
#include "bootstrap/framework/bootstrap_report.hpp"
#include "bootstrap/framework/i_bootstrap_reporter.hpp"
#include "bootstrap/framework/i_bootstrap_watcher.hpp"
#include "core/log/log.hpp"
#include "core/log/log_channel_console.hpp"
#include "platform/async/async.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/base/time.hpp"
#include "services/model/bootstrap_analytics_factory.hpp"

namespace zarn::tubeway2::testing {

using namespace std::chrono_literals;
using plat::async::Task;

// Times enter the recorded lines through this one format, so tests can compare whole lines as
// text.
inline std::string Ms(plat::Duration d) { return plat::to_text(plat::to_milliseconds(d), "0.0"); }

// Every analytics report as one line.
class RecordingAnalytics final : public IBootstrapAnalytics {
public:
    void ReportBootstrapStarted(std::string_view rootId) override { Lines.push_back("started " + std::string(rootId)); }
    void ReportBootstrapStep(const BootstrapStepInfo& s, std::string_view rootId, plat::Duration total) override {
        // A parallel parent is written as "stage", any other as "sequence". The input mark brings
        // its own leading space, so nothing is left behind the root id when the step does not wait
        // for the player.
        Lines.push_back(plat::format("step {0} {1} in {2} {3} of {4}{5}: {6} / {7} / total {8}", s.ItemID, s.State,
                                     s.ParentIsParallel ? "stage" : "sequence", s.ParentID, rootId,
                                     s.WaitsForUserInput ? " (input)" : "", Ms(s.Elapsed), Ms(s.NonUserInputTime),
                                     Ms(total)));
    }
    void ReportBootstrapEnd(std::string_view rootId, plat::Duration time) override {
        Lines.push_back("end " + std::string(rootId) + " " + Ms(time));
    }

    std::vector<std::string> Lines;
};

class RecordingWatcher final : public IBootstrapWatcher {
public:
    // Progress and failures go into separate lists, so the order between an entry of one and an
    // entry of the other is not kept.
    void OnBootstrapProgress(const BootstrapProgress& progress) override { Progress.push_back(progress); }
    void OnBootstrapFailure(const BootstrapFailure& failure) override { Failures.push_back(failure); }

    std::vector<BootstrapProgress> Progress;
    std::vector<BootstrapFailure> Failures;
};

class RecordingReporter final : public IBootstrapReporter {
public:
    void OnBootstrapReport(const BootstrapReport& report) override { Reports.push_back(report); }
    std::vector<BootstrapReport> Reports;
};

// An item that waits d on the virtual clock, watching its token.
inline BootstrapFunc Wait(plat::Duration d) {
    // d is captured by value because the returned function outlives this call. The context is used
    // only to fetch the token, not kept by the lambda.
    return [d](const IBootstrapContext& ctx) { return plat::async::delay(d, ctx.Token()); };
}

// A free function taking its arguments by value, so that the coroutine frame owns them across the
// co_await. In a coroutine lambda the captures would belong to the lambda object, which may be
// gone by the time it resumes. If the delay itself throws, that exception ends the task and the
// FormatException is not reached.
inline Task<> FailAfterCoroutine(plat::Duration d, plat::async::CancellationToken token, std::string message) {
    co_await plat::async::delay(d, token);
    throw plat::FormatException(std::move(message));
}

inline BootstrapFunc FailAfter(plat::Duration d, std::string message = "bad") {
    // Passes a copy of message on each call, so the same function can run more than once with the
    // same text.
    return [d, message](const IBootstrapContext& ctx) { return FailAfterCoroutine(d, ctx.Token(), message); };
}

// "Type: message" of a task's end, "ok", or "pending".
template <class T>
std::string OutcomeOf(const Task<T>& task) {
    if (!task.is_done()) return "pending";
    const std::exception_ptr e = task.exception();
    return e ? plat::type_name_of(e) + ": " + plat::message_of(e) : "ok";
}

// A runtime on a manual clock, the console captured, and analytics recorded through the
// factory; failures that nobody observed fail the test.
class BootstrapTest : public ::testing::Test {
protected:
    // Both setters return what was installed before, which is kept for the destructor. The factory
    // returns the same recorder on every call, so the reports of several runs in one test end up
    // in one list.
    BootstrapTest() {
        _previousHandler = plat::async::set_unobserved_handler(
            [this](std::exception_ptr e) { unobserved.push_back(plat::type_name_of(e) + ": " + plat::message_of(e)); });
        _previousFactory = BootstrapAnalyticsFactory::Set([this](bool logsEnabled) {
            factoryCalls.push_back(logsEnabled);
            return analytics;
        });
    }
    ~BootstrapTest() override {
        // Both installed lambdas captured this. The destructor body runs before any member is
        // destroyed, so they are replaced while the fixture is still whole.
        BootstrapAnalyticsFactory::Set(std::move(_previousFactory));
        plat::async::set_unobserved_handler(std::move(_previousHandler));
    }
    // A derived fixture that overrides TearDown has to call this one, or unobserved failures go
    // unnoticed.
    void TearDown() override { EXPECT_EQ(unobserved, std::vector<std::string>{}) << "failures nobody observed"; }

    // One frame of 10 ms virtual time.
    void Frame() {
        // The clock moves before the frame runs, so the first frame already sees 10 ms and the
        // third 30 ms.
        clock.advance(10ms);
        rt.run_frame();
    }
    template <class T>
    void Drive(const Task<T>& task, int maxFrames = 500) {
        // The default limit of 500 frames is 5 s of virtual time; a task that has already ended
        // uses no frame. The ASSERT below leaves only Drive, so the calling test goes on after a
        // failure.
        for (int i = 0; i < maxFrames && !task.is_done(); ++i) Frame();
        ASSERT_TRUE(task.is_done()) << "the run did not end";
    }

    std::vector<std::string> ConsoleTexts() const { return console.texts(); }

    std::vector<std::string> unobserved;
    std::vector<bool> factoryCalls;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    plat::ConsoleCapture console;
    common::Log logger{std::make_shared<common::LogChannelConsole>("Bootstrap", common::LogLevel::All)};
    // Has to stay declared before rt, which is constructed from it and must be destroyed first.
    plat::ManualClock clock;
    plat::async::Runtime rt{clock};

private:
    plat::async::UnobservedHandler _previousHandler;
    BootstrapAnalyticsFactory::Function _previousFactory;
};

}  // namespace zarn::tubeway2::testing
