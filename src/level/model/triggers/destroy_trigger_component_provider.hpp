/*
 * Provides DestroyTriggerComponent through MonoProvider alone, with no conversion step of its own.
 */
#pragma once

#include "level/model/conversion/mono_provider.hpp"
#include "level/model/triggers/destroy_trigger_component.hpp"

namespace zarn::tubeway2 {

class DestroyTriggerComponentProvider final : public MonoProvider<DestroyTriggerComponent> {};

}  // namespace zarn::tubeway2
