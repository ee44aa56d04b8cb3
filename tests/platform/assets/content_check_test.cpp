/*
 * Runs the content checker over fixture folders and compares what it reports, in order, with the
 * expected problems. Each test first registers the fixture types, which the checker needs to tell
 * known types and fields from unknown ones. The checker is reached in two ways: check_content()
 * takes an engine and a folder, and check() runs on a catalog that already has content mounted.
 */
#include "platform/assets/content_check.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_types.hpp"

namespace plat::testing {
namespace {

// The list must match entry by entry, so the order of files and assets counts, and a problem
// reported twice already fails the size check.
TEST(ContentCheckTest, ReportsEveryProblemOnceWithFileAndPath) {
    Engine engine;
    register_fixture_types(engine.type_registry());
    // file and path must match exactly, while fragment need only occur in the message. A path
    // starts with the asset's name and goes down its fields, as in
    // DanglingRef.root.components[0].target; "$" stands for a whole file, and [7].guid names an
    // entry by index.
    struct Expected {
        const char* file;
        const char* path;
        const char* fragment;
    };
    const Expected expected[] = {
        {"catalog/bad.json", "$", "invalid JSON"},
        {"catalog/problems.json", "[7].guid", "duplicate GUID 9e0b000000000000000000000000a006"},
        {"catalog/problems.json", "UnknownType.type", "unknown type 'Nope'"},
        {"catalog/problems.json", "UnknownField.valu", "unknown field 'valu' of LeafConfig"},
        {"catalog/problems.json", "DanglingAsset.next",
         "dangling reference: no asset with GUID 9e0b00000000000000000000deadbeef"},
        {"catalog/problems.json", "DanglingRef.root.components[0].target",
         "dangling reference: no object or component with id 9"},
        {"catalog/problems.json", "DanglingGuid.text",
         "dangling reference: no asset with GUID 9e0b00000000000000000000deadbeef"},
        {"catalog/problems.json", "Mismatch.spinner",
         "typed reference mismatch: the asset 9e0b000000000000000000000000a006 ('Plain', Template) from catalog/problems.json is not a Template with a Spinner component"},
        {"catalog/problems.json", "Mismatch.text", "is not a TextAsset"},
        {"package/engine.json", "layers.40", "a layer index is from 0 to 31"},
        {"package/engine.json", "screen.width", "expected an integer"},
        {"package/engine.json", "colour", "unknown setting 'colour'"},
    };
    const std::vector<ContentProblem> problems = check_content(engine, fixture("problems"));
    // The full list goes into the failure messages, so one mismatch shows everything that was
    // reported.
    std::string all;
    for (const ContentProblem& p : problems) all += "\n  " + p.to_string();
    // This has to stop the test: the loop uses positions in problems to index expected, and a
    // longer list would read past the table.
    ASSERT_EQ(problems.size(), std::size(expected)) << all;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i].file, expected[i].file) << i << all;
        EXPECT_EQ(problems[i].path, expected[i].path) << i << all;
        EXPECT_NE(problems[i].problem.find(expected[i].fragment), std::string::npos) << problems[i].to_string();
    }
}

// Both bad fields of Broken are listed, so the check of an asset goes on after its first error.
TEST(ContentCheckTest, FindsOnlyTheBrokenAssetAndLeavesNothingLoaded) {
    Engine engine;
    register_fixture_types(engine.type_registry());
    // Everything else in the fixture (templates, nested instances, a scene, resources, GUID and
    // address references) is clean.
    std::vector<std::string> lines;
    for (const ContentProblem& p : check_content(engine, fixture("basic"))) lines.push_back(p.to_string());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "catalog/config.json: Broken.level: expected an integer, got string \"high\"",
                         "catalog/config.json: Broken.colour: unknown field 'colour' of GameConfig",
                     }));

    // The same check on a mounted catalog while a handle holds one sprite. It finds the same two
    // problems and has to leave the counts as they were: one asset loaded, with one reference.
    AssetCatalog catalog(engine);
    catalog.mount(fixture("basic"));
    LoadHandle<Sprite> held = catalog.load<Sprite>(basic::kIcon);
    // The sprite must be fully loaded before check() runs, or the counts below would not be about
    // a held asset.
    held.wait_for_completion();
    EXPECT_EQ(catalog.check().size(), 2u);
    EXPECT_EQ(catalog.loaded_count(), 1u) << "only what a handle held before";
    EXPECT_EQ(catalog.reference_count(basic::kIcon), 1);
}

// The stack overflow of a deeply nested file is a parse error naming the file; a value as deep
// as may be is loaded, and the message about it quotes only its start.
TEST(ContentCheckTest, TooDeepFilesAreRefusedAndLongValuesQuotedByTheirStart) {
    Engine engine;
    register_fixture_types(engine.type_registry());
    std::vector<std::string> lines;
    for (const ContentProblem& p : check_content(engine, fixture("deep"))) lines.push_back(p.to_string());
    // Byte 256 counted from zero is the 257th byte, where a run of nothing but opening brackets
    // passes 256 levels. The quoted value is cut to 60 characters and ends in an ellipsis, so a
    // long array cannot fill the report.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "catalog/deep.json: $: invalid JSON: Invalid JSON at byte 256: arrays and objects nested "
                         "deeper than 256 levels",
                         "catalog/deep_value.json: DeepValue.value: expected an integer, got array " +
                             std::string(60, '[') + "\u2026",
                     }));
}

}  // namespace
}  // namespace plat::testing
