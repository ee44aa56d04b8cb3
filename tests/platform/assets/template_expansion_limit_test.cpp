// How many objects one template or scene root may make: counted through its template instances
// before anything is made, and the template cycles found by the same walk.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>

#include "fixture_types.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/assets/engine_settings.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "support/temp_folder.hpp"

namespace plat::testing {
namespace {

HarnessOptions Options(std::filesystem::path content = fixture("basic")) {
    HarnessOptions o;
    o.content_root = std::move(content);
    o.register_types = register_fixture_types;
    return o;
}

// The objects a loaded template holds.
std::size_t ObjectsOf(const Template& t) {
    std::size_t n = 0;
    t.root()->for_each_in_subtree([&](SceneObject&) { ++n; });
    return n;
}

// The load's error, empty when it loaded; objects gets what it built.
std::string Load(AssetCatalog& catalog, const std::string& guid, std::size_t* objects = nullptr) {
    LoadHandle<Template> handle = catalog.load<Template>(AssetKey(guid));
    const Template* loaded = handle.wait_for_completion();
    std::string error = loaded ? std::string() : handle.error();
    if (loaded && objects) *objects = ObjectsOf(*loaded);
    handle.release();
    return error;
}

// The 4-wide, 12-deep chain of tests/fixtures/content/template_expansion_limit: Chain_i holds four
// instances of Chain_i+1, Chain_11 four plain children, so Chain_0 would make 22,369,621 objects.
TEST(TemplateExpansionLimit, ADeepChainIsRefusedBeforeItIsBuiltNamingTheTemplateAndTheLimit) {
    EngineHarness h(Options());
    AssetCatalog& catalog = h.catalog();
    ASSERT_TRUE(catalog.mount(fixture("template_expansion_limit")).empty());
    EXPECT_EQ(catalog.object_limit(), kDefaultObjectLimit);

    const std::string refused = Load(catalog, "c4a10000000000000000000000000000");
    EXPECT_NE(refused.find("the template 'Chain_0' would make 22369621 objects, more than the limit of 100000 for one "
                           "instance (\"maxObjectsPerInstance\" in package/engine.json): the template 'Chain_3' alone "
                           "makes 349525; it is not built"),
              std::string::npos)
        << refused;
    EXPECT_EQ(catalog.loaded_count(), 0u);

    // Lower in the chain, what was counted is what is built.
    std::size_t built = 0;
    EXPECT_EQ(Load(catalog, "c4a10000000000000000000000000006", &built), "");
    EXPECT_EQ(built, 5461u);
    catalog.set_object_limit(5460);
    EXPECT_NE(Load(catalog, "c4a10000000000000000000000000006").find("would make 5461 objects"), std::string::npos);
}

// However an instance is written, the count is the build's own: at the count the template loads,
// one below it is refused.
TEST(TemplateExpansionLimit, TheCountIsWhatTheBuildMakes) {
    EngineHarness h(Options());
    AssetCatalog& catalog = h.catalog();
    ContentBuilder content(catalog);
    const std::string leaf = content.asset("Template", "Leaf", R"({"root": {"name": "Leaf", "children": [
        {"name": "a"}, {"name": "b"}]}})");
    const std::string slot = content.asset("Template", "Slot", R"({"root": {"id": 1, "name": "Slot", "children": [
        {"id": 2, "name": "Empty"}]}})");
    struct Case {
        const char* shape;
        std::string root;
        std::size_t objects;
    };
    const Case cases[] = {
        {"plain children", R"({"name": "R", "children": [{"name": "x", "children": [{"name": "y"}]}]})", 3},
        {"two instances",
         R"({"name": "R", "children": [{"template": ")" + leaf + R"("}, {"template": ")" + leaf + R"("}]})", 7},
        {"an instance that adds children",
         R"({"name": "R", "children": [{"template": ")" + leaf + R"(", "children": [{"name": "c"}, {"template": ")" +
             slot + R"("}]}]})",
         7},
        {"an override that gives a node children",
         R"({"name": "R", "children": [{"template": ")" + slot + R"(", "overrides": {"2": {"children": [
             {"template": ")" +
             leaf + R"("}, {"template": ")" + leaf + R"("}]}}}]})",
         9},
        {"an override that turns a node into an instance",
         R"({"name": "R", "children": [{"template": ")" + slot + R"(", "overrides": {"2": {"template": ")" + leaf +
             R"("}}}]})",
         5},
        {"an instance as the root, renamed", R"({"template": ")" + leaf + R"(", "name": "Renamed"})", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const std::string guid = content.asset("Template", c.shape, R"({"root": )" + c.root + "}");
        catalog.set_object_limit(c.objects);
        std::size_t built = 0;
        ASSERT_EQ(Load(catalog, guid, &built), "");
        EXPECT_EQ(built, c.objects);
        catalog.set_object_limit(c.objects - 1);
        const std::string refused = Load(catalog, guid);
        EXPECT_NE(refused.find("would make " + std::to_string(c.objects) + " objects, more than the limit of " +
                               std::to_string(c.objects - 1)),
                  std::string::npos)
            << refused;
    }
}

