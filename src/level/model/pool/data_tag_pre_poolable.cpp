/*
 * Registers the tag and its amount with the type registry, under the names of the members.
 */
#include "level/model/pool/data_tag_pre_poolable.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void DataTagPrePoolable::reflect(plat::TypeBuilder<DataTagPrePoolable>& t) {
    t.field("_dataTag", &DataTagPrePoolable::_dataTag).field("_prePoolAmount", &DataTagPrePoolable::_prePoolAmount);
}

}  // namespace zarn::tubeway2
