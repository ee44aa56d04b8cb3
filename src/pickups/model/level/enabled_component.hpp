#pragma once

#include "level/model/conversion/mono_provider.hpp"

namespace zarn::tubeway2 {

// Marks a level object that is switched on: a fixed-jump element acts only with it, and a
// stompable object gets it when stomped.
struct EnabledComponent {
    static void reflect(plat::TypeBuilder<EnabledComponent>&) {}
};

class EnabledComponentProvider final : public MonoProvider<EnabledComponent> {};

}  // namespace zarn::tubeway2