// tests/fixtures/content/template_cycle: the chain with a cycle under its last template. However
// high the limit, the cycle is named before anything expands, with the templates that make it.
TEST(TemplateExpansionLimit, ACycleUnderTheChainIsNamedBeforeAnythingExpands) {
    EngineHarness h(Options());
    AssetCatalog& catalog = h.catalog();
    ASSERT_TRUE(catalog.mount(fixture("template_cycle")).empty());
    catalog.set_object_limit(std::numeric_limits<std::uint64_t>::max());
    const std::string refused = Load(catalog, "c4a20000000000000000000000000000");
    EXPECT_NE(refused.find("cyclic template reference: 'Loop_A' > 'Loop_B' > 'Loop_A' (a template contains an "
                           "instance of itself); the template 'Deep_0' is not built"),
              std::string::npos)
        << refused;

    ContentBuilder content(catalog);
    const std::string self = ContentBuilder::make_guid();
    content.asset("Template", "Self", R"({"root": {"name": "Self", "children": [{"template": ")" + self + R"("}]}})",
                  self);
    EXPECT_NE(Load(catalog, self).find("cyclic template reference: 'Self' > 'Self'"), std::string::npos);
    EXPECT_EQ(catalog.loaded_count(), 0u);
}

// The limit comes with the content (package/engine.json of the first folder mounted) and holds
// for a scene's roots too; a bad value is a problem of the settings and leaves the default.
TEST(TemplateExpansionLimit, IsASettingOfTheContentAndHoldsForSceneRoots) {
    zarn::testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "package");
    std::filesystem::create_directories(folder.path() / "catalog");
    std::filesystem::create_directories(folder.path() / "scenes");
    auto write = [&](const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; };
    write("package/engine.json", R"({"maxObjectsPerInstance": 3})");
    write("catalog/templates.json", R"([
        {"guid": "5e770000000000000000000000000004", "type": "Template", "name": "Four",
         "data": {"root": {"name": "Four", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]}}},
        {"guid": "5e770000000000000000000000000003", "type": "Template", "name": "Three",
         "data": {"root": {"name": "Three", "children": [{"name": "a"}, {"name": "b"}]}}}])");
    write("scenes/scene.json", R"({"guid": "5e770000000000000000000000000005", "type": "Scene", "name": "Big",
        "data": {"roots": [{"name": "Small"}, {"template": "5e770000000000000000000000000004"}]}})");

    EngineHarness h(Options(folder.path()));
    AssetCatalog& catalog = h.catalog();
    EXPECT_EQ(catalog.object_limit(), 3u);
    EXPECT_EQ(Load(catalog, "5e770000000000000000000000000003"), "");
    EXPECT_NE(Load(catalog, "5e770000000000000000000000000004").find("the template 'Four' would make 4 objects"),
              std::string::npos);
    LoadHandle<SceneAsset> scene = catalog.load_scene(AssetKey("5e770000000000000000000000000005"));
    ASSERT_TRUE(h.complete(scene));
    EXPECT_TRUE(scene.failed());
    EXPECT_NE(scene.error().find("Big.roots[1]: the scene's root 1 would make 4 objects, more than the limit of 3"),
              std::string::npos)
        << scene.error();
    EXPECT_NE(scene.error().find("the template 'Four' alone makes 4"), std::string::npos) << scene.error();

    write("package/engine.json", R"({"maxObjectsPerInstance": 0})");
    const std::vector<ContentProblem> problems = check_engine_settings(folder.path() / "package");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].path, "maxObjectsPerInstance");
    EXPECT_EQ(object_limit_setting(folder.path() / "package"), kDefaultObjectLimit);
}

}  // namespace
}  // namespace plat::testing
