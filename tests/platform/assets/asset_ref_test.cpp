/*
 * Checks the typed ways of pointing at content: references that hold only a key, references that
 * own a load, and reference fields inside asset data. The first test needs no engine because it
 * only compares and classifies keys. The others run on a harness over the "basic" fixture and
 * watch its catalog, whose load state and reference counts show who still holds what.
 */
#include "platform/assets/asset_ref.hpp"

#include <gtest/gtest.h>

#include <string>

#include "fixture_types.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"

namespace plat::testing {
namespace {

using namespace basic;

TEST(AssetRefTest, ComparesByGuidAndIsValidWhenSet) {
    const AssetRef<Template> a("5a3e1c0000000000000000000000a001");
    // One side comes from a literal and the other from a std::string with the same text, so
    // equality has to rest on the characters and not on the pointer.
    EXPECT_EQ(a, AssetRef<Template>(std::string(kSample)));
    EXPECT_NE(a, AssetRef<Template>("5a3e1c0000000000000000000000a002"));
    EXPECT_NE(a, AssetRef<Template>("5A3E1C0000000000000000000000A001")) << "ordinal, not case-blind";
    EXPECT_TRUE(a.valid());
    EXPECT_FALSE(AssetRef<Template>().valid());
    EXPECT_EQ(AssetReference<Sprite>(kIcon), AssetReference<Sprite>(kIcon));
    // Whether a key is a GUID is decided from its text alone; no catalog exists in this test to
    // look it up in.
    EXPECT_TRUE(AssetKey(kSample).is_guid());
    EXPECT_FALSE(AssetKey("sample_template").is_guid());
}

// Builds the harness in the constructor, so a test body can use h at once. gtest makes a new
// fixture object for each test, so loads of one test are not counted in the next.
class AssetRefLoadTest : public ::testing::Test {
protected:
    AssetRefLoadTest() {
        HarnessOptions o;
        o.content_root = fixture("basic");
        o.register_types = register_fixture_types;
        // With immediate latency a load has ended when the call returns, so the tests can read
        // results and errors without waiting.
        o.latency = LoadLatency::immediate();
        h = std::make_unique<EngineHarness>(o);
    }
    std::unique_ptr<EngineHarness> h;
};

TEST_F(AssetRefLoadTest, ComponentAssetRefAcceptsOnlyTemplatesWithTheComponent) {
    ContentBuilder content(h->catalog());
    const std::string plain = content.template_asset(ObjectNode("Plain").component("Marker"));
    // Sample is the mixed case: it passes for Spinner, yet is refused for Marker although one sits
    // lower in its tree.
    LoadHandle<Template> with = h->catalog().load<Template>(kSample);
    LoadHandle<Template> without = h->catalog().load<Template>(plain);
    LoadHandle<TextAsset> text = h->catalog().load<TextAsset>(kHello);
    EXPECT_TRUE(ComponentAssetRef<Spinner>::validate(with.result()));
    EXPECT_FALSE(ComponentAssetRef<Marker>::validate(with.result())) << "a Marker on a child does not count";
    EXPECT_FALSE(ComponentAssetRef<Spinner>::validate(without.result()));
    EXPECT_FALSE(ComponentAssetRef<Spinner>::validate(text.result()));
    // Null is an accepted argument and answers false; it is not dereferenced.
    EXPECT_FALSE(ComponentAssetRef<Spinner>::validate(static_cast<const Object*>(nullptr)));
    EXPECT_FALSE(ComponentAssetRef<Spinner>::validate(std::string_view("Assets/Prefabs/Sample.prefab")));
}

TEST_F(AssetRefLoadTest, AssetReferenceHoldsItsOwnLoad) {
    AssetReference<Sprite> icon(kIcon);
    // These ask different things: runtime_key_is_valid() looks at the key, is_valid() at whether
    // an operation is held. A fresh reference therefore passes the first and fails the second.
    EXPECT_TRUE(icon.runtime_key_is_valid());
    EXPECT_FALSE(icon.is_valid());
    LoadHandle<Sprite> first = icon.load_async();
    EXPECT_TRUE(icon.is_valid());
    ASSERT_NE(icon.asset(), nullptr);
    EXPECT_EQ(icon.asset()->texture, "atlas_main");
    EXPECT_EQ(icon.load_async(), first) << "a second load returns the operation it holds";
    // Still one count after two load_async() calls and with first in scope: the reference owns
    // that count, and the handles it returns add none.
    EXPECT_EQ(h->catalog().reference_count(kIcon), 1);

    // Copying takes the key but not the operation, so releasing the copy has nothing to give back
    // and the sprite stays loaded for icon.
    AssetReference<Sprite> copy = icon;
    EXPECT_EQ(copy, icon);
    EXPECT_FALSE(copy.is_valid()) << "a copy does not share the duty to release";
    copy.release();
    EXPECT_TRUE(h->catalog().is_loaded(kIcon));

    // This gives up the only count, so the sprite is unloaded even though first still refers to
    // the operation.
    icon.release();
    EXPECT_FALSE(icon.is_valid());
    EXPECT_EQ(icon.asset(), nullptr);
    EXPECT_FALSE(h->catalog().is_loaded(kIcon));

    AssetReference<Sprite> missing("00000000000000000000000000000bad");
    LoadHandle<Sprite> failed = missing.load_async();
    EXPECT_TRUE(failed.failed());
    EXPECT_TRUE(missing.is_valid()) << "it holds the (failed) operation until released";
    missing.release();
}

// Each case is a GameConfig with one bad reference, and its load has to fail. What is bad depends
// on the field: text takes a plain GUID string, while prefab and greeting take an object with an
// "asset" key.
TEST_F(AssetRefLoadTest, ReferenceFieldsRejectWhatIsNotAReference) {
    ContentBuilder content(h->catalog());
    struct Case {
        const char* name;
        const char* data;
        // A piece of the expected error; the rest of the message may change without breaking the
        // test.
        const char* fragment;
    };
    const Case cases[] = {
        {"GUID in capitals", R"({"text": "5A3E1C0000000000000000000000E001"})", "is not a GUID"},
        {"number for a GUID", R"({"text": 12})", "expected a GUID string"},
        {"unknown address", R"({"text": {"address": "nowhere"}})", "no asset with the address 'nowhere'"},
        {"GUID string for a direct reference", R"({"prefab": "5a3e1c0000000000000000000000a001"})",
         "expected {\"asset\": \"<guid>\"}"},
        {"direct reference to the wrong type", R"({"prefab": {"asset": "5a3e1c0000000000000000000000e001"}})",
         "is a TextAsset, not a Template"},
        {"dangling direct reference", R"({"greeting": {"asset": "5a3e1c000000000000000000deadbeef"}})",
         "dangling reference: no asset with GUID 5a3e1c000000000000000000deadbeef"},
        {"extra key", R"({"prefab": {"asset": "5a3e1c0000000000000000000000a001", "extra": 1}})",
         "unknown key 'extra'"},
        {"sub-asset", R"({"prefab": {"asset": "5a3e1c0000000000000000000000a001", "sub": "x"}})", "sub-assets"},
    };
    for (const Case& c : cases) {
        const std::string guid = content.asset("GameConfig", c.name, c.data);
        LoadHandle<GameConfig> handle = h->catalog().load<GameConfig>(guid);
        EXPECT_TRUE(handle.failed()) << c.name;
        EXPECT_NE(handle.error().find(c.fragment), std::string::npos) << c.name << ": " << handle.error();
        // Released inside the loop so that the count after it can be zero, which shows that failed
        // loads leave no dependency behind.
        handle.release();
    }
    EXPECT_EQ(h->catalog().loaded_count(), 0u);

    // Null and the empty string are the accepted ways to leave a reference unset: the pointer
    // stays null and text holds no valid key.
    const std::string nulls = content.asset("GameConfig", "Nulls", R"({"prefab": null, "text": "", "icon": null})");
    LoadHandle<GameConfig> ok = h->catalog().load<GameConfig>(nulls);
    ASSERT_TRUE(ok.succeeded()) << ok.error();
    EXPECT_EQ(ok.result()->prefab, nullptr);
    EXPECT_FALSE(ok.result()->text.valid());
    ok.release();
}

}  // namespace
}  // namespace plat::testing
