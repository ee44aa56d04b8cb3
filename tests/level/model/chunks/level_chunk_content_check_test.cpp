/*
 * Runs the content check over a small catalog held in a string and compares the complete list of
 * lines it reports. A finding on the well-formed "Good" template, or a changed order, therefore
 * fails the test as surely as a missing line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/register_types.hpp"
#include "level/model/register_types.hpp"
#include "level/model/support/content_check_lines.hpp"
#include "platform/engine/engine.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Two chunk templates: "Good" ends at its "End" child, "Broken" names no end anchor.
constexpr const char* kChunks = R"([
  {"guid": "c4a0000000000000000000000000c001", "type": "Template", "name": "Good",
   "data": {"root": {"id": 1, "name": "Good",
     "components": [{"id": 2, "type": "LevelChunkData", "_endAnchor": {"ref": 3}}],
     "children": [{"id": 3, "name": "End", "transform": {"position": [0, 0, 90]}}]}}},
  {"guid": "c4a0000000000000000000000000c002", "type": "Template", "name": "Broken",
   "data": {"root": {"id": 1, "name": "Broken",
     "children": [{"id": 2, "name": "Inner", "components": [{"id": 3, "type": "LevelChunkData"}]}]}}},
  {"guid": "c4a0000000000000000000000000c003", "type": "Template", "name": "Dormant",
   "data": {"root": {"id": 1, "name": "Dormant",
     "components": [{"id": 2, "type": "LevelChunkData", "_endAnchor": {"ref": 3}}],
     "children": [{"id": 3, "name": "End", "transform": {"position": [0, 0, 30]}},
                  {"id": 4, "name": "Coins", "active": false}]}}}
])";

// The chunk data of "Broken" sits on the child "Inner" and has no _endAnchor, so the line gives
// the path Broken/Inner while the message names just the object.
TEST(LevelChunkContentCheck, RejectsAChunkTemplateWithoutEndAnchor) {
    const std::vector<std::string> lines = ContentCheckLines("chunks.json", kChunks);

    // Lines follow the order of the templates in the catalog. "Dormant" has its anchor and gets
    // only a warning, because its child "Coins" is authored with active set to false.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "catalog/chunks.json: Broken/Inner.LevelChunkData: Missing end anchor for Inner!",
                         // Allowed, but pooled copies take the template's state as it is.
                         "catalog/chunks.json: Dormant.LevelChunkData: warning: \"Coins\" is authored inactive; "
                         "pooled copies may spawn inactive"}));
}

}  // namespace
}  // namespace zarn::tubeway2::testing
