/*
 * Changes one float in the data container by a source that is either another entry or a fixed
 * number.
 */
#include "level/legacy/effects/float_effect.hpp"

#include <cmath>

#include "level/legacy/data/data_container.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "platform/base/console.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore {

void FloatEffect::Apply(DataContainer& data, float deltaTime) const {
    float& t = data.Get<FloatData>(_tag.Id()).Value;
    if (std::isnan(t)) {
        // NaN would survive every add and subtract, so it is cleared first, even for Set.
        plat::ConsoleSink::instance().write(plat::LogSeverity::Log, "FloatEffect", "Reset value");
        t = 0.0f;
    }
    // Read after the reset: if both tags name the same entry, a NaN there gives s = 0.
    const float s = _readTag.Id() != 0 ? data.Get<FloatData>(_readTag.Id()).Value : _value;
    switch (_operation) {
        case Operation::Set: t = s; break;
        case Operation::Add: t = t + s; break;
        case Operation::AddTimed: t = t + s * deltaTime; break;
        case Operation::Subtract: t = t - s; break;
        case Operation::SubtractTimed: t = t - s * deltaTime; break;
        case Operation::Divide: t = s / _value; break;
        case Operation::DivideInverse: t = _value / s; break;
        // Without a read tag s is _value itself, so _value 3 over 0.1 s adds 3 * 3 * 0.1 = 0.9.
        case Operation::AddMultipliedTimed: t = t + s * _value * deltaTime; break;
    }
}

void FloatEffect::reflect(plat::TypeBuilder<FloatEffect>& t) {
    t.field("_tag", &FloatEffect::_tag)
        .field("_readTag", &FloatEffect::_readTag)
        .field("_operation", &FloatEffect::_operation)
        .field("_value", &FloatEffect::_value);
}

}  // namespace zarn::gamecore
