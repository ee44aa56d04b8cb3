/*
 * Registers the asset's _tag field by name; MappedDataConfigOf registers _value in its own
 * reflect.
 */
#include "level/legacy/mapping/mapped_data_config.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore {

void MappedDataConfig::reflect(plat::TypeBuilder<MappedDataConfig>& t) { t.field("_tag", &MappedDataConfig::_tag); }

}  // namespace zarn::gamecore
