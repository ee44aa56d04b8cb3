/*
 * Checks that preloading is split in two steps: Begin starts the loads and returns at once, and
 * WaitForCompletion awaits them and logs what failed. The fixture offers one reference that can be
 * loaded and one that cannot, so both outcomes occur in the same run. The tests move the loads on
 * by running frames of the harness, and read the results from the console and from the operations
 * the preloader keeps.
 */
#include "bootstrap/framework/asset_preload_bootstrapper.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/configs/boards_config.hpp"
#include "core/configs/stats_config.hpp"
#include "core/register_types.hpp"
#include "game_loop_support.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/testing/content_builder.hpp"

namespace zarn::tubeway2::testing {
namespace {

class AssetPreloadBootstrapperTest : public EngineTest {
protected:
    AssetPreloadBootstrapperTest() {
        common::register_types(harness.engine().type_registry());
        plat::testing::ContentBuilder content(harness.catalog());
        stats = plat::AssetReference<StatsConfig>(content.asset("StatsConfig", "Stats", R"({"ScorePerCoin": 5})"));
        // The order of the two calls matters: the loadable reference becomes operation 0 and the
        // failing one operation 1, and the tests use these indexes.
        common::AssetReferenceTypelessExtensions::AddReference(references, stats);
        common::AssetReferenceTypelessExtensions::AddReference(references, missing);
    }

    // Keeps the console's order within one severity, so a test can compare ordinary lines, errors
    // and exceptions separately, however they are interleaved.
    std::vector<std::string> Texts(plat::LogSeverity severity) const {
        std::vector<std::string> out;
        for (const plat::ConsoleLine& line : console.lines())
            if (line.severity == severity) out.push_back(line.text);
        return out;
    }

    plat::AssetReference<StatsConfig> stats;
    // No asset is added to the catalog for this key, so its load is the one that fails.
    plat::AssetReference<BoardsConfig> missing{"0123456789abcdef0123456789abcdef"};
    common::AssetReferenceTypelessExtensions::ReferenceList references;
};

TEST_F(AssetPreloadBootstrapperTest, BeginStartsEveryLoadWithoutWaiting) {
    AssetPreloadBootstrapper preloader(references);
    TestContext ctx;
    auto begin = preloader.Begin(ctx);
    // Begin succeeds although one of its two loads is going to fail. That failure comes out only
    // in the waiting step.
    EXPECT_TRUE(begin.is_done());
    EXPECT_EQ(begin.exception(), nullptr);
    EXPECT_EQ(Texts(plat::LogSeverity::Log), (std::vector<std::string>{"Preloading references", " - Count: 2"}));
    ASSERT_EQ(preloader.Operations().size(), 2u);
    for (const plat::LoadHandleBase& operation : preloader.Operations()) {
        EXPECT_TRUE(operation.valid()) << "started";
        EXPECT_FALSE(operation.is_done()) << "not waited for";
    }
}

TEST_F(AssetPreloadBootstrapperTest, WaitForCompletionAwaitsTheLoadsAndLogsFailuresWithoutFailing) {
    AssetPreloadBootstrapper preloader(references);
    TestContext ctx;
    ASSERT_TRUE(preloader.Begin(ctx).is_done());
    // Drops the two lines Begin has logged, so the lists below hold only what the wait writes.
    console.clear();
    auto wait = preloader.WaitForCompletion(ctx);
    EXPECT_FALSE(wait.is_done()) << "the loads take a frame";
    ASSERT_TRUE(harness.complete(wait));
    EXPECT_EQ(wait.exception(), nullptr) << "a failed preload does not fail the step";

    EXPECT_EQ(Texts(plat::LogSeverity::Log), (std::vector<std::string>{"Waiting for reference preloads to complete...",
                                                                       "References preloaded completed"}));
    // The name is read from the operation, so the expected text does not depend on how a reference
    // builds its debug name.
    const std::string failedName = preloader.Operations()[1].debug_name();
    EXPECT_EQ(Texts(plat::LogSeverity::Error),
              std::vector<std::string>{"Failed to preload " + failedName + " (plat::AssetLoadException)"});
    const std::vector<std::string> exceptions = Texts(plat::LogSeverity::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0], "plat::AssetLoadException: " + preloader.Operations()[1].error());
    ASSERT_NE(stats.asset(), nullptr) << "the preloaded asset stays loaded for later users";
    EXPECT_EQ(stats.load_async(), preloader.Operations()[0]) << "a later load finds the same operation";
}

TEST_F(AssetPreloadBootstrapperTest, WaitingEndsCanceledWhenStartUpIsCanceled) {
    AssetPreloadBootstrapper preloader(references);
    plat::async::CancellationSource source;
    TestContext ctx(source.token());
    ASSERT_TRUE(preloader.Begin(ctx).is_done());
    auto wait = preloader.WaitForCompletion(ctx);
    // No frame runs between the cancel and the check, so the cancellation alone has to end the
    // wait, without help from the loads.
    source.cancel();
    ASSERT_TRUE(wait.is_done());
    EXPECT_EQ(wait.status(), plat::async::TaskStatus::Canceled);
    // Lets the loads finish while the preloader and its context still exist, which shows that
    // their late end does not need the waiter.
    harness.frames(2);  // the loads end later with nobody waiting
}

TEST_F(AssetPreloadBootstrapperTest, NothingToPreloadCompletesAtOnce) {
    // With an empty list there is no load to await, so the wait is done without a single frame.
    AssetPreloadBootstrapper preloader({});
    TestContext ctx;
    ASSERT_TRUE(preloader.Begin(ctx).is_done());
    auto wait = preloader.WaitForCompletion(ctx);
    EXPECT_TRUE(wait.is_done());
    EXPECT_EQ(wait.exception(), nullptr);
    EXPECT_TRUE(console.contains(" - Count: 0"));
}

}  // namespace
}  // namespace zarn::tubeway2::testing
