/*
 * Loads asset bundles from JSON text in memory and checks what is built, when, and who holds it. A
 * bundle first indexes its envelopes; assets are built when a type is asked for, with references
 * resolved in the bundle before the catalog. Errors in the envelopes refuse the whole bundle,
 * while errors in one asset's data leave out that asset. The fixture supplies an engine with the
 * basic content mounted and a log capture, since failures are reported as a null or shorter result
 * plus a log message.
 */
#include "platform/assets/asset_bundle.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture_types.hpp"
#include "platform/base/stream.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"

namespace plat::testing {
namespace {

using namespace basic;

MemoryStream StreamOf(const std::string& text) { return MemoryStream(Bytes(text.begin(), text.end()), false); }

// Two leaves, the first pointing at the second, and a game config pointing into the catalog.
constexpr const char* kBundle = R"([
  {"guid": "b0000000000000000000000000000001", "type": "LeafConfig", "name": "First",
   "data": {"value": 1, "next": {"asset": "b0000000000000000000000000000002"}}},
  {"guid": "b0000000000000000000000000000003", "type": "GameConfig", "name": "Game",
   "data": {"leaf": {"asset": "5a3e1c0000000000000000000000b001"}, "leaves": [{"address": "second"}]}},
  {"guid": "b0000000000000000000000000000002", "type": "LeafConfig", "name": "Second", "address": "second",
   "data": {"value": 2}}
])";

class AssetBundleTest : public ::testing::Test {
protected:
    // Static, because it is called to initialise the harness member while the fixture is still
    // being constructed.
    static HarnessOptions Options() {
        HarnessOptions o;
        o.content_root = fixture("basic");
        o.register_types = register_fixture_types;
        return o;
    }
    // The stream ends with this call, so the bundle has to have taken what it needs from it before
    // returning.
    std::shared_ptr<AssetBundle> Load(const std::string& text) {
        MemoryStream stream = StreamOf(text);
        return AssetBundle::load_from_stream(stream);
    }

    // Built before the log capture, so messages from starting the engine are not part of what the
    // tests count.
    EngineHarness h{Options()};
    LogCapture log;
};

TEST_F(AssetBundleTest, BuildsTheAskedTypeOnceWithReferencesInsideItAndToTheCatalogAndUnloadsAll) {
    auto bundle = Load(kBundle);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->loaded_count(), 0u) << "nothing is built before it is asked for";

    // The order follows the envelopes: First, then Second, although the GameConfig stands between
    // them and First needs Second while it is built.
    const std::vector<LeafConfig*> leaves = bundle->load_all<LeafConfig>();
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_EQ(leaves[0]->name(), "First");
    EXPECT_EQ(leaves[0]->next, leaves[1]) << "a reference inside the bundle is the bundle's own asset";
    EXPECT_EQ(leaves[1]->value, 2);
    EXPECT_EQ(bundle->loaded_count(), 2u) << "the game config is not a leaf and is not built";
    EXPECT_EQ(bundle->load_all<LeafConfig>(), leaves) << "built once";

    // Taken before the game config is built, because building it adds the reference that is
    // measured.
    const int held_before = h.catalog().reference_count(AssetKey(kLeafA));
    const std::vector<GameConfig*> games = bundle->load_all<GameConfig>();
    ASSERT_EQ(games.size(), 1u);
    ASSERT_NE(games[0]->leaf, nullptr);
    EXPECT_EQ(games[0]->leaf->name(), "LeafA") << "a GUID outside the bundle is the catalog's asset";
    ASSERT_EQ(games[0]->leaves.size(), 1u);
    // The same object is expected whether it is reached by GUID from First or by address from
    // Game.
    EXPECT_EQ(games[0]->leaves[0], leaves[1]) << "addresses resolve inside the bundle first";
    EXPECT_EQ(h.catalog().reference_count(AssetKey(kLeafA)), held_before + 1);

    // The pointers in leaves and games must not be followed from here on, as unload drops the
    // assets the bundle built.
    bundle->unload();
    EXPECT_TRUE(bundle->is_unloaded());
    EXPECT_EQ(bundle->loaded_count(), 0u);
    EXPECT_TRUE(bundle->load_all<LeafConfig>().empty());
    EXPECT_EQ(h.catalog().reference_count(AssetKey(kLeafA)), held_before) << "the catalog asset is let go";
    EXPECT_EQ(log.count(LogSeverity::Error), 0u);
}

