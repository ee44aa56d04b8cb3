/*
 * Writes a fixed bool into the data container: Apply looks up the entry by the tag's id and
 * overwrites its value, whatever it held.
 */
#include "level/legacy/effects/bool_effect.hpp"

#include "level/legacy/data/data_container.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore {

void BoolEffect::Apply(DataContainer& data, float /*deltaTime*/) const { data.Get<BoolData>(_tag.Id()).Value = _value; }

void BoolEffect::reflect(plat::TypeBuilder<BoolEffect>& t) {
    t.field("_tag", &BoolEffect::_tag).field("_value", &BoolEffect::_value);
}

}  // namespace zarn::gamecore
