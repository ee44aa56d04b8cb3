/*
 * Checks the text the log reporter writes for a finished run: one line per node, with two more
 * dashes for each level below the root. One test reports a real run, and the other a report filled
 * in by hand, to reach values that a run would not give exactly.
 */
#include "bootstrap/framework/bootstrap_log_reporter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bootstrap/framework/bootstrap_builder.hpp"
#include "bootstrap/framework/bootstrap_item_report.hpp"
#include "bootstrap/framework/bootstrap_stage_builder.hpp"
#include "bootstrap/framework/bootstrapper.hpp"
#include "support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using BootstrapLogReporterTest = BootstrapTest;

TEST_F(BootstrapLogReporterTest, WritesTheTreeWithIndentsAndTimesAsInfoLines) {
    auto root = BootstrapBuilder::BuildSequential([](BootstrapSequenceBuilder& b) {
        b.AddItem("config", Wait(10ms));
        b.AddStage("Load", [](BootstrapStageBuilder& s) {
            s.AddItem("a", Wait(20ms));
            s.AddItem("b", Wait(30ms), 1, true);
        });
    });
    Bootstrapper bootstrapper(logger, nullptr, std::make_shared<BootstrapLogReporter>(logger), true);
    Task<> run = bootstrapper.Execute(*root);
    Drive(run);
    ASSERT_EQ(OutcomeOf(run), "ok");

    // A list shows its own time, then the sum over its direct children, then the sum over all
    // items below it. For the root these are 10 + 30 = 40, again 10 + 30 = 40, and 10 + 20 + 30 =
    // 60. The stage lasts only as long as its longer child, 30 ms, while its items add up to 50.
    EXPECT_EQ(ConsoleTexts(), (std::vector<std::string>{
                                  " Sequential stage(ROOT): (Completed) (40.0 ms / 40.0 ms / 60.0 ms)",
                                  "-- config (Completed) (10.0 ms)",
                                  "-- Parallel stage(Load): (Completed) (30.0 ms / 50.0 ms / 50.0 ms)",
                                  "---- a (Completed) (20.0 ms)",
                                  "---- b (Completed) (30.0 ms)",
                              }));
    for (const plat::ConsoleLine& line : console.lines()) {
        EXPECT_EQ(line.severity, plat::LogSeverity::Log) << line.text;
        EXPECT_EQ(line.tag, "Bootstrap") << line.text;
    }
}

TEST_F(BootstrapLogReporterTest, ATimeKeepsOneDecimalOfItsMilliseconds) {
    BootstrapReport report;
    report.ID = "R";
    report.IsParallel = true;
    report.State = BootstrapState::Failed;
    // The values test rounding rather than cutting off: 1234.567 ms becomes 1234.6, 0.05 becomes
    // 0.1 and 99.96 carries over to 100.0.
    report.Elapsed = 1234567us;
    report.ElapsedStages = 50us;
    report.ElapsedItems = 0us;
    // The state is left alone, so the line shows that a new item report starts as Pending.
    auto item = std::make_shared<BootstrapItemReport>();
    item->ID = "i";
    item->Elapsed = 99960us;
    report.Stages.push_back(item);
    BootstrapLogReporter(logger).OnBootstrapReport(report);

    EXPECT_EQ(ConsoleTexts(), (std::vector<std::string>{" Parallel stage(R): (Failed) (1234.6 ms / 0.1 ms / 0.0 ms)",
                                                        "-- i (Pending) (100.0 ms)"}));
}

}  // namespace
}  // namespace zarn::tubeway2::testing