// Each case is refused while the envelopes are read, before any asset is built: broken JSON, a
// value of the wrong kind, no GUID, no type, and a GUID used twice.
TEST_F(AssetBundleTest, DataThatIsNoBundleGivesNoneAndSaysWhy) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"[{\"guid\": ", "Not an asset bundle: "},
        {"42", "expected an asset envelope or an array of them, got number 42"},
        {R"([{"type": "LeafConfig"}])", "envelope [0] has no GUID"},
        {R"({"guid": "b0000000000000000000000000000001"})", "names no type"},
        {R"([{"guid": "b0000000000000000000000000000001", "type": "LeafConfig"},
            {"guid": "b0000000000000000000000000000001", "type": "LeafConfig"}])",
         "envelope [1] repeats the GUID b0000000000000000000000000000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, a message left by an earlier case could satisfy the check of a later one.
        log.clear();
        EXPECT_EQ(Load(c.text), nullptr);
        EXPECT_TRUE(log.contains(c.says)) << c.says;
    }
    EXPECT_NE(Load(R"({"guid": "b0000000000000000000000000000001", "type": "LeafConfig"})"), nullptr)
        << "one envelope is a bundle of one";
}

// One envelope for each way a build can fail, with the good one last, so the loading has to carry
// on past the failures to reach it.
TEST_F(AssetBundleTest, AnAssetThatDoesNotBuildIsLeftOutAndTheOthersLoad) {
    auto bundle = Load(R"([
      {"guid": "b0000000000000000000000000000001", "type": "LeafConfig", "name": "Typo", "data": {"valeu": 1}},
      {"guid": "b0000000000000000000000000000002", "type": "LeafConfig", "name": "Dangling",
       "data": {"next": {"asset": "b00000000000000000000000000000ff"}}},
      {"guid": "b0000000000000000000000000000003", "type": "LeafConfig", "name": "Loop",
       "data": {"next": {"asset": "b0000000000000000000000000000003"}}},
      {"guid": "b0000000000000000000000000000004", "type": "Template", "name": "Prefab", "data": {"root": {}}},
      {"guid": "b0000000000000000000000000000005", "type": "LeafConfig", "name": "Fine", "data": {"value": 5}}
    ])");
    ASSERT_NE(bundle, nullptr);
    // Four envelopes are LeafConfigs and three of them fail: a misspelt field, a reference that
    // leads nowhere and a reference to itself. The template is not tried until its own type is
    // asked for.
    const std::vector<LeafConfig*> leaves = bundle->load_all<LeafConfig>();
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0]->name(), "Fine");
    EXPECT_TRUE(log.contains("('Typo', LeafConfig) failed: Typo.valeu: unknown field 'valeu' of LeafConfig"));
    EXPECT_TRUE(log.contains("('Dangling', LeafConfig) failed: ")) << "a GUID neither in the bundle nor the catalog";
    EXPECT_TRUE(log.contains("('Loop', LeafConfig) failed: Loop.next: cyclic reference"));
    EXPECT_TRUE(bundle->load_all<Template>().empty());
    EXPECT_TRUE(log.contains("('Prefab', Template) failed: templates and scenes are not held in bundles"));

    // Clearing the log separates the second request from the first. The failed assets are still
    // left out, but they are not reported again.
    log.clear();
    EXPECT_EQ(bundle->load_all<LeafConfig>().size(), 1u);
    EXPECT_EQ(log.count(LogSeverity::Error), 0u) << "a failed asset is reported once";
}

TEST_F(AssetBundleTest, AsynchronousLoadsAreDoneFromTheNextFrame) {
    MemoryStream stream = StreamOf(kBundle);
    AssetBundleCreateRequest request = AssetBundle::load_from_stream_async(stream);
    MemoryStream bad = StreamOf("not a bundle");
    // A failure follows the same timing as a success: the request is pending until the frame and
    // then done with a null bundle.
    AssetBundleCreateRequest failing = AssetBundle::load_from_stream_async(bad);
    EXPECT_FALSE(request.is_done());
    EXPECT_EQ(request.asset_bundle(), nullptr);
    h.frame();
    ASSERT_TRUE(request.is_done());
    std::shared_ptr<AssetBundle> bundle = request.asset_bundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(failing.is_done());
    EXPECT_EQ(failing.asset_bundle(), nullptr);
    EXPECT_TRUE(log.contains("Not an asset bundle: "));

    AssetBundleRequest<LeafConfig> leaves = bundle->load_all_async<LeafConfig>();
    // Left unpolled on purpose while the other request is read. Its result would have been two
    // assets, had it been asked before the bundle went.
    AssetBundleRequest<LeafConfig> orphan = bundle->load_all_async<LeafConfig>();
    EXPECT_FALSE(leaves.is_done());
    EXPECT_TRUE(leaves.all_assets().empty());
    h.frame();
    ASSERT_TRUE(leaves.is_done());
    EXPECT_EQ(leaves.all_assets().size(), 2u);

    // The request also holds the bundle, so it has to be emptied too. Otherwise the reset below
    // would not drop the last owner.
    request = AssetBundleCreateRequest();
    bundle.reset();  // the bundle went before its request was polled
    EXPECT_TRUE(orphan.is_done());
    EXPECT_TRUE(orphan.all_assets().empty());
}

}  // namespace
}  // namespace plat::testing
