/*
 * Checks a district template held in a string for scenery that could not work at runtime. The
 * content check must report a sub-district without a one-unit piece and a graphics part without
 * its collider, and must stay silent about the parts that are complete.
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

// A district whose "Harbour" cannot close a one-unit stretch, and a relative-graphics piece that
// names no collider.
constexpr const char* kContent = R"([
  {"guid": "d1500000000000000000000000000001", "type": "Template", "name": "District",
   "data": {"root": {"id": 1, "name": "District",
     "components": [{"id": 2, "type": "EnvironmentDistrict", "_subDistricts": [{"ref": 3}, {"ref": 4}]}],
     "children": [
       {"id": 10, "name": "Town", "components": [{"id": 3, "type": "EnvironmentSubDistrict",
         "_chunks": [{"_environmentChunkData": {"ref": 20}}, {"_environmentChunkData": {"ref": 21}}]}]},
       {"id": 11, "name": "Harbour", "components": [{"id": 4, "type": "EnvironmentSubDistrict",
         "_chunks": [{"_environmentChunkData": {"ref": 21}}]}]},
       {"id": 12, "name": "Short", "components": [{"id": 20, "type": "EnvironmentChunkData", "_length": 1}]},
       {"id": 13, "name": "Long", "components": [{"id": 21, "type": "EnvironmentChunkData", "_length": 2}]},
       {"id": 14, "name": "Crane", "components": [{"id": 22, "type": "RelativeGraphicsColliderPositionChildData",
         "_transform": {"ref": 14}}]}]}}}
])";

// Town lists the pieces of length 1 and 2 and passes. Harbour lists only the piece of length 2, so
// an odd stretch such as 5 units would end as 2 + 2 with one unit left over.
TEST(EnvironmentContentCheck, EverySubDistrictNeedsAOneUnitPieceAndMovingPiecesTheirParts) {
    const std::vector<std::string> lines = ContentCheckLines("district.json", kContent);

    // Comparing the full list also proves that Town and the two pieces give no line. Crane does
    // name its _transform, so only the missing _collider is reported.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "catalog/district.json: District/Harbour.EnvironmentSubDistrict: no environment chunk of "
                         "length 1: a stretch of one unit could not be filled",
                         "catalog/district.json: District/Crane.RelativeGraphicsColliderPositionChildData: no "
                         "_collider: the collider to shorten is not named"}));
}

}  // namespace
}  // namespace zarn::tubeway2::testing
