#pragma once

#include "level/model/conversion/mono_provider.hpp"

namespace zarn::tubeway2 {

// Marks a level object that breaks when the player lands a stomp on it.
struct StompableComponent {
    static void reflect(plat::TypeBuilder<StompableComponent>&) {}
};

class StompableComponentProvider final : public MonoProvider<StompableComponent> {};

}  // namespace zarn::tubeway2
