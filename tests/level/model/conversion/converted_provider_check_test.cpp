#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/model/support/content_check_lines.hpp"

namespace zarn::tubeway2::testing {
namespace {

// "Coin" converts its pool return; "Loose" carries the provider without a ConvertToEntity that
// lists it, so a themed entity node could never make it an entity.
constexpr const char* kPickups = R"([
  {"guid": "c4a0000000000000000000000000d001", "type": "Template", "name": "Coin",
   "data": {"root": {"id": 1, "name": "Coin",
     "components": [{"id": 2, "type": "TriggerComponentProvider", "value": {"PickupObject": {"ref": 1}}},
                    {"id": 3, "type": "ConvertToEntity", "ConvertToEntityComps": [{"ref": 2}]}]}}},
  {"guid": "c4a0000000000000000000000000d002", "type": "Template", "name": "Loose",
   "data": {"root": {"id": 1, "name": "Loose",
     "components": [{"id": 2, "type": "ConvertToEntity"}],
     "children": [{"id": 3, "name": "Body",
       "components": [{"id": 4, "type": "TriggerComponentProvider", "value": {"PickupObject": {"ref": 1}}}]}]}}}
])";

TEST(ConvertedProviderCheck, FlagsAPickupThatCannotBecomeAnEntity) {
    EXPECT_EQ(ContentCheckLines("pickups.json", kPickups),
              (std::vector<std::string>{
                  "catalog/pickups.json: Loose/Body.TriggerComponentProvider: No ConvertToEntity on \"Body\" or "
                  "above lists this provider: the object never becomes an entity"}));
}

}  // namespace
}  // namespace zarn::tubeway2::testing
