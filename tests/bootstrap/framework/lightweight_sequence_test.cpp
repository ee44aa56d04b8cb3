/*
 * Runs the items of the lightweight bootstrap sequence by hand, one after another, and then checks
 * the build details and the frame rate they leave behind.
 */
#include "bootstrap/framework/lightweight_sequence.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bootstrap/framework/bootstrap_item.hpp"
#include "bootstrap/model/services.hpp"
#include "game_loop_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using LightweightSequenceTest = EngineTest;

TEST_F(LightweightSequenceTest, ReadsTheBuildDetailsThenSetsTheFrameRate) {
    auto services = std::make_shared<Services>();
    // No field starts with its default, so the comparison with BuildDetails::Default() below can
    // pass only if the run replaced these values.
    services->Build = common::BuildDetails{"stale", "stale", "stale", "stale", "stale", "stale"};
    const auto root = Bootstrapping::MakeLightweightSequence(services);
    EXPECT_EQ(root->ID(), "ROOT");
    std::vector<std::string> ids;
    TestContext ctx;
    for (const auto& stage : root->Stages()) {
        ids.push_back(stage->ID());
        ASSERT_EQ(stage->Kind(), BootstrapStageKind::Item);
        // static_cast checks nothing at run time. It relies on the ASSERT_EQ above, which ends the
        // test when the stage is of another kind.
        const auto& item = static_cast<const BootstrapItem&>(*stage);
        EXPECT_EQ(item.Contribution(), 1u);
        EXPECT_FALSE(item.WaitForUserInput());
        auto run = item.Func()(ctx);
        // An ASSERT, because the exception read next says something about the outcome only once
        // the task has ended.
        ASSERT_TRUE(run.is_done()) << item.ID() << " completes at once";
        EXPECT_EQ(run.exception(), nullptr) << item.ID();
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"build", "framerate"}));
    EXPECT_EQ(services->Build, common::BuildDetails::Default()) << "a package without details gives the defaults";
    EXPECT_EQ(services->Build.Version, harness.engine().application().version());
    EXPECT_EQ(services->Build.Branch, "-");
    EXPECT_EQ(harness.engine().application().target_frame_rate(), 60);
    EXPECT_FALSE(console.contains("Error while reading build details")) << "no details is not a fault";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
