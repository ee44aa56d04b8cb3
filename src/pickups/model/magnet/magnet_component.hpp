#pragma once

#include "level/model/conversion/mono_provider.hpp"

namespace zarn::tubeway2 {

// Marks a magnet pickup.
struct MagnetComponent {
    static void reflect(plat::TypeBuilder<MagnetComponent>&) {}
};

class MagnetComponentProvider final : public MonoProvider<MagnetComponent> {};

}  // namespace zarn::tubeway2
