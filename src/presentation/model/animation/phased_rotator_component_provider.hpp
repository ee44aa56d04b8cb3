#pragma once

#include "level/model/conversion/mono_provider.hpp"
#include "presentation/model/animation/phased_rotator_component.hpp"

namespace zarn::tubeway2 {

// Puts its authored PhasedRotatorComponent on the object's entity.
class PhasedRotatorComponentProvider final : public MonoProvider<PhasedRotatorComponent> {};

}  // namespace zarn::tubeway2
