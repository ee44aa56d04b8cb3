/*
 * Registers the tag and the value as fields, each under its own member name.
 */
#include "level/content/float_pass_data.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void FloatPassData::reflect(plat::TypeBuilder<FloatPassData>& t) {
    t.field("DataTag", &FloatPassData::DataTag).field("Value", &FloatPassData::Value);
}

}  // namespace zarn::tubeway2
