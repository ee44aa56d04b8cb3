/*
 * Registers the pair's two fields and the component's list of pairs; the list is marked
 * NotAuthored, and spawning is inherited unchanged.
 */
#include "level/legacy/components/data_pass_level_component_old.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

void FloatPassData_Old::reflect(plat::TypeBuilder<FloatPassData_Old>& t) {
    t.field("DatTag", &FloatPassData_Old::DatTag).field("Value", &FloatPassData_Old::Value);
}

void DataPassLevelComponent_Old::reflect(plat::TypeBuilder<DataPassLevelComponent_Old>& t) {
    t.field("PassedDataTags", &DataPassLevelComponent_Old::PassedDataTags, plat::NotAuthored);
}

}  // namespace zarn::runner
