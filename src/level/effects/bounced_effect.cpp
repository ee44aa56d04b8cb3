/*
 * Overwrites the run's bounce count with the authored value instead of adding to it; a run must
 * exist when it is applied.
 */
#include "level/effects/bounced_effect.hpp"

#include "bootstrap/model/shared_data.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void BouncedEffect::Apply(LevelGenerationComponent&, SharedData& shared) { shared.Run->BouncedTimes = _value; }

void BouncedEffect::reflect(plat::TypeBuilder<BouncedEffect>& t) { t.field("_value", &BouncedEffect::_value); }

}  // namespace zarn::tubeway2
