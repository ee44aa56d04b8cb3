/*
 * Registers the passed values under the name PassedDataTags, which differs from the member's own
 * name.
 */
#include "level/content/data_pass_level_data.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void DataPassLevelData::reflect(plat::TypeBuilder<DataPassLevelData>& t) {
    t.field("PassedDataTags", &DataPassLevelData::_passedDataTags);
}

}  // namespace zarn::tubeway2
