/*
 * Binds TutorialStepComponent to the MonoProvider template as a concrete, final and otherwise
 * empty class.
 */
#pragma once

#include "level/model/conversion/mono_provider.hpp"
#include "level/model/tutorial/tutorial_step_component.hpp"

namespace zarn::tubeway2 {

class TutorialStepComponentProvider final : public MonoProvider<TutorialStepComponent> {};

}  // namespace zarn::tubeway2
