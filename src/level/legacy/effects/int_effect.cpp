/*
 * Sets or adds to one int in the data container, taking the operand from another entry or from a
 * fixed number.
 */
#include "level/legacy/effects/int_effect.hpp"

#include "level/legacy/data/data_container.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/data/wrapping_add.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore {

void IntEffect::Apply(DataContainer& data, float /*deltaTime*/) const {
    std::int32_t& t = data.Get<IntData>(_tag.Id()).Value;
    // Copied before the target changes, so Add with both tags on one entry doubles it: 5 becomes
    // 10. An operation outside the enum leaves the target.
    const std::int32_t s = _readTag.Id() != 0 ? data.Get<IntData>(_readTag.Id()).Value : _value;
    switch (_operation) {
        case Operation::Set: t = s; break;
        case Operation::Add: t = WrappingAdd(t, s); break;
    }
}

void IntEffect::reflect(plat::TypeBuilder<IntEffect>& t) {
    t.field("_tag", &IntEffect::_tag)
        .field("_readTag", &IntEffect::_readTag)
        .field("_operation", &IntEffect::_operation)
        .field("_value", &IntEffect::_value);
}

}  // namespace zarn::gamecore
