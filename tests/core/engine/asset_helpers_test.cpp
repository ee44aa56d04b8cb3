/*
 * Runs asset references, template validation and the build details resource against a headless
 * engine harness whose content is either built in memory or read from a fixture folder. Each test
 * creates its harness first, because the catalog, the registered types and the loaded resources
 * belong to it. Loads are set to complete immediately, so results are checked right after the
 * call.
 */
#include <gtest/gtest.h>

#include "core/build/details.hpp"
#include "core/configs/boards_config.hpp"
#include "core/configs/stats_config.hpp"
#include "core/engine/asset_reference_component.hpp"
#include "core/engine/asset_reference_typeless.hpp"
#include "core/engine/snappable.hpp"
#include "core/register_types.hpp"
#include "core/utils/load_component.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"

namespace zarn::common {
namespace {

// Without a fixture name the content root keeps its default. Immediate latency is what lets the
// tests read a handle on the line after the load.
plat::testing::HarnessOptions Options(const char* fixture = nullptr) {
    plat::testing::HarnessOptions o;
    if (fixture) o.content_root = std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/content/" + fixture;
    o.register_types = [](plat::TypeRegistry& r) { register_types(r); };
    o.latency = plat::LoadLatency::immediate();
    return o;
}

TEST(AssetReferenceTypeless, AddReferenceChainsOnTheSameList) {
    plat::testing::EngineHarness harness(Options());
    plat::testing::ContentBuilder content(harness.catalog());
    // Only one field is given, so that the test can also see what happens to the fields left out.
    const std::string guid = content.asset("StatsConfig", "Stats", R"({"ScorePerCoin": 5})");
    plat::AssetReference<tubeway2::StatsConfig> stats(guid);
    // No asset is created under this identifier, so its load has to fail.
    plat::AssetReference<tubeway2::BoardsConfig> boards("0123456789abcdef0123456789abcdef");
    AssetReferenceTypelessExtensions::ReferenceList list;
    auto& same = AssetReferenceTypelessExtensions::AddReference(list, stats);
    EXPECT_EQ(&same, &list);
    AssetReferenceTypelessExtensions::AddReference(list, boards);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0]->IsValid()) << "no load yet";
    plat::LoadHandleBase loaded = list[0]->LoadAssetAsync();
    plat::LoadHandleBase missing = list[1]->LoadAssetAsync();
    EXPECT_TRUE(list[0]->IsValid());
    EXPECT_TRUE(loaded.succeeded());
    EXPECT_TRUE(missing.failed()) << "a missing asset fails its handle";
    // The load was started through the list entry, yet its result shows up on the caller's own
    // reference: both work on the same operation.
    ASSERT_NE(stats.asset(), nullptr);
    EXPECT_EQ(stats.asset()->ScorePerCoin, 5.0f);
    EXPECT_EQ(stats.asset()->MultiplierOnBoard, 1.0f) << "fields the asset lacks keep their defaults";
    // Wraps the operation already started by the reference, so it yields the same asset pointer
    // and not a second load.
    tubeway2::LoadComponent<tubeway2::StatsConfig> pending(stats.operation());
    EXPECT_EQ(pending.Operation.result(), stats.asset());
}

TEST(AssetReferenceComponent, AcceptsOnlyTemplatesCarryingTheComponent) {
    plat::testing::EngineHarness harness(Options());
    plat::testing::ContentBuilder content(harness.catalog());
    plat::testing::ObjectNode with("Snapped");
    with.component("Snappable", R"({"_snapHeight": 4})");
    // Differs from the first template only in its name and the absent component, so the component
    // alone decides the outcome.
    plat::testing::ObjectNode without("Plain");
    auto a = harness.catalog().load<plat::Template>(content.template_asset(with));
    auto b = harness.catalog().load<plat::Template>(content.template_asset(without));
    ASSERT_TRUE(a.succeeded());
    ASSERT_TRUE(b.succeeded());
    EXPECT_TRUE(AssetReferenceComponent<Snappable>::ValidateAsset(a.result()));
    EXPECT_FALSE(AssetReferenceComponent<Snappable>::ValidateAsset(b.result()));
    // A path text is refused even though it names an object like the accepted one; the check needs
    // the loaded template.
    EXPECT_FALSE(AssetReferenceComponent<Snappable>::ValidateAsset("Assets/Snapped.prefab"));
    EXPECT_EQ(a.result()->root_component<Snappable>()->_snapHeight, 4.0f);
}

TEST(Details, LoadsTheBuildResourceOnceAndAgainForANewEngine) {
    {
        plat::testing::EngineHarness harness(Options("build_details"));
        Details* d = Details::Instance();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->BuildIdentifier(), "ci-2026-12-30");
        EXPECT_EQ(d->BuildNumber(), 812);
        EXPECT_EQ(Details::Instance(), d);
    }
    // This harness has no fixture, so a pointer kept from the first engine would show up here as a
    // non-null result.
    plat::testing::EngineHarness without(Options());
    EXPECT_EQ(Details::Instance(), nullptr) << "the held resource went with its engine; none is there now";
}

}  // namespace
}  // namespace zarn::common
